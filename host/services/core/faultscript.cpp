#include "faultscript.h"

#include <json/writer.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>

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
        else if (body == "deep")
            read.body = Fault::Body::Deep;
        else {
            *error = "\"body\" must be \"empty\", \"malformed\" or \"deep\"";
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
    const Json::Value &location = object["location"];
    if (!location.isNull()) {
        const std::string target = location.isString() ? location.asString() : std::string();
        // A header value: no line breaks or other control characters.
        const bool clean = !target.empty()
                           && std::none_of(target.begin(), target.end(),
                                           [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
        if (!clean) {
            *error = "\"location\" must be an address";
            return false;
        }
        if (read.status == 0)
            read.status = 302;
        if (read.status < 300 || read.status > 399) {
            *error = "a \"location\" needs a redirect status (3xx)";
            return false;
        }
        read.location = target;
    }
    const Json::Value &numericIds = object["numeric_ids"];
    if (!numericIds.isNull()) {
        if (!numericIds.isBool()) {
            *error = "\"numeric_ids\" must be true or false";
            return false;
        }
        if (numericIds.asBool())
            read.forms |= Fault::NumericIds;
    }
    const Json::Value &forms = object["forms"];
    if (!forms.isNull()) {
        static const struct {
            const char *name;
            unsigned form;
        } kForms[] = {{"numeric_ids", Fault::NumericIds},     {"text_types", Fault::TextTypes},
                      {"no_docguid", Fault::NoDocGuid},       {"unknown_operation", Fault::UnknownOperation},
                      {"text_data", Fault::TextData},         {"object_nickname", Fault::ObjectNickname},
                      {"text_switch", Fault::TextSwitch},     {"no_success", Fault::NoSuccess},
                      {"odd_entries", Fault::OddEntries}};
        if (!forms.isArray() || forms.empty()) {
            *error = "\"forms\" must be a list of answer forms";
            return false;
        }
        for (const Json::Value &name : forms) {
            const auto known = std::find_if(std::begin(kForms), std::end(kForms),
                                            [&name](const auto &f) { return name.isString() && name == f.name; });
            if (known == std::end(kForms)) {
                *error = "unknown answer form in \"forms\"";
                return false;
            }
            read.forms |= known->form;
        }
    }
    const Json::Value &values = object["values"];
    if (!values.isNull()) {
        if (!values.isObject() || values.empty()) {
            *error = "\"values\" must be an object of the members to set";
            return false;
        }
        read.values = values;
    }
    const Json::Value &count = object["count"];
    if (!count.isNull()) {
        if (!count.isInt64() || (count.asInt64() < 1 && count.asInt64() != -1)) {
            *error = "\"count\" must be positive, or -1 for every answer";
            return false;
        }
        read.count = count.asInt();
    }
    const Json::Value &skip = object["skip"];
    if (!skip.isNull()) {
        if (!skip.isInt64() || skip.asInt64() < 0 || skip.asInt64() > 1000) {
            *error = "\"skip\" must be a number of answers, 0 to 1000";
            return false;
        }
        read.skip = skip.asInt();
    }
    if (read.changesAnswer() && read.replacesAnswer()) {
        *error = "\"numeric_ids\", \"forms\" and \"values\" change the route's own answer: no status, body, drop or "
                 "location with them";
        return false;
    }
    if (!read.replacesAnswer() && read.delayMs == 0 && !read.changesAnswer()) {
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

namespace {

// One "*" stands for any text: "prefix*" is every path that starts with the prefix,
// "prefix*suffix" every path that starts and ends so.
bool pathMatches(const std::string &pattern, const std::string &path)
{
    const std::size_t star = pattern.size() > 1 ? pattern.find('*') : std::string::npos;
    if (star == std::string::npos)
        return pattern == path;
    const std::size_t tail = pattern.size() - star - 1;
    return path.size() >= star + tail && path.compare(0, star, pattern, 0, star) == 0
           && path.compare(path.size() - tail, tail, pattern, star + 1, tail) == 0;
}

} // namespace

bool FaultScript::take(const std::string &path, Fault *fault)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (!pathMatches(it->path, path))
            continue;
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        *fault = *it;
        if (it->count > 0 && --it->count == 0)
            m_faults.erase(it);
        return true;
    }
    return false;
}

namespace {

bool isDecimalInteger(const std::string &text)
{
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start || (text.size() - start > 1 && text[start] == '0'))
        return false;
    return std::all_of(text.begin() + long(start), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Marks a number the JSON library cannot hold; the answer's text gets its digits back.
const char kBigNumberMark[] = "\x01number:";

// The integer the text spells, as the widest JSON value that holds it exactly; a marked
// text past the 64-bit range.
Json::Value integerValue(const std::string &text)
{
    errno = 0;
    char *end = nullptr;
    if (text[0] == '-') {
        const long long n = std::strtoll(text.c_str(), &end, 10);
        if (errno != ERANGE)
            return Json::Int64(n);
    } else {
        const unsigned long long n = std::strtoull(text.c_str(), &end, 10);
        if (errno != ERANGE)
            return n <= 0x7fffffffffffffffull ? Json::Value(Json::Int64(n)) : Json::Value(Json::UInt64(n));
    }
    return std::string(kBigNumberMark) + text;
}

bool endsWithId(const std::string &key)
{
    return key.size() >= 2 && (key[key.size() - 2] == 'i' || key[key.size() - 2] == 'I')
           && (key[key.size() - 1] == 'd' || key[key.size() - 1] == 'D');
}

} // namespace

void FaultScript::writeIdsAsNumbers(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            writeIdsAsNumbers(&item);
        return;
    }
    if (!value->isObject())
        return;
    for (const std::string &key : value->getMemberNames()) {
        Json::Value &member = (*value)[key];
        if (member.isString() && endsWithId(key) && isDecimalInteger(member.asString()))
            member = integerValue(member.asString());
        else
            writeIdsAsNumbers(&member);
    }
}

namespace {

void writeTypesAsText(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            writeTypesAsText(&item);
        return;
    }
    if (!value->isObject())
        return;
    for (const std::string &key : value->getMemberNames()) {
        Json::Value &member = (*value)[key];
        if (key == "principaltype" && member.isIntegral())
            member = std::to_string(member.asInt64());
        else
            writeTypesAsText(&member);
    }
}

void leaveOutDocGuid(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            leaveOutDocGuid(&item);
        return;
    }
    if (!value->isObject())
        return;
    value->removeMember("docguid");
    for (const std::string &key : value->getMemberNames())
        leaveOutDocGuid(&(*value)[key]);
}

void addUnknownOperation(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            addUnknownOperation(&item);
        return;
    }
    if (!value->isObject())
        return;
    for (const std::string &key : value->getMemberNames()) {
        Json::Value &member = (*value)[key];
        if (key == "operationids" && member.isArray())
            member.append(Fault::kUnknownOperationId);
        else
            addUnknownOperation(&member);
    }
}

// A type no client knows, operation ids that are no list and an operation id as text.
void addOddEntries(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            addOddEntries(&item);
        return;
    }
    if (!value->isObject())
        return;
    for (const std::string &key : value->getMemberNames()) {
        Json::Value &member = (*value)[key];
        if (key == "docrights" && member.isArray()) {
            Json::Value oddType(Json::objectValue);
            oddType["principalid"] = "90001";
            oddType["principaltype"] = 7;
            oddType["operationids"].append(3);
            Json::Value nullIds(Json::objectValue);
            nullIds["principalid"] = "90002";
            nullIds["principaltype"] = 2;
            nullIds["operationids"] = Json::Value();
            Json::Value textId(Json::objectValue);
            textId["principalid"] = "90003";
            textId["principaltype"] = 2;
            textId["operationids"].append("3");
            member.append(oddType);
            member.append(nullIds);
            member.append(textId);
        } else {
            addOddEntries(&member);
        }
    }
}

void writeNicknamesAsObjects(Json::Value *value)
{
    if (value->isArray()) {
        for (Json::Value &item : *value)
            writeNicknamesAsObjects(&item);
        return;
    }
    if (!value->isObject())
        return;
    for (const std::string &key : value->getMemberNames()) {
        Json::Value &member = (*value)[key];
        if (key == "nickname" && member.isString()) {
            Json::Value object(Json::objectValue);
            object["text"] = member.asString();
            member = object;
        } else {
            writeNicknamesAsObjects(&member);
        }
    }
}

// "success": true as "true", "switch_state": 1 as "1".
void writeSwitchAsText(Json::Value *value)
{
    if (!value->isObject())
        return;
    Json::Value &success = (*value)["success"];
    if (success.isBool())
        success = success.asBool() ? "true" : "false";
    else if (success.isNull())
        value->removeMember("success");
    Json::Value &state = (*value)["switch_state"];
    if (state.isIntegral())
        state = std::to_string(state.asInt64());
    else if (state.isNull())
        value->removeMember("switch_state");
}

} // namespace

void FaultScript::writeInForms(const Fault &fault, Json::Value *value)
{
    const unsigned forms = fault.forms;
    if (forms & Fault::NumericIds)
        writeIdsAsNumbers(value);
    if (forms & Fault::TextTypes)
        writeTypesAsText(value);
    if (forms & Fault::NoDocGuid)
        leaveOutDocGuid(value);
    if (forms & Fault::UnknownOperation)
        addUnknownOperation(value);
    if (forms & Fault::ObjectNickname)
        writeNicknamesAsObjects(value);
    if (forms & Fault::TextSwitch)
        writeSwitchAsText(value);
    if ((forms & Fault::NoSuccess) && value->isObject())
        value->removeMember("success");
    if (forms & Fault::OddEntries)
        addOddEntries(value);
    if ((forms & Fault::TextData) && value->isObject() && value->isMember("data"))
        (*value)["data"] = answerText((*value)["data"]);
    if (fault.values.isObject() && value->isObject()) {
        for (const std::string &key : fault.values.getMemberNames())
            (*value)[key] = fault.values[key];
    }
}

std::string FaultScript::answerText(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, value);
    // The writer escapes the mark's control character.
    const std::string mark = "\"\\u0001number:";
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        const std::size_t digits = at + mark.size();
        const std::size_t close = text.find('"', digits);
        if (close == std::string::npos)
            break;
        text = text.substr(0, at) + text.substr(digits, close - digits) + text.substr(close + 1);
    }
    return text;
}

void FaultScript::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.clear();
}

} // namespace zelservices
