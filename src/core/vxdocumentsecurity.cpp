#include "core/vxdocumentsecurity.h"

#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vxapplication.h"

IVDocument *activeDocument()
{
    IVApplication *core = VxApplication::coreApplication();
    if (!core)
        return nullptr;
    IVDocument *document = nullptr;
    if (FAILED(core->activeDocument(&document)) || !document)
        return nullptr;
    // The core keeps its documents alive while they are open.
    document->Release();
    return document;
}

bool isDocumentProtected(IVDocument *document)
{
    if (!document)
        return false;
    IVSecurityDocument *security = document->securityDocument();
    return security && security->protectionCount() > 0;
}

bool isActiveDocumentProtected()
{
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    return security && security->protectionCount() != 0;
}

bool documentPrincipalCounts(int *users, int *groups)
{
    IVDocument *document = activeDocument();
    if (!document)
        return false;
    IVSecurityDocument *security = document->securityDocument();
    if (!security)
        return false;
    int u = 0;
    int g = 0;
    if (FAILED(security->principalCounts(&u, &g)))
        return false;
    if (users)
        *users = u;
    if (groups)
        *groups = g;
    return true;
}
