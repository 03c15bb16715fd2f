#include "core/docsaveuserverifynotifier.h"

#include "core/modulelockcount.h"

DocSaveUserVerifyNotifier::DocSaveUserVerifyNotifier()
{
    ++moduleLockCount();
}

DocSaveUserVerifyNotifier::~DocSaveUserVerifyNotifier() = default;

ULONG DocSaveUserVerifyNotifier::AddRef()
{
    return ++m_count;
}

ULONG DocSaveUserVerifyNotifier::Release()
{
    const ULONG count = --m_count;
    if (count == 0) {
        // A stray Release during destruction must not free the object twice.
        m_count.store(0x7FFFFFFF);
        --moduleLockCount();
        delete this;
    }
    return count;
}

int DocSaveUserVerifyNotifier::notify(int, IUnknown *, void *)
{
    return 1;
}
