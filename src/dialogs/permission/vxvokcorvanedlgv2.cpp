#include "dialogs/permission/vxvokcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"

VxVokCorvaneDlgV2::VxVokCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl, NoHardwarePage())
{
}

VxVokCorvaneDlgV2::~VxVokCorvaneDlgV2() = default;

HRESULT VxVokCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    return vokPrepareEncryptCopy(context);
}

HRESULT VxVokCorvaneDlgV2::saveBeforeDecrypt()
{
    return vokSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxVokCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return vokPresentationFullName(document);
}

QStringList VxVokCorvaneDlgV2::supportedSuffixes()
{
    return vokProtectableSuffixes();
}
