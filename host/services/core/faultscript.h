#pragma once

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace zelservices {

// A scripted misbehaviour of one route, for tests.
struct Fault
{
    enum class Body { Normal, Empty, Malformed, Deep };
    // Forms of the route's own answer that servers also give (Fault::forms, OR-ed).
    enum Form : unsigned {
        NumericIds = 0x01,       // id texts that are decimal integers written as numbers
        TextTypes = 0x02,        // every integral "principaltype" written as its decimal text
        NoDocGuid = 0x04,        // every "docguid" member left out
        UnknownOperation = 0x08, // every "operationids" array with an id no client knows
        TextData = 0x10,         // the top-level "data" written as the text of its JSON
        ObjectNickname = 0x20,   // every text "nickname" written as an object {"text"}
        TextSwitch = 0x40,       // the top-level "success" and "switch_state" as their texts
        NoSuccess = 0x80,        // the top-level "success" left out
        OddEntries = 0x100,      // every "docrights" array with three entries no client can read
    };
    // The operation id the form UnknownOperation adds.
    static constexpr int kUnknownOperationId = 12;

    std::string path;
    int status = 0;       // 0: keep the route's own status
    int delayMs = 0;
    Body body = Body::Normal;
    bool drop = false;    // close the connection in the middle of the answer
    std::string location; // a redirect there (status 3xx, 302 when not given)
    unsigned forms = 0;   // the route's own answer in these forms (Form)
    Json::Value values;   // top-level members set in the route's own answer (an object), or null
    int count = 1;        // answers it applies to; -1 until the next reset
    int skip = 0;         // answers of the path it lets pass first

    // Keeps the route's answer and changes its form or members.
    bool changesAnswer() const { return forms != 0 || !values.isNull(); }
    // Replaces the route's answer (a delay or numeric ids alone do not).
    bool replacesAnswer() const
    {
        return status != 0 || body != Body::Normal || drop || !location.empty();
    }
};

class FaultScript
{
public:
    // Reads {"path", "status", "delay_ms", "body", "drop", "location", "numeric_ids", "forms",
    // "values", "count", "skip"}; false with a reason when malformed.
    static bool fromJson(const Json::Value &object, Fault *fault, std::string *error);

    void add(const Fault &fault);
    // The first fault for the path, used up by one answer.
    bool take(const std::string &path, Fault *fault);
    void clear();

    // Every string member of value whose key ends in "id" and whose text is a decimal
    // integer becomes that number, at any depth (also past the 64-bit range).
    static void writeIdsAsNumbers(Json::Value *value);
    // The answer in the forms of a fault (Fault::Form), with its members set (Fault::values).
    static void writeInForms(const Fault &fault, Json::Value *value);
    // The compact text of an answer written in forms; ids past the 64-bit range appear as
    // their digits.
    static std::string answerText(const Json::Value &value);

private:
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

} // namespace zelservices
