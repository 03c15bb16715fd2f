#include "documentroutes.h"

#include "servicesdata.h"
#include "servicesserver.h"

#include <httplib.h>

#include <algorithm>
#include <regex>

namespace zelservices {

namespace {

void rightsReply(httplib::Response &response, int status, int code, const std::string &msg,
                 const Json::Value &data = Json::Value())
{
    Json::Value body(Json::objectValue);
    if (code == 0) {
        body["code"] = 0;
        body["msg"] = "ok";
        body["data"] = data;
    } else {
        body["result"] = "error";
        body["code"] = code;
        body["msg"] = msg;
    }
    response.status = status;
    response.set_content(compactJson(body), "application/json");
}

bool isKnownPrincipalType(std::int64_t type)
{
    return type == PrincipalUser || type == PrincipalGroup || type == PrincipalDepartment
           || type == PrincipalTemplate || type == PrincipalDepartment2;
}

// The entries as the server keeps them; false with the offending part in *what.
bool readDocRights(const Json::Value &docrights, Json::Value *out, std::string *what)
{
    if (!docrights.isArray()) {
        *what = "docrights";
        return false;
    }
    *out = Json::Value(Json::arrayValue);
    for (const Json::Value &entry : docrights) {
        const Json::Value &id = entry.isObject() ? entry["principalid"] : Json::Value();
        if (!(id.isString() && !id.asString().empty()) && !id.isIntegral()) {
            *what = "principalid";
            return false;
        }
        if (!entry["principaltype"].isIntegral() || !isKnownPrincipalType(entry["principaltype"].asInt64())) {
            *what = "principaltype";
            return false;
        }
        const Json::Value &ids = entry["operationids"];
        if (!ids.isArray()) {
            *what = "operationids";
            return false;
        }
        Json::Value kept(Json::objectValue);
        kept["principalid"] = id.isString() ? id.asString() : std::to_string(id.asInt64());
        kept["principaltype"] = entry["principaltype"];
        kept["principaltitle"] = entry["principaltitle"].isString() ? entry["principaltitle"].asString() : "";
        kept["operationids"] = Json::Value(Json::arrayValue);
        for (const Json::Value &operation : ids) {
            // 0 pads the client's 32-entry form (one entry a rights bit); any other id must be known.
            if (!operation.isIntegral() || (operation.asInt64() != 0 && operationIdToRights(operation.asInt64()) == 0)) {
                *what = "operationids";
                return false;
            }
            kept["operationids"].append(operation);
        }
        out->append(kept);
    }
    return true;
}

// The server's operation ids of a rights mask: full control as one id, else one id a right.
Json::Value rightsToOperationIds(unsigned rights)
{
    Json::Value ids(Json::arrayValue);
    if ((rights & RightFull) == RightFull) {
        ids.append(1);
        rights &= ~unsigned(RightFull);
    }
    for (std::int64_t id = 2; id <= 9; ++id) {
        if (rights & operationIdToRights(id))
            ids.append(Json::Int64(id));
    }
    return ids;
}

// The server's number for a document: its place in the store, counted from 1.
std::int64_t fileIdOf(const ServicesData &data, const std::string &docGuid)
{
    const auto &documents = data.documents();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        if (documents[i].docGuid == docGuid)
            return std::int64_t(i) + 1;
    }
    return -1;
}

// The document named by the route's first match, by guid or by the server's number, for a
// signed-in session; the account in *account. Answers the refusal otherwise.
const Document *requestedDocument(const ServicesData &data, const httplib::Request &request, bool byNumber,
                                  httplib::Response &response, const Account **account)
{
    *account = data.sessionAccount(cookieValue(request.get_header_value("Cookie"), "zel_sid"));
    if (!*account) {
        rightsReply(response, 401, 400000, "userNotLogin");
        return nullptr;
    }
    const Document *document = nullptr;
    if (byNumber) {
        static const std::regex numberPattern("[1-9][0-9]{0,17}");
        const std::string number = request.matches[1];
        if (std::regex_match(number, numberPattern)) {
            const auto &documents = data.documents();
            const std::size_t index = std::stoull(number) - 1;
            if (index < documents.size())
                document = &documents[index];
        }
    } else {
        document = data.document(request.matches[1]);
    }
    if (!document)
        rightsReply(response, 404, 400003, "documentNotFound");
    return document;
}

// What the server tells of a document itself, apart from anybody's rights on it.
Json::Value documentInfo(const ServicesData &data, const Document &document)
{
    const Account *creator = data.accountById(document.creatorId);
    Json::Value reply(Json::objectValue);
    reply["docguid"] = document.docGuid;
    reply["companyid"] = Json::Int64(document.companyId);
    reply["creatorid"] = Json::Int64(document.creatorId);
    reply["creatorname"] = creator ? creator->nickname : std::string();
    reply["fileid"] = Json::Int64(fileIdOf(data, document.docGuid));
    return reply;
}

} // namespace

bool getDocumentInfo(const ServicesData &data, const httplib::Request &request, httplib::Response &response)
{
    const Account *account = nullptr;
    const Document *document = requestedDocument(data, request, false, response, &account);
    if (!document)
        return false;
    rightsReply(response, 200, 0, std::string(), documentInfo(data, *document));
    return true;
}

bool getMyDocumentRights(const ServicesData &data, const httplib::Request &request, httplib::Response &response,
                         bool byNumber)
{
    const Account *account = nullptr;
    const Document *document = requestedDocument(data, request, byNumber, response, &account);
    if (!document)
        return false;
    const unsigned rights = data.rightsOf(*account, *document);
    Json::Value reply = documentInfo(data, *document);
    reply["rights"] = rights;
    reply["operationids"] = rightsToOperationIds(rights);
    rightsReply(response, 200, 0, std::string(), reply);
    return true;
}

bool putDocumentRights(ServicesData &data, const httplib::Request &request, httplib::Response &response)
{
    const Account *account = data.sessionAccount(cookieValue(request.get_header_value("Cookie"), "zel_sid"));
    if (!account) {
        rightsReply(response, 401, 400000, "userNotLogin");
        return false;
    }
    static const std::regex guidPattern("[A-Za-z0-9._-]{1,64}");
    const std::string docGuid = request.matches[1];
    if (!std::regex_match(docGuid, guidPattern)) {
        rightsReply(response, 400, 400001, "invalidParameter: docguid");
        return false;
    }
    Json::Value body;
    if (!parseJson(request.body, &body, nullptr) || !body.isObject()) {
        rightsReply(response, 400, 400001, "invalidParameter: body");
        return false;
    }
    Json::Value docrights;
    std::string what;
    if (!readDocRights(body["docrights"], &docrights, &what)) {
        rightsReply(response, 400, 400001, "invalidParameter: " + what);
        return false;
    }

    Document document;
    if (const Document *known = data.document(docGuid)) {
        if (!(data.rightsOf(*account, *known) & RightAuth)) {
            rightsReply(response, 403, 40300200, "noPermission");
            return false;
        }
        document = *known;
    } else {
        const Json::Value &creator = body["creatorid"];
        if (!creator.isNull() && (!creator.isIntegral() || creator.asInt64() != account->userId)) {
            rightsReply(response, 403, 40300200, "noPermission: creatorid");
            return false;
        }
        const Json::Value &company = body["companyid"];
        if (!company.isNull() && !company.isIntegral()) {
            rightsReply(response, 400, 400001, "invalidParameter: companyid");
            return false;
        }
        const std::int64_t companyId = company.isNull() ? account->companyId : company.asInt64();
        const auto &companies = account->companies;
        if (companyId != 0 && std::find(companies.begin(), companies.end(), companyId) == companies.end()) {
            rightsReply(response, 403, 40300200, "noPermission: companyid");
            return false;
        }
        document.docGuid = docGuid;
        document.creatorId = account->userId;
        document.companyId = companyId;
    }
    if (body["docName"].isString())
        document.title = body["docName"].asString();
    document.docRights = docrights;
    data.putDocument(document);

    Json::Value reply(Json::objectValue);
    reply["docguid"] = document.docGuid;
    reply["companyid"] = Json::Int64(document.companyId);
    reply["creatorid"] = Json::Int64(document.creatorId);
    reply["docrights"] = document.docRights;
    rightsReply(response, 200, 0, std::string(), reply);
    return true;
}

} // namespace zelservices
