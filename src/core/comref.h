#pragma once
// An owning reference to a host interface, and the query that fills one.

#include <utility>

#include "vcom.h"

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

    I *get() const { return m_p; }
    I *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // For out parameters: releases what is held and gives the slot.
    I **put()
    {
        reset();
        return &m_p;
    }

    // Another interface of the held object; null when it has none or nothing is held.
    template<class J>
    ComRef<J> queryRef() const;

private:
    I *m_p = nullptr;
};

// The interface I of source as a new reference; null for a null source or one without I.
template<class I>
ComRef<I> queryRef(IUnknown *source)
{
    ComRef<I> ref;
    if (source)
        queryInterface(source, ref.put());
    return ref;
}

template<class I>
template<class J>
ComRef<J> ComRef<I>::queryRef() const
{
    return ::queryRef<J>(m_p);
}
