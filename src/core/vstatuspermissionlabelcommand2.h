#pragma once
// The status-bar label of the current document's protection.

#include "vstatuspermissionlabelcommand.h"

class VStatusPermissionLabelCommand2 : public VStatusPermissionLabelCommand
{
    Q_OBJECT

public:
    VStatusPermissionLabelCommand2(QObject *host, QObject *parent);
    ~VStatusPermissionLabelCommand2() override;
};
