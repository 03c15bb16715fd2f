#include "vxcorvanecommand_accountencyption.h"

VxCorvaneCommand_AccountEncyption::VxCorvaneCommand_AccountEncyption(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
}

VxCorvaneCommand_AccountEncyption::~VxCorvaneCommand_AccountEncyption() = default;
