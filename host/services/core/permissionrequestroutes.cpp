/*
 * Records an account's request for more rights on a document and lists the pending requests to the
 * document's creator. Both handlers first resolve the session cookie to an account and then work
 * on ServicesData, whose pointers they use without locking, so the caller's lock must last for the
 * whole call. A refused request writes its own error answer and leaves the data as it was.
 */
#include "permissionrequestroutes.h"

#include "servicesdata.h"
#include "servicesserver.h"

#include <httplib.h>

#include <algorithm>

namespace zelservices {

namespace {

// Bits 2 (auth) to 7 (print) of the operation-id set.
constexpr std::int64_t kRequestableOperations = 0xFC;
// Goes out with HTTP status 400 like the malformed requests, so a client recognises a repeat by
// this code and not by the status.
constexpr int kAlreadyApplied = 400104;

void reply(httplib::Response &response, int status, const Json::Value &body)
{
    response.status = status;
    response.set_content(compactJson(body), "application/json");
}

void errorReply(httplib::Response &response, int status, int code, const std::string &msg)
{
    Json::Value body(Json::objectValue);
    body["result"] = "error";
    body["code"] = code;
    body["msg"] = msg;
    reply(response, status, body);
}

// On null the 401 answer is already written, so a caller just returns.
const Account *sessionAccount(const ServicesData &data, const httplib::Request &request,
                              httplib::Response &response)
{
    const Account *account =
        data.sessionAccount(cookieValue(request.get_header_value("Cookie"), "zel_sid"));
    if (!account)
        errorReply(response, 401, 400000, "userNotLogin");
    return account;
}

// The rights bits an operation-id bit set names.
unsigned rightsOfOperationBits(std::int64_t bits)
{
    // Bits 3 and 4 (0x18) give RightRead | RightEdit; bits outside 2 to 7 are ignored.
    unsigned rights = 0;
    for (int id = 2; id <= 7; ++id)
        if (bits & (std::int64_t(1) << id))
            rights |= operationIdToRights(id);
    return rights;
}

} // namespace

bool applyForMorePermission(ServicesData &data, const httplib::Request &request, httplib::Response &response,
                            std::time_t now)
{
    const Account *account = sessionAccount(data, request, response);
    if (!account)
        return false;
    const std::string docGuid = request.matches[1];
    const Document *document = data.document(docGuid);
    if (!document) {
        errorReply(response, 404, 400003, "documentNotFound");
        return false;
    }
    // A member of the document's company passes even without a right on it, since asking for a
    // first right is a valid use.
    if (!data.maySee(*account, *document)) {
        errorReply(response, 403, 40300200, "noPermission");
        return false;
    }
    Json::Value body;
    if (!parseJson(request.body, &body, nullptr) || !body.isObject()) {
        errorReply(response, 400, 400001, "invalidParameter: body");
        return false;
    }
    // The isObject test above has to come first, because a member lookup on an array or a text
    // fails in JsonCpp.
    if (!body["doc_guid"].isString() || body["doc_guid"].asString() != docGuid) {
        errorReply(response, 400, 400001, "invalidParameter: doc_guid");
        return false;
    }
    const Json::Value &ids = body["operation_ids"];
    // 0x18 passes; 0, 0x02 (bit 1) and 0x100 (bit 8) are refused. One bit outside the mask refuses
    // the whole set.
    if (!ids.isIntegral() || ids.asInt64() <= 0 || (ids.asInt64() & ~kRequestableOperations) != 0) {
        errorReply(response, 400, 400001, "invalidParameter: operation_ids");
        return false;
    }
    const std::int64_t operations = ids.asInt64();
    const unsigned held = data.rightsOf(*account, *document);
    // One new right is enough: an account that holds read may ask for 0x18, since edit is left
    // over.
    if ((rightsOfOperationBits(operations) & ~held) == 0) {
        errorReply(response, 400, 400001, "invalidParameter: operation_ids asks for no new right");
        return false;
    }
    for (const PermissionRequest &pending : data.permissionRequests()) {
        // The new set must lie within a single pending one. A pending 0x1C blocks 0x18, a pending
        // 0x08 does not, and two pending requests are not added together.
        if (pending.docGuid == docGuid && pending.userId == account->userId
            && (operations & ~pending.operationIds) == 0) {
            errorReply(response, 400, kAlreadyApplied, "alreadyApplied");
            return false;
        }
    }
    data.addPermissionRequest(docGuid, account->userId, operations, now);
    reply(response, 200, Json::Value(Json::objectValue));
    return true;
}

void ownerPermissionRequests(const ServicesData &data, const httplib::Request &request,
                             httplib::Response &response)
{
    const Account *account = sessionAccount(data, request, response);
    if (!account)
        return;
    // Starts as an array, so a creator with nothing pending gets [] and not null.
    Json::Value requests(Json::arrayValue);
    for (const PermissionRequest &pending : data.permissionRequests()) {
        const Document *document = data.document(pending.docGuid);
        // Only the creator counts as owner here, whatever rights others hold. A request whose
        // document is no longer known is passed over.
        if (!document || document->creatorId != account->userId)
            continue;
        Json::Value entry(Json::objectValue);
        entry["requestid"] = pending.id;
        entry["docguid"] = pending.docGuid;
        entry["userid"] = Json::Int64(pending.userId);
        entry["operation_ids"] = Json::Int64(pending.operationIds);
        entry["time"] = Json::Int64(pending.time);
        requests.append(entry);
    }
    Json::Value body(Json::objectValue);
    body["code"] = 0;
    body["msg"] = "ok";
    body["data"]["requests"] = requests;
    reply(response, 200, body);
}

} // namespace zelservices
