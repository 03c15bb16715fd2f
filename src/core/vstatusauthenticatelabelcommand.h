#pragma once
// The status-bar label of the current document's authentication.

#include "vstatuspermissionlabelcommand.h"

class VStatusAuthenticateLabelCommand : public VStatusPermissionLabelCommand
{
    Q_OBJECT

public:
    VStatusAuthenticateLabelCommand(QObject *host, QObject *parent);
    ~VStatusAuthenticateLabelCommand() override;
};
