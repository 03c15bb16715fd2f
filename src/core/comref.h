#pragma once
// An owning reference to a host interface, and the queries that fill one.

#include <utility>

#include "vcom.h"

struct IVAccountService;
struct IVDocSecurityService;
struct IVDocumentRights;
struct IVZelApiDocument;
struct IVZelDocument;

template<class I>
class ComRef
{
public:
    ComRef() = default;
    // Takes over a reference the caller already holds.
    explicit ComRef(I *p) : m_p(p) {}
    ComRef(const ComRef &) = delete;
    ComRef &operator=(const ComRef &) = delete;
    ComRef(ComRef &&o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ComRef &operator=(ComRef &&o) noexcept
    {
        if (this != &o) {
            reset();
            m_p = std::exchange(o.m_p, nullptr);
        }
        return *this;
    }
    ~ComRef() { reset(); }

    // Releases the interface and becomes null.
    void reset()
    {
        if (I *p = std::exchange(m_p, nullptr))
            p->Release();
    }
    // As reset(); returns 0 for callers that hand the count on.
    ULONG release()
    {
        reset();
        return 0;
    }

    I *get() const { return m_p; }
    I *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For out parameters: releases what is held and gives the slot.
    I **put()
    {
        reset();
        return &m_p;
    }

private:
    I *m_p = nullptr;
};

// Each sets out to null and, for a non-null source, queries the interface into it.
void queryDocSecurityService(ComRef<IVDocSecurityService> *out, IUnknown *source);
void queryAccountService(ComRef<IVAccountService> *out, IUnknown *source);
void queryZelApiDocument(ComRef<IVZelApiDocument> *out, IUnknown *source);
void queryRightsInterface(ComRef<IVDocumentRights> *out, IUnknown *source);
void queryZelDocumentInterface(ComRef<IVZelDocument> *out, IUnknown *source);
