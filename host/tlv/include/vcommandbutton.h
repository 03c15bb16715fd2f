#pragma once
// A tool button that shows a command (text, icon, detail as tool tip, enabled, visible)
// and triggers it when clicked.

#include <QPointer>
#include <QToolButton>

#include "vcommand.h"

class VCommandButton : public QToolButton
{
    Q_OBJECT

public:
    VCommandButton(VCommand *command, QWidget *parent);

    VCommand *command() const { return m_command; }

protected:
    // Copies the command's look and state; subclasses add their own.
    virtual void sync();
    // Runs the command when it is enabled.
    virtual void onClicked();

private:
    QPointer<VCommand> m_command;
};
