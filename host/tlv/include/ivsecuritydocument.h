#pragma once
// The host's document protection interfaces: security document, rights, principals, evidence.

#include <cstdint>

#include "vcom.h"

struct IVDocument;
struct IVDocumentRights;

// The host's failure for a change of a protected document's rights (setPrincipal,
// clearPrincipals, setPrincipalList, assign, restore) by an account that is neither its
// creator nor holds the authorise right. Entries with a principal type outside 2..6 or
// rights bits above 0xFF are refused with E_INVALIDARG.
constexpr HRESULT VHostNoAuthoriseRight = static_cast<HRESULT>(0xFFF40013u);
// setPrincipalList: a list edited and handed back without setModified(1) or setState(1).
constexpr HRESULT VHostListNotMarked = static_cast<HRESULT>(0x80040201u);

// A rights list entry, or the signed-in account's permission.
struct IVPermission : IUnknown
{
    TLV_DECLARE_IID("{B7E3C920-4D1A-4F68-9A05-E1C62F8D3B47}")
    // UTF-16, valid while the entry lives.
    virtual const OLECHAR *principalId() = 0;
    virtual int principalType() = 0;
    virtual unsigned int rightsBits() = 0;
    virtual const OLECHAR *title() = 0;
    virtual HRESULT setTitle(const OLECHAR *title) = 0;

protected:
    ~IVPermission() = default;
};

// A principal as principalAt reports it.
struct IVDocumentPrincipal : IUnknown
{
    TLV_DECLARE_IID("{4A92D6E1-0B3F-4C57-8E2A-D9F1B6C03E84}")
    virtual const OLECHAR *id() = 0;
    virtual int rights() = 0;
    virtual int type() = 0;

protected:
    ~IVDocumentPrincipal() = default;
};

// A document's editable principal list: its edits act on the document's list at once, and
// are refused (VHostNoAuthoriseRight) as setPrincipalList would refuse them. Handing it to
// setPrincipalList commits it.
struct IVPrincipalList : IUnknown
{
    TLV_DECLARE_IID("{D06F1A3C-8E25-4B9D-A741-3C5E0B9F2D68}")
    virtual HRESULT addPrincipal(const OLECHAR *id, int type, unsigned int rights, int reserved) = 0;
    virtual HRESULT addPrincipalEntry(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) = 0;
    // Removes the entries and the owner.
    virtual HRESULT clear() = 0;
    // S_FALSE and null without an owner.
    virtual HRESULT owner(IVPermission **out) = 0;
    virtual HRESULT setOwner(const OLECHAR *id, int type, unsigned int rights, int reserved) = 0;
    virtual HRESULT count(int *out) = 0;
    virtual HRESULT item(int index, IVPermission **out) = 0;
    virtual HRESULT setModified(int modified) = 0;
    virtual HRESULT setState(int state) = 0;

protected:
    ~IVPrincipalList() = default;
};

// An entry of a document's permission list (IVPermissionList).
struct IVPermissionEntry : IUnknown
{
    TLV_DECLARE_IID("{6F2A9C41-3B7E-4D58-A1C6-8E09D47B2F13}")
    // UTF-16, valid while the entry lives.
    virtual const OLECHAR *principalId() = 0;
    virtual int principalType() = 0;
    virtual int rights() = 0;
    virtual const OLECHAR *title() = 0;
    virtual HRESULT setTitle(const OLECHAR *title) = 0;

protected:
    ~IVPermissionEntry() = default;
};

// The editable permission list of a document (IVDocumentRights::permissionList): a copy of
// the document's principals. Its reads show every edit; commit(1) takes the edits, commit(0)
// drops them. The committed entries reach the document only when the list is handed back
// with IVDocumentRights::setPermissionList and applied with IVSecurityDocument::applyPermissionList(1).
struct IVPermissionList : IUnknown
{
    TLV_DECLARE_IID("{B83D1E07-92F4-4A6C-8D35-71C0E2A96B4F}")
    virtual HRESULT count(int *out) = 0;
    virtual HRESULT item(int index, IVPermissionEntry **out) = 0;
    // S_FALSE and null when the principal is not listed.
    virtual HRESULT find(BSTR principalId, int principalType, IVPermission **out) = 0;
    // Non-zero when the rights server keeps the list (a company document's): nobody but the
    // server refreshes it.
    virtual int isServerManaged() = 0;
    // The document's owner entry; S_FALSE and null without one.
    virtual HRESULT ownerEntry(IVPermissionEntry **out) = 0;
    virtual HRESULT clear() = 0;
    // Adds the principal, or sets the rights of the one listed with this id and type (its
    // title stays). Principal types 2..6 and rights up to 0xFF; else E_INVALIDARG.
    virtual HRESULT add(BSTR principalId, int principalType, int rights, IVPermissionEntry **entry) = 0;
    virtual HRESULT addEntry(const OLECHAR *principalId, int principalType, int rights, int reserved) = 0;
    virtual HRESULT commit(int take) = 0;

protected:
    ~IVPermissionList() = default;
};

struct IVDocumentRights : IUnknown
{
    TLV_DECLARE_IID("{0ABD466D-75A1-48E8-A3D5-15077C8B4492}")
    // The document's own list, not a copy.
    virtual HRESULT principalList(IVPrincipalList **out) = 0;
    // Takes the entries of a list (this document's or another's); the list's owner becomes
    // the document's. VHostListNotMarked for a list edited but not marked
    // (IVPrincipalList::setModified or setState with 1).
    virtual HRESULT setPrincipalList(IVPrincipalList *list) = 0;
    virtual HRESULT principalCount(int *out) = 0;
    virtual HRESULT count(int *out) = 0;
    virtual int hasPermissionEntries() = 0;
    // The signed-in account's permission; S_FALSE and null when nothing restricts it.
    virtual HRESULT currentPermission(IVPermission **out) = 0;
    virtual HRESULT setCurrentPermission(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) = 0;
    virtual HRESULT clear() = 0;
    virtual HRESULT clearPrincipals() = 0;
    // Live entries: setTitle on them changes the document's list.
    virtual HRESULT item(int index, IVPermission **out) = 0;
    virtual HRESULT principalAt(int index, IVDocumentPrincipal **out) = 0;
    // Adds the principal, or updates the rights of the one with this id and type.
    virtual HRESULT setPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) = 0;
    virtual HRESULT addPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) = 0;
    // S_FALSE and null when not listed.
    virtual HRESULT findPrincipal(const OLECHAR *id, int type, IVPermission **out) = 0;
    virtual int isLoaded() = 0;
    virtual int isEnabled() = 0;
    virtual HRESULT setEnabled(int enabled) = 0;
    virtual int mode() = 0;
    virtual HRESULT setMode(int mode) = 0;
    // A detached rights object holding a copy of the principals.
    virtual HRESULT createRights(IVDocumentRights **out) = 0;
    // Takes over the principals of another rights object.
    virtual HRESULT assign(IVDocumentRights *other) = 0;
    // A reference-counted copy of the list, and putting such a copy back.
    virtual HRESULT snapshot(IUnknown **out) = 0;
    virtual HRESULT restore(IUnknown *snapshot) = 0;
    // A copy of the list as an IVPermissionList.
    virtual HRESULT permissionList(IVPermissionList **out) = 0;
    // Hands the list's committed entries to the document (invalid entries: E_INVALIDARG);
    // they take effect with IVSecurityDocument::applyPermissionList(1). A detached rights
    // object takes them at once.
    virtual HRESULT setPermissionList(IVPermissionList *list) = 0;

protected:
    ~IVDocumentRights() = default;
};

// The document's evidence record (document authentication).
struct IVEvidenceRecord : IUnknown
{
    TLV_DECLARE_IID("{91C3E5A7-2D08-4F6B-B3E9-7A14D0C82F5B}")
    virtual const OLECHAR *evidenceId() = 0;
    // ISO 8601 time the record was stamped.
    virtual const OLECHAR *stampedAt() = 0;

protected:
    ~IVEvidenceRecord() = default;
};

struct IVSecurityDocument : IUnknown
{
    TLV_DECLARE_IID("{4589D371-2ED8-4D7E-B319-8A93487AD623}")
    virtual HRESULT guid(BSTR *out) = 0;
    virtual int protectionCount() = 0;
    virtual int securityFlag() = 0;
    // Non-zero when the account may not save the protected document, or the host refused its
    // last save because the file in the way is protected against the account.
    virtual int isSaveBlocked() = 0;
    virtual int isBackup() = 0;
    // Borrowed (not AddRef'd); null when switched off.
    virtual IVDocumentRights *rights() = 0;
    virtual HRESULT setModified(int modified) = 0;
    virtual HRESULT principalCounts(int *users, int *groups) = 0;
    virtual HRESULT setPrincipalCounts(int users, int groups) = 0;
    virtual int rightsChanged() = 0;
    virtual HRESULT setRightsChanged(int changed) = 0;
    virtual std::int64_t serverDocId() = 0;
    // Evidence.
    virtual int hasEvidence() = 0;
    virtual int hasEvidenceRecord() = 0;
    virtual HRESULT setEvidenceFlag(int flag) = 0;
    virtual HRESULT evidence(IUnknown **out) = 0;
    // An IVEvidenceRecord, or null to remove the record.
    virtual HRESULT setEvidence(IUnknown *record) = 0;
    virtual HRESULT evidenceId(BSTR *out) = 0;
    // Stamped into a new evidence record at the next save; null clears it.
    virtual HRESULT setAuthNo(BSTR authNo) = 0;
    // The text whose digest is the document's fingerprint; changes with the content.
    virtual HRESULT evidenceData(BSTR *out) = 0;
    // 1: the permission list handed over with IVDocumentRights::setPermissionList becomes the
    // document's principals (VHostNoAuthoriseRight as for setPrincipalList; S_FALSE when none
    // was handed over); 0 drops it.
    virtual HRESULT applyPermissionList(int apply) = 0;

protected:
    ~IVSecurityDocument() = default;
};

struct IVDocSecurityInfo : IUnknown
{
    TLV_DECLARE_IID("{7C21781A-E850-475A-993F-991BD49C19FF}")
    virtual std::int64_t creatorId() = 0;
    virtual const OLECHAR *creatorName() = 0;
    // < 0 when unknown.
    virtual std::int64_t fileId() = 0;
    virtual HRESULT setCompanyValue(std::int64_t value) = 0;
    virtual std::int64_t companyId() = 0;
    virtual HRESULT setCompanyId(std::int64_t companyId) = 0;
    // Non-zero while the suite blocks protection changes (VHostDocument::setProtectionBlocked).
    virtual int protectionBlocked() = 0;

protected:
    ~IVDocSecurityInfo() = default;
};

struct IVSecurityNotifier : IUnknown
{
    TLV_DECLARE_IID("{2B8D0F64-C93A-4E15-A7F2-5E60C1B94D3A}")
    // Tells the host that the document's security changed (notification 10 follows).
    virtual HRESULT securityChanged(const OLECHAR *operation, int flag) = 0;

protected:
    ~IVSecurityNotifier() = default;
};

// Core-library functions.
int IsSecurityDocument(IVDocument *document);
int IsDocumentRightsEnable(IVDocument *document);
bool TxIsLocalNetworkDisconnect();
// Security switches of the core: enterprise protection for a signed-in company account,
// personal protection for every installation, sign-in state, and whether the active
// document may be saved as a security document (signed in, a document is open).
int IsEnterpriseDocSecurityEnable();
int IsPersonalDocSecurityEnable();
int IsUserLogin();
int CanSaveAsSecurityDoc();
// The active document's company id; -1 without a protected active document.
std::int64_t GetCurrentDocCompanyID();
// "SecdocOfflinePolicy" of the host's security-document settings (0: no offline use).
int GetActualSecdocOfflinePolicy();
// Protected documents may be used offline: the installation offers it ("Security/OfflineSecDoc",
// on unless switched off) and the offline policy is not 0.
int IsSupportOfflineSecDoc();
// One right (or full control 0xDF) to the rights server's operation id, 0 for anything else.
unsigned int Client2ServerRightsOperation(unsigned int right);
// A server operation id to the rights mask, 0 for an unknown id.
unsigned int Server2ClientRightsOperation(unsigned int operationId);
