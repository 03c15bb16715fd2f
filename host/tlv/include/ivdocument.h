#pragma once
// The host's generic document interfaces: the document, the collection, file media and save records.

#include <cstdint>

#include "vcom.h"
#include "vcorenotify.h"

struct IVApplication;
struct IVSecurityDocument;
struct IVSecurityNotifier;

// Object types a document reports (objectType).
constexpr unsigned int VObjectTypeZelDocument = 0x800000FC;
constexpr unsigned int VObjectTypeVokDocument = 0x80000299;
constexpr unsigned int VObjectTypeUxDocument = 0x80000428;

// Where a document is stored. kind 0 = no file, 2 = a named file.
struct FileMedium
{
    std::int32_t kind = 0;
    BSTR path = nullptr;          // owned by the medium
    std::int32_t host3 = 0;
    std::int32_t host4 = 0;
    std::int32_t host5 = 0;
};

constexpr int VFileMediumKindNone = 0;
constexpr int VFileMediumKindFile = 2;
constexpr int VFileMediumModeReadWrite = 0x1012;

// Fills *out with a medium of kind 2 on path; E_INVALIDARG for a null or empty path.
HRESULT _tlv_CreateFileMedium(FileMedium *out, const OLECHAR *path, int mode);
// Frees the medium's path and clears it.
void _tlv_ReleaseFilterMedium(FileMedium *medium);

// Save-parameter records of saveWithParams; fields numbered from 1 (medium = 1, format = 2).
// Field 10 is the flag: 1 on the saves before a decryption (removes protection in an
// open format). Fields not listed are the host's own and 0 when unused.
struct ZelSaveParams
{
    FileMedium *medium = nullptr;
    std::int32_t formatCode = 0;
    std::int32_t field3 = 0, field4 = 0, field5 = 0, field6 = 0, field7 = 0;
    std::int32_t field8 = 0;      // 1: the PDF viewer's protection save
    std::int32_t field9 = 0;
    std::int32_t flag = 0;        // field 10
    std::int32_t field11 = 0, field12 = 0, field13 = 0, field14 = 0, field15 = 0, field16 = 0,
                 field17 = 0;
};

struct VokSaveParams
{
    FileMedium *medium = nullptr;
    std::int32_t formatCode = 0;
    std::int32_t field3 = 0, field4 = 0, field5 = 0, field6 = 0, field7 = 0, field8 = 0, field9 = 0;
    std::int32_t flag = 0;        // field 10
    std::int32_t field11 = 0;
    std::int32_t formatAgain = 0; // field 12
    std::int32_t field13 = 0, field14 = 0, field15 = 0, field16 = 0, field17 = 0, field18 = 0;
};

struct UxSaveParams
{
    FileMedium *medium = nullptr; // null: the workbook's own file
    std::int32_t formatCode = 0;
    std::int32_t field3 = 0, field4 = 0, field5 = 0, field6 = 0, field7 = 0, field8 = 0, field9 = 0;
    std::int32_t flag = 0;        // field 10
    std::int32_t field11 = 0, field12 = 0, field13 = 0, field14 = 0, field15 = 0, field16 = 0,
                 field17 = 0, field18 = 0, field19 = 0;
};

// Record passed as `extra` with notification 10; securityChanged is its fifth field.
struct VDocInfoChangeRecord
{
    std::int32_t kind = 0;
    std::int32_t field2 = 0;
    std::int32_t field3 = 0;
    std::int32_t field4 = 0;
    std::int32_t securityChanged = 0;
};

struct IVDocument : IUnknown
{
    TLV_DECLARE_IID("{6F1B4C2A-7D3E-4B8A-9C51-2E0A7B3D9F10}")
    virtual unsigned int objectType() = 0;
    virtual HRESULT application(IVApplication **out) = 0;
    virtual HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT addCoreNotify(int code, IVCoreNotify *notify) = 0;
    virtual HRESULT removeCoreNotify(int code, IVCoreNotify *notify) = 0;
    // The document's services: IVDocumentPasswords, IVDocReadOnlyInfo.
    virtual HRESULT queryService(REFIID riid, void **out) = 0;
    virtual HRESULT folderPath(BSTR *out) = 0;
    virtual HRESULT fileName(BSTR *out) = 0;
    virtual HRESULT close(int saveChanges) = 0;
    virtual int hardwareEncryptCount() = 0;
    virtual HRESULT setHardwareEncrypt(int on) = 0;
    virtual HRESULT setHardwareEncrypted(int on) = 0;
    virtual HRESULT updateState(int what) = 0;
    // Borrowed (not AddRef'd); null when switched off.
    virtual IVSecurityDocument *securityDocument() = 0;
    virtual IVSecurityNotifier *securityNotifier() = 0;
    virtual int isModified() = 0;
    virtual HRESULT setModified(int modified) = 0;
    // params: ZelSaveParams, VokSaveParams or UxSaveParams by application; null = plain save.
    virtual HRESULT saveWithParams(void *params) = 0;
    // Non-zero when the document carries an evidence record and its content changed since
    // the record was stamped (the authentication no longer holds for what is open).
    virtual int isAuthenticationBroken() = 0;

protected:
    ~IVDocument() = default;
};

// A document's own answer about its save format, for documents whose format information
// the save-format service does not keep.
struct IVDocumentFormatState : IUnknown
{
    TLV_DECLARE_IID("{0F5D8A27-C3B9-4E61-9D14-7B2E6A05C3F8}")
    // Non-zero when the save-format service keeps the document's format information.
    virtual int usesFormatInfo() = 0;
    // Non-zero when the document needs its macro-enabled open format.
    virtual int formatFlag() = 0;

protected:
    ~IVDocumentFormatState() = default;
};

// Parts of a workbook by number; part 5 is its macro project, present only with macros.
struct IVWorkbookParts : IUnknown
{
    TLV_DECLARE_IID("{93B6D0E1-4A7F-4C25-B8E0-5F1C2D9A7B36}")
    // S_FALSE and null when the workbook has no such part.
    virtual HRESULT part(int index, IUnknown **out) = 0;

protected:
    ~IVWorkbookParts() = default;
};

struct IVDocuments : IUnknown
{
    TLV_DECLARE_IID("{0C7E2D41-58A9-4F3B-8E16-D4A2B9C07E55}")
    virtual HRESULT registerNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT unregisterNotifyFilter(IVCoreNotifyFilter *filter) = 0;
    virtual HRESULT count(int *out) = 0;
    virtual HRESULT item(int index, IVDocument **out) = 0;
    // Full path; S_FALSE and null when no open document has it.
    virtual HRESULT findByPath(const OLECHAR *path, IVDocument **out) = 0;

protected:
    ~IVDocuments() = default;
};

struct IVDocumentName : IUnknown
{
    TLV_DECLARE_IID("{A4D0E3B2-1C6F-4E7D-B90A-35F81C2E6D47}")
    // The current medium: kind 2 with the path when the document has a file, else kind 0.
    // Release it with _tlv_ReleaseFilterMedium.
    virtual HRESULT fullName(FileMedium *out) = 0;

protected:
    ~IVDocumentName() = default;
};
