#pragma once
// Runs a tip modally and answers it the way a user would: a button, the close button, a key
// or the window manager's close. Keys that leave the tip open are followed by its close
// button and reported as kStayedOpen.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include <functional>

#include "modalanswerer.h"

namespace tiptest {

enum class Answer { Ok, Cancel, Close, Esc, Enter, SystemClose };

// The tip did not close on its own.
constexpr int kStayedOpen = -100;

inline const char *answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return "OK";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Close:
        return "close button";
    case Answer::Esc:
        return "Esc";
    case Answer::Enter:
        return "Enter";
    case Answer::SystemClose:
        return "system close";
    }
    return "?";
}

// Runs show() (which opens one modal tip and returns its result) and answers the tip with
// `answer`; kStayedOpen when a key left it open.
inline int answerModal(const std::function<int()> &show, Answer answer)
{
    ModalAnswerer answerer;
    bool stayedOpen = false;
    answerer.run([&](QWidget *dialog) {
        const char *name = answer == Answer::Ok       ? "btnOK"
                           : answer == Answer::Cancel ? "btnCancel"
                                                      : "btnClose";
        switch (answer) {
        case Answer::Ok:
        case Answer::Cancel:
        case Answer::Close: {
            auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button && button->isVisibleTo(dialog), name);
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        case Answer::Esc:
        case Answer::Enter: {
            // No button holds the focus: the key goes to the dialog itself.
            if (QWidget *focus = dialog->focusWidget())
                focus->clearFocus();
            QTest::keyClick(dialog, answer == Answer::Esc ? Qt::Key_Escape : Qt::Key_Return);
            if (dialog->isVisible()) {
                stayedOpen = true;
                auto *close = dialog->findChild<QAbstractButton *>(QStringLiteral("btnClose"));
                if (close)
                    close->click();
                else
                    static_cast<QDialog *>(dialog)->done(kStayedOpen);
            }
            break;
        }
        case Answer::SystemClose:
            dialog->close();
            break;
        }
    });
    const int result = show();
    if (!answerer.answered())
        qWarning("tip was not answered: %s", qPrintable(answerer.error()));
    return stayedOpen ? kStayedOpen : result;
}

inline int answerTip(QDialog *tip, Answer answer)
{
    return answerModal([tip] { return tip->exec(); }, answer);
}

} // namespace tiptest
Q_DECLARE_METATYPE(tiptest::Answer)
