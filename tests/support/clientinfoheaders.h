#pragma once
// The client-information headers that the suite's Qt-network requests carry, for tests that
// call the stand-in services' routes for those requests themselves.

#include <httplib.h>

#include <string>

inline httplib::Headers clientInfoHeaders(const std::string &cookie = std::string())
{
    httplib::Headers headers{{"X-ZEL-Client-Version", "6.0.0"}, {"X-ZEL-Client-App", "zel"}};
    if (!cookie.empty())
        headers.emplace("Cookie", cookie);
    return headers;
}
