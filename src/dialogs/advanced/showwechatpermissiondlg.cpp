#include "dialogs/advanced/showwechatpermissiondlg.h"

#include "core/vxcorvaneusage.h"
#include "vcmdpropertytemporaryset.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

HRESULT showWechatPermissionDlg(int type)
{
    // The type is the record's text, -1 included.
    sendUsageEventArgs(6, 72, QString::number(type), QString());
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    VCommand *command = commands ? commands->command(QStringLiteral("AccountEncyptionAdvanced")) : nullptr;
    if (!command)
        return E_FAIL;
    VCmdPropertyTemporarySet flag(command, "security_documents_flag", QStringLiteral("WechatPermissionDlg"));
    command->trigger();
    return S_OK;
}
