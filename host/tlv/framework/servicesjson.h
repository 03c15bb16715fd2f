#pragma once
// Reading the web services' answers and the module's request texts in the host's clients.

#include <string>

namespace Json {
class Value;
}

// Parses a whole text; false for one that does not parse and for one nested deeper than the
// JSON library allows (it throws for those), *out then null.
bool parseServicesJson(const char *begin, const char *end, Json::Value *out);
bool parseServicesJson(const std::string &text, Json::Value *out);
