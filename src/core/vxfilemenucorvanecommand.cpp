#include "vxfilemenucorvanecommand.h"

VxFileMenuCorvaneCommand::VxFileMenuCorvaneCommand(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
}

VxFileMenuCorvaneCommand::~VxFileMenuCorvaneCommand() = default;
