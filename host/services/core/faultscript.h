#pragma once

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace zelservices {

// A scripted misbehaviour of one route, for tests.
struct Fault
{
    enum class Body { Normal, Empty, Malformed };

    std::string path;
    int status = 0;       // 0: keep the route's own status
    int delayMs = 0;
    Body body = Body::Normal;
    bool drop = false;    // close the connection in the middle of the answer
    int count = 1;        // answers it applies to; -1 until the next reset

    // Replaces the route's answer (the delay alone does not).
    bool replacesAnswer() const { return status != 0 || body != Body::Normal || drop; }
};

class FaultScript
{
public:
    // Reads {"path", "status", "delay_ms", "body", "drop", "count"}; false with a reason when malformed.
    static bool fromJson(const Json::Value &object, Fault *fault, std::string *error);

    void add(const Fault &fault);
    // The first fault for the path, used up by one answer.
    bool take(const std::string &path, Fault *fault);
    void clear();

private:
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

} // namespace zelservices
