/*
 * Answers questions about documents, the account and offline use as plain functions that read
 * VHostCore's current state or stored settings and keep no state of their own. Where a function
 * needs a document, a missing one reads as no. One table converts rights to the rights server's
 * operation ids and back. A file medium made here owns its path string until it is released here.
 */
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vcomobject.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vrtauth.h"
#include "vxsecdocsettings.h"

namespace {

struct RightsOperation
{
    unsigned int right;
    unsigned int operation;
};

// The rights server's operation ids.
constexpr RightsOperation kOperations[] = {
    {0xDF, 1}, {0x40, 2}, {0x01, 3}, {0x02, 4}, {0x10, 5}, {0x04, 6}, {0x08, 7}, {0x80, 8}, {0x20, 9},
};

constexpr unsigned int kOfflineOperation = 8;

} // namespace

int IsSecurityDocument(IVDocument *document)
{
    if (!document)
        return 0;
    IVSecurityDocument *security = document->securityDocument();
    return security && security->protectionCount() > 0 ? 1 : 0;
}

int IsDocumentRightsEnable(IVDocument *document)
{
    if (!document)
        return 0;
    IVSecurityDocument *security = document->securityDocument();
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    return rights && rights->isEnabled() ? 1 : 0;
}

bool TxIsLocalNetworkDisconnect()
{
    return VHostCore::instance()->isLocalNetworkDisconnected();
}

// The company id is text: "0", empty and non-numeric text all convert to 0 and so count as no
// company.
int IsEnterpriseDocSecurityEnable()
{
    const VHostAccount account = VHostCore::instance()->account();
    return account.loggedIn && account.companyId.toLongLong() != 0 ? 1 : 0;
}

int IsPersonalDocSecurityEnable()
{
    return 1;
}

int IsUserLogin()
{
    return VHostCore::instance()->account().loggedIn ? 1 : 0;
}

int CanSaveAsSecurityDoc()
{
    return IsUserLogin() && VHostCore::instance()->activeDocument() ? 1 : 0;
}

// -1 stands both for no active document and for an unprotected one; 0 can be a real answer.
std::int64_t GetCurrentDocCompanyID()
{
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    return doc && doc->isProtected() ? doc->data().companyId : -1;
}

int GetActualSecdocOfflinePolicy()
{
    return VxSecdocSettings().value(QStringLiteral("SecdocOfflinePolicy"), 0).toInt();
}

int IsSupportOfflineSecDoc()
{
    if (!vrt::auth::getBoolInfo(QStringLiteral("Security/OfflineSecDoc"), true))
        return 0;
    return GetActualSecdocOfflinePolicy() != 0 ? 1 : 0;
}

// Matches the whole value, not its bits: 0x40 gives 2, but 0x41 gives 0. A combined mask has to be
// split into single rights first, except 0xDF, which has an entry of its own.
unsigned int Client2ServerRightsOperation(unsigned int right)
{
    for (const RightsOperation &r : kOperations) {
        if (r.right == right)
            return r.operation;
    }
    return 0;
}

unsigned int Server2ClientRightsOperation(unsigned int operationId)
{
    // This edition grants no offline use from a server id: 8 reads as no right. (It still
    // writes the 0x80 right as 8, so a module reading with this table instead of its own
    // loses that right.)
    if (operationId == kOfflineOperation)
        return 0;
    for (const RightsOperation &r : kOperations) {
        if (r.operation == operationId)
            return r.right;
    }
    return 0;
}

// The medium is emptied before the other checks, so after a failure the caller can still release
// it.
HRESULT _tlv_CreateFileMedium(FileMedium *out, const OLECHAR *path, int)
{
    if (!out)
        return E_POINTER;
    *out = FileMedium{};
    TLV_FORCED_RESULT("CreateFileMedium");
    if (!path || !*path)
        return E_INVALIDARG;
    out->kind = VFileMediumKindFile;
    out->path = SysAllocString(path);
    return out->path ? S_OK : E_OUTOFMEMORY;
}

// Emptying the struct drops the freed pointer, so a second release frees null, which does nothing.
void _tlv_ReleaseFilterMedium(FileMedium *medium)
{
    if (!medium)
        return;
    SysFreeString(medium->path);
    *medium = FileMedium{};
}
