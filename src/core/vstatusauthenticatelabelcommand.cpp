#include "vstatusauthenticatelabelcommand.h"

VStatusAuthenticateLabelCommand::VStatusAuthenticateLabelCommand(QObject *host, QObject *parent)
    : VStatusPermissionLabelCommand(host, parent)
{
}

VStatusAuthenticateLabelCommand::~VStatusAuthenticateLabelCommand() = default;
