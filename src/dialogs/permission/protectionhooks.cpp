/*
 * Decides where the save behind a protect or unprotect goes, and makes it. A protect takes the
 * first case that fits: in place when there is no file or only permissions are added, onto the own
 * path when format and read-only state allow it, in place again when the copy's name is taken,
 * else into a new copy. An unprotect goes by read-only state, then suffix, then whether the
 * converted name is free. PDFs use one routine of their own for both directions. Usage events
 * record the branch taken.
 */
#include "dialogs/permission/protectionhooks.h"

#include <QFile>
#include <QFileInfo>

#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "core/docformattests.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/protectioncopypaths.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "vdocformats.h"

namespace {

// Folds every success code to 0, so S_FALSE (1) also comes back as 0. The exact code is lost here,
// so it has to go to the usage event first.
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
    *path = takeBstr(text);
    // The path is assigned even when fullName failed, so callers must go by the return value.
    return hr >= 0;
}

// True tells only that the workbook interface was found. The path may still be empty, and callers
// have to cope with that. The interface is handed back too, because the unprotect asks it for the
// save format.
bool workbookPath(IVDocument *document, ComRef<IVUxApiWorkbook> *workbook, QString *path)
{
    if (FAILED(queryInterface(document, workbook->put())) || !*workbook)
        return false;
    BSTR text = nullptr;
    (*workbook)->fullName(&text);
    *path = takeBstr(text);
    return true;
}

// The copy save's result; a read-only document's copy is recorded as the copy the protect made.
HRESULT copySaved(const ProtectHookContext &context, bool readOnly, const QString &copyPath, HRESULT hr)
{
    sendUsageEventOfGroup6(10, hr);
    // A copy made because of the document's format leaves savedCopy untouched; only the read-only
    // case reports its path.
    if (hr >= 0 && readOnly && context.savedCopy)
        *context.savedCopy = copyPath;
    return okOrFail(hr);
}

// Sends the result as decimal text, or an empty text when the context asks for the event without
// it.
void recordOwnPath(const ProtectHookContext &context, HRESULT hr)
{
    sendUsageEventArgs(6, 7, context.recordOwnPathResult ? QString::number(hr) : QString(), QString());
}

// The PDF over its own file: protect adds the owner entry and the protection flag.
HRESULT savePdfOverOwnFile(bool protect)
{
    IVDocument *document = activeDocument();
    ComRef<IVDocumentAux> aux;
    if (!document || FAILED(queryInterface(document, aux.put())) || !aux)
        return E_FAIL;
    IVPdfDocument *pdf = aux->pdfDocument();
    // canSave() is asked only when unprotecting; a protect goes ahead without it.
    if (!pdf || (!protect && !pdf->canSave()))
        return E_FAIL;
    const QString path = pdf->filePath();
    FileMedium medium;
    // The medium is given a pointer into path, so path has to stay alive and unchanged here. Once
    // the medium is made, every way out must pass the release below.
    if (FAILED(_tlv_CreateFileMedium(&medium, reinterpret_cast<const OLECHAR *>(path.utf16()),
                                     VFileMediumModeReadWrite)))
        return E_FAIL;
    ZelSaveParams params;
    params.medium = &medium;
    params.formatCode = 0;
    params.field3 = params.field6 = params.field7 = params.field14 = 1;
    params.field5 = 0;
    if (protect) {
        params.field8 = 1;
        params.flag = 0;
        // The owner entry has to be in the list before the save, or the written file would lack
        // it.
        ensurePdfOwnerPrincipal(aux.get());
    } else {
        params.flag = 1;
    }
    const HRESULT hr = document->saveWithParams(&params);
    _tlv_ReleaseFilterMedium(&medium);
    sendUsageEventOfGroup6(7, hr);
    // Stricter than okOrFail: only 0 counts as success here, so S_FALSE (1) becomes E_FAIL.
    return hr == 0 ? 0 : E_FAIL;
}

} // namespace

bool documentMedium(IVDocument *document, int *kind, QString *path)
{
    ComRef<IVDocumentName> name;
    if (!document || FAILED(queryInterface(document, name.put())) || !name)
        return false;
    FileMedium medium;
    name->fullName(&medium);
    *kind = medium.kind;
    *path = tlv::fromBstr(medium.path);
    // The kind and path are read out before this release, since the medium's contents must not be
    // used after it.
    _tlv_ReleaseFilterMedium(&medium);
    return true;
}

// A document that lacks the interface or the service counts as writable.
int genericDocumentReadOnly(IUnknown *document)
{
    ComRef<IVDocument> doc;
    if (!document || FAILED(queryInterface(document, doc.put())) || !doc)
        return 0;
    IVDocReadOnlyInfo *info = nullptr;
    if (FAILED(doc->queryService(IVDocReadOnlyInfo::iid(), reinterpret_cast<void **>(&info))) || !info)
        return 0;
    const int readOnly = info->isReadOnly();
    // The service pointer is held raw, not in a ComRef, so its reference is given back by hand,
    // after the last use.
    info->Release();
    return readOnly;
}

// The presentation and spreadsheet versions below run the same steps in the same order; a change
// to one branch usually concerns all three.
HRESULT zelPrepareEncryptCopy(const ProtectHookContext &context)
{
    IVDocument *document = activeDocument();
    ComRef<IVZelDocument> zel;
    if (!document || FAILED(queryInterface(document, zel.put())) || !zel)
        return E_FAIL;
    int kind = 0;
    QString path;
    if (!documentMedium(document, &kind, &path))
        return E_FAIL;

    // This test goes by the kind of medium, while the other two applications look for the file on
    // disk.
    if (kind == VFileMediumKindNone || context.onlyAddPermission) {
        const HRESULT hr = saveZelProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    // The read-only test runs only when the format can be encrypted. So readOnly means that being
    // read-only is the reason for the copy, and it stays false when the format is the reason.
    const bool copy = isZelDocFormatUnencryptable(document) || (readOnly = context.isReadOnly(document) != 0);
    if (!copy) {
        // A document that is already protected has its own save routine, which also needs to know
        // whether it was modified before.
        const HRESULT hr = isDocumentProtected(document) ? saveProtectedZelDocument(document, context.wasModified)
                                                         : saveZelProtectedToOwnPath(document);
        recordOwnPath(context, hr);
        return okOrFail(hr);
    }

    // The name may be the document's own: a read-only plan.docx gives plan.docx, which exists, so
    // it is saved in place and recorded as event 9. A plan.doc gives plan.docx and gets a copy if
    // that name is free.
    const QString copyPath = protectedCopyPath(path, QStringLiteral(".docx"));
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveZelProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    // The notice comes after the check for an existing file, so it is not shown when no copy will
    // be attempted.
    context.showCopyNotice(readOnly);
    bool mediumMade = false;
    const HRESULT hr = saveZelDocumentAs(document, vformat::ZelProtected, 0, copyPath, &mediumMade);
    // No medium for the copy: nothing was saved, nothing is recorded.
    if (!mediumMade)
        return E_FAIL;
    return copySaved(context, readOnly, copyPath, hr);
}

HRESULT vokPrepareEncryptCopy(const ProtectHookContext &context)
{
    IVDocument *document = activeDocument();
    QString path;
    if (!document || !presentationPath(document, &path))
        return E_FAIL;

    // A path whose file has since been deleted or moved is treated like a presentation that was
    // never saved.
    if (path.isEmpty() || !QFile::exists(path) || context.onlyAddPermission) {
        const HRESULT hr = saveVokProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    // As in the word processor's version, the read-only callback is not reached when the format
    // already calls for a copy.
    const bool copy = isVokDocFormatUnencryptable(document) || (readOnly = context.isReadOnly(document) != 0);
    if (!copy) {
        const HRESULT hr =
            isDocumentProtected(document) ? saveProtectedVokDocument(document) : saveVokProtectedToOwnPath(document);
        recordOwnPath(context, hr);
        return okOrFail(hr);
    }

    const QString copyPath = protectedCopyPath(path, QStringLiteral(".pptx"));
    // An existing file is never handed to the copy save; the presentation is saved in place
    // instead.
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveVokProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    context.showCopyNotice(readOnly);
    bool mediumMade = false;
    const HRESULT hr = saveVokDocumentAs(document, vformat::VokProtected, 0, copyPath, &mediumMade);
    // Leaving here skips copySaved, so neither the usage event nor savedCopy reports a copy that
    // was not made.
    if (!mediumMade)
        return E_FAIL;
    return copySaved(context, readOnly, copyPath, hr);
}

HRESULT uxPrepareEncryptCopy(const ProtectHookContext &context)
{
    IVDocument *document = activeDocument();
    ComRef<IVUxApiWorkbook> workbook;
    QString path;
    if (!document || !workbookPath(document, &workbook, &path))
        return E_FAIL;

    // An empty path from workbookPath ends up here as well, since no file exists under it.
    if (!QFile::exists(path) || context.onlyAddPermission) {
        const HRESULT hr = saveUxProtectedInPlace(document);
        sendUsageEventOfGroup6(8, hr);
        return okOrFail(hr);
    }

    bool readOnly = false;
    const bool copy = isUxDocFormatUnencryptable(document) || (readOnly = context.isReadOnly(document) != 0);
    if (!copy) {
        // A workbook that is already protected is saved by the document itself with null
        // parameters, not by a routine of its own as in the other two applications.
        const HRESULT hr =
            isDocumentProtected(document) ? document->saveWithParams(nullptr) : saveUxProtectedToOwnPath(document);
        recordOwnPath(context, hr);
        return okOrFail(hr);
    }

    const QString copyPath = protectedCopyPath(path, QStringLiteral(".xlsx"));
    if (QFile::exists(copyPath)) {
        const HRESULT hr = saveUxProtectedInPlace(document);
        sendUsageEventOfGroup6(9, hr);
        return okOrFail(hr);
    }
    context.showCopyNotice(readOnly);
    bool mediumMade = false;
    const HRESULT hr = saveUxDocumentAs(document, vformat::UxProtected, 0, copyPath, &mediumMade);
    if (!mediumMade)
        return E_FAIL;
    return copySaved(context, readOnly, copyPath, hr);
}

// Takes no context: a PDF is written over its own file, with no copy, notice or read-only test.
HRESULT pdfPrepareEncryptCopy()
{
    return savePdfOverOwnFile(true);
}

// A missing active document needs no check here, because the called function answers null with
// E_FAIL.
HRESULT zelSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly)
{
    return zelSaveInOpenFormat(activeDocument(), isReadOnly);
}

// Returns the save's own code unfolded, unlike the protect functions, so a caller may see success
// codes other than 0.
HRESULT zelSaveInOpenFormat(IVDocument *document, const std::function<int(IUnknown *)> &isReadOnly)
{
    ComRef<IVZelDocument> zel;
    if (!document || FAILED(queryInterface(document, zel.put())) || !zel)
        return E_FAIL;
    const int code = documentSaveFormatState(zel.get()) ? vformat::ZelOpenXmlMacro : vformat::ZelOpenXml;
    // The read-only case comes before the path is looked at, so such a document is saved with an
    // empty target path and its own file name plays no part.
    if (isReadOnly(document)) {
        const HRESULT hr = saveZelDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(12, hr);
        return hr;
    }
    int kind = 0;
    QString path;
    if (!documentMedium(document, &kind, &path))
        return E_FAIL;
    // The suffix is what follows the last dot, in lower case: Plan.DOCX counts as "docx", while
    // plan.docm goes on to the conversion below.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("docx")) {
        const HRESULT hr = saveZelDocumentCopy();
        sendUsageEventOfGroup6(11, hr);
        return hr;
    }
    const QString converted = convertedCopyPath(path, QStringLiteral(".docx"));
    // A converted name that is taken must not be overwritten: with plan.docx beside plan.doc, the
    // save gets an empty path and is recorded as 13 instead of 14.
    if (QFile::exists(converted)) {
        const HRESULT hr = saveZelDocumentAs(document, code, 1, QString());
        sendUsageEventOfGroup6(13, hr);
        return hr;
    }
    // The word processor's automation save-as writes the converted file.
    const HRESULT hr = saveZelDocumentCopyByPath(converted, code);
    sendUsageEventOfGroup6(14, hr);
    return hr;
}

HRESULT vokSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly)
{
    IVDocument *document = activeDocument();
    if (!document)
        return E_FAIL;
    // Worked out before the branches because the read-only save and the conversion both need the
    // format code.
    const int code = documentSaveFormatStateVok(document) ? vformat::VokOpenXmlMacro : vformat::VokOpenXml;
    if (isReadOnly(document)) {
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
    // One call serves both cases: talk.ppt goes to talk.pptx when that name is free, otherwise the
    // path is empty.
    const HRESULT hr = saveVokDocumentAs(document, code, 1, exists ? QString() : converted);
    // exists was read before the save and must be reused here; a new check would find the file
    // just written and record 13 for 14.
    sendUsageEventOfGroup6(exists ? 13 : 14, hr);
    return hr;
}

HRESULT uxSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly)
{
    IVDocument *document = activeDocument();
    ComRef<IVUxApiWorkbook> workbook;
    QString path;
    // The workbook is needed ahead of the read-only test, since the format code comes from it.
    if (!document || !workbookPath(document, &workbook, &path))
        return E_FAIL;
    const int code = documentSaveFormatStateUx(workbook.get()) ? vformat::UxOpenXmlMacro : vformat::UxOpenXml;
    if (isReadOnly(document)) {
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
    // As for presentations, book.xls goes to book.xlsx only while no such file exists.
    const HRESULT hr = saveUxDocumentAs(document, code, 1, exists ? QString() : converted);
    sendUsageEventOfGroup6(exists ? 13 : 14, hr);
    return hr;
}

// Fails without saving when the PDF reports that it cannot be saved.
HRESULT pdfSaveBeforeDecrypt()
{
    return savePdfOverOwnFile(false);
}

// Asks the automation object, not the medium that documentMedium reads.
QString zelDocumentFullName(IVDocument *document)
{
    ComRef<IVZelApiDocument> api;
    if (!document || FAILED(queryInterface(document, api.put())) || !api)
        return QString();
    BSTR text = nullptr;
    api->fullName(&text);
    return takeBstr(text);
}

// An empty result can mean a presentation without a path or a failed query; the two look alike to
// the caller.
QString vokPresentationFullName(IVDocument *document)
{
    QString path;
    if (!document || !presentationPath(document, &path))
        return QString();
    return path;
}

QString uxWorkbookFullName(IVDocument *document)
{
    ComRef<IVUxApiWorkbook> workbook;
    QString path;
    if (!document || !workbookPath(document, &workbook, &path))
        return QString();
    return path;
}

QStringList zelProtectableSuffixes()
{
    static const QStringList suffixes{QStringLiteral("docx"), QStringLiteral("rtf"), QStringLiteral("dot"),
                                      QStringLiteral("doc"),  QStringLiteral("zlt"), QStringLiteral("zel")};
    return suffixes;
}

QStringList vokProtectableSuffixes()
{
    static const QStringList suffixes{QStringLiteral("potx"), QStringLiteral("ppsx"), QStringLiteral("pptx"),
                                      QStringLiteral("pot"),  QStringLiteral("pps"),  QStringLiteral("ppt"),
                                      QStringLiteral("vkt"),  QStringLiteral("vks")};
    return suffixes;
}

// Matching is by whole suffix, so each macro or template form needs its own entry.
QStringList uxProtectableSuffixes()
{
    static const QStringList suffixes{QStringLiteral("xlsb"), QStringLiteral("xltm"), QStringLiteral("xltx"),
                                      QStringLiteral("xlsm"), QStringLiteral("xlsx"), QStringLiteral("xlt"),
                                      QStringLiteral("xls"),  QStringLiteral("uxt"),  QStringLiteral("ux")};
    return suffixes;
}
