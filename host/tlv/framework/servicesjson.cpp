/*
 * Parses JSON text with JsonCpp and turns both kinds of failure, a false return and an exception,
 * into one result.
 */
#include "servicesjson.h"

#include <json/reader.h>
#include <json/value.h>

#include <memory>

bool parseServicesJson(const char *begin, const char *end, Json::Value *out)
{
    *out = Json::Value();
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        // A failed parse can leave part of the text's values in the output, hence the reset below.
        if (reader->parse(begin, end, out, &errors))
            return true;
    } catch (const Json::Exception &) {
        // Past the library's nesting limit.
    }
    *out = Json::Value();
    return false;
}

bool parseServicesJson(const std::string &text, Json::Value *out)
{
    return parseServicesJson(text.data(), text.data() + text.size(), out);
}
