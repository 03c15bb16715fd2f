#pragma once
// The per-document save notifier (code 0x401) the module adds to each document; it accepts
// every call and holds the module loaded while it lives.

#include <atomic>

#include "vcom.h"
#include "vcorenotify.h"

class DocSaveUserVerifyNotifier final : public IVCoreNotify
{
public:
    DocSaveUserVerifyNotifier();

    ULONG AddRef();
    // Frees the object when the count reaches zero.
    ULONG Release();
    ULONG refCount() const { return m_count.load(); }

    int notify(int code, IUnknown *sender, void *param) override;

private:
    ~DocSaveUserVerifyNotifier();
    std::atomic<ULONG> m_count{1};
};
