#include "vcom.h"

#include <atomic>
#include <cstdlib>
#include <cstdio>

namespace {

std::atomic<long> g_liveBstrs{0};

// A BSTR is preceded by its length in bytes, as the platform lays it out.
struct BstrHeader
{
    std::uint32_t bytes;
};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

GUID guidFromString(const char *text)
{
    GUID guid{};
    if (!text)
        return guid;
    // Collect 32 hex digits, accepting braces and dashes only where they belong.
    static const int dashes[] = {8, 12, 16, 20};
    const char *p = text;
    if (*p == '{')
        ++p;
    std::uint8_t bytes[16] = {};
    int digits = 0;
    int dashIndex = 0;
    while (*p && *p != '}' && digits < 32) {
        if (*p == '-') {
            if (dashIndex >= 4 || dashes[dashIndex] != digits)
                return GUID{};
            ++dashIndex;
            ++p;
            continue;
        }
        const int v = hexValue(*p);
        if (v < 0)
            return GUID{};
        bytes[digits / 2] = static_cast<std::uint8_t>((bytes[digits / 2] << 4) | v);
        ++digits;
        ++p;
    }
    if (digits != 32 || dashIndex != 4)
        return GUID{};
    guid.data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.data4, bytes + 8, 8);
    return guid;
}

QString guidToString(const GUID &g)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return QString::fromLatin1(buf);
}

BSTR SysAllocStringLen(const OLECHAR *text, unsigned int length)
{
    auto *block = static_cast<char *>(std::malloc(sizeof(BstrHeader) + (std::size_t(length) + 1) * sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    reinterpret_cast<BstrHeader *>(block)->bytes = length * sizeof(OLECHAR);
    auto *str = reinterpret_cast<BSTR>(block + sizeof(BstrHeader));
    if (text)
        std::memcpy(str, text, length * sizeof(OLECHAR));
    else
        std::memset(str, 0, length * sizeof(OLECHAR));
    str[length] = 0;
    ++g_liveBstrs;
    return str;
}

BSTR SysAllocString(const OLECHAR *text)
{
    if (!text)
        return nullptr;
    unsigned int length = 0;
    while (text[length])
        ++length;
    return SysAllocStringLen(text, length);
}

void SysFreeString(BSTR text)
{
    if (!text)
        return;
    --g_liveBstrs;
    std::free(reinterpret_cast<char *>(text) - sizeof(BstrHeader));
}

unsigned int SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    return reinterpret_cast<BstrHeader *>(reinterpret_cast<char *>(text) - sizeof(BstrHeader))->bytes / sizeof(OLECHAR);
}

namespace tlv {

BSTR allocBstr(const QString &text)
{
    return SysAllocStringLen(reinterpret_cast<const OLECHAR *>(text.utf16()), static_cast<unsigned int>(text.size()));
}

QString fromBstr(const OLECHAR *text)
{
    if (!text)
        return QString();
    return QString::fromUtf16(text);
}

long liveBstrCount()
{
    return g_liveBstrs.load();
}

} // namespace tlv

void VariantInit(VARIANT *v)
{
    if (!v)
        return;
    std::memset(v, 0, sizeof(VARIANT));
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT *v)
{
    if (!v)
        return E_POINTER;
    if (v->vt == VT_BSTR)
        SysFreeString(v->bstrVal);
    else if (v->vt == VT_UNKNOWN && v->punkVal)
        v->punkVal->Release();
    VariantInit(v);
    return S_OK;
}
