#include "vxcorvanecommand.h"

VxCorvaneCommand::VxCorvaneCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxCorvaneCommand::~VxCorvaneCommand() = default;
