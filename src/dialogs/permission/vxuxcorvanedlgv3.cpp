#include "dialogs/permission/vxuxcorvanedlgv3.h"

#include <QFile>
#include <QFileInfo>

#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/docformattests.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/protectioncopypaths.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "vdocformats.h"

namespace {

HRESULT okOrFail(HRESULT hr)
{
    return hr >= 0 ? 0 : E_FAIL;
}

bool workbookPath(IVDocument *document, ComRef<IVUxApiWorkbook> *workbook, QString *path)
{
    if (FAILED(queryInterface(document, workbook->put())) || !*workbook)
        return false;
    BSTR text = nullptr;
    (*workbook)->fullName(&text);
    *path = tlv::fromBstr(text);
    SysFreeString(text);
    return true;
}

} // namespace

VxUxCorvaneDlgV3::VxUxCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxUxCorvaneDlgV3::~VxUxCorvaneDlgV3() = default;

HRESULT VxUxCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    IVDocument *document = activeDocument();
    ComRef<IVUxApiWorkbook> workbook;
    QString path;
    if (!document || !workbookPath(document, &workbook, &path))
        return E_FAIL;

    if (!QFile::exists(path) || onlyAddPermission) {
        const HRESULT hr = saveUxProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    const bool copy = isUxDocFormatUnencryptable(document) || (readOnly = isDocumentReadOnly(document) != 0);
    if (!copy) {
        const HRESULT hr =
            isDocumentProtected(document) ? document->saveWithParams(nullptr) : saveUxProtectedToOwnPath(document);
        sendUsageEventArgs(6, 7, QString::number(hr), QString());
        return okOrFail(hr);
    }

    const QString copyPath = protectedCopyPath(path, QStringLiteral(".xlsx"));
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveUxProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    showCopyForProtectionNotice(readOnly);
    const HRESULT hr = saveUxDocumentAs(document, vformat::UxProtected, 0, copyPath);
    sendUsageEventOfGroup6(10, hr);
    return okOrFail(hr);
}

HRESULT VxUxCorvaneDlgV3::saveBeforeDecrypt()
{
    IVDocument *document = activeDocument();
    ComRef<IVUxApiWorkbook> workbook;
    QString path;
    if (!document || !workbookPath(document, &workbook, &path))
        return E_FAIL;
    const int code = documentSaveFormatStateUx(workbook.get()) ? vformat::UxOpenXmlMacro : vformat::UxOpenXml;
    if (isDocumentReadOnly(document)) {
        const HRESULT hr = saveUxDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(12, hr);
        return hr;
    }
    if (QFileInfo(path).suffix().toLower() == QLatin1String("xlsx")) {
        const HRESULT hr = saveUxDocumentCopy();
        sendUsageEventOfGroup6(11, hr);
        return hr;
    }
    const QString converted = convertedCopyPath(path, QStringLiteral(".xlsx"));
    const bool exists = QFile::exists(converted);
    const HRESULT hr = saveUxDocumentAs(document, code, 1, exists ? QString() : converted);
    sendUsageEventOfGroup6(exists ? 13 : 14, hr);
    return hr;
}

QStringList VxUxCorvaneDlgV3::supportedSuffixes()
{
    static const QStringList suffixes{QStringLiteral("xlsb"), QStringLiteral("xltm"), QStringLiteral("xltx"),
                                      QStringLiteral("xlsm"), QStringLiteral("xlsx"), QStringLiteral("xlt"),
                                      QStringLiteral("xls"),  QStringLiteral("uxt"),  QStringLiteral("ux")};
    return suffixes;
}
