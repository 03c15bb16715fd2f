#include "dialogs/permission/vxvokcorvanedlgv3.h"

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

// The presentation's full path; false when it has none or the interface is missing.
bool presentationPath(IVDocument *document, QString *path)
{
    ComRef<IVVokPresentation> presentation;
    if (FAILED(queryInterface(document, presentation.put())) || !presentation)
        return false;
    BSTR text = nullptr;
    const HRESULT hr = presentation->fullName(&text);
    *path = tlv::fromBstr(text);
    SysFreeString(text);
    return hr >= 0;
}

} // namespace

VxVokCorvaneDlgV3::VxVokCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxVokCorvaneDlgV3::~VxVokCorvaneDlgV3() = default;

HRESULT VxVokCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    IVDocument *document = activeDocument();
    QString path;
    if (!document || !presentationPath(document, &path))
        return E_FAIL;

    if (path.isEmpty() || !QFile::exists(path) || onlyAddPermission) {
        const HRESULT hr = saveVokProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    const bool copy = isVokDocFormatUnencryptable(document) || (readOnly = isDocumentReadOnly(document) != 0);
    if (!copy) {
        const HRESULT hr =
            isDocumentProtected(document) ? saveProtectedVokDocument(document) : saveVokProtectedToOwnPath(document);
        sendUsageEventArgs(6, 7, QString::number(hr), QString());
        return okOrFail(hr);
    }

    const QString copyPath = protectedCopyPath(path, QStringLiteral(".pptx"));
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveVokProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    showCopyForProtectionNotice(readOnly);
    const HRESULT hr = saveVokDocumentAs(document, vformat::VokProtected, 0, copyPath);
    sendUsageEventOfGroup6(10, hr);
    return okOrFail(hr);
}

HRESULT VxVokCorvaneDlgV3::saveBeforeDecrypt()
{
    IVDocument *document = activeDocument();
    if (!document)
        return E_FAIL;
    const int code = documentSaveFormatStateVok(document) ? vformat::VokOpenXmlMacro : vformat::VokOpenXml;
    if (isDocumentReadOnly(document)) {
        const HRESULT hr = saveVokDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(12, hr);
        return hr;
    }
    QString path;
    if (!presentationPath(document, &path))
        return E_FAIL;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("pptx")) {
        const HRESULT hr = saveVokDocumentCopy();
        sendUsageEventOfGroup6(11, hr);
        return hr;
    }
    const QString converted = convertedCopyPath(path, QStringLiteral(".pptx"));
    const bool exists = QFile::exists(converted);
    const HRESULT hr = saveVokDocumentAs(document, code, 1, exists ? QString() : converted);
    sendUsageEventOfGroup6(exists ? 13 : 14, hr);
    return hr;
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
    static const QStringList suffixes{QStringLiteral("potx"), QStringLiteral("ppsx"), QStringLiteral("pptx"),
                                      QStringLiteral("pot"),  QStringLiteral("pps"),  QStringLiteral("ppt"),
                                      QStringLiteral("vkt"),  QStringLiteral("vks")};
    return suffixes;
}
