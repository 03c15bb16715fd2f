#include "faultscript.h"

namespace zelservices {

bool FaultScript::fromJson(const Json::Value &object, Fault *fault, std::string *error)
{
    if (!object.isObject() || !object["path"].isString() || object["path"].asString().empty()) {
        *error = "a fault needs a \"path\"";
        return false;
    }
    Fault read;
    read.path = object["path"].asString();
    const Json::Value &status = object["status"];
    if (!status.isNull()) {
        if (!status.isIntegral() || status.asInt64() < 100 || status.asInt64() > 599) {
            *error = "\"status\" must be an HTTP status";
            return false;
        }
        read.status = status.asInt();
    }
    const Json::Value &delay = object["delay_ms"];
    if (!delay.isNull()) {
        if (!delay.isIntegral() || delay.asInt64() < 0 || delay.asInt64() > 600000) {
            *error = "\"delay_ms\" must be 0 to 600000";
            return false;
        }
        read.delayMs = delay.asInt();
    }
    const Json::Value &body = object["body"];
    if (!body.isNull()) {
        if (body == "empty")
            read.body = Fault::Body::Empty;
        else if (body == "malformed")
            read.body = Fault::Body::Malformed;
        else {
            *error = "\"body\" must be \"empty\" or \"malformed\"";
            return false;
        }
    }
    const Json::Value &drop = object["drop"];
    if (!drop.isNull()) {
        if (!drop.isBool()) {
            *error = "\"drop\" must be true or false";
            return false;
        }
        read.drop = drop.asBool();
    }
    const Json::Value &count = object["count"];
    if (!count.isNull()) {
        if (!count.isIntegral() || (count.asInt64() < 1 && count.asInt64() != -1)) {
            *error = "\"count\" must be positive, or -1 for every answer";
            return false;
        }
        read.count = count.asInt();
    }
    if (!read.replacesAnswer() && read.delayMs == 0) {
        *error = "the fault changes nothing";
        return false;
    }
    *fault = read;
    return true;
}

void FaultScript::add(const Fault &fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(fault);
}

bool FaultScript::take(const std::string &path, Fault *fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->path != path)
            continue;
        *fault = *it;
        if (it->count > 0 && --it->count == 0)
            m_faults.erase(it);
        return true;
    }
    return false;
}

void FaultScript::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

} // namespace zelservices
