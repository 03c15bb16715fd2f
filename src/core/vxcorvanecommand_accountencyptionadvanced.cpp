#include "vxcorvanecommand_accountencyptionadvanced.h"

#include <QVariant>

VxCorvaneCommand_AccountEncyptionAdvanced::VxCorvaneCommand_AccountEncyptionAdvanced(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
    setProperty("VxCorvaneCommand_AccountEncyptionAdvanced", true);
}

VxCorvaneCommand_AccountEncyptionAdvanced::~VxCorvaneCommand_AccountEncyptionAdvanced() = default;
