#include "dialogs/permission/docsecuritystateguard.h"

#include "core/comref.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"

namespace {

IVDocumentRights *rightsOf(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    return security ? security->rights() : nullptr;
}

ComRef<IVDocSecurityInfo> securityInfoOf(IVDocument *document)
{
    ComRef<IVDocSecurityInfo> info;
    if (IVSecurityDocument *security = document ? document->securityDocument() : nullptr)
        queryInterface(security, info.put());
    return info;
}

const OLECHAR *utf16(const QString &text) { return reinterpret_cast<const OLECHAR *>(text.utf16()); }

} // namespace

PrincipalListCopy::Entry PrincipalListCopy::entryOf(IVPermission *permission)
{
    return Entry{tlv::fromBstr(permission->principalId()), permission->principalType(), permission->rightsBits(),
                 tlv::fromBstr(permission->title())};
}

bool PrincipalListCopy::read(IVDocumentRights *rights)
{
    m_entries.clear();
    m_owner.reset();
    m_read = false;
    ComRef<IVPrincipalList> list;
    int count = 0;
    if (!rights || FAILED(rights->principalList(list.put())) || !list || FAILED(list->count(&count)))
        return false;
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(list->item(i, entry.put())) || !entry) {
            m_entries.clear();
            return false;
        }
        m_entries.push_back(entryOf(entry.get()));
    }
    ComRef<IVPermission> owner;
    if (SUCCEEDED(list->owner(owner.put())) && owner)
        m_owner = entryOf(owner.get());
    m_read = true;
    return true;
}

HRESULT PrincipalListCopy::writeBack(IVDocumentRights *rights) const
{
    if (!m_read || !rights)
        return E_FAIL;
    ComRef<IVPrincipalList> list;
    HRESULT hr = rights->principalList(list.put());
    if (FAILED(hr) || !list)
        return FAILED(hr) ? hr : E_FAIL;
    if (FAILED(hr = list->clear()))
        return hr;
    for (const Entry &e : m_entries) {
        ComRef<IVPermission> entry;
        if (FAILED(hr = list->addPrincipalEntry(utf16(e.id), e.type, e.rights, entry.put())))
            return hr;
        if (entry && !e.title.isEmpty())
            entry->setTitle(utf16(e.title));
    }
    if (m_owner && FAILED(hr = list->setOwner(utf16(m_owner->id), m_owner->type, m_owner->rights, 0)))
        return hr;
    list->setState(1);
    return rights->setPrincipalList(list.get());
}

HRESULT commitPrincipalList(IVDocumentRights *rights, IVPrincipalList *list, const PrincipalListCopy &before)
{
    if (!rights || !list)
        return E_POINTER;
    const HRESULT hr = rights->setPrincipalList(list);
    if (FAILED(hr))
        before.writeBack(rights);
    return hr;
}

DocSecurityStateGuard::DocSecurityStateGuard(IVDocument *document)
    : m_document(document)
{
    if (!document)
        return;
    IVDocumentRights *rights = rightsOf(document);
    m_holdsSnapshot = !rights || m_principals.read(rights);
    if (IVSecurityDocument *security = document->securityDocument()) {
        int users = 0;
        int groups = 0;
        if (SUCCEEDED(security->principalCounts(&users, &groups))) {
            m_users = users;
            m_groups = groups;
        }
    }
    m_modified = document->isModified();
    if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
        m_infoValue = info->fileId();
}

DocSecurityStateGuard::~DocSecurityStateGuard()
{
    if (!m_active || !m_document)
        return;
    // A host call that failed once may pass again: the list must not keep rights its file lacks.
    if (m_principals.isRead() && FAILED(m_principals.writeBack(rightsOf(m_document))))
        m_principals.writeBack(rightsOf(m_document));
    // A writer sets the counts of the list it wrote; the dialog must not show them.
    if (IVSecurityDocument *security = m_users >= 0 ? m_document->securityDocument() : nullptr)
        security->setPrincipalCounts(m_users, m_groups);
    m_document->setModified(m_modified);
    if (ComRef<IVDocSecurityInfo> info = securityInfoOf(m_document))
        info->setCompanyValue(m_infoValue);
}
