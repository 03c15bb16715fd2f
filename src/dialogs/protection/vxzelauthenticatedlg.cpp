#include "dialogs/protection/vxzelauthenticatedlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneusage.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/protectioncopypaths.h"
#include "dialogs/protection/authenticationsupport.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"

namespace {

bool isReadOnly(IVDocument *document)
{
    IVDocReadOnlyInfo *info = nullptr;
    if (FAILED(document->queryService(iidOf<IVDocReadOnlyInfo>(), reinterpret_cast<void **>(&info))) || !info)
        return false;
    const bool readOnly = info->isReadOnly() != 0;
    info->Release();
    return readOnly;
}

// The document's current medium; false without the name interface.
bool currentMedium(IVDocument *document, int *kind, QString *path)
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

// The open-format save of a document whose only protection is the department's.
HRESULT saveToOpenFormat(IVDocument *document, IVZelDocument *zel)
{
    const int code = documentSaveFormatState(zel) ? vformat::ZelOpenXmlMacro : vformat::ZelOpenXml;
    if (isReadOnly(document)) {
        const HRESULT hr = saveZelDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(12, hr);
        return hr;
    }
    int kind = 0;
    QString path;
    if (!currentMedium(document, &kind, &path))
        return E_FAIL;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("docx")) {
        const HRESULT hr = saveZelDocumentCopy();
        sendUsageEventOfGroup6(11, hr);
        return hr;
    }
    const QString converted = convertedCopyPath(path, QStringLiteral(".docx"));
    const bool exists = QFile::exists(converted);
    const HRESULT hr = saveZelDocumentAs(document, code, 1, exists ? QString() : converted);
    sendUsageEventOfGroup6(exists ? 13 : 14, hr);
    return hr;
}

} // namespace

VxZelAuthenticateDlg::VxZelAuthenticateDlg(QWidget *parent)
    : VxDocumentAuthenticateDlg(parent)
{
}

VxZelAuthenticateDlg::~VxZelAuthenticateDlg() = default;

HRESULT VxZelAuthenticateDlg::prepareAuthenticateCopy(IVDocument *doc)
{
    return prepareZelAuthenticateCopy(doc);
}

HRESULT prepareZelAuthenticateCopy(IVDocument *doc)
{
    ComRef<IVZelDocument> zel;
    if (!doc || FAILED(queryInterface(doc, zel.put())) || !zel)
        return E_FAIL;
    int kind = 0;
    QString path;
    if (!currentMedium(doc, &kind, &path))
        return E_FAIL;
    if (kind == VFileMediumKindNone)
        return saveZelProtectedInPlace(doc);
    if (!isReadOnly(doc))
        return saveZelProtectedToOwnPath(doc);
    const QFileInfo info(path);
    const QString copyPath = QDir(info.absolutePath()).filePath(info.baseName() + QStringLiteral(".docx"));
    if (QFile::exists(copyPath))
        return saveZelProtectedInPlace(doc);
    bool mediumMade = false;
    const HRESULT hr = saveZelDocumentAs(doc, vformat::ZelProtected, 0, copyPath, &mediumMade);
    return mediumMade ? hr : E_FAIL;
}

HRESULT VxZelAuthenticateDlg::saveBeforeAuthenticate(IVDocument *doc)
{
    if (!doc)
        return E_FAIL;
    if (!isDocumentOfUserDepartment(doc))
        return saveZelDocumentOverOwnFile(doc, vformat::ZelProtected, 1);
    ComRef<IVZelDocument> zel;
    if (FAILED(queryInterface(doc, zel.put())) || !zel)
        return E_FAIL;
    return saveToOpenFormat(doc, zel.get());
}

QStringList VxZelAuthenticateDlg::supportedSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("docx"), QStringLiteral("rtf"), QStringLiteral("dot"),
                                         QStringLiteral("doc"),  QStringLiteral("zlt"), QStringLiteral("zel")};
    return suffixes;
}
