#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <mutex>

namespace httplib { struct Request; }

namespace zelservices {

// Every request the services received, for tests to read back.
class RequestLog
{
public:
    // Records the request (its body replaced by "(not logged)" unless logBody);
    // returns its sequence number.
    std::uint64_t add(const httplib::Request &request, bool logBody = true);
    void setStatus(std::uint64_t sequence, int status);
    // The request was answered by a scripted fault.
    void setFaulted(std::uint64_t sequence);
    Json::Value toJson() const;
    void clear();

private:
    static constexpr std::size_t kMaxEntries = 20000;

    mutable std::mutex m_mutex;
    std::deque<Json::Value> m_entries;
    std::uint64_t m_next = 1;
};

} // namespace zelservices
