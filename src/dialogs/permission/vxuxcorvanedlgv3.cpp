#include "dialogs/permission/vxuxcorvanedlgv3.h"

#include "dialogs/permission/protectionhooks.h"

VxUxCorvaneDlgV3::VxUxCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxUxCorvaneDlgV3::~VxUxCorvaneDlgV3() = default;

HRESULT VxUxCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    ProtectHookContext context;
    context.onlyAddPermission = onlyAddPermission;
    context.isReadOnly = [this](IUnknown *document) { return isDocumentReadOnly(document); };
    context.showCopyNotice = [this](bool readOnly) { showCopyForProtectionNotice(readOnly); };
    context.wasModified = wasModifiedBeforeEncrypt();
    context.savedCopy = &m_protectedCopy;
    return uxPrepareEncryptCopy(context);
}

HRESULT VxUxCorvaneDlgV3::saveBeforeDecrypt()
{
    return uxSaveBeforeDecrypt([this](IUnknown *document) { return isDocumentReadOnly(document); });
}

QStringList VxUxCorvaneDlgV3::supportedSuffixes()
{
    return uxProtectableSuffixes();
}
