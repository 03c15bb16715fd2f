/*
 * Gives COM callers the rights list, evidence record, principal counts and passwords of a
 * document. VComDocumentRights is the centre: attached, it works on the document's own data;
 * detached, on a list of its own. VComPrincipalList edits that list live, while VComPermissionList
 * is a copy whose changes come back through commit(1), setPermissionList() and
 * applyPermissionList(1), in that order. Entries share their principal with the list they came
 * from, so lists are cloned wherever two must not affect each other. A null document pointer means
 * the document is gone, and the methods then answer with an error or a neutral value.
 */
#include "vcomsecurity.h"

#include <QDateTime>

#include "vencryptiontypedialog.h"
#include "vhostcore_p.h"

namespace {

QString text(const OLECHAR *s) { return tlv::fromBstr(s); }

// Returns a pointer into the string's own buffer, without a copy. It is good only while that
// string lives and is not changed, so pass a member or stored field, never a temporary.
const OLECHAR *utf16(const QString &s) { return reinterpret_cast<const OLECHAR *>(s.utf16()); }


// A reference-counted copy of a rights list (snapshot/restore).
struct IVRightsSnapshot : IUnknown
{
    TLV_DECLARE_IID("{E0B7A4C2-63D1-4F9E-8A25-1D6C93F0B7E8}")

protected:
    // Protected, so nobody can delete a snapshot through the interface pointer; it has to go
    // through Release().
    ~IVRightsSnapshot() = default;
};

// Holds a list of its own that the creator must already have cloned. With shared entries, a later
// change of rights in the document would change the snapshot as well.
class VComRightsSnapshot : public VComObject, public IVRightsSnapshot
{
public:
    explicit VComRightsSnapshot(VPrincipalVector principals) : principals(std::move(principals)) {}
    TLV_COM_OBJECT
    VPrincipalVector principals;

protected:
    void *comInterface(REFIID riid) override
    {
        // IUnknown is answered with the same pointer each time, as COM compares objects by that
        // address. The void* result also has to be the address of the interface base, not of the
        // whole object.
        if (riid == IUnknown::iid() || riid == IVRightsSnapshot::iid())
            return static_cast<IVRightsSnapshot *>(this);
        return nullptr;
    }
};

// Keeps a copy of the record, so replacing or removing the document's evidence later does not
// change what a caller already holds. The returned string pointers last as long as this object.
class VComEvidence : public VComObject, public IVEvidenceRecord
{
public:
    explicit VComEvidence(VEvidence record) : record(std::move(record)) {}
    TLV_COM_OBJECT
    const OLECHAR *evidenceId() override { return utf16(record.id); }
    const OLECHAR *stampedAt() override { return utf16(record.stampedAt); }
    VEvidence record;

protected:
    void *comInterface(REFIID riid) override
    {
        if (riid == IUnknown::iid() || riid == IVEvidenceRecord::iid())
            return static_cast<IVEvidenceRecord *>(this);
        return nullptr;
    }
};

// A copy of the options at the time of the request; changes to the document's encryption
// afterwards are not seen here.
class VComEncryptionInfo : public VComObject, public IVPasswordEncryptionInfo
{
public:
    explicit VComEncryptionInfo(VEncryptionOptions options) : m_options(std::move(options)) {}
    TLV_COM_OBJECT
    HRESULT providerName(BSTR *out) override { return tlv::bstrOut(out, m_options.provider); }
    HRESULT algorithmName(BSTR *out) override { return tlv::bstrOut(out, m_options.algorithm); }
    int keyLength() override { return m_options.keyLength; }
    int encryptProperties() override { return m_options.encryptProperties ? 1 : 0; }

protected:
    void *comInterface(REFIID riid) override
    {
        if (riid == IUnknown::iid() || riid == IVPasswordEncryptionInfo::iid())
            return static_cast<IVPasswordEncryptionInfo *>(this);
        return nullptr;
    }

private:
    VEncryptionOptions m_options;
};

// Principal types the rights server keeps (user, group, department, template, department)
// and the eight rights bits.
bool isValidPrincipal(int type, unsigned int rights)
{
    // Both ends of the type range are included. Rights 0xFF pass, while 0x100 leaves a bit after
    // the mask and fails. Rights of 0 are valid: such an entry names a principal but grants
    // nothing.
    return type >= 2 && type <= 6 && (rights & ~0xFFu) == 0;
}

// An empty list is valid, so handing one in is a way to remove the entries.
bool allValid(const VPrincipalVector &list)
{
    for (const VPrincipalPtr &p : list) {
        if (!isValidPrincipal(p->type, p->rights))
            return false;
    }
    return true;
}

// Matches on id and type together, since the same id may stand for a user and for a group. The
// compare is case-sensitive and the first match wins. The result is the list's own entry, not a
// copy: writing to it changes the list.
VPrincipalPtr findIn(const VPrincipalVector &list, const QString &id, int type)
{
    for (const VPrincipalPtr &p : list) {
        if (p->id == id && p->type == type)
            return p;
    }
    return nullptr;
}

// Reads any principal list through its interface, so lists of other makers work too.
bool readList(IVPrincipalList *list, VPrincipalVector *principals, std::optional<VPrincipal> *owner)
{
    int n = 0;
    if (FAILED(list->count(&n)) || n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        IVPermission *entry = nullptr;
        // The pointer is tested as well as the code, because S_FALSE with a null entry counts as
        // success for FAILED().
        if (FAILED(list->item(i, &entry)) || !entry)
            return false;
        principals->append(std::make_shared<VPrincipal>(
            VPrincipal{text(entry->principalId()), entry->principalType(), entry->rightsBits(), text(entry->title())}));
        // Only now, after the strings have been read: the pointers the entry returned belong to it
        // and may end with it.
        entry->Release();
    }
    // The owner is optional. A list that fails here or returns no entry counts as one without an
    // owner, and the read as a whole still succeeds.
    IVPermission *o = nullptr;
    if (SUCCEEDED(list->owner(&o)) && o) {
        *owner = VPrincipal{text(o->principalId()), o->principalType(), o->rightsBits(), text(o->title())};
        o->Release();
    } else {
        owner->reset();
    }
    return true;
}

// The committed entries of a permission list: a host list's own, any other list's through
// its interface.
bool readPermissionList(IVPermissionList *list, VPrincipalVector *principals)
{
    // Through the interface, a host list shows its working entries, including edits not committed
    // yet. Going to the object itself takes the committed ones, and the clone keeps later edits of
    // that list away from the result.
    if (auto *own = dynamic_cast<VComPermissionList *>(list)) {
        *principals = clonePrincipals(own->committed());
        return true;
    }
    int n = 0;
    if (FAILED(list->count(&n)) || n < 0)
        return false;
    for (int i = 0; i < n; ++i) {
        IVPermissionEntry *entry = nullptr;
        if (FAILED(list->item(i, &entry)) || !entry)
            return false;
        // IVPermissionEntry gives rights as int. A negative value turns into a large unsigned one
        // with high bits set, which allValid() then refuses.
        principals->append(std::make_shared<VPrincipal>(VPrincipal{text(entry->principalId()), entry->principalType(),
                                                                   static_cast<unsigned int>(entry->rights()),
                                                                   text(entry->title())}));
        entry->Release();
    }
    return true;
}

} // namespace

// --- VComPermission

VComPermission::VComPermission(VPrincipalPtr principal) : m_principal(std::move(principal)) {}

// The string getters of this class return pointers into the principal. A pointer from title() must
// not be kept across setTitle(), which replaces that string.
const OLECHAR *VComPermission::principalId() { return utf16(m_principal->id); }
int VComPermission::principalType() { return m_principal->type; }
unsigned int VComPermission::rightsBits() { return m_principal->rights; }
const OLECHAR *VComPermission::title() { return utf16(m_principal->title); }
const OLECHAR *VComPermission::id() { return utf16(m_principal->id); }
int VComPermission::rights() { return static_cast<int>(m_principal->rights); }
int VComPermission::type() { return m_principal->type; }

// The principal is shared with the list the entry came from, so for an entry of a live list the
// title changes in the document's data at once.
HRESULT VComPermission::setTitle(const OLECHAR *title)
{
    TLV_FORCED_RESULT("setTitle");
    m_principal->title = text(title);
    return S_OK;
}

// Wraps a principal in a new COM entry. No principal gives S_FALSE with *out null, which is how
// the find methods say "not there", so callers must check the pointer and not only FAILED(). If
// the hand-over fails, no reference was taken and the entry is deleted here.
HRESULT VComPermission::handOut(const VPrincipalPtr &principal, IVPermission **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!principal)
        return S_FALSE;
    auto *entry = new VComPermission(principal);
    const HRESULT hr = tlv::handOut<IVPermission>(entry, out);
    if (FAILED(hr))
        delete entry;
    return hr;
}

// The same for callers that want the IVPermissionEntry side. The two need separate functions
// because the pointer must be that of the requested interface.
HRESULT VComPermission::handOut(const VPrincipalPtr &principal, IVPermissionEntry **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!principal)
        return S_FALSE;
    auto *entry = new VComPermission(principal);
    const HRESULT hr = tlv::handOut<IVPermissionEntry>(entry, out);
    if (FAILED(hr))
        delete entry;
    return hr;
}

// The interfaces are separate bases of one object, so each branch casts to its own. IUnknown goes
// by way of IVPermission, which also settles which of the IUnknown bases stands for the object.
void *VComPermission::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVPermission::iid())
        return static_cast<IVPermission *>(this);
    if (riid == IVDocumentPrincipal::iid())
        return static_cast<IVDocumentPrincipal *>(this);
    if (riid == IVPermissionEntry::iid())
        return static_cast<IVPermissionEntry *>(this);
    return nullptr;
}

// --- VComPermissionList

VComPermissionList::VComPermissionList(const VPrincipalVector &principals, std::optional<VPrincipal> owner,
                                       bool serverManaged)
    : m_working(clonePrincipals(principals)), m_committed(clonePrincipals(principals)), m_serverManaged(serverManaged)
{
    // The owner is copied into a principal of this list's own; retitling the entry from
    // ownerEntry() does not reach the document.
    if (owner)
        m_owner = std::make_shared<VPrincipal>(*owner);
}

// Counts the working entries, so additions show up before they are committed. item() uses the same
// list, and its indexes match this count.
HRESULT VComPermissionList::count(int *out)
{
    if (!out)
        return E_POINTER;
    *out = m_working.size();
    return S_OK;
}

HRESULT VComPermissionList::item(int index, IVPermissionEntry **out)
{
    if (out)
        *out = nullptr;
    if (index < 0 || index >= m_working.size())
        return E_INVALIDARG;
    return VComPermission::handOut(m_working.at(index), out);
}

// No match gives S_FALSE and a null entry. A null out pointer is refused inside handOut().
HRESULT VComPermissionList::find(BSTR principalId, int principalType, IVPermission **out)
{
    if (out)
        *out = nullptr;
    return VComPermission::handOut(findIn(m_working, text(principalId), principalType), out);
}

int VComPermissionList::isServerManaged() { return m_serverManaged ? 1 : 0; }

HRESULT VComPermissionList::ownerEntry(IVPermissionEntry **out)
{
    return VComPermission::handOut(m_owner, out);
}

// Empties the working entries only. The committed ones stay, and commit(0) brings them back.
HRESULT VComPermissionList::clear()
{
    m_working.clear();
    return S_OK;
}

HRESULT VComPermissionList::add(BSTR principalId, int principalType, int rights, IVPermissionEntry **entry)
{
    TLV_FORCED_RESULT("addPermission");
    if (entry)
        *entry = nullptr;
    const QString pid = text(principalId);
    // The sign is checked while rights is still an int, before the cast to unsigned.
    if (pid.isEmpty() || rights < 0 || !isValidPrincipal(principalType, static_cast<unsigned int>(rights)))
        return E_INVALIDARG;
    VPrincipalPtr p = findIn(m_working, pid, principalType);
    // An entry that is already there keeps its title and place, and its rights are replaced, not
    // merged: 0x01 followed by 0x06 leaves 0x06. A new one starts without a title.
    if (p) {
        p->rights = static_cast<unsigned int>(rights);
    } else {
        p = std::make_shared<VPrincipal>(VPrincipal{pid, principalType, static_cast<unsigned int>(rights), QString()});
        m_working.append(p);
    }
    // The entry pointer is optional; null means the caller does not want the entry back.
    return entry ? VComPermission::handOut(p, entry) : S_OK;
}

HRESULT VComPermissionList::addEntry(const OLECHAR *principalId, int principalType, int rights, int)
{
    // The cast only fits the parameter type: add() reads the string and does not write to it. The
    // last argument of addEntry() is not used.
    return add(const_cast<BSTR>(principalId), principalType, rights, nullptr);
}

// 1 makes the working entries the committed ones, 0 throws them away and goes back to the
// committed ones. Cloning in both directions keeps the two lists apart, so an add() after
// commit(1) does not slip into what was committed. Example: add A, commit(1), add B, commit(0)
// leaves only A.
HRESULT VComPermissionList::commit(int take)
{
    TLV_FORCED_RESULT("commit");
    if (take == 1)
        m_committed = clonePrincipals(m_working);
    else if (take == 0)
        m_working = clonePrincipals(m_committed);
    else
        return E_INVALIDARG;
    return S_OK;
}

void *VComPermissionList::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVPermissionList::iid())
        return static_cast<IVPermissionList *>(this);
    return nullptr;
}

// --- VComPrincipalList

VComPrincipalList::VComPrincipalList(VComDocumentRights *rights) : m_rights(rights) {}

// Goes before each change made through this list. It refuses when the document is gone or the
// account may not edit the rights, and it notes that the list was edited, which setPrincipalList()
// looks at later. Callers may dereference m_rights->list() and ownerRecord() after it succeeds.
HRESULT VComPrincipalList::beginEdit()
{
    if (!m_rights->list())
        return E_FAIL;
    if (const HRESULT hr = m_rights->checkEditable(); FAILED(hr))
        return hr;
    m_edited = true;
    return S_OK;
}

HRESULT VComPrincipalList::addPrincipal(const OLECHAR *id, int type, unsigned int rights, int)
{
    return addPrincipalEntry(id, type, rights, nullptr);
}

HRESULT VComPrincipalList::addPrincipalEntry(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry)
{
    TLV_FORCED_RESULT("addPrincipal");
    if (entry)
        *entry = nullptr;
    const QString pid = text(id);
    // Checked before beginEdit(), so a call with bad arguments does not leave the list counted as
    // edited.
    if (pid.isEmpty() || !isValidPrincipal(type, rights))
        return E_INVALIDARG;
    if (const HRESULT hr = beginEdit(); FAILED(hr))
        return hr;
    // This is the list behind the rights object, not a copy: for an attached one the change is in
    // the document as soon as it is made, before any setPrincipalList().
    VPrincipalVector &principals = *m_rights->list();
    VPrincipalPtr p = findIn(principals, pid, type);
    if (p) {
        p->rights = rights;
    } else {
        p = std::make_shared<VPrincipal>(VPrincipal{pid, type, rights, QString()});
        principals.append(p);
    }
    m_rights->changed();
    return entry ? VComPermission::handOut(p, entry) : S_OK;
}

HRESULT VComPrincipalList::clear()
{
    if (const HRESULT hr = beginEdit(); FAILED(hr))
        return hr;
    m_rights->list()->clear();
    // Takes the owner away too. clearPrincipals() of the rights object empties only the entries
    // and leaves the owner.
    m_rights->ownerRecord()->reset();
    m_rights->changed();
    return S_OK;
}

HRESULT VComPrincipalList::owner(IVPermission **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Two levels of "nothing": a null pointer means the document is gone and fails, while an empty
    // optional means that no owner is recorded and gives S_FALSE.
    const std::optional<VPrincipal> *owner = m_rights->ownerRecord();
    if (!owner)
        return E_FAIL;
    // Hands out a copy, so a title set on this entry does not reach the owner record. Use
    // setOwner() to change it.
    return VComPermission::handOut(*owner ? std::make_shared<VPrincipal>(**owner) : VPrincipalPtr(), out);
}

// Writes the owner record only and adds no entry to the list; principalCounts() makes up for an
// owner who is not listed.
HRESULT VComPrincipalList::setOwner(const OLECHAR *id, int type, unsigned int rights, int)
{
    const QString pid = text(id);
    if (pid.isEmpty() || !isValidPrincipal(type, rights))
        return E_INVALIDARG;
    if (const HRESULT hr = beginEdit(); FAILED(hr))
        return hr;
    *m_rights->ownerRecord() = VPrincipal{pid, type, rights, QString()};
    m_rights->changed();
    return S_OK;
}

HRESULT VComPrincipalList::count(int *out)
{
    if (!out)
        return E_POINTER;
    *out = 0;
    const VPrincipalVector *principals = m_rights->list();
    if (!principals)
        return E_FAIL;
    *out = principals->size();
    return S_OK;
}

HRESULT VComPrincipalList::item(int index, IVPermission **out)
{
    if (out)
        *out = nullptr;
    const VPrincipalVector *principals = m_rights->list();
    if (!principals)
        return E_FAIL;
    if (index < 0 || index >= principals->size())
        return E_INVALIDARG;
    return VComPermission::handOut(principals->at(index), out);
}

// Only keeps the value in this list object; the document's modified mark is not touched.
HRESULT VComPrincipalList::setModified(int modified)
{
    m_modified = modified;
    return S_OK;
}

HRESULT VComPrincipalList::setState(int state)
{
    m_state = state;
    return S_OK;
}

void *VComPrincipalList::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVPrincipalList::iid())
        return static_cast<IVPrincipalList *>(this);
    return nullptr;
}

// --- VComDocumentRights

VComDocumentRights::VComDocumentRights(VHostDocument *doc) : m_doc(doc), m_attached(true) {}

// The detached form, without a document. It keeps the entries as passed, shared pointers included,
// so the caller has to clone them first as createRights() does.
VComDocumentRights::VComDocumentRights(VPrincipalVector principals)
    : m_attached(false), m_own(std::move(principals))
{
}

// Returns the document's list or the detached one, and null once the document is gone. The pointer
// leads into the document's data, so fetch it again in each call and do not store it.
VPrincipalVector *VComDocumentRights::list()
{
    if (!m_attached)
        return &m_own;
    return m_doc ? &m_doc->data().principals : nullptr;
}

// Follows list(): for one object, both are null or both are there. A caller that has checked
// list() may therefore write through this pointer.
std::optional<VPrincipal> *VComDocumentRights::ownerRecord()
{
    if (!m_attached)
        return &m_ownOwner;
    return m_doc ? &m_doc->data().owner : nullptr;
}

HRESULT VComDocumentRights::checkEditable() const
{
    // A detached list belongs to its holder and needs no right. A vanished document passes as
    // well, so this check does not replace the test of list().
    if (!m_attached || !m_doc)
        return S_OK;
    return VHostCorePrivate::get()->mayEditRights(m_doc) ? S_OK : VHostNoAuthoriseRight;
}

// Tells the document's watchers; the changed and modified marks are the caller's to make.
HRESULT VComDocumentRights::checkEntriesWritable() const
{
    if (!m_attached || !m_doc)
        return S_OK;
    // While the rights server decides, the list in memory grants nothing: any account may
    // write the server's list in (its rights refresh). What one without the authorise right
    // writes never reaches the file. Offline the list decides, and the wall stays.
    VHostCorePrivate *core = VHostCorePrivate::get();
    // Wider than checkEditable(): used for changes of single entries and for clearPrincipals().
    // Replacing the list as a whole, or editing it through VComPrincipalList, needs the right to
    // edit.
    return core->mayEditRights(m_doc) || core->serverRightsOf(m_doc) ? S_OK : VHostNoAuthoriseRight;
}

void VComDocumentRights::changed()
{
    if (!m_attached || !m_doc)
        return;
    emit m_doc->protectionChanged();
}

HRESULT VComDocumentRights::principalList(IVPrincipalList **out)
{
    TLV_FORCED_RESULT("principalList");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!list())
        return E_FAIL;
    // A live view on this rights object: edits through it change the underlying list directly.
    // permissionList() hands out a copy instead.
    auto *live = new VComPrincipalList(this);
    const HRESULT hr = tlv::handOut<IVPrincipalList>(live, out);
    if (FAILED(hr))
        delete live;
    return hr;
}

// Replaces the whole list and the owner. The incoming list is read completely and checked before
// anything is written, so a failure in the middle leaves the old rights in place. It also makes it
// harmless to pass a live view of the very list being replaced, since the entries read are new
// objects.
HRESULT VComDocumentRights::setPrincipalList(IVPrincipalList *principalList)
{
    TLV_FORCED_RESULT("setPrincipalList");
    if (!principalList)
        return E_POINTER;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    // An edited host list is taken only when its editor marked it: changed, or given its
    // owner entry. One handed back as it was handed out puts that list back.
    if (auto *own = dynamic_cast<VComPrincipalList *>(principalList); own && own->isEdited() && !own->isMarked())
        return VHostListNotMarked;
    VPrincipalVector principals;
    std::optional<VPrincipal> owner;
    if (!readList(principalList, &principals, &owner))
        return E_FAIL;
    if (!allValid(principals) || (owner && !isValidPrincipal(owner->type, owner->rights)))
        return E_INVALIDARG;
    return takePrincipals(principals, owner, true);
}

// The common last step for whole-list changes: check the right, write, then tell the watchers. It
// stores the entries as passed, so they must not be shared with a list somebody else edits. With
// takeOwner false the owner argument is ignored and the recorded owner stays.
HRESULT VComDocumentRights::takePrincipals(const VPrincipalVector &principals, const std::optional<VPrincipal> &owner,
                                           bool takeOwner)
{
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    if (const HRESULT hr = checkEditable(); FAILED(hr))
        return hr;
    *l = principals;
    if (takeOwner)
        *ownerRecord() = owner;
    if (m_attached) {
        changed();
        // Sent after the write, so a receiver that reads the rights on this notice sees the new
        // list.
        VDocInfoChangeRecord record;
        record.securityChanged = 1;
        VHostCorePrivate::get()->notifyDocument(m_doc, VNotifyDocumentInfoChanged, &record);
    }
    return S_OK;
}

// Hands out an independent copy. Changing it has no effect on the document until it is committed,
// set with setPermissionList() and applied with applyPermissionList(1).
HRESULT VComDocumentRights::permissionList(IVPermissionList **out)
{
    TLV_FORCED_RESULT("permissionList");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    // m_doc needs no test here: for an attached object, list() would have been null without it.
    std::optional<VPrincipal> owner = m_attached ? m_doc->data().owner : std::nullopt;
    // A company's protected document: its list is the company's, kept by the rights server.
    const bool serverManaged = m_attached && m_doc->isProtected() && m_doc->data().companyId > 0;
    auto *copy = new VComPermissionList(*l, owner, serverManaged);
    const HRESULT hr = tlv::handOut<IVPermissionList>(copy, out);
    if (FAILED(hr))
        delete copy;
    return hr;
}

HRESULT VComDocumentRights::setPermissionList(IVPermissionList *permissionList)
{
    TLV_FORCED_RESULT("setPermissionList");
    if (!permissionList)
        return E_POINTER;
    if (!list())
        return E_FAIL;
    VPrincipalVector principals;
    if (!readPermissionList(permissionList, &principals))
        return E_FAIL;
    if (!allValid(principals))
        return E_INVALIDARG;
    // A detached object has no apply step, so the list takes effect right away.
    if (!m_attached) {
        m_own = principals;
        return S_OK;
    }
    // Only set aside: the list in force does not change, and no right is checked until
    // applyPermissionList(1) takes it. A second call before that replaces the first list.
    m_doc->d_func()->handedPermissions = principals;
    return S_OK;
}

HRESULT VComDocumentRights::principalCount(int *out)
{
    return count(out);
}

HRESULT VComDocumentRights::count(int *out)
{
    TLV_FORCED_RESULT("count");
    if (!out)
        return E_POINTER;
    *out = 0;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    *out = l->size();
    return S_OK;
}

// The owner record does not count: with an owner but no entries this is still 0.
int VComDocumentRights::hasPermissionEntries()
{
    VPrincipalVector *l = list();
    return l && !l->isEmpty() ? 1 : 0;
}

// Builds an entry for the signed-in account from the rights it has right now. It is a snapshot
// outside the list, so it does not follow later changes. An unprotected document has no such entry
// and gives S_FALSE.
HRESULT VComDocumentRights::currentPermission(IVPermission **out)
{
    TLV_FORCED_RESULT("currentPermission");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_attached || !m_doc)
        return E_FAIL;
    if (!m_doc->isProtected())
        return S_FALSE;
    const VHostAccount account = VHostCore::instance()->account();
    const unsigned int bits = m_doc->currentRights();
    return VComPermission::handOut(std::make_shared<VPrincipal>(VPrincipal{account.userId, 2, bits, account.userName}), out);
}

HRESULT VComDocumentRights::setCurrentPermission(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry)
{
    if (entry)
        *entry = nullptr;
    if (!m_attached || !m_doc)
        return E_FAIL;
    const QString pid = text(id);
    if (pid.isEmpty())
        return E_INVALIDARG;
    // Recorded for tests; it grants nothing. It ends the module's rights refresh, so the
    // server is asked again at the next check.
    m_doc->d_func()->currentPermission = VPrincipal{pid, type, rights, QString()};
    m_doc->d_func()->serverRights.reset();
    // A copy goes out, so a title set on it does not change the recorded value.
    if (entry)
        return VComPermission::handOut(std::make_shared<VPrincipal>(*m_doc->d_func()->currentPermission), entry);
    return S_OK;
}

HRESULT VComDocumentRights::clear()
{
    return clearPrincipals();
}

HRESULT VComDocumentRights::clearPrincipals()
{
    TLV_FORCED_RESULT("clearPrincipals");
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    if (const HRESULT hr = checkEntriesWritable(); FAILED(hr))
        return hr;
    // Entries that callers still hold stay usable, as they share ownership of their principal, but
    // writing to them no longer reaches the list.
    l->clear();
    changed();
    return S_OK;
}

HRESULT VComDocumentRights::item(int index, IVPermission **out)
{
    if (out)
        *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    if (index < 0 || index >= l->size())
        return E_INVALIDARG;
    // The entry shares its principal with the list, so it shows later changes of rights by
    // setPrincipal().
    return VComPermission::handOut(l->at(index), out);
}

// Like item(), but through IVDocumentPrincipal, for which VComPermission has no handOut(); hence
// the same create, hand over, delete on failure done here.
HRESULT VComDocumentRights::principalAt(int index, IVDocumentPrincipal **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    if (index < 0 || index >= l->size())
        return E_INVALIDARG;
    auto *entry = new VComPermission(l->at(index));
    const HRESULT hr = tlv::handOut<IVDocumentPrincipal>(entry, out);
    if (FAILED(hr))
        delete entry;
    return hr;
}

// Adds an entry or sets the rights of the one with the same id and type, so a repeated call makes
// no duplicate. Rights are replaced: 0x07 followed by 0x01 leaves 0x01. Arguments are checked
// before the permission to write, and nothing is changed unless both pass.
HRESULT VComDocumentRights::setPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry)
{
    TLV_FORCED_RESULT("setPrincipal");
    if (entry)
        *entry = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    const QString pid = text(id);
    if (pid.isEmpty() || !isValidPrincipal(type, rights))
        return E_INVALIDARG;
    if (const HRESULT hr = checkEntriesWritable(); FAILED(hr))
        return hr;
    VPrincipalPtr p = findIn(*l, pid, type);
    if (p) {
        p->rights = rights;
    } else {
        p = std::make_shared<VPrincipal>(VPrincipal{pid, type, rights, QString()});
        l->append(p);
    }
    changed();
    return entry ? VComPermission::handOut(p, entry) : S_OK;
}

HRESULT VComDocumentRights::addPrincipal(const OLECHAR *id, int type, unsigned int rights, IVPermission **entry)
{
    return setPrincipal(id, type, rights, entry);
}

// A missing principal is not an error: S_FALSE and null. E_FAIL is kept for a document that is
// gone.
HRESULT VComDocumentRights::findPrincipal(const OLECHAR *id, int type, IVPermission **out)
{
    if (out)
        *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    return VComPermission::handOut(findIn(*l, text(id), type), out);
}

// An attached object is loaded once its document says so. A vanished document falls through to
// list(), which is null and gives 0. A detached object is always loaded.
int VComDocumentRights::isLoaded()
{
    if (m_attached && m_doc && !m_doc->d_func()->rightsLoaded)
        return 0;
    return list() ? 1 : 0;
}

int VComDocumentRights::isEnabled()
{
    if (!m_attached)
        return m_ownEnabled ? 1 : 0;
    return m_doc && m_doc->data().rightsEnabled ? 1 : 0;
}

HRESULT VComDocumentRights::setEnabled(int enabled)
{
    if (!m_attached) {
        // Any value other than 0 counts as on, and isEnabled() gives back exactly 0 or 1.
        m_ownEnabled = enabled != 0;
        return S_OK;
    }
    if (!m_doc)
        return E_FAIL;
    m_doc->data().rightsEnabled = enabled != 0;
    return S_OK;
}

int VComDocumentRights::mode()
{
    if (!m_attached)
        return m_ownMode;
    return m_doc ? m_doc->d_func()->mode : 0;
}

HRESULT VComDocumentRights::setMode(int mode)
{
    if (!m_attached) {
        m_ownMode = mode;
        return S_OK;
    }
    if (!m_doc)
        return E_FAIL;
    m_doc->d_func()->mode = mode;
    return S_OK;
}

// Makes a detached copy with the entries, the enabled state and the mode. Editing it does not
// touch the document; assign() on the attached object brings entries and enabled state back. The
// owner record is not part of the copy.
HRESULT VComDocumentRights::createRights(IVDocumentRights **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    auto *copy = new VComDocumentRights(clonePrincipals(*l));
    copy->m_ownEnabled = isEnabled() != 0;
    copy->m_ownMode = mode();
    const HRESULT hr = tlv::handOut<IVDocumentRights>(copy, out);
    if (FAILED(hr))
        delete copy;
    return hr;
}

// Takes over entries and enabled state from another rights object, through its interface, so it
// need not be one of the host's. The entries are gathered and checked first, and a failure leaves
// this object as it was. Mode and owner stay.
HRESULT VComDocumentRights::assign(IVDocumentRights *other)
{
    if (!other)
        return E_POINTER;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    int n = 0;
    if (FAILED(other->count(&n)))
        return E_FAIL;
    VPrincipalVector principals;
    for (int i = 0; i < n; ++i) {
        IVPermission *entry = nullptr;
        if (FAILED(other->item(i, &entry)) || !entry)
            return E_FAIL;
        principals.append(std::make_shared<VPrincipal>(
            VPrincipal{text(entry->principalId()), entry->principalType(), entry->rightsBits(), text(entry->title())}));
        entry->Release();
    }
    if (!allValid(principals))
        return E_INVALIDARG;
    if (const HRESULT hr = checkEditable(); FAILED(hr))
        return hr;
    *l = principals;
    // The other object's state comes with its list.
    setEnabled(other->isEnabled());
    changed();
    return S_OK;
}

// Saves the entries for a later restore(). The owner, the enabled state and the mode are not in
// the snapshot.
HRESULT VComDocumentRights::snapshot(IUnknown **out)
{
    TLV_FORCED_RESULT("snapshot");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    auto *snap = new VComRightsSnapshot(clonePrincipals(*l));
    IVRightsSnapshot *iface = nullptr;
    // Handed over as its own interface first and only then passed out as IUnknown, which is its
    // base.
    const HRESULT hr = tlv::handOut<IVRightsSnapshot>(snap, &iface);
    if (FAILED(hr)) {
        delete snap;
        return hr;
    }
    *out = iface;
    return S_OK;
}

// Puts the entries of a snapshot back. They are cloned once more, so the snapshot stays unchanged
// by later edits and can be restored again.
HRESULT VComDocumentRights::restore(IUnknown *snapshot)
{
    TLV_FORCED_RESULT("restore");
    if (!snapshot)
        return E_POINTER;
    VPrincipalVector *l = list();
    if (!l)
        return E_FAIL;
    if (const HRESULT hr = checkEditable(); FAILED(hr))
        return hr;
    IVRightsSnapshot *snap = nullptr;
    if (FAILED(queryInterface(snapshot, &snap)) || !snap)
        return E_INVALIDARG;
    *l = clonePrincipals(static_cast<VComRightsSnapshot *>(snap)->principals);
    snap->Release();
    changed();
    return S_OK;
}

void *VComDocumentRights::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocumentRights::iid())
        return static_cast<IVDocumentRights *>(this);
    return nullptr;
}

// --- VComSecurityDocument

VComSecurityDocument::VComSecurityDocument(VHostDocument *doc) : m_doc(doc), m_rights(new VComDocumentRights(doc))
{
    // The host's own reference keeps the rights object alive when callers have released theirs, so
    // m_rights stays valid for the life of this object.
    m_rights->hostRef();
}

VComSecurityDocument::~VComSecurityDocument()
{
    // Not a delete: a caller may still hold the rights object, which then lives until the last
    // Release().
    m_rights->hostUnref();
}

HRESULT VComSecurityDocument::guid(BSTR *out)
{
    TLV_FORCED_RESULT("guid");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    return tlv::bstrOut(out, m_doc->data().docGuid);
}

int VComSecurityDocument::protectionCount() { return m_doc && m_doc->isProtected() ? 1 : 0; }
int VComSecurityDocument::securityFlag() { return m_doc ? m_doc->data().securityFlag : 0; }

int VComSecurityDocument::isSaveBlocked()
{
    if (!m_doc)
        return 0;
    // Two independent reasons: a protected document whose current rights lack bit 0x02, or a save
    // refused before. Rights 0x05 lack the bit and block, 0x03 has it and does not. The
    // conditional at the end covers the whole "or".
    return (m_doc->isProtected() && !(m_doc->currentRights() & 0x02)) || m_doc->d_func()->saveRefused ? 1 : 0;
}

int VComSecurityDocument::isBackup() { return m_doc && m_doc->isBackup() ? 1 : 0; }

// The pointer is borrowed: no reference is added for the caller. It is null when the interface is
// switched off in the test controls.
IVDocumentRights *VComSecurityDocument::rights()
{
    return tlv::isInterfaceEnabled(IVDocumentRights::iid()) ? m_rights : nullptr;
}

HRESULT VComSecurityDocument::setModified(int modified)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->setModified(modified != 0);
    return S_OK;
}

HRESULT VComSecurityDocument::principalCounts(int *users, int *groups)
{
    if (!users || !groups)
        return E_POINTER;
    *users = 0;
    *groups = 0;
    if (!m_doc)
        return E_FAIL;
    const VHostDocumentPrivate *d = m_doc->d_func();
    // Example: the list names user 7 and one group, and the owner is user 9. The loop gives u = 1
    // and g = 1, the owner was not seen, so the result is 2 users and 1 group. With owner 7 it
    // would be 1 and 1.
    int u = 0;
    int g = 0;
    // The owner (the owner record, else the creator of a protected document) counts among
    // the users also when the list does not name it.
    QString ownerId;
    if (d->data.owner && d->data.owner->type == 2)
        ownerId = d->data.owner->id;
    else if (!d->data.owner && m_doc->isProtected() && d->data.creatorId > 0)
        ownerId = QString::number(d->data.creatorId);
    bool ownerListed = false;
    // Only type 2 counts as a user; every other type goes into the group count.
    for (const VPrincipalPtr &p : d->data.principals) {
        (p->type == 2 ? u : g) += 1;
        ownerListed = ownerListed || (p->type == 2 && p->id == ownerId);
    }
    // The empty test matters: without a known owner nobody must be added.
    if (!ownerId.isEmpty() && !ownerListed)
        ++u;
    *users = d->usersOverride >= 0 ? d->usersOverride : u;
    *groups = d->groupsOverride >= 0 ? d->groupsOverride : g;
    return S_OK;
}

// Fixes the counts that principalCounts() reports, each on its own. A negative value brings the
// count from the list back.
HRESULT VComSecurityDocument::setPrincipalCounts(int users, int groups)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->d_func()->usersOverride = users;
    m_doc->d_func()->groupsOverride = groups;
    return S_OK;
}

int VComSecurityDocument::rightsChanged() { return m_doc ? m_doc->d_func()->rightsChanged : 0; }

HRESULT VComSecurityDocument::setRightsChanged(int changed)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->d_func()->rightsChanged = changed;
    return S_OK;
}

std::int64_t VComSecurityDocument::serverDocId() { return m_doc ? m_doc->data().fileId : -1; }

int VComSecurityDocument::hasEvidence() { return m_doc && m_doc->data().evidence ? 1 : 0; }
int VComSecurityDocument::hasEvidenceRecord() { return hasEvidence(); }

HRESULT VComSecurityDocument::setEvidenceFlag(int flag)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->d_func()->evidenceFlag = flag;
    return S_OK;
}

// A document without evidence gives S_FALSE here, while evidenceId() gives E_FAIL for it; callers
// have to treat the two differently.
HRESULT VComSecurityDocument::evidence(IUnknown **out)
{
    TLV_FORCED_RESULT("evidence");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    if (!m_doc->data().evidence)
        return S_FALSE;
    auto *record = new VComEvidence(*m_doc->data().evidence);
    IVEvidenceRecord *iface = nullptr;
    const HRESULT hr = tlv::handOut<IVEvidenceRecord>(record, &iface);
    if (FAILED(hr)) {
        delete record;
        return hr;
    }
    *out = iface;
    return S_OK;
}

// Null removes the record. An object without the evidence interface is refused before anything is
// changed.
HRESULT VComSecurityDocument::setEvidence(IUnknown *record)
{
    TLV_FORCED_RESULT("setEvidence");
    if (!m_doc)
        return E_FAIL;
    if (!record) {
        m_doc->data().evidence.reset();
    } else {
        IVEvidenceRecord *r = nullptr;
        if (FAILED(queryInterface(record, &r)) || !r)
            return E_INVALIDARG;
        // A record the host handed out keeps what it knew of the content at stamping.
        if (auto *own = dynamic_cast<VComEvidence *>(r))
            m_doc->data().evidence = own->record;
        else
            m_doc->data().evidence = VEvidence{text(r->evidenceId()), text(r->stampedAt()), QString()};
        // Balances the reference from queryInterface(). The record has been copied, so the
        // document does not depend on the caller's object.
        r->Release();
    }
    // Reached for a removal as well, since that too has to be saved.
    m_doc->setModified(true);
    return S_OK;
}

HRESULT VComSecurityDocument::evidenceId(BSTR *out)
{
    TLV_FORCED_RESULT("evidenceId");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc || !m_doc->data().evidence)
        return E_FAIL;
    return tlv::bstrOut(out, m_doc->data().evidence->id);
}

HRESULT VComSecurityDocument::setAuthNo(BSTR authNo)
{
    TLV_FORCED_RESULT("setAuthNo");
    if (!m_doc)
        return E_FAIL;
    m_doc->data().authNo = text(authNo);
    return S_OK;
}

HRESULT VComSecurityDocument::evidenceData(BSTR *out)
{
    TLV_FORCED_RESULT("evidenceData");
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    // The content with the format: what a fingerprint of the document has to cover.
    return tlv::bstrOut(out, m_doc->data().evidenceText());
}

HRESULT VComSecurityDocument::applyPermissionList(int apply)
{
    TLV_FORCED_RESULT("applyPermissionList");
    if (!m_doc)
        return E_FAIL;
    if (apply != 0 && apply != 1)
        return E_INVALIDARG;
    std::optional<VPrincipalVector> handed;
    // Moves the waiting list out and leaves none behind, whatever apply says. So 0 discards it,
    // and a following call with 1 finds nothing and returns S_FALSE. The list is also used up when
    // taking it fails below; the caller then has to set it again.
    std::swap(handed, m_doc->d_func()->handedPermissions);
    if (apply == 0)
        return S_OK;
    if (!handed)
        return S_FALSE;
    // A permission list handed in this way carries no owner, so the recorded one is left alone.
    // The right to edit is checked in there, before the marks below are set.
    const HRESULT hr = m_rights->takePrincipals(*handed, std::nullopt, false);
    if (FAILED(hr))
        return hr;
    // The suite's own Apply: it enables and marks the list it applies.
    if (!handed->isEmpty())
        m_doc->data().rightsEnabled = true;
    m_doc->d_func()->rightsChanged = 1;
    m_doc->setModified(true);
    // Only an unprotected document needs this request. Applying an empty list withdraws one made
    // earlier. A document that is already protected keeps its state.
    if (!m_doc->isProtected())
        m_doc->d_func()->protectAtNextSave = !handed->isEmpty();
    return hr;
}

std::int64_t VComSecurityDocument::creatorId() { return m_doc ? m_doc->data().creatorId : 0; }
// Falls back to an empty literal instead of null, so the caller can read the result without a
// test. Otherwise the pointer leads into the document's data and ends when the name is changed.
const OLECHAR *VComSecurityDocument::creatorName() { return m_doc ? utf16(m_doc->data().creatorName) : u""; }
std::int64_t VComSecurityDocument::fileId() { return m_doc ? m_doc->data().fileId : -1; }

HRESULT VComSecurityDocument::setCompanyValue(std::int64_t value)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->data().fileId = value;
    return S_OK;
}

std::int64_t VComSecurityDocument::companyId() { return m_doc ? m_doc->data().companyId : -1; }

HRESULT VComSecurityDocument::setCompanyId(std::int64_t companyId)
{
    if (!m_doc)
        return E_FAIL;
    m_doc->data().companyId = companyId;
    return S_OK;
}

int VComSecurityDocument::protectionBlocked() { return m_doc && m_doc->isProtectionBlocked() ? 1 : 0; }

// Reports a change that has already been made; it alters no rights. The entry goes into the log in
// memory and into the log file, and then the document's listeners are told.
HRESULT VComSecurityDocument::securityChanged(const OLECHAR *operation, int flag)
{
    if (!m_doc)
        return E_FAIL;
    const QJsonObject entry{{QStringLiteral("operation"), text(operation)},
                            {QStringLiteral("flag"), flag},
                            {QStringLiteral("app"), m_doc->appName()},
                            {QStringLiteral("path"), m_doc->filePath()},
                            {QStringLiteral("guid"), m_doc->data().docGuid},
                            {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    tlv::appendSecurityChangeLog(entry);
    VHostCorePrivate::get()->appendLogFile(QStringLiteral("securitylog.jsonl"), entry);
    VDocInfoChangeRecord record;
    record.securityChanged = 1;
    VHostCorePrivate::get()->notifyDocument(m_doc, VNotifyDocumentInfoChanged, &record);
    return S_OK;
}

void *VComSecurityDocument::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVSecurityDocument::iid())
        return static_cast<IVSecurityDocument *>(this);
    if (riid == IVDocSecurityInfo::iid())
        return static_cast<IVDocSecurityInfo *>(this);
    if (riid == IVSecurityNotifier::iid())
        return static_cast<IVSecurityNotifier *>(this);
    // The rights interface belongs to a separate object with its own count, so the reference a
    // query adds is held on m_rights. Querying that object does not lead back to this one, as it
    // answers only for IVDocumentRights and IUnknown.
    if (riid == IVDocumentRights::iid())
        return static_cast<IVDocumentRights *>(m_rights);
    return nullptr;
}

// --- passwords

namespace vpasswords {

HRESULT setOpen(VHostDocument *doc, const QString &text)
{
    TLV_FORCED_RESULT("setOpenPassword");
    if (!doc)
        return E_FAIL;
    // Tested before the password is stored, so a read-only document is left as it was.
    if (doc->isReadOnly())
        return E_ACCESSDENIED;
    doc->data().openPassword = VPasswordSecret::fromText(text);
    // Comes after the password is stored. setEncryption() is the counterpart, which drops the
    // pending type instead.
    vApplyPendingEncryption(doc);
    return S_OK;
}

HRESULT setModify(VHostDocument *doc, const QString &text)
{
    TLV_FORCED_RESULT("setModifyPassword");
    if (!doc)
        return E_FAIL;
    if (doc->isReadOnly())
        return E_ACCESSDENIED;
    doc->data().modifyPassword = VPasswordSecret::fromText(text);
    vApplyPendingEncryption(doc);
    return S_OK;
}

HRESULT setHint(VHostDocument *doc, const QString &text)
{
    if (!doc)
        return E_FAIL;
    doc->data().passwordHint = text;
    return S_OK;
}

HRESULT setEncryption(VHostDocument *doc, BSTR provider, BSTR algorithm, int keyLength, const VARIANT *properties)
{
    TLV_FORCED_RESULT("setEncryptionOptions");
    if (!doc)
        return E_FAIL;
    // Key length 0 passes, negative ones do not. The properties argument may be null, but if given
    // it has to be a VT_BOOL. All this comes first because the options are then written in place
    // through a reference.
    if (keyLength < 0 || (properties && properties->vt != VT_BOOL))
        return E_INVALIDARG;
    VEncryptionOptions &e = doc->data().encryption;
    e.provider = text(provider);
    e.algorithm = text(algorithm);
    e.keyLength = keyLength;
    // Compared with VARIANT_FALSE because a true VARIANT_BOOL is -1, not 1. A null argument means
    // false.
    e.encryptProperties = properties && properties->boolVal != VARIANT_FALSE;
    // Options set here take the place of a type still waiting from the dialog; if that stayed,
    // encryptionOptions() would go on reporting it first.
    vDropPendingEncryption(doc);
    return S_OK;
}

} // namespace vpasswords

VComDocumentPasswords::VComDocumentPasswords(VHostDocument *doc) : m_doc(doc) {}

int VComDocumentPasswords::hasOpenPassword() { return m_doc && m_doc->data().openPassword.isSet() ? 1 : 0; }

const OLECHAR *VComDocumentPasswords::openPassword(int)
{
    // The pointer leads into the document's data and must be used before the password is set
    // again. The int argument is ignored.
    return m_doc ? utf16(m_doc->data().openPassword.text) : u"";
}

const OLECHAR *VComDocumentPasswords::modifyPassword(int)
{
    return m_doc ? utf16(m_doc->data().modifyPassword.text) : u"";
}

const OLECHAR *VComDocumentPasswords::passwordHint() { return m_doc ? utf16(m_doc->data().passwordHint) : u""; }

HRESULT VComDocumentPasswords::setOpenPassword(BSTR password) { return vpasswords::setOpen(m_doc, text(password)); }
HRESULT VComDocumentPasswords::setModifyPassword(BSTR password) { return vpasswords::setModify(m_doc, text(password)); }
HRESULT VComDocumentPasswords::setPasswordHint(const OLECHAR *hint) { return vpasswords::setHint(m_doc, text(hint)); }

HRESULT VComDocumentPasswords::encryptionOptions(IVPasswordEncryptionInfo **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!m_doc)
        return E_FAIL;
    // A type confirmed in the encryption-type dialog and not written yet comes first.
    VEncryptionOptions options = m_doc->data().encryption;
    // Works on the local copy, so asking for the options does not write a pending type into the
    // document.
    vPendingEncryption(m_doc, &options);
    // S_FALSE and null tell the caller that no encryption type has been chosen.
    if (!options.isSet())
        return S_FALSE;
    auto *info = new VComEncryptionInfo(options);
    const HRESULT hr = tlv::handOut<IVPasswordEncryptionInfo>(info, out);
    if (FAILED(hr))
        delete info;
    return hr;
}

int VComDocumentPasswords::isReadOnly() { return m_doc && m_doc->isReadOnly() ? 1 : 0; }

// Both interfaces are bases of this one object and share its count. IUnknown always goes by way of
// IVDocumentPasswords, to keep one identity.
void *VComDocumentPasswords::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVDocumentPasswords::iid())
        return static_cast<IVDocumentPasswords *>(this);
    if (riid == IVDocReadOnlyInfo::iid())
        return static_cast<IVDocReadOnlyInfo *>(this);
    return nullptr;
}
