#include "core/bstrholder.h"

BstrHolder::~BstrHolder()
{
    SysFreeString(m_text);
}

BstrHolder BstrHolder::fromText(const QString &text)
{
    return BstrHolder(tlv::allocBstr(text));
}

BSTR *BstrHolder::put()
{
    SysFreeString(m_text);
    m_text = nullptr;
    return &m_text;
}

QString BstrHolder::text() const
{
    return tlv::fromBstr(m_text);
}

QString takeBstr(BSTR text)
{
    return BstrHolder(text).text();
}
