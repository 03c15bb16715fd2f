#pragma once
// The forms a numeric or id field of outside JSON may arrive in, as JSON texts, for tables
// that set one field in turn to each of them.

#include <QByteArray>
#include <QVector>

namespace valueforms {

struct Form
{
    const char *name;
    QByteArray json;
};

// In this order; tables list their expected results in the same order.
inline QVector<Form> all()
{
    return {
        {"0", "0"},
        {"-1", "-1"},
        {"1.5", "1.5"},
        {"2^53+1", "9007199254740993"},
        {"2^63-1", "9223372036854775807"},
        {"2^63", "9223372036854775808"},
        {"2^64-1", "18446744073709551615"},
        {"2^64", "18446744073709551616"},
        {"1e19", "1e19"},
        {"text 12", "\"12\""},
        {"text blank 12", "\" 12\""},
        {"text x", "\"x\""},
        {"empty text", "\"\""},
        {"null", "null"},
        {"true", "true"},
        {"object", "{}"},
        {"array", "[]"},
    };
}

// The whole text inside depth arrays, deeper than any reader accepts.
inline QByteArray nested(const QByteArray &text, int depth = 1500)
{
    return QByteArray(depth, '[') + text + QByteArray(depth, ']');
}

} // namespace valueforms
