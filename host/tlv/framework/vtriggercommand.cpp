#include "vtriggercommand.h"

VTriggerCommand::VTriggerCommand(QObject *host, QObject *parent)
    : VCommand(host, parent)
{
}

void VTriggerCommand::trigger()
{
    emit triggered();
    onTriggered();
}

void VTriggerCommand::onTriggered()
{
}
