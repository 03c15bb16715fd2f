#include "exportjson.h"

#include <limits>
#include <memory>
#include <sstream>

#include <json/reader.h>

namespace {

// Deep enough for any real host text; the reader refuses deeper nesting instead of
// exhausting the stack.
constexpr int kStackLimit = 256;

} // namespace

bool parseExportJsonValue(const std::string &text, Json::Value *value)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kStackLimit;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    std::string errors;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &parsed, &errors))
            return false;
    } catch (...) {
        return false;
    }
    if (value)
        *value = std::move(parsed);
    return true;
}

bool parseExportJson(const std::string &text, Json::Value *object)
{
    Json::Value parsed;
    if (!parseExportJsonValue(text, &parsed))
        return false;
    if (object)
        *object = parsed.isObject() ? std::move(parsed) : Json::Value(Json::objectValue);
    return true;
}

std::int32_t exportInt32(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return 0;
    const Json::Value *member = object.find(key, key + std::char_traits<char>::length(key));
    if (!member || !member->isNumeric() || member->isBool())
        return 0;
    try {
        if (member->isInt())
            return member->asInt();
        if (member->isUInt())
            return static_cast<std::int32_t>(member->asUInt());
        // A double: only an integral value in the 32-bit ranges counts.
        if (member->isDouble()) {
            const double d = member->asDouble();
            if (d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::uint32_t>::max()
                && d == static_cast<double>(static_cast<std::int64_t>(d))) {
                const auto whole = static_cast<std::int64_t>(d);
                return whole < 0 ? static_cast<std::int32_t>(whole)
                                 : static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
            }
        }
    } catch (...) {
    }
    return 0;
}

std::string exportString(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return std::string();
    const Json::Value *member = object.find(key, key + std::char_traits<char>::length(key));
    return member && member->isString() ? member->asString() : std::string();
}

Json::Value exportObject(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return Json::Value(Json::objectValue);
    const Json::Value *member = object.find(key, key + std::char_traits<char>::length(key));
    return member && member->isObject() ? *member : Json::Value(Json::objectValue);
}
