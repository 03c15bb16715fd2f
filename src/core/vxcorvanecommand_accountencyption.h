#pragma once
// The account-encryption button: the protection command opened on the page "Account".

#include "vxcorvanecommand.h"

class VxCorvaneCommand_AccountEncyption : public VxCorvaneCommand
{
    Q_OBJECT

public:
    VxCorvaneCommand_AccountEncyption(QObject *host, QObject *parent);
    ~VxCorvaneCommand_AccountEncyption() override;
};
