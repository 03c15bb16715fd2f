#pragma once
// The per-application saves behind a protect and an unprotect, shared by the second- and
// third-generation permission dialogs, and the applications' suffix lists and paths.

#include <functional>

#include <QString>
#include <QStringList>

#include "vcom.h"

struct IVDocument;

struct ProtectHookContext
{
    bool onlyAddPermission = false;
    // Non-zero when the document is read-only.
    std::function<int(IUnknown *)> isReadOnly;
    // The once-per-account notice that a copy is what gets protected.
    std::function<void(bool readOnly)> showCopyNotice;
    bool wasModified = false;
    // The spreadsheet's second generation records the own-path save without its result.
    bool recordOwnPathResult = true;
    // Given the copy's path when the save went into a protected copy beside a read-only
    // document, which stays as its file is.
    QString *savedCopy = nullptr;
};

// The active document saved so that it carries its new protection; 0 or E_FAIL.
HRESULT zelPrepareEncryptCopy(const ProtectHookContext &context);
HRESULT vokPrepareEncryptCopy(const ProtectHookContext &context);
HRESULT uxPrepareEncryptCopy(const ProtectHookContext &context);
HRESULT pdfPrepareEncryptCopy();

// The active document saved in the application's open format before its protection goes;
// the save's own result.
HRESULT zelSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly);
// The same for a given word-processor document.
HRESULT zelSaveInOpenFormat(IVDocument *document, const std::function<int(IUnknown *)> &isReadOnly);
HRESULT vokSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly);
HRESULT uxSaveBeforeDecrypt(const std::function<int(IUnknown *)> &isReadOnly);
HRESULT pdfSaveBeforeDecrypt();

// The document's current medium kind and path; false without the name interface.
bool documentMedium(IVDocument *document, int *kind, QString *path);
// The host's generic read-only test: IVDocReadOnlyInfo, 0 without it.
int genericDocumentReadOnly(IUnknown *document);

// The document's full path through the application's automation object; empty without it.
QString zelDocumentFullName(IVDocument *document);
QString vokPresentationFullName(IVDocument *document);
QString uxWorkbookFullName(IVDocument *document);

// Lower-case suffixes each application can protect.
QStringList zelProtectableSuffixes();
QStringList vokProtectableSuffixes();
QStringList uxProtectableSuffixes();
