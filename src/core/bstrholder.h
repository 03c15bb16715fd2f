#pragma once
// Owns one BSTR, taken from the host or made from text, and frees it on every path.

#include <QString>

#include "vcom.h"

class BstrHolder
{
public:
    BstrHolder() = default;
    // Takes over a BSTR the caller was handed.
    explicit BstrHolder(BSTR taken) : m_text(taken) {}
    BstrHolder(const BstrHolder &) = delete;
    BstrHolder &operator=(const BstrHolder &) = delete;
    ~BstrHolder();

    // A new BSTR holding a copy of text.
    static BstrHolder fromText(const QString &text);

    // For out parameters: frees what is held and gives the slot.
    BSTR *put();
    BSTR get() const { return m_text; }
    QString text() const;

private:
    BSTR m_text = nullptr;
};

// The text of a BSTR the caller was handed, which is freed.
QString takeBstr(BSTR text);
