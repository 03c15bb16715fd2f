/*
 * Keeps a bounded list of received requests as ready-made JSON objects. A request is added first
 * with placeholder results, and the sequence number it gets is the handle for filling in its
 * status and fault mark later. One mutex guards the list and the counter, so handlers on several
 * threads can share a log.
 */
#include "requestlog.h"

#include <httplib.h>

namespace zelservices {

namespace {

// Headers that the HTTP library adds to every request on its own.
bool isLibraryHeader(const std::string &name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR"
        || name == "LOCAL_PORT";
}

} // namespace

std::uint64_t RequestLog::add(const httplib::Request &request, bool logBody)
{
    Json::Value entry(Json::objectValue);
    entry["method"] = request.method;
    entry["path"] = request.path;
    entry["target"] = request.target;
    // Cuts at the first question mark and keeps the raw text: "/a?x=1?y" gives "x=1?y".
    const std::size_t question = request.target.find('?');
    entry["query"] = question == std::string::npos ? std::string() : request.target.substr(question + 1);
    // A form body is read into the parameters too; its values follow the body's rule.
    Json::Value params(Json::objectValue);
    if (logBody)
        for (const auto &param : request.params)
            params[param.first] = param.second;
    entry["params"] = params;
    Json::Value headers(Json::objectValue);
    for (const auto &header : request.headers) {
        if (isLibraryHeader(header.first))
            continue;
        Json::Value &value = headers[header.first];
        // Joins a repeated header as "a, b". On its first occurrence the new member is still null,
        // so the value is taken alone.
        value = value.isString() ? value.asString() + ", " + header.second : header.second;
    }
    entry["headers"] = headers;
    entry["body"] = logBody ? request.body : std::string("(not logged)");
    entry["tls"] = request.ssl != nullptr;
    entry["status"] = 0;
    entry["fault"] = false;

    // The entry is built before the lock is taken. Numbering and appending share one lock, so the
    // list stays in sequence order.
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::uint64_t sequence = m_next++;
    entry["seq"] = Json::UInt64(sequence);
    m_entries.push_back(entry);
    if (m_entries.size() > kMaxEntries)
        m_entries.pop_front();
    return sequence;
}

void RequestLog::setStatus(std::uint64_t sequence, int status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Searches from the newest entry, where a request just answered is likely to be. A number
    // already dropped or cleared changes nothing.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if ((*it)["seq"].asUInt64() == sequence) {
            (*it)["status"] = status;
            return;
        }
    }
}

void RequestLog::setFaulted(std::uint64_t sequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if ((*it)["seq"].asUInt64() == sequence) {
            (*it)["fault"] = true;
            return;
        }
    }
}

Json::Value RequestLog::toJson() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Json::Value requests(Json::arrayValue);
    for (const Json::Value &entry : m_entries)
        requests.append(entry);
    Json::Value root(Json::objectValue);
    root["requests"] = requests;
    return root;
}

// The counter goes on, so a late setStatus for a cleared request cannot hit a newer entry.
void RequestLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

} // namespace zelservices
