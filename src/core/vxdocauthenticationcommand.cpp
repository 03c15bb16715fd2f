#include "vxdocauthenticationcommand.h"

VxDocAuthenticationCommand::VxDocAuthenticationCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxDocAuthenticationCommand::~VxDocAuthenticationCommand() = default;
