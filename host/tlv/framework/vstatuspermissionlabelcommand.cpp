#include "vstatuspermissionlabelcommand.h"

#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "vcommands.h"
#include "vmdiarea.h"
#include "vxmainwindow.h"
#include "vxsubwindow.h"

VStatusPermissionLabelCommand::VStatusPermissionLabelCommand(QObject *host, QObject *parent)
    : VStatusItemCommand(host, parent)
{
}

VxSubWindow *VStatusPermissionLabelCommand::getCurrentSubWindow() const
{
    auto *window = qobject_cast<VMainWindow *>(host());
    return window ? window->mdiArea()->currentDocumentWindow() : nullptr;
}

IVDocument *VStatusPermissionLabelCommand::getCurrentDocment() const
{
    VxSubWindow *sub = getCurrentSubWindow();
    return sub ? sub->comDocument() : nullptr;
}

bool VStatusPermissionLabelCommand::isFileSecurityDoc(IVDocument *doc)
{
    if (!doc)
        return false;
    IVSecurityDocument *security = doc->securityDocument();
    return security && security->protectionCount() > 0;
}

bool VStatusPermissionLabelCommand::isFilePasswordEncrypt(IVDocument *doc)
{
    if (!doc)
        return false;
    IVDocumentPasswords *passwords = nullptr;
    if (FAILED(doc->queryService(iidOf<IVDocumentPasswords>(), reinterpret_cast<void **>(&passwords)))
        || !passwords)
        return false;
    const bool hasPassword = !tlv::fromBstr(passwords->openPassword()).isEmpty()
                             || !tlv::fromBstr(passwords->modifyPassword()).isEmpty();
    passwords->Release();
    return hasPassword;
}

bool VStatusPermissionLabelCommand::isFileHardwareEncrypt(IVDocument *doc)
{
    return doc && doc->hardwareEncryptCount() > 0;
}

QString VStatusPermissionLabelCommand::protectionCommandId()
{
    return QStringLiteral("DocumentEncryption");
}

void VStatusPermissionLabelCommand::update()
{
    IVDocument *doc = getCurrentDocment();
    int kind = 0;
    if (isFileSecurityDoc(doc))
        kind |= 1;
    if (isFilePasswordEncrypt(doc))
        kind |= 2;
    if (isFileHardwareEncrypt(doc))
        kind = 4;
    m_lastKind = kind;
    const bool visible = !doc || (kind & 1);
    if (visible != isVisible()) {
        setVisible(visible);
        notify();
    }
}

void VStatusPermissionLabelCommand::trigger()
{
    emit triggered();
    auto *window = qobject_cast<VMainWindow *>(host());
    VCommand *target = window ? window->commands()->command(protectionCommandId()) : nullptr;
    if (!target || target == this)
        return;
    // The label's own settings (such as where the user came from) travel with the call.
    VCommands::triggerWithPropertiesOf(target, this);
}
