#include "dialogs/permission/vxzelcorvanedlgv3.h"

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

// The document's current medium path; false without the name interface.
bool mediumOf(IVDocument *document, int *kind, QString *path)
{
    ComRef<IVDocumentName> name;
    if (FAILED(queryInterface(document, name.put())) || !name)
        return false;
    FileMedium medium;
    name->fullName(&medium);
    *kind = medium.kind;
    *path = tlv::fromBstr(medium.path);
    _tlv_ReleaseFilterMedium(&medium);
    return true;
}

} // namespace

VxZelCorvaneDlgV3::VxZelCorvaneDlgV3(QWidget *parent)
    : VxCorvaneDlgV3(parent)
{
}

VxZelCorvaneDlgV3::~VxZelCorvaneDlgV3() = default;

HRESULT VxZelCorvaneDlgV3::prepareEncryptCopy(bool onlyAddPermission)
{
    IVDocument *document = activeDocument();
    ComRef<IVZelDocument> zel;
    if (!document || FAILED(queryInterface(document, zel.put())) || !zel)
        return E_FAIL;
    int kind = 0;
    QString path;
    if (!mediumOf(document, &kind, &path))
        return E_FAIL;

    if (kind == VFileMediumKindNone || onlyAddPermission) {
        const HRESULT hr = saveZelProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    const bool copy = isZelDocFormatUnencryptable(document) || (readOnly = isDocumentReadOnly(document) != 0);
    if (!copy) {
        const HRESULT hr = isDocumentProtected(document) ? saveProtectedZelDocument(document, wasModifiedBeforeEncrypt())
                                                         : saveZelProtectedToOwnPath(document);
        sendUsageEventArgs(6, 7, QString::number(hr), QString());
        return okOrFail(hr);
    }

    const QString copyPath = protectedCopyPath(path, QStringLiteral(".docx"));
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveZelProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    showCopyForProtectionNotice(readOnly);
    bool mediumMade = false;
    const HRESULT hr = saveZelDocumentAs(document, vformat::ZelProtected, 0, copyPath, &mediumMade);
    // No medium for the copy: nothing was saved, nothing is recorded.
    if (!mediumMade)
        return E_FAIL;
    sendUsageEventOfGroup6(10, hr);
    return okOrFail(hr);
}

HRESULT VxZelCorvaneDlgV3::saveBeforeDecrypt()
{
    IVDocument *document = activeDocument();
    ComRef<IVZelDocument> zel;
    if (!document || FAILED(queryInterface(document, zel.put())) || !zel)
        return E_FAIL;
    const int code = documentSaveFormatState(zel.get()) ? vformat::ZelOpenXmlMacro : vformat::ZelOpenXml;
    if (isDocumentReadOnly(document)) {
        const HRESULT hr = saveZelDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(12, hr);
        return hr;
    }
    int kind = 0;
    QString path;
    if (!mediumOf(document, &kind, &path))
        return E_FAIL;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("docx")) {
        const HRESULT hr = saveZelDocumentCopy();
        sendUsageEventOfGroup6(11, hr);
        return hr;
    }
    const QString converted = convertedCopyPath(path, QStringLiteral(".docx"));
    if (QFile::exists(converted)) {
        const HRESULT hr = saveZelDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(13, hr);
        return hr;
    }
    // A save with the decrypt flag: the host's automation save-as would keep the protection.
    const HRESULT hr = saveZelDocumentAs(document, code, 1, converted);
    sendUsageEventOfGroup6(14, hr);
    return hr;
}

QStringList VxZelCorvaneDlgV3::supportedSuffixes()
{
    static const QStringList suffixes{QStringLiteral("docx"), QStringLiteral("rtf"), QStringLiteral("dot"),
                                      QStringLiteral("doc"),  QStringLiteral("zlt"), QStringLiteral("zel")};
    return suffixes;
}
