#pragma once
// The entry of the document security center.

#include "vtriggercommand.h"

class VxDocumentSecurityCenterCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxDocumentSecurityCenterCommand(QObject *host, QObject *parent);
    ~VxDocumentSecurityCenterCommand() override;
};
