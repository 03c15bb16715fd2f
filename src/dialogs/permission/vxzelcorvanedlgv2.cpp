#include "dialogs/permission/vxzelcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"

VxZelCorvaneDlgV2::VxZelCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxZelCorvaneDlgV2::~VxZelCorvaneDlgV2() = default;

HRESULT VxZelCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    return zelPrepareEncryptCopy(context);
}

HRESULT VxZelCorvaneDlgV2::saveBeforeDecrypt()
{
    return zelSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxZelCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return zelDocumentFullName(document);
}

QStringList VxZelCorvaneDlgV2::supportedSuffixes()
{
    return zelProtectableSuffixes();
}

HRESULT VxZelCorvaneDlgV2::prepareAuthenticateCopy(IVDocument *document)
{
    return prepareZelAuthenticateCopy(document);
}
