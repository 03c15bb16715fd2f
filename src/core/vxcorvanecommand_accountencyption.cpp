/*
 * Settles the page before handing a click to the base command: a fixed page is put back to
 * Account, then the add-permission retry may replace it with Password, so the retry test has to
 * come second.
 */
#include "core/vxcorvanecommand_accountencyption.h"

#include "core/vxcorvaneusage.h"

VxCorvaneCommand_AccountEncyption::VxCorvaneCommand_AccountEncyption(QObject *host, QObject *parent)
    : VxCorvaneCommand(host, parent)
{
    setDefaultPage(corvane::kPageAccount);
}

VxCorvaneCommand_AccountEncyption::~VxCorvaneCommand_AccountEncyption() = default;

VCommand *VxCorvaneCommand_AccountEncyption::clone(QObject *host, QObject *parent)
{
    auto *copy = new VxCorvaneCommand_AccountEncyption(host, parent);
    copyProperties(copy);
    return copy;
}

void VxCorvaneCommand_AccountEncyption::onTriggered()
{
    // With fixedPage off, a page set from outside survives unless the retry below applies.
    if (m_fixedPage)
        setDefaultPage(corvane::kPageAccount);
    // The save-as retry of a password document that only adds permissions.
    if (property("retrySaveAsFlag").toBool() && !property("showSecureLink").toBool()
        && property("asyncActivation").toBool() && property(corvane::kOnlyAddPermissionProperty).toBool())
        setDefaultPage(corvane::kPagePassword);
    sendUsageClickRecord(5, 5);
    VxCorvaneCommand::onTriggered();
}
