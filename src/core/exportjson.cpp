#include "exportjson.h"

#include <limits>
#include <memory>
#include <sstream>

#include <json/reader.h>

#include "core/outsidejson.h"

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
    // An integral number in either 32-bit range; an unsigned one keeps its bits.
    const std::optional<qint64> read = outsidejson::integer(outsidejson::member(object, key),
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::uint32_t>::max());
    if (!read)
        return 0;
    return *read < 0 ? static_cast<std::int32_t>(*read)
                     : static_cast<std::int32_t>(static_cast<std::uint32_t>(*read));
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
