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

} // namespace

DocSecurityStateGuard::DocSecurityStateGuard(IVDocument *document)
    : m_document(document)
{
    if (!document)
        return;
    if (IVDocumentRights *rights = rightsOf(document)) {
        if (FAILED(rights->principalList(&m_principalList)))
            m_principalList = nullptr;
    }
    m_modified = document->isModified();
    if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
        m_infoValue = info->fileId();
}

DocSecurityStateGuard::~DocSecurityStateGuard()
{
    if (m_active && m_document) {
        if (IVDocumentRights *rights = rightsOf(m_document)) {
            if (m_principalList)
                rights->setPrincipalList(m_principalList);
        }
        m_document->setModified(m_modified);
        if (ComRef<IVDocSecurityInfo> info = securityInfoOf(m_document))
            info->setCompanyValue(m_infoValue);
    }
    if (m_principalList)
        m_principalList->Release();
}
