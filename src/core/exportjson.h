#pragma once
// Reading the JSON texts the host hands to the exported functions: bounded parsing that
// never throws, and the lenient field reads of the host's convention.

#include <cstdint>
#include <string>

#include <json/value.h>

// Parses text; false for invalid JSON (nesting too deep counts as invalid). A top level
// that is not an object leaves *object an empty object.
bool parseExportJson(const std::string &text, Json::Value *object);
// Parses any JSON value; false for invalid JSON.
bool parseExportJsonValue(const std::string &text, Json::Value *value);
// A 32-bit code: signed or unsigned 32-bit numbers (4294180882 reads as -786414); any
// other value, and a missing key, reads as 0.
std::int32_t exportInt32(const Json::Value &object, const char *key);
// Text of a string member; empty for a missing key or another type.
std::string exportString(const Json::Value &object, const char *key);
// The member when it is an object, else an empty object.
Json::Value exportObject(const Json::Value &object, const char *key);
