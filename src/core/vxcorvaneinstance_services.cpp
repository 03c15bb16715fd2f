// The small services of the module instance that tips, dialogs and commands reach by name.

#include "core/vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/hostdocumenthelpers.h"
#include "core/documentfunctions.h"
#include "core/modulesettings.h"
#include "core/vxcorvaneconstants.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "vcommand.h"
#include "vxapplication.h"
#include "vxcommonsettings.h"
#include "vxmainwindow.h"

namespace {

const QString kLastActiveUser = QStringLiteral("SecdocLastActiveUser");

VCommands *currentCommands()
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    return window ? window->commands() : nullptr;
}

} // namespace

void VxCorvaneInstance::retrySaveAs()
{
    QTimer::singleShot(0, this, &VxCorvaneInstance::on_retrySaveas);
}

void VxCorvaneInstance::on_retrySaveas()
{
    VCommands *commands = currentCommands();
    VCommand *command = commands ? commands->findCommand(QStringLiteral("SaveAs")) : nullptr;
    if (command)
        command->trigger();
}

void VxCorvaneInstance::onActiveAccountEncryption()
{
    VCommands *commands = currentCommands();
    VCommand *command = commands ? commands->command(QStringLiteral("DocumentEncryption")) : nullptr;
    if (command)
        command->trigger();
}

void VxCorvaneInstance::onSaveAsNormalDocFromTipDlg()
{
    const QString app = QCoreApplication::applicationName();
    if (app == QLatin1String("zel"))
        saveAsNormalDocZel(true);
    else if (app == QLatin1String("vok"))
        saveAsNormalDocVok(true);
    else if (app == QLatin1String("ux"))
        saveAsNormalDocUx(true);
}

void VxCorvaneInstance::on_ignoreAutoEncryptSaveTip()
{
    const QString user = currentUserId();
    if (!user.isEmpty())
        writeModuleSetting(corvane::kKeyAutoEncryptSaveTipIgnore, true, user, false);
}

void VxCorvaneInstance::saveAutoEncryptChoice(int choice)
{
    const QString user = currentUserId();
    if (!user.isEmpty())
        writeModuleSetting(corvane::kKeyAutoEncrypt, choice != 0, user, false);
}

bool VxCorvaneInstance::falseForString(const QString &) const
{
    return false;
}

void VxCorvaneInstance::on_requestDocRightsInfo(QString docGuid)
{
    if (m_memberService)
        m_memberService->requestDocRights(docGuid, -1);
}

void VxCorvaneInstance::on_requestTeamInfo(QString first, QString second)
{
    if (m_memberService)
        m_memberService->requestTeamInfo(first, second);
}

void VxCorvaneInstance::on_teamAuthorizationResult(bool first, bool second, int value)
{
    sendTeamAuthorizationUsage(first, second, value);
}

void VxCorvaneInstance::clearLastActiveUser()
{
    VxCommonSettings settings;
    settings.setValue(kLastActiveUser, QString());
}

void VxCorvaneInstance::clearLastActiveUserIfOther(const QString &userId)
{
    if (userId.isEmpty())
        return;
    const QString stored = VxCommonSettings().value(kLastActiveUser).toString();
    if (!stored.isEmpty() && stored != userId)
        clearLastActiveUser();
}
