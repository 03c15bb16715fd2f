#pragma once
// COM-style base of the host's interfaces: IUnknown, HRESULT, BSTR, GUID and VARIANT.

#include <cstdint>
#include <cstring>

#include <QString>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using BOOL = int;
using OLECHAR = char16_t;
using BSTR = OLECHAR *;
using VARIANT_BOOL = std::int16_t;

#define S_OK            (static_cast<HRESULT>(0))
#define S_FALSE         (static_cast<HRESULT>(1))
#define E_NOTIMPL       (static_cast<HRESULT>(0x80004001u))
#define E_NOINTERFACE   (static_cast<HRESULT>(0x80004002u))
#define E_POINTER       (static_cast<HRESULT>(0x80004003u))
#define E_ABORT         (static_cast<HRESULT>(0x80004004u))
#define E_FAIL          (static_cast<HRESULT>(0x80004005u))
#define E_ACCESSDENIED  (static_cast<HRESULT>(0x80070005u))
#define E_OUTOFMEMORY   (static_cast<HRESULT>(0x8007000Eu))
#define E_INVALIDARG    (static_cast<HRESULT>(0x80070057u))
#define SUCCEEDED(hr)   (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr)      (static_cast<HRESULT>(hr) < 0)

#define VARIANT_TRUE    (static_cast<VARIANT_BOOL>(-1))
#define VARIANT_FALSE   (static_cast<VARIANT_BOOL>(0))

struct GUID
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    bool operator==(const GUID &o) const { return std::memcmp(this, &o, sizeof(GUID)) == 0; }
    bool operator!=(const GUID &o) const { return !(*this == o); }
};
using IID = GUID;
using REFIID = const IID &;

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional); a null GUID on bad input.
GUID guidFromString(const char *text);
QString guidToString(const GUID &guid);

// Each interface declares `static const IID &iid();`; iidOf<I>() reads it.
template<class I>
inline const IID &iidOf() { return I::iid(); }

#define TLV_DECLARE_IID(text) \
    static const IID &iid() { static const IID id = guidFromString(text); return id; }

struct IUnknown
{
    TLV_DECLARE_IID("{00000000-0000-0000-C000-000000000046}")
    virtual HRESULT QueryInterface(REFIID riid, void **out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

template<class I>
inline HRESULT queryInterface(IUnknown *from, I **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!from)
        return E_POINTER;
    return from->QueryInterface(iidOf<I>(), reinterpret_cast<void **>(out));
}

// BSTR: UTF-16, length-prefixed, zero-terminated; a null BSTR is the empty string.
BSTR SysAllocString(const OLECHAR *text);
BSTR SysAllocStringLen(const OLECHAR *text, unsigned int length);
void SysFreeString(BSTR text);
unsigned int SysStringLen(BSTR text);

namespace tlv {
BSTR allocBstr(const QString &text);
QString fromBstr(const OLECHAR *text);
// Number of BSTRs allocated and not yet freed; tests use it to find leaks.
long liveBstrCount();
}

enum VARENUM : std::uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_UNKNOWN = 13,
    VT_BOOL = 11,
    VT_I8 = 20,
};

struct VARIANT
{
    std::uint16_t vt;
    union {
        std::int32_t lVal;
        std::int64_t llVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown *punkVal;
    };
};

void VariantInit(VARIANT *v);
HRESULT VariantClear(VARIANT *v);
