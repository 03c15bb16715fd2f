#pragma once
// Reads numbers, ids, flags and texts from JSON that came from a page, a server answer or a
// file. Every reader gives the form it was asked for or nothing; none of them throws.

#include <QString>

#include <optional>
#include <string>

namespace Json {
class Value;
}

namespace outsidejson {

// Further forms integer() accepts besides integers and integral reals.
enum Form : unsigned {
    Numbers = 0,
    Text = 0x1,      // decimal text, surrounding blanks ignored ("12", " 12")
    Flag = 0x2,      // false reads as 0, true as 1
    Truncated = 0x4, // a real within range loses its fraction (1.5 reads as 1)
    IntegersOnly = 0x8, // an integral real (2.0) is refused as well
};

// Parses a whole text. False for a text that does not parse or is nested deeper than the
// JSON library allows; *out then holds what was read before the error, or null when
// the nesting was too deep.
bool parse(const char *begin, const char *end, Json::Value *out);
bool parse(const std::string &text, Json::Value *out);

// An id as decimal digits, exactly as sent: an integer of any size, an integral real up to
// 2^64 in magnitude (1e19 gives "10000000000000000000") or a string of decimal digits (a
// leading '-' allowed), kept as written.
std::optional<QString> id(const Json::Value &value);
// A whole number within [min, max]; nothing for any other value or form.
std::optional<qint64> integer(const Json::Value &value, qint64 min, qint64 max, unsigned forms = Numbers);
// A boolean; nothing for any other value.
std::optional<bool> flag(const Json::Value &value);
// A string as UTF-8 decoded text; nothing for any other value.
std::optional<QString> text(const Json::Value &value);
// The member of an object, or null for a missing key and for a value that is not an object.
const Json::Value &member(const Json::Value &object, const char *key);

} // namespace outsidejson
