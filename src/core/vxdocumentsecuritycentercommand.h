#pragma once
// The entry of the document security center.

#include "vtriggercommand.h"

// "ShowSecurityCenter" of the group corvane is exactly "true"; read once per process.
bool isShowSecurityCenter();

class VxDocumentSecurityCenterCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxDocumentSecurityCenterCommand(QObject *host, QObject *parent);
    ~VxDocumentSecurityCenterCommand() override;

    void onTriggered() override;

public slots:
    // Hidden unless the setting allows it or without a document; disabled without a core.
    void update() override;
};
