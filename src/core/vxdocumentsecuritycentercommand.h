#pragma once
// The entry of the document security center.

#include "vtriggercommand.h"

class VxDocumentSecurityCenterCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxDocumentSecurityCenterCommand(QObject *host, QObject *parent);
    ~VxDocumentSecurityCenterCommand() override;

    void onTriggered() override;

public slots:
    // Shown only when "ShowSecurityCenter" of the group corvane is "true".
    void update() override;
};
