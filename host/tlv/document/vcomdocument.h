/*
 * Declares the one COM object through which callers see a host document. It wraps a VHostDocument
 * and answers for a row of interfaces at once, so the object a caller gets for a word-processor,
 * spreadsheet, presentation or PDF document is the same one, seen through different vtables. A
 * query goes through VComObject to comInterface(), which picks the base that matches the interface
 * id. Security and password calls have helper objects of their own, held beside the document
 * pointer.
 */
#pragma once
// The COM face of a host document: IVDocument and the per-application document interfaces.

#include <QPointer>

#include "ivappdocuments.h"
#include "ivdocument.h"
#include "vcomobject.h"

// Used here only as pointers, so forward declarations are enough and this header need not pull in
// their headers.
class VHostDocument;
class VComSecurityDocument;
class VComDocumentPasswords;

class VComDocument : public VComObject,
                     public IVDocument,
                     public IVDocumentName,
                     public IVZelDocument,
                     public IVZelApiDocument,
                     public IVVokDocument,
                     public IVVokPresentation,
                     public IVVokApiPresentation,
                     public IVUxDocument,
                     public IVUxApiWorkbook,
                     public IVDocumentAux,
                     public IVPdfDocument,
                     public IVDocumentFormatState,
                     public IVWorkbookParts
{
public:
    // Explicit, so that a bare VHostDocument pointer never turns into a COM object by implicit
    // conversion.
    explicit VComDocument(VHostDocument *doc);
    ~VComDocument() override;
    TLV_COM_OBJECT

    VHostDocument *model() const { return m_doc; }

    // IVDocument
    unsigned int objectType() override;
    HRESULT application(IVApplication **out) override;
    HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) override;
    HRESULT addCoreNotify(int code, IVCoreNotify *notify) override;
    HRESULT removeCoreNotify(int code, IVCoreNotify *notify) override;
    HRESULT queryService(REFIID riid, void **out) override;
    HRESULT folderPath(BSTR *out) override;
    HRESULT fileName(BSTR *out) override;
    HRESULT close(int saveChanges) override;
    int hardwareEncryptCount() override;
    HRESULT setHardwareEncrypt(int on) override;
    HRESULT setHardwareEncrypted(int on) override;
    HRESULT updateState(int what) override;
    IVSecurityDocument *securityDocument() override;
    IVSecurityNotifier *securityNotifier() override;
    int isModified() override;
    HRESULT setModified(int modified) override;
    HRESULT saveWithParams(void *params) override;
    int isAuthenticationBroken() override;
    // IVDocumentFormatState: the service keeps the format information of word-processor
    // documents; the others answer for themselves.
    int usesFormatInfo() override;
    int formatFlag() override;
    // IVWorkbookParts
    HRESULT part(int index, IUnknown **out) override;
    HRESULT saveAsDefault() override;

    // IVDocumentName, IVZelDocument, IVZelApiDocument, IVVokPresentation, IVUxApiWorkbook
    HRESULT fullName(FileMedium *out) override;
    HRESULT fullName(BSTR *out) override;
    int fileFormat() override;
    HRESULT save() override;
    HRESULT saveAs(BSTR path, const VARIANT *format, int lockComments, BSTR password, int addToRecent,
                   BSTR writePassword, int readOnlyRecommended, int embedFonts, int saveNativePictureFormat,
                   int saveFormsData, int saveAsAoceLetter, int encoding, int insertLineBreaks,
                   int allowSubstitutions, int lineEnding, int addBiDiMarks) override;
    // Separate from close(int) above: this overload takes no save choice. Both are virtual slots
    // of interfaces, so neither can be folded into the other with a default argument.
    HRESULT close() override;
    HRESULT encryptionProvider(BSTR *out) override;
    HRESULT encryptionAlgorithm(BSTR *out) override;
    HRESULT encryptionKeyLength(int *out) override;
    HRESULT encryptProperties(VARIANT_BOOL *out) override;
    HRESULT setEncryptionOptions(BSTR provider, BSTR algorithm, int keyLength, VARIANT *encryptProperties) override;
    HRESULT setPassword(const OLECHAR *password) override;
    HRESULT workbook(IVUxApiWorkbook **out) override;
    int sharedFlag() override;
    HRESULT setWritePassword(const OLECHAR *password) override;
    HRESULT setPasswordHint(const OLECHAR *hint) override;

    // IVVokDocument, IVVokApiPresentation
    int readOnlyState() override;
    HRESULT setSaved(int saved) override;

    // IVDocumentAux, IVPdfDocument
    IVPdfDocument *pdfDocument() override;
    QString filePath() const override;
    bool canSave() const override;
    int ownerRights() const override;

protected:
    // The result must be the pointer of exactly the base that was asked for, cast before it
    // becomes void*. Each base has its own vtable and offset, and comQuery() calls AddRef through
    // whatever address comes back.
    void *comInterface(REFIID riid) override;

private:
    // Becomes null by itself when the document is destroyed. COM callers may hold this object
    // longer than that, so test it before use.
    QPointer<VHostDocument> m_doc;
    QString m_app;
    // Plain pointers: copying or overwriting them changes no reference count and frees nothing.
    VComSecurityDocument *m_security;
    VComDocumentPasswords *m_passwords;
};
