#include "evidenceroutes.h"

#include "servicesdata.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <regex>

namespace zelservices {

namespace {

constexpr int kCodeOk = 2000;
constexpr int kCodeAlreadyRegistered = 2001;
constexpr int kCodeInvalidParameter = 4001;
constexpr int kCodeNotIssued = 4003;
constexpr int kCodeNotFound = 4004;
constexpr int kCodeBadSignature = 4010;

struct Registration
{
    std::string fileHash;
    std::string securityFileId;
    std::string fileType;
    std::int64_t zelUserId = 0;
    std::int64_t authTimeMs = 0;
};

std::int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void reply(httplib::Response &response, int status, int code, const std::string &msg,
           const Json::Value &data = Json::Value())
{
    Json::Value body(Json::objectValue);
    body["code"] = code;
    body["msg"] = msg;
    body["data"] = data;
    response.status = status;
    response.set_content(compactJson(body), "application/json");
}

bool parseUserId(const std::string &text, std::int64_t *id)
{
    static const std::regex digits("[1-9][0-9]{0,17}");
    if (!std::regex_match(text, digits))
        return false;
    *id = std::stoll(text);
    return true;
}

class EvidenceService
{
public:
    EvidenceService(const EvidenceSigning &signing, long skewSeconds, KnownAccount knownAccount)
        : m_signing(signing)
        , m_skewSeconds(skewSeconds)
        , m_knownAccount(std::move(knownAccount))
    {
    }

    void exchange(const httplib::Request &request, httplib::Response &response)
    {
        if (!signatureValid(request, request.path, response))
            return;
        std::int64_t userId = 0;
        if (!parseUserId(request.matches[1], &userId) || request.matches[2] != "0") {
            reply(response, 400, kCodeInvalidParameter, "invalidParameter");
            return;
        }
        if (!m_knownAccount(userId)) {
            reply(response, 404, kCodeNotFound, "userNotFound");
            return;
        }
        const std::string authNo = "ZA" + randomAlphanumeric(22);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_issued[authNo] = userId;
        }
        Json::Value data(Json::objectValue);
        data["authNo"] = authNo;
        reply(response, 200, kCodeOk, "ok", data);
    }

    void authenticate(const httplib::Request &request, httplib::Response &response)
    {
        Json::Value body;
        std::string signedText;
        if (!parseJson(request.body, &body, nullptr) || !evidenceBodySignedText(body, &signedText)) {
            reply(response, 400, kCodeInvalidParameter, "invalidParameter: body");
            return;
        }
        if (!signatureValid(request, signedText, response))
            return;
        static const std::regex hashShape("[0-9a-f]{64}");
        const std::string hash = body["fileHash"].asString();
        const Json::Value &authNo = body["authNo"];
        const Json::Value &fileId = body["securityFileID"];
        std::int64_t userId = 0;
        if (!std::regex_match(hash, hashShape) || !authNo.isString() || !fileId.isString()
            || fileId.asString().empty() || !body["zelUserId"].isString()
            || !parseUserId(body["zelUserId"].asString(), &userId)) {
            reply(response, 400, kCodeInvalidParameter, "invalidParameter");
            return;
        }
        Registration registration;
        registration.fileHash = hash;
        registration.securityFileId = fileId.asString();
        registration.fileType = body["fileType"].isString() ? body["fileType"].asString() : std::string();
        registration.zelUserId = userId;

        std::lock_guard<std::mutex> lock(m_mutex);
        const auto issued = m_issued.find(authNo.asString());
        if (issued == m_issued.end() || issued->second != userId) {
            reply(response, 403, kCodeNotIssued, "authNoNotIssued");
            return;
        }
        const auto known = m_registrations.find(authNo.asString());
        if (known != m_registrations.end()) {
            const Registration &kept = known->second;
            if (kept.fileHash == hash && kept.securityFileId == registration.securityFileId)
                reply(response, 200, kCodeAlreadyRegistered, "alreadyRegistered", Json::Value(Json::objectValue));
            else
                reply(response, 403, kCodeNotIssued, "authNoUsed");
            return;
        }
        registration.authTimeMs = nowMs();
        m_registrations[authNo.asString()] = registration;
        reply(response, 200, kCodeOk, "ok", Json::Value(Json::objectValue));
    }

    void search(const httplib::Request &request, httplib::Response &response)
    {
        if (!signatureValid(request, request.path, response))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Registration *known = registrationNamed(request, response);
        if (!known)
            return;
        Json::Value data(Json::objectValue);
        data["fileHash"] = known->fileHash;
        data["authTime"] = Json::Int64(known->authTimeMs);
        data["zelUserId"] = Json::Int64(known->zelUserId);
        reply(response, 200, kCodeOk, "ok", data);
    }

    // What is registered under an auth number, unsigned: for tests only.
    void kept(const httplib::Request &request, httplib::Response &response)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Registration *known = registrationNamed(request, response);
        if (!known)
            return;
        Json::Value data(Json::objectValue);
        data["fileHash"] = known->fileHash;
        data["securityFileID"] = known->securityFileId;
        data["zelUserId"] = Json::Int64(known->zelUserId);
        data["fileType"] = known->fileType;
        reply(response, 200, kCodeOk, "ok", data);
    }

private:
    // The registration under the path's auth number, or null with 404 answered. Called locked.
    const Registration *registrationNamed(const httplib::Request &request, httplib::Response &response) const
    {
        const auto known = m_registrations.find(request.matches[1]);
        if (known == m_registrations.end()) {
            reply(response, 404, kCodeNotFound, "evidenceNotFound");
            return nullptr;
        }
        return &known->second;
    }

    bool signatureValid(const httplib::Request &request, const std::string &signedText, httplib::Response &response)
    {
        EvidenceRequestHeaders headers;
        headers.contentMd5 = request.get_header_value("Content-MD5");
        headers.contentType = request.get_header_value("Content-Type");
        headers.date = request.get_header_value("Date");
        headers.authorization = request.get_header_value("Authorization");
        headers.origin = request.get_header_value("Origin");
        const SignatureCheck check =
            m_signing.isComplete()
                ? checkEvidenceSignature(m_signing, headers, signedText, std::time(nullptr), m_skewSeconds)
                : SignatureCheck::UnknownKey;
        if (check == SignatureCheck::Valid)
            return true;
        reply(response, 401, kCodeBadSignature, signatureCheckText(check));
        return false;
    }

    const EvidenceSigning m_signing;
    const long m_skewSeconds;
    const KnownAccount m_knownAccount;

    std::mutex m_mutex;
    std::map<std::string, std::int64_t> m_issued; // auth number -> account it was issued to
    std::map<std::string, Registration> m_registrations;
};

} // namespace

void addEvidenceRoutes(const EvidenceRouteAdder &add, const EvidenceSigning &signing, long allowedSkewSeconds,
                       KnownAccount knownAccount, const EvidenceRouteAdder &addControl)
{
    auto service = std::make_shared<EvidenceService>(signing, allowedSkewSeconds, std::move(knownAccount));
    add("GET", R"(/bc/zel/file/exchange/authno/([^/]+)/([^/]+))",
        [service](const httplib::Request &rq, httplib::Response &rs) { service->exchange(rq, rs); });
    add("POST", "/bc/zel/file/auth/",
        [service](const httplib::Request &rq, httplib::Response &rs) { service->authenticate(rq, rs); });
    // Evidence ids are opaque: one may hold an encoded "/".
    add("GET", R"(/bc/zel/file/search/(.+))",
        [service](const httplib::Request &rq, httplib::Response &rs) { service->search(rq, rs); });
    if (addControl)
        addControl("GET", R"(/__control/evidence/(.+))",
                   [service](const httplib::Request &rq, httplib::Response &rs) { service->kept(rq, rs); });
}

} // namespace zelservices
