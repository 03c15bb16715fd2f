#include "dialogs/permission/vxvokcorvanedlgv3.h"

#include "dialogs/permission/protectionhooks.h"
#include "core/comref.h"
#include "ivappdocuments.h"

VxVokCorvaneDlgV3::VxVokCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxVokCorvaneDlgV3::~VxVokCorvaneDlgV3() = default;

HRESULT VxVokCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    ProtectHookContext context;
    context.onlyAddPermission = onlyAddPermission;
    context.isReadOnly = [this](IUnknown *document) { return isDocumentReadOnly(document); };
    context.showCopyNotice = [this](bool readOnly) { showCopyForProtectionNotice(readOnly); };
    context.wasModified = wasModifiedBeforeEncrypt();
    context.savedCopy = &m_protectedCopy;
    return vokPrepareEncryptCopy(context);
}

HRESULT VxVokCorvaneDlgV3::saveBeforeDecrypt()
{
    return vokSaveBeforeDecrypt([this](IUnknown *document) { return isDocumentReadOnly(document); });
}

int VxVokCorvaneDlgV3::isDocumentReadOnly(IUnknown *document)
{
    ComRef<IVVokDocument> vok;
    if (!document || FAILED(queryInterface(document, vok.put())) || !vok)
        return 0;
    return vok->readOnlyState();
}

QStringList VxVokCorvaneDlgV3::supportedSuffixes()
{
    return vokProtectableSuffixes();
}
