#pragma once
// Answers a run of modal dialogs in order: each step waits until a modal dialog with its
// object name is on top, then acts on it. Steps that never came up are reported.

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "modalanswerer.h"

class ModalSequence : public QObject
{
public:
    using Action = std::function<void(QWidget *dialog)>;

    ModalSequence()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &ModalSequence::poll);
        m_timer.start();
    }

    // The dialog named `name` comes next; `action` answers it.
    ModalSequence &then(const QString &name, Action action)
    {
        m_steps.append({name, std::move(action)});
        return *this;
    }
    // Presses the button with this object name in the dialog named `name`.
    ModalSequence &press(const QString &name, const QString &button)
    {
        return then(name, [button](QWidget *dialog) {
            if (auto *b = dialog->findChild<QAbstractButton *>(button))
                b->click();
        });
    }

    int done() const { return m_done; }
    bool finished() const { return m_done == m_steps.size(); }
    // Texts seen by the steps, for checks after the run.
    QStringList seen;

private:
    void poll()
    {
        if (finished())
            return;
        QWidget *top = ModalAnswerer::activeModal();
        if (!top || top == m_last || top->objectName() != m_steps.at(m_done).first || !top->isVisible())
            return;
        m_last = top;
        const Action action = m_steps.at(m_done).second;
        ++m_done;
        action(top);
    }

    QTimer m_timer;
    QList<QPair<QString, Action>> m_steps;
    int m_done = 0;
    QPointer<QWidget> m_last;
};
