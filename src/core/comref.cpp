#include "core/comref.h"

#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivsecuritydocument.h"

namespace {

template<class I>
void queryInto(ComRef<I> *out, IUnknown *source)
{
    if (!out)
        return;
    out->reset();
    if (source)
        queryInterface(source, out->put());
}

} // namespace

void queryDocSecurityService(ComRef<IVDocSecurityService> *out, IUnknown *source)
{
    queryInto(out, source);
}

void queryAccountService(ComRef<IVAccountService> *out, IUnknown *source)
{
    queryInto(out, source);
}

void queryZelApiDocument(ComRef<IVZelApiDocument> *out, IUnknown *source)
{
    queryInto(out, source);
}

void queryRightsInterface(ComRef<IVDocumentRights> *out, IUnknown *source)
{
    queryInto(out, source);
}

void queryZelDocumentInterface(ComRef<IVZelDocument> *out, IUnknown *source)
{
    queryInto(out, source);
}
