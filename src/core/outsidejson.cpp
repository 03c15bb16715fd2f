#include "core/outsidejson.h"

#include <cmath>
#include <limits>
#include <memory>

#include <json/reader.h>
#include <json/value.h>

namespace outsidejson {

namespace {

// 2^63 and 2^64 as doubles: the bounds of the 64-bit integer types, both exact.
constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo64 = 18446744073709551616.0;

std::optional<qint64> fromReal(double real, qint64 min, qint64 max, bool truncate)
{
    if (!std::isfinite(real))
        return std::nullopt;
    const double whole = std::trunc(real);
    if (whole != real && !truncate)
        return std::nullopt;
    if (whole < -kTwo63 || whole >= kTwo63)
        return std::nullopt;
    const qint64 v = static_cast<qint64>(whole);
    if (v < min || v > max)
        return std::nullopt;
    return v;
}

std::optional<qint64> fromText(const QString &text, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    if (!ok || v < min || v > max)
        return std::nullopt;
    return v;
}

} // namespace

bool parse(const char *begin, const char *end, Json::Value *out)
{
    if (!out)
        return false;
    *out = Json::Value();
    if (!begin || end <= begin)
        return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(begin, end, out, &errors);
    } catch (const Json::Exception &) {
        // The library throws for a text nested past its stack limit.
        *out = Json::Value();
        return false;
    }
}

bool parse(const std::string &text, Json::Value *out)
{
    return parse(text.data(), text.data() + text.size(), out);
}

std::optional<QString> id(const Json::Value &value)
{
    switch (value.type()) {
    case Json::intValue:
        return QString::number(value.asLargestInt());
    case Json::uintValue:
        return QString::number(value.asLargestUInt());
    case Json::realValue: {
        const double real = value.asDouble();
        if (!std::isfinite(real) || std::trunc(real) != real)
            return std::nullopt;
        const QString sign = real < 0 ? QStringLiteral("-") : QString();
        const double magnitude = std::fabs(real);
        if (magnitude < kTwo64)
            return sign + QString::number(static_cast<quint64>(magnitude));
        // Past 2^64 a real no longer tells which integer was written.
        if (magnitude == kTwo64)
            return sign + QStringLiteral("18446744073709551616");
        return std::nullopt;
    }
    case Json::stringValue: {
        const QString written = *text(value);
        const int digitsFrom = written.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (written.size() == digitsFrom)
            return std::nullopt;
        for (int i = digitsFrom; i < written.size(); ++i) {
            if (written.at(i) < QLatin1Char('0') || written.at(i) > QLatin1Char('9'))
                return std::nullopt;
        }
        return written;
    }
    default:
        return std::nullopt;
    }
}

std::optional<qint64> integer(const Json::Value &value, qint64 min, qint64 max, unsigned forms)
{
    switch (value.type()) {
    case Json::intValue: {
        const Json::LargestInt v = value.asLargestInt();
        if (v < min || v > max)
            return std::nullopt;
        return v;
    }
    case Json::uintValue: {
        const Json::LargestUInt v = value.asLargestUInt();
        if (max < 0 || v > static_cast<Json::LargestUInt>(max) || static_cast<qint64>(v) < min)
            return std::nullopt;
        return static_cast<qint64>(v);
    }
    case Json::realValue:
        if (forms & IntegersOnly)
            return std::nullopt;
        return fromReal(value.asDouble(), min, max, forms & Truncated);
    case Json::booleanValue:
        if (!(forms & Flag))
            return std::nullopt;
        return fromReal(value.asBool() ? 1 : 0, min, max, false);
    case Json::stringValue:
        if (!(forms & Text))
            return std::nullopt;
        return fromText(*text(value), min, max);
    default:
        return std::nullopt;
    }
}

std::optional<bool> flag(const Json::Value &value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.asBool();
}

std::optional<QString> text(const Json::Value &value)
{
    if (!value.isString())
        return std::nullopt;
    const char *begin = nullptr;
    const char *end = nullptr;
    value.getString(&begin, &end);
    return QString::fromUtf8(begin, static_cast<int>(end - begin));
}

const Json::Value &member(const Json::Value &object, const char *key)
{
    static const Json::Value null;
    if (!object.isObject())
        return null;
    const Json::Value *found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

} // namespace outsidejson
