#include "vcommandbutton.h"

#include "vcommand.h"

VCommandButton::VCommandButton(VCommand *command, QWidget *parent)
    : QToolButton(parent)
    , m_command(command)
{
    setAutoRaise(true);
    if (command) {
        setObjectName(command->id());
        connect(command, &VCommand::changed, this, &VCommandButton::sync);
    }
    connect(this, &QToolButton::clicked, this, &VCommandButton::onClicked);
    VCommandButton::sync();
}

void VCommandButton::sync()
{
    if (!m_command)
        return;
    setText(m_command->text());
    setIcon(m_command->icon());
    setToolTip(m_command->detail());
    setEnabled(m_command->isEnabled());
    setVisible(m_command->isVisible());
}

void VCommandButton::onClicked()
{
    if (m_command && m_command->isEnabled())
        m_command->trigger();
}
