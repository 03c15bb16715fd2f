#pragma once
// The protection command that opens the advanced permission dialog directly.

#include "core/vxcorvanecommand.h"

class VxCorvaneCommand_AccountEncyptionAdvanced : public VxCorvaneCommand
{
    Q_OBJECT

public:
    VxCorvaneCommand_AccountEncyptionAdvanced(QObject *host, QObject *parent);
    ~VxCorvaneCommand_AccountEncyptionAdvanced() override;

    VCommand *clone(QObject *host, QObject *parent) override;
};
