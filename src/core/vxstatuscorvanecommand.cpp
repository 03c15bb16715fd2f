#include "core/vxstatuscorvanecommand.h"

#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "vapicommand.h"
#include "vcommands.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

VxStatusCorvaneCommand::VxStatusCorvaneCommand(QObject *host, QObject *parent)
    : VStatusItemCommand(host, parent)
{
    setText(tr("Account-Encrypted"));
    setDetail(tr("Click to open \"Account Encryption\" dialog box."));
    setVisible(false);
}

VxStatusCorvaneCommand::~VxStatusCorvaneCommand() = default;

VCommand *VxStatusCorvaneCommand::clone(QObject *host, QObject *parent)
{
    auto *copy = new VxStatusCorvaneCommand(qobject_cast<VxMainWindow *>(host), parent);
    copyProperties(copy);
    return copy;
}

void VxStatusCorvaneCommand::update()
{
    setVisible(VxApplication::coreApplication() && isActiveDocumentProtected());
}

void VxStatusCorvaneCommand::trigger()
{
    auto *window = qobject_cast<VxMainWindow *>(host());
    VCommands *list = window ? window->commands() : nullptr;
    auto *target = list ? qobject_cast<VApiCommand *>(list->command(QStringLiteral("DocumentEncryption"))) : nullptr;
    if (!target)
        return;
    sendUsageEvent(5, 11);
    target->trigger();
}
