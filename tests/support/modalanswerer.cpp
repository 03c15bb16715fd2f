/*
 * Polls for the modal dialog on top and carries out one prepared action on it. The public calls
 * wrap their action in a lambda for arm(), which clears the last result and starts the timer;
 * poll() then runs from the event loop, including the one a blocking dialog spins. So arm before
 * the call that opens such a dialog. pressNow() bypasses this and acts at once.
 */
#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QTest>
#include <QWidget>

#include "dialogbuttons.h"

namespace {

bool pressButton(QWidget *dialog, DialogButtons::Match by, const QString &value, QString *error)
{
    QAbstractButton *button = DialogButtons::find(dialog, by, value);
    if (!button || !button->isEnabled()) {
        *error = QStringLiteral("no enabled button '%1' in %2").arg(value, DialogButtons::describe(dialog));
        return false;
    }
    button->click();
    return true;
}

} // namespace

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
}

ModalAnswerer::~ModalAnswerer() = default;

QWidget *ModalAnswerer::activeModal()
{
    return DialogButtons::activeModal();
}

bool ModalAnswerer::pressNow(const QString &textOrName)
{
    QWidget *dialog = activeModal();
    // The object name wins over the text; a disabled button found by name ends in false without a
    // search by text.
    QAbstractButton *button = DialogButtons::find(dialog, DialogButtons::Match::ObjectName, textOrName);
    if (!button)
        button = DialogButtons::find(dialog, DialogButtons::Match::Text, textOrName);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void ModalAnswerer::pressText(const QString &text)
{
    arm([text](QWidget *dialog, QString *error) {
        return pressButton(dialog, DialogButtons::Match::Text, text, error);
    });
}

void ModalAnswerer::pressName(const QString &objectName)
{
    arm([objectName](QWidget *dialog, QString *error) {
        return pressButton(dialog, DialogButtons::Match::ObjectName, objectName, error);
    });
}

void ModalAnswerer::key(int key, Qt::KeyboardModifiers modifiers)
{
    arm([key, modifiers](QWidget *dialog, QString *) {
        QTest::keyClick(dialog, static_cast<Qt::Key>(key), modifiers);
        return true;
    });
}

void ModalAnswerer::closeWindow()
{
    arm([](QWidget *dialog, QString *) {
        QCloseEvent event;
        // Delivered synchronously; the answer counts as given even when the dialog ignores the
        // event.
        QApplication::sendEvent(dialog, &event);
        return true;
    });
}

void ModalAnswerer::run(std::function<void(QWidget *)> step)
{
    arm([step](QWidget *dialog, QString *) {
        step(dialog);
        return true;
    });
}

void ModalAnswerer::arm(std::function<bool(QWidget *, QString *)> action)
{
    m_action = std::move(action);
    m_answered = false;
    m_error.clear();
    m_dialog.clear();
    // Fixed here, so a later setTimeout() affects only the next action, whereas the dialog name is
    // read at every poll.
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeout;
    m_timer.start();
}

void ModalAnswerer::poll()
{
    QWidget *dialog = activeModal();
    // A dialog of another name counts as none, and the wait goes on until the deadline.
    if (dialog && !m_dialogName.isEmpty() && !DialogButtons::matches(dialog, m_dialogName))
        dialog = nullptr;
    if (!dialog) {
        if (QDateTime::currentMSecsSinceEpoch() < m_deadline)
            return;
        m_timer.stop();
        m_error = QStringLiteral("no modal dialog%1 came up").arg(
            m_dialogName.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(m_dialogName));
        // Whatever is still open must not keep the test waiting.
        if (QWidget *stray = activeModal())
            stray->close();
        return;
    }
    m_timer.stop();
    m_dialog = dialog;
    // Moved out with the timer stopped, because the action may spin an event loop or arm the next
    // one: poll() cannot run it twice, and arm() cannot destroy the function while it runs.
    const auto action = std::move(m_action);
    m_action = nullptr;
    QString error;
    m_answered = action(dialog, &error);
    m_error = error;
    // Only pressButton() returns false, and before any click, so the dialog is still there to
    // close.
    if (!m_answered)
        dialog->close();
}
