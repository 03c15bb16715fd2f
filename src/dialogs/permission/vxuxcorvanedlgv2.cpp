#include "dialogs/permission/vxuxcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"

VxUxCorvaneDlgV2::VxUxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxUxCorvaneDlgV2::~VxUxCorvaneDlgV2() = default;

HRESULT VxUxCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    context.recordOwnPathResult = false;
    return uxPrepareEncryptCopy(context);
}

HRESULT VxUxCorvaneDlgV2::saveBeforeDecrypt()
{
    return uxSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxUxCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return uxWorkbookFullName(document);
}

QStringList VxUxCorvaneDlgV2::supportedSuffixes()
{
    return uxProtectableSuffixes();
}
