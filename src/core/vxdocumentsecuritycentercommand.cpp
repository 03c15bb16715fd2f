#include "vxdocumentsecuritycentercommand.h"

VxDocumentSecurityCenterCommand::VxDocumentSecurityCenterCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
}

VxDocumentSecurityCenterCommand::~VxDocumentSecurityCenterCommand() = default;
