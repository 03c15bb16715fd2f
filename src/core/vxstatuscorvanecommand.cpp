#include "vxstatuscorvanecommand.h"

VxStatusCorvaneCommand::VxStatusCorvaneCommand(QObject *host, QObject *parent)
    : VStatusItemCommand(host, parent)
{
}

VxStatusCorvaneCommand::~VxStatusCorvaneCommand() = default;
