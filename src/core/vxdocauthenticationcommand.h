#pragma once
// The document-authentication button.

#include "vtriggercommand.h"

class VxDocAuthenticationCommand : public VTriggerCommand
{
    Q_OBJECT

public:
    VxDocAuthenticationCommand(QObject *host, QObject *parent);
    ~VxDocAuthenticationCommand() override;
};
