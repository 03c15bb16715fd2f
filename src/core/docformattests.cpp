#include "core/docformattests.h"

#include <algorithm>
#include <initializer_list>

#include "core/comref.h"
#include "ivappdocuments.h"

namespace {

template<class I>
bool formatIsUnencryptable(IUnknown *document, std::initializer_list<int> unencryptable)
{
    const ComRef<I> app = queryRef<I>(document);
    if (!app)
        return true;
    const int format = app->fileFormat();
    return std::find(unencryptable.begin(), unencryptable.end(), format) != unencryptable.end();
}

} // namespace

bool isZelDocFormatUnencryptable(IUnknown *document)
{
    return formatIsUnencryptable<IVZelDocument>(document, {2, 6, 7, 8, 9, 10, 11, 19, 111, 112, 113});
}

bool isVokDocFormatUnencryptable(IUnknown *document)
{
    return formatIsUnencryptable<IVVokDocument>(document, {12, 13, 14, 15, 16, 17, 18, 19, 24, 25, 26, 27, 28, 30});
}

bool isUxDocFormatUnencryptable(IUnknown *document)
{
    return formatIsUnencryptable<IVUxDocument>(document, {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 19, 20, 23, 27});
}
