/*
 * Marks a protection command with a dynamic property, which openCorvaneDialog reads from the
 * command to ask the dialog for its advanced redirect; the click itself runs the base handler
 * unchanged.
 */
#include "core/vxcorvanecommand_accountencyptionadvanced.h"

VxCorvaneCommand_AccountEncyptionAdvanced::VxCorvaneCommand_AccountEncyptionAdvanced(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
    setProperty(corvane::kAdvancedCommandProperty, true);
}

VxCorvaneCommand_AccountEncyptionAdvanced::~VxCorvaneCommand_AccountEncyptionAdvanced() = default;

VCommand *VxCorvaneCommand_AccountEncyptionAdvanced::clone(QObject *host, QObject *parent)
{
    auto *copy = new VxCorvaneCommand_AccountEncyptionAdvanced(host, parent);
    copyProperties(copy);
    return copy;
}
