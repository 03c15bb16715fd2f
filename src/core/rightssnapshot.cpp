/*
 * Holds one copy of the active document's rights between save() and restore(). Each of them looks
 * up the active document anew, so the same document has to be active both times. m_rights doubles
 * as the marker for a held copy: save() does nothing while it is set, and restore() does nothing
 * while it is null.
 */
#include "core/rightssnapshot.h"

#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"

namespace {

IVSecurityDocument *activeSecurityDocument(IVDocument **document)
{
    *document = activeDocument();
    return *document ? (*document)->securityDocument() : nullptr;
}

} // namespace

RightsSnapshot::RightsSnapshot() = default;

RightsSnapshot::~RightsSnapshot() = default;

void RightsSnapshot::save()
{
    IVDocument *doc = nullptr;
    IVSecurityDocument *security = activeSecurityDocument(&doc);
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (m_rights || !rights)
        return;
    // Taken over only on success: a failed call leaves nothing of ours in the slot.
    IVDocumentRights *copy = nullptr;
    if (FAILED(rights->createRights(&copy)) || !copy)
        return;
    m_rights = ComRef<IVDocumentRights>(copy);
    m_rightsChanged = security->rightsChanged() != 0;
    if (security->hasEvidence()) {
        m_evidence.reset();
        IUnknown *evidence = nullptr;
        if (SUCCEEDED(security->evidence(&evidence)))
            m_evidence = ComRef<IUnknown>(evidence);
    }
}

void RightsSnapshot::restore(bool discard)
{
    if (!m_rights)
        return;
    if (discard) {
        clear();
        return;
    }
    IVDocument *doc = nullptr;
    IVSecurityDocument *security = activeSecurityDocument(&doc);
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (!rights)
        return;
    rights->setMode(m_rights->mode());
    int count = 0;
    m_rights->count(&count);
    // An empty copy is not assigned to a protected document, which then keeps its current entries;
    // the mode and the changed flag are still put back.
    if (count > 0 || !isDocumentProtected(doc))
        rights->assign(m_rights.get());
    security->setRightsChanged(m_rightsChanged ? 1 : 0);
    m_rights.reset();
    // Without saved evidence the document's present record stays as it is.
    if (m_evidence)
        security->setEvidence(m_evidence.get());
    m_evidence.reset();
}

void RightsSnapshot::clear()
{
    // The changed flag needs no reset, because save() sets it along with each new copy.
    m_rights.reset();
    m_evidence.reset();
}
