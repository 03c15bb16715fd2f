#pragma once
// Shared reference-counting base of the host's COM objects.

#include <atomic>

#include <QString>

#include "vcom.h"

// A host COM object. References taken through IUnknown (AddRef/Release) are counted
// process-wide so that tests can check that every reference handed out was released;
// the host's own references (hostRef/hostUnref) are not counted. The object is deleted
// when both kinds reach zero.
class VComObject
{
public:
    VComObject();
    virtual ~VComObject();

    VComObject(const VComObject &) = delete;
    VComObject &operator=(const VComObject &) = delete;

    void hostRef();
    void hostUnref();

protected:
    ULONG comAddRef();
    ULONG comRelease();
    // QueryInterface: honours switched-off interfaces, AddRefs what it hands out.
    HRESULT comQuery(REFIID riid, void **out);
    // The interface pointer for riid, or null; IUnknown must be answered too.
    virtual void *comInterface(REFIID riid) = 0;

private:
    void destroyIfUnused();

    std::atomic<long> m_external{0};
    std::atomic<long> m_host{0};
};

#define TLV_COM_OBJECT                                                                              \
    HRESULT QueryInterface(REFIID riid, void **out) override { return comQuery(riid, out); }       \
    ULONG AddRef() override { return comAddRef(); }                                                 \
    ULONG Release() override { return comRelease(); }

// The host's own reference to a COM object.
template<class T>
class VHostRef
{
public:
    VHostRef() = default;
    explicit VHostRef(T *p) : m_p(p) { if (m_p) m_p->hostRef(); }
    VHostRef(const VHostRef &o) : m_p(o.m_p) { if (m_p) m_p->hostRef(); }
    VHostRef &operator=(const VHostRef &o) { VHostRef tmp(o); std::swap(m_p, tmp.m_p); return *this; }
    ~VHostRef() { if (m_p) m_p->hostUnref(); }
    void reset(T *p = nullptr) { VHostRef tmp(p); std::swap(m_p, tmp.m_p); }
    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

namespace tlv {
// Hands an interface of a host object to a caller: AddRef'd, or null and E_NOINTERFACE
// when the interface is switched off. *out is always written.
template<class I>
HRESULT handOut(I *object, I **out);
bool isInterfaceEnabled(REFIID riid);
// Writes a new BSTR with value into *out.
HRESULT bstrOut(BSTR *out, const QString &value);
// True, with *hr set, when a test forced the next result of the named operation.
bool takeForcedResult(const char *operation, HRESULT *hr);
}

template<class I>
HRESULT tlv::handOut(I *object, I **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!object)
        return E_FAIL;
    if (!isInterfaceEnabled(iidOf<I>()))
        return E_NOINTERFACE;
    object->AddRef();
    *out = object;
    return S_OK;
}

// Returns the forced result of an operation, when a test set one.
#define TLV_FORCED_RESULT(name)                     \
    do {                                            \
        HRESULT forcedHr_ = S_OK;                   \
        if (tlv::takeForcedResult(name, &forcedHr_)) \
            return forcedHr_;                       \
    } while (0)
