#pragma once
// The host's COM objects of document protection: security document, rights, entries, lists.

#include <QPointer>

#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "vcomobject.h"
#include "vdocumentdata.h"

class VHostDocument;

// A principal entry; shares its principal with the list it came from, so setTitle sticks.
class VComPermission : public VComObject, public IVPermission, public IVDocumentPrincipal, public IVPermissionEntry
{
public:
    explicit VComPermission(VPrincipalPtr principal);
    TLV_COM_OBJECT
    const OLECHAR *principalId() override;
    int principalType() override;
    unsigned int rightsBits() override;
    const OLECHAR *title() override;
    HRESULT setTitle(const OLECHAR *title) override;
    const OLECHAR *id() override;
    int rights() override;
    int type() override;

    static HRESULT handOut(const VPrincipalPtr &principal, IVPermission **out);
    static HRESULT handOut(const VPrincipalPtr &principal, IVPermissionEntry **out);

protected:
    void *comInterface(REFIID riid) override;

private:
    VPrincipalPtr m_principal;
};

class VComDocumentRights;

// The document's editable principal list, handed out by IVDocumentRights::principalList:
// reads and edits act on the rights object's own entries and owner.
class VComPrincipalList : public VComObject, public IVPrincipalList
{
public:
    explicit VComPrincipalList(VComDocumentRights *rights);
    TLV_COM_OBJECT
    HRESULT addPrincipal(const OLECHAR *id, int type, unsigned int rights, int reserved) override;
    HRESULT addPrincipalEntry(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) override;
    HRESULT clear() override;
    HRESULT owner(IVPermission **out) override;
    HRESULT setOwner(const OLECHAR *id, int type, unsigned int rights, int reserved) override;
    HRESULT count(int *out) override;
    HRESULT item(int index, IVPermission **out) override;
    HRESULT setModified(int modified) override;
    HRESULT setState(int state) override;

    int state() const { return m_state; }
    // An entry or the owner was added, changed or cleared through this list.
    bool isEdited() const { return m_edited; }
    // setModified(1) or setState(1) was called on it.
    bool isMarked() const { return m_modified != 0 || m_state != 0; }

protected:
    void *comInterface(REFIID riid) override;

private:
    // S_OK when the list may be changed; the edit is then recorded.
    HRESULT beginEdit();

    VHostRef<VComDocumentRights> m_rights;
    int m_modified = 0;
    int m_state = 0;
    bool m_edited = false;
};

// An editable permission list handed out by IVDocumentRights::permissionList: the entries as
// edited, and as the last commit(1) took them (at first, the document's).
class VComPermissionList : public VComObject, public IVPermissionList
{
public:
    VComPermissionList(const VPrincipalVector &principals, std::optional<VPrincipal> owner, bool serverManaged);
    TLV_COM_OBJECT
    HRESULT count(int *out) override;
    HRESULT item(int index, IVPermissionEntry **out) override;
    HRESULT find(BSTR principalId, int principalType, IVPermission **out) override;
    int isServerManaged() override;
    HRESULT ownerEntry(IVPermissionEntry **out) override;
    HRESULT clear() override;
    HRESULT add(BSTR principalId, int principalType, int rights, IVPermissionEntry **entry) override;
    HRESULT addEntry(const OLECHAR *principalId, int principalType, int rights, int reserved) override;
    HRESULT commit(int take) override;

    const VPrincipalVector &committed() const { return m_committed; }

protected:
    void *comInterface(REFIID riid) override;

private:
    VPrincipalVector m_working;
    VPrincipalVector m_committed;
    VPrincipalPtr m_owner;
    bool m_serverManaged;
};

// The rights of a document, or a detached copy made by createRights.
class VComDocumentRights : public VComObject, public IVDocumentRights
{
public:
    explicit VComDocumentRights(VHostDocument *doc);       // attached
    explicit VComDocumentRights(VPrincipalVector principals); // detached
    TLV_COM_OBJECT
    HRESULT principalList(IVPrincipalList **out) override;
    HRESULT setPrincipalList(IVPrincipalList *list) override;
    HRESULT principalCount(int *out) override;
    HRESULT count(int *out) override;
    int hasPermissionEntries() override;
    HRESULT currentPermission(IVPermission **out) override;
    HRESULT setCurrentPermission(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) override;
    HRESULT clear() override;
    HRESULT clearPrincipals() override;
    HRESULT item(int index, IVPermission **out) override;
    HRESULT principalAt(int index, IVDocumentPrincipal **out) override;
    HRESULT setPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) override;
    HRESULT addPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry) override;
    HRESULT findPrincipal(const OLECHAR *id, int type, IVPermission **out) override;
    int isLoaded() override;
    int isEnabled() override;
    HRESULT setEnabled(int enabled) override;
    int mode() override;
    HRESULT setMode(int mode) override;
    HRESULT createRights(IVDocumentRights **out) override;
    HRESULT assign(IVDocumentRights *other) override;
    HRESULT snapshot(IUnknown **out) override;
    HRESULT restore(IUnknown *snapshot) override;
    HRESULT permissionList(IVPermissionList **out) override;
    HRESULT setPermissionList(IVPermissionList *list) override;

    // Makes the principals the list of the rights object, and with takeOwner the owner its
    // owner record (none when empty); the account must be allowed to change the rights.
    HRESULT takePrincipals(const VPrincipalVector &principals, const std::optional<VPrincipal> &owner, bool takeOwner);

protected:
    void *comInterface(REFIID riid) override;

private:
    friend class VComPrincipalList;
    // The principals this object works on; null when the document is gone.
    VPrincipalVector *list();
    // The owner record this object works on; null when the document is gone.
    std::optional<VPrincipal> *ownerRecord();
    // S_OK, or VHostNoAuthoriseRight when the account may not change a protected document's rights.
    HRESULT checkEditable() const;
    // For single entries and clearing: also S_OK for any account while the server decides.
    HRESULT checkEntriesWritable() const;
    void changed();

    QPointer<VHostDocument> m_doc;
    bool m_attached;
    VPrincipalVector m_own;
    std::optional<VPrincipal> m_ownOwner;
    bool m_ownEnabled = false;
    int m_ownMode = 0;
};

class VComSecurityDocument : public VComObject, public IVSecurityDocument, public IVDocSecurityInfo,
                             public IVSecurityNotifier
{
public:
    explicit VComSecurityDocument(VHostDocument *doc);
    ~VComSecurityDocument() override;
    TLV_COM_OBJECT
    HRESULT guid(BSTR *out) override;
    int protectionCount() override;
    int securityFlag() override;
    int isSaveBlocked() override;
    int isBackup() override;
    IVDocumentRights *rights() override;
    HRESULT setModified(int modified) override;
    HRESULT principalCounts(int *users, int *groups) override;
    HRESULT setPrincipalCounts(int users, int groups) override;
    int rightsChanged() override;
    HRESULT setRightsChanged(int changed) override;
    std::int64_t serverDocId() override;
    int hasEvidence() override;
    int hasEvidenceRecord() override;
    HRESULT setEvidenceFlag(int flag) override;
    HRESULT evidence(IUnknown **out) override;
    HRESULT setEvidence(IUnknown *record) override;
    HRESULT evidenceId(BSTR *out) override;
    HRESULT setAuthNo(BSTR authNo) override;
    HRESULT evidenceData(BSTR *out) override;
    HRESULT applyPermissionList(int apply) override;

    std::int64_t creatorId() override;
    const OLECHAR *creatorName() override;
    std::int64_t fileId() override;
    HRESULT setCompanyValue(std::int64_t value) override;
    std::int64_t companyId() override;
    HRESULT setCompanyId(std::int64_t companyId) override;
    int protectionBlocked() override;

    HRESULT securityChanged(const OLECHAR *operation, int flag) override;

protected:
    void *comInterface(REFIID riid) override;

private:
    QPointer<VHostDocument> m_doc;
    VComDocumentRights *m_rights;
};

class VComDocumentPasswords : public VComObject, public IVDocumentPasswords, public IVDocReadOnlyInfo
{
public:
    explicit VComDocumentPasswords(VHostDocument *doc);
    TLV_COM_OBJECT
    int hasOpenPassword() override;
    const OLECHAR *openPassword(int reserved) override;
    const OLECHAR *modifyPassword(int reserved) override;
    const OLECHAR *passwordHint() override;
    HRESULT setOpenPassword(BSTR password) override;
    HRESULT setModifyPassword(BSTR password) override;
    HRESULT setPasswordHint(const OLECHAR *hint) override;
    HRESULT encryptionOptions(IVPasswordEncryptionInfo **out) override;
    int isReadOnly() override;

protected:
    void *comInterface(REFIID riid) override;

private:
    QPointer<VHostDocument> m_doc;
};

// Password and encryption writes shared by the word-processor and spreadsheet automation objects.
// They change the document's passwords only: whether the document counts as modified is the
// caller's (IVVokApiPresentation::setSaved, IVDocument::setModified).
namespace vpasswords {
HRESULT setOpen(VHostDocument *doc, const QString &text);
HRESULT setModify(VHostDocument *doc, const QString &text);
HRESULT setHint(VHostDocument *doc, const QString &text);
HRESULT setEncryption(VHostDocument *doc, BSTR provider, BSTR algorithm, int keyLength, const VARIANT *properties);
}
