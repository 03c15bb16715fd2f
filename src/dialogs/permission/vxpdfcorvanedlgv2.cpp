#include "dialogs/permission/vxpdfcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"

VxPdfCorvaneDlgV2::VxPdfCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxPdfCorvaneDlgV2::~VxPdfCorvaneDlgV2() = default;

bool VxPdfCorvaneDlgV2::checkInput()
{
    // The PDF viewer sets no passwords here.
    return false;
}

HRESULT VxPdfCorvaneDlgV2::prepareEncryptCopy()
{
    return pdfPrepareEncryptCopy();
}

HRESULT VxPdfCorvaneDlgV2::saveBeforeDecrypt()
{
    return pdfSaveBeforeDecrypt();
}

QString VxPdfCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return zelDocumentFullName(document);
}

QStringList VxPdfCorvaneDlgV2::supportedSuffixes()
{
    static const QStringList suffixes{QStringLiteral("pdf")};
    return suffixes;
}
