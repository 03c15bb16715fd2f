#include "dialogs/permission/vxzelcorvanedlgv3.h"

#include "dialogs/permission/protectionhooks.h"

VxZelCorvaneDlgV3::VxZelCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxZelCorvaneDlgV3::~VxZelCorvaneDlgV3() = default;

HRESULT VxZelCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    ProtectHookContext context;
    context.onlyAddPermission = onlyAddPermission;
    context.isReadOnly = [this](IUnknown *document) { return isDocumentReadOnly(document); };
    context.showCopyNotice = [this](bool readOnly) { showCopyForProtectionNotice(readOnly); };
    context.wasModified = wasModifiedBeforeEncrypt();
    context.savedCopy = &m_protectedCopy;
    return zelPrepareEncryptCopy(context);
}

HRESULT VxZelCorvaneDlgV3::saveBeforeDecrypt()
{
    return zelSaveBeforeDecrypt([this](IUnknown *document) { return isDocumentReadOnly(document); });
}

QStringList VxZelCorvaneDlgV3::supportedSuffixes()
{
    return zelProtectableSuffixes();
}
