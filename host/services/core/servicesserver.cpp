#include "servicesserver.h"

#include "documentroutes.h"
#include "evidenceroutes.h"
#include "pageroutes.h"
#include "permissionrequestroutes.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace zelservices {

namespace {

const char kJson[] = "application/json";

void jsonReply(httplib::Response &response, int status, const Json::Value &body)
{
    response.status = status;
    response.set_content(compactJson(body), kJson);
}

// {"result": "error", "code": code, "msg": msg}; code 0 is left out.
void errorReply(httplib::Response &response, int status, int code, const std::string &msg)
{
    Json::Value body(Json::objectValue);
    body["result"] = "error";
    if (code != 0)
        body["code"] = code;
    body["msg"] = msg;
    jsonReply(response, status, body);
}

// The control routes answer tests on this machine only.
bool controlFromLoopback(const httplib::Request &request, httplib::Response &response)
{
    if (request.remote_addr == "127.0.0.1" || request.remote_addr == "::1")
        return true;
    errorReply(response, 403, 403, "loopbackOnly");
    return false;
}

void notSignedIn(httplib::Response &response) { errorReply(response, 401, 400000, "userNotLogin"); }
void noPermission(httplib::Response &response) { errorReply(response, 403, 40300200, "noPermission"); }
void documentNotFound(httplib::Response &response) { errorReply(response, 404, 400003, "documentNotFound"); }
void invalidParameter(httplib::Response &response, const std::string &what)
{
    errorReply(response, 400, 400001, "invalidParameter: " + what);
}

bool parseInt64(const std::string &text, std::int64_t *value)
{
    if (text.empty() || text.size() > 19)
        return false;
    std::size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size())
        return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE)
        return false;
    *value = parsed;
    return true;
}

Json::Value okReply()
{
    Json::Value body(Json::objectValue);
    body["result"] = "ok";
    return body;
}

// The answer in the forms a fault asks for. A body that is not JSON stays.
void writeInForms(const Fault &fault, httplib::Response &response)
{
    Json::Value body;
    if (!parseJson(response.body, &body, nullptr))
        return;
    FaultScript::writeInForms(fault, &body);
    response.set_content(FaultScript::answerText(body), kJson);
}

} // namespace

std::string cookieValue(const std::string &cookieHeader, const std::string &name)
{
    std::size_t pos = 0;
    while (pos < cookieHeader.size()) {
        std::size_t end = cookieHeader.find(';', pos);
        if (end == std::string::npos)
            end = cookieHeader.size();
        std::size_t begin = cookieHeader.find_first_not_of(' ', pos);
        if (begin != std::string::npos && begin < end) {
            const std::string pair = cookieHeader.substr(begin, end - begin);
            const std::size_t equals = pair.find('=');
            if (equals != std::string::npos && pair.compare(0, equals, name) == 0
                && equals == name.size())
                return pair.substr(equals + 1);
        }
        pos = end + 1;
    }
    return std::string();
}

bool hasClientInfo(const httplib::Request &request)
{
    return !request.get_header_value("X-ZEL-Client-Version").empty()
           && !request.get_header_value("X-ZEL-Client-App").empty();
}

ServicesServer::ServicesServer(ServicesData data, Options options)
    : m_server(new httplib::Server)
    , m_options(std::move(options))
    , m_data(std::move(data))
{
    m_data.setSessionLifetime(m_options.sessionLifetimeSeconds);
    if (m_options.tls) {
        if (!m_certificate.generate(2, &m_tlsError))
            m_tlsError = "certificate: " + m_tlsError;
        else if (!m_options.tlsCertificatePath.empty()
                 && !m_certificate.writeCertificate(m_options.tlsCertificatePath, &m_tlsError))
            m_tlsError = "certificate not written: " + m_tlsError;
        else
            m_tlsServer.reset(new httplib::SSLServer(m_certificate.certificate(), m_certificate.privateKey()));
        if (m_tlsServer && !m_tlsServer->is_valid()) {
            m_tlsServer.reset();
            m_tlsError = "no TLS context";
        }
    }
    registerControlRoutes();
    registerRoutes();
    for (httplib::Server *server : {m_server.get(), m_tlsServer.get()}) {
        if (!server)
            continue;
        server->set_exception_handler(
            [](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
                errorReply(response, 500, 500, "internalError");
            });
        server->set_payload_max_length(kMaxBodyBytes);
        // The library answers an oversized body itself, before any route; it gets the
        // services' error form. Other error answers are the routes' own, empty ones included.
        server->set_error_handler(httplib::Server::HandlerWithResponse(
            [](const httplib::Request &, httplib::Response &response) {
                if (response.status != 413 || !response.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                errorReply(response, 413, 413, "payloadTooLarge");
                return httplib::Server::HandlerResponse::Handled;
            }));
    }
}

ServicesServer::~ServicesServer() = default;

int ServicesServer::bind(int port)
{
    if (port == 0)
        m_port = m_server->bind_to_any_port("127.0.0.1");
    else
        m_port = m_server->bind_to_port("127.0.0.1", port) ? port : -1;
    return m_port;
}

int ServicesServer::bindTls(int port, std::string *error)
{
    if (!m_tlsServer) {
        *error = m_tlsError.empty() ? std::string("TLS is not enabled") : m_tlsError;
        return -1;
    }
    if (port == 0)
        m_tlsPort = m_tlsServer->bind_to_any_port("127.0.0.1");
    else
        m_tlsPort = m_tlsServer->bind_to_port("127.0.0.1", port) ? port : -1;
    if (m_tlsPort < 0)
        *error = "cannot listen on 127.0.0.1:" + std::to_string(port);
    return m_tlsPort;
}

std::string ServicesServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_port);
}

std::string ServicesServer::tlsBaseUrl() const
{
    return m_tlsPort > 0 ? "https://127.0.0.1:" + std::to_string(m_tlsPort) : std::string();
}

std::string ServicesServer::publicBaseUrl() const
{
    return m_tlsPort > 0 ? tlsBaseUrl() : baseUrl();
}

bool ServicesServer::listen()
{
    if (m_tlsPort <= 0)
        return m_server->listen_after_bind();
    bool tlsServed = false;
    std::thread tlsThread([this, &tlsServed] {
        tlsServed = m_tlsServer->listen_after_bind();
        // One listener ending ends both.
        stop();
    });
    const bool served = m_server->listen_after_bind();
    stop();
    tlsThread.join();
    return served && tlsServed;
}

void ServicesServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stopping = true;
    }
    m_stopCondition.notify_all();
    m_server->stop();
    if (m_tlsServer)
        m_tlsServer->stop();
}

bool ServicesServer::waitUnlessStopped(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    return !m_stopCondition.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                     [this] { return m_stopping; });
}

void ServicesServer::route(const char *method, const std::string &pattern, Handler handler,
                           bool logBody)
{
    addRoute(method, pattern, std::move(handler), logBody, false);
}

void ServicesServer::clientRoute(const char *method, const std::string &pattern, Handler handler)
{
    addRoute(method, pattern, std::move(handler), true, true);
}

bool ServicesServer::refuseWithoutTls(const httplib::Request &request, httplib::Response &response) const
{
    // With the HTTPS listener up, what the Qt network stack sends must come over TLS: the
    // module's requests (it alone adds both client-information headers) and any other whose
    // agent is Qt's ("Mozilla/5.0", also the web views'); libcurl sends no agent.
    if (m_tlsPort <= 0 || request.ssl)
        return false;
    if (!hasClientInfo(request) && request.get_header_value("User-Agent").rfind("Mozilla/", 0) != 0)
        return false;
    errorReply(response, 426, 426, "tlsRequired");
    return true;
}

void ServicesServer::addRoute(const char *method, const std::string &pattern, Handler handler,
                              bool logBody, bool clientInfo)
{
    Handler wrapped = [this, handler, logBody, clientInfo](const httplib::Request &request,
                                                           httplib::Response &response) {
        const std::uint64_t sequence = m_log.add(request, logBody);
        Fault fault;
        if (!refuseWithoutTls(request, response) && !applyFault(request.path, sequence, response, &fault)) {
            if (clientInfo && !hasClientInfo(request)) {
                errorReply(response, 400, 400002, "clientInfoMissing");
            } else {
                try {
                    handler(request, response);
                } catch (const std::exception &) {
                    errorReply(response, 500, 500, "internalError");
                }
                if (fault.changesAnswer())
                    writeInForms(fault, response);
            }
        }
        m_log.setStatus(sequence, response.status == -1 ? 200 : response.status);
    };
    const std::string verb = method;
    for (httplib::Server *server : {m_server.get(), m_tlsServer.get()}) {
        if (!server)
            continue;
        if (verb == "GET")
            server->Get(pattern, wrapped);
        else if (verb == "POST")
            server->Post(pattern, wrapped);
        else if (verb == "PUT")
            server->Put(pattern, wrapped);
        else if (verb == "DELETE")
            server->Delete(pattern, wrapped);
    }
}

bool ServicesServer::applyFault(const std::string &path, std::uint64_t sequence, httplib::Response &response, Fault *taken)
{
    Fault &fault = *taken;
    if (!m_faults.take(path, &fault))
        return false;
    // Marked before any delay: a client that gave up reads the log at once.
    m_log.setFaulted(sequence);
    if (fault.delayMs > 0 && !waitUnlessStopped(fault.delayMs)) {
        errorReply(response, 503, 503, "stopping");
        return true;
    }
    if (!fault.replacesAnswer())
        return false;
    response.status = fault.status != 0 ? fault.status : 200;
    if (!fault.location.empty()) {
        response.set_header("Location", fault.location);
        response.set_content(std::string(), kJson);
        return true;
    }
    if (fault.drop) {
        // Promises a body and closes the connection before sending any of it.
        response.set_content_provider(
            64, kJson, [](std::size_t, std::size_t, httplib::DataSink &) { return false; });
        return true;
    }
    switch (fault.body) {
    case Fault::Body::Empty:
        response.set_content(std::string(), kJson);
        break;
    case Fault::Body::Malformed:
        response.set_content("{\"code\":0,\"data\":{\"docrights\":[{\"principalid\":", kJson);
        break;
    case Fault::Body::Deep:
        response.set_content(std::string(1500, '[') + "{\"code\":0}" + std::string(1500, ']'), kJson);
        break;
    case Fault::Body::Normal:
        errorReply(response, response.status, response.status, "scriptedFault");
        break;
    }
    return true;
}

void ServicesServer::persistLocked()
{
    if (m_options.statePath.empty())
        return;
    std::string error;
    if (!m_data.saveState(m_options.statePath, &error))
        std::cerr << "zelservices: state not kept: " << error << std::endl;
}

const Account *ServicesServer::requireSession(const httplib::Request &request,
                                              httplib::Response &response)
{
    const std::string sessionId = cookieValue(request.get_header_value("Cookie"), "zel_sid");
    const Account *account = m_data.sessionAccount(sessionId);
    if (!account)
        notSignedIn(response);
    return account;
}

bool ServicesServer::requireSignature(const httplib::Request &request, httplib::Response &response)
{
    SignedHeaders headers;
    headers.date = request.get_header_value("Date");
    headers.contentMd5 = request.get_header_value("Content-MD5");
    headers.contentType = request.get_header_value("Content-Type");
    headers.authorization = request.get_header_value("Authorization");
    const SignatureCheck check =
        m_options.signing.isComplete()
            ? checkSignedRequest(m_options.signing, headers, request.target, std::time(nullptr),
                                 m_options.signatureSkewSeconds)
            : SignatureCheck::UnknownKey;
    if (check == SignatureCheck::Valid)
        return true;
    errorReply(response, 401, 0, signatureCheckText(check));
    return false;
}

const Account *ServicesServer::requireUser(const httplib::Request &request,
                                           httplib::Response &response) const
{
    std::int64_t userId = 0;
    const Account *account = parseInt64(request.matches[1], &userId) ? m_data.accountById(userId)
                                                                     : nullptr;
    if (!account)
        errorReply(response, 404, 0, "userNotFound");
    return account;
}

ServicesServer::Handler ServicesServer::bindSession(SessionMember member)
{
    return [this, member](const httplib::Request &request, httplib::Response &response) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        if (const Account *account = requireSession(request, response))
            (this->*member)(*account, request, response);
    };
}

void ServicesServer::registerRoutes()
{
    using namespace std::placeholders;
    auto bindHandler = [this](void (ServicesServer::*member)(const httplib::Request &,
                                                             httplib::Response &)) {
        return Handler(std::bind(member, this, _1, _2));
    };

    // Account service.
    // The sign-in body carries a password: it stays out of the log.
    route("POST", "/api/signin", bindHandler(&ServicesServer::onSignIn), false);
    route("POST", "/api/signout", bindHandler(&ServicesServer::onSignOut));
    route("GET", R"(/api/bind/([^/]+)/types)", bindHandler(&ServicesServer::onBindTypes));
    route("GET", R"(/api/bind/([^/]+)/oauth/info)", bindHandler(&ServicesServer::onOAuthInfo));
    route("GET", R"(/api/user/([^/]+))", bindHandler(&ServicesServer::onUser));
    // Company service.
    route("GET", "/api/company", bindSession(&ServicesServer::onCompanyList));
    // Member directory of the signed-in account.
    route("GET", "/api/directory/groups", bindSession(&ServicesServer::onDirectoryGroups));
    route("GET", R"(/api/directory/groups/([^/]+)/members)",
          bindSession(&ServicesServer::onDirectoryGroupMembers));
    route("GET", R"(/api/directory/companies/([^/]+)/members)",
          bindSession(&ServicesServer::onDirectoryCompanyMembers));
    route("GET", "/api/directory/lookup", bindSession(&ServicesServer::onDirectoryLookup));
    route("GET", R"(/api/directory/users/([^/]+))", bindSession(&ServicesServer::onDirectoryUser));
    // Rights server.
    route("GET", R"(/api/v4/docs/([^/]+)/rights)", bindSession(&ServicesServer::onDocRightsV4));
    route("PUT", R"(/api/v4/docs/([^/]+)/rights)", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        if (putDocumentRights(m_data, rq, rs))
            persistLocked();
    });
    route("POST", R"(/wxapi/v1/doc/([^/]+)/request)",
          bindSession(&ServicesServer::onWechatPermissionRequest));
    clientRoute("POST", R"(/wxapi/v2/doc/([^/]+)/request)", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        if (applyForMorePermission(m_data, rq, rs, std::time(nullptr)))
            persistLocked();
    });
    route("GET", "/wxapi/v2/requests", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        ownerPermissionRequests(m_data, rq, rs);
    });
    clientRoute("GET", R"(/api/v4/docs/([^/]+)/avatars)", bindSession(&ServicesServer::onDocAvatars));
    // The host's own client: the rights list of its security-document client, what the
    // signed-in account may do with a document (by guid or by the server's number), and the
    // document's information.
    route("GET", R"(/api/v3/docs/([^/]+)/rights)", bindSession(&ServicesServer::onDocRightsV4));
    route("GET", R"(/api/v3/docs/([^/]+)/myright)", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        getMyDocumentRights(m_data, rq, rs);
    });
    route("GET", R"(/api/v3/files/([^/]+)/myright)", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        getMyDocumentRights(m_data, rq, rs, true);
    });
    route("GET", R"(/api/v3/docs/([^/]+)/info)", [this](const httplib::Request &rq, httplib::Response &rs) {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        getDocumentInfo(m_data, rq, rs);
    });
    route("GET", R"(/api/v3/users/([^/]+)/info)", bindSession(&ServicesServer::onRightsUser));
    route("GET", "/api/v1/user/department", bindSession(&ServicesServer::onUserDepartment));
    route("GET", "/api/v1/user/info", bindSession(&ServicesServer::onUserInfo));
    route("GET", R"(/api/v1/teams/([^/]+)/security)", bindSession(&ServicesServer::onTeamSecurity));
    // Groups service.
    clientRoute("GET", "/api/groups", bindSession(&ServicesServer::onJoinedGroups));
    clientRoute("GET", "/api/groups/search", bindSession(&ServicesServer::onSearchGroups));
    clientRoute("GET", R"(/api/v3/groups/([^/]+)/members)", bindSession(&ServicesServer::onGroupMembersV3));
    // Account service: WeChat binding.
    clientRoute("GET", "/p/bind/status", bindSession(&ServicesServer::onWechatBindStatus));
    // Fixture pages of the rights server and the documents' mini-program codes.
    // The codes are the module's own Qt-network requests: client information required.
    addPageRoutes(
        [this](const char *m, const std::string &p, Handler h) {
            if (p.size() > 7 && p.compare(p.size() - 7, 7, "/qrcode") == 0)
                clientRoute(m, p, std::move(h));
            else
                route(m, p, std::move(h));
        },
        m_data, m_dataMutex);
    // Avatars named in the member records.
    clientRoute("GET", R"(/avatars/([A-Za-z0-9_-][A-Za-z0-9_.-]*\.png))",
                bindHandler(&ServicesServer::onAvatar));

    // Evidence service.
    addEvidenceRoutes([this](const char *m, const std::string &p, Handler h) { route(m, p, std::move(h)); },
                      m_options.evidenceSigning, m_options.signatureSkewSeconds,
                      [this](std::int64_t id) {
                          std::lock_guard<std::mutex> lock(m_dataMutex);
                          return m_data.accountById(id) != nullptr;
                      },
                      // Past the log and the faults, as the other control routes.
                      [this](const char *, const std::string &p, Handler h) {
                          m_server->Get(p, [h](const httplib::Request &rq, httplib::Response &rs) {
                              if (controlFromLoopback(rq, rs))
                                  h(rq, rs);
                          });
                      });

    Handler notFound = [](const httplib::Request &, httplib::Response &response) {
        errorReply(response, 404, 404, "notFound");
    };
    for (const char *method : {"GET", "POST", "PUT", "DELETE"})
        route(method, ".*", notFound);
}

void ServicesServer::registerControlRoutes()
{
    const auto loopbackOnly = &controlFromLoopback;
    // The host's reachability probe, on both listeners: it runs every few seconds in every
    // host, so it stays out of the log and out of the faults that tests script.
    for (httplib::Server *server : {m_server.get(), m_tlsServer.get()}) {
        if (server)
            server->Get("/api/health", [](const httplib::Request &, httplib::Response &response) {
                jsonReply(response, 200, okReply());
            });
    }
    m_server->Get("/__control/log", [this, loopbackOnly](const httplib::Request &request,
                                                         httplib::Response &response) {
        if (loopbackOnly(request, response))
            jsonReply(response, 200, m_log.toJson());
    });
    // What the server keeps for a document, read past the log and the faults: tests compare it
    // before and after a road.
    m_server->Get(R"(/__control/rights/([^/]+))", [this, loopbackOnly](const httplib::Request &request,
                                                                    httplib::Response &response) {
        if (!loopbackOnly(request, response))
            return;
        std::lock_guard<std::mutex> lock(m_dataMutex);
        const Document *document = m_data.document(request.matches[1]);
        if (!document) {
            errorReply(response, 404, 404, "notFound");
            return;
        }
        Json::Value reply = okReply();
        reply["docrights"] = document->docRights;
        jsonReply(response, 200, reply);
    });
    m_server->Post("/__control/reset", [this, loopbackOnly](const httplib::Request &request,
                                                            httplib::Response &response) {
        if (!loopbackOnly(request, response))
            return;
        // "?faults" clears the faults alone: a test reads the log of the run after them.
        if (!request.has_param("faults"))
            m_log.clear();
        m_faults.clear();
        jsonReply(response, 200, okReply());
    });
    m_server->Post("/__control/fault", [this, loopbackOnly](const httplib::Request &request,
                                                            httplib::Response &response) {
        if (!loopbackOnly(request, response))
            return;
        Json::Value body;
        Fault fault;
        std::string error = "body is not JSON";
        if (!parseJson(request.body, &body, nullptr) || !FaultScript::fromJson(body, &fault, &error)) {
            errorReply(response, 400, 400, error);
            return;
        }
        m_faults.add(fault);
        jsonReply(response, 200, okReply());
    });
}

void ServicesServer::onSignIn(const httplib::Request &request, httplib::Response &response)
{
    Json::Value body;
    if (!parseJson(request.body, &body, nullptr) || !body.isObject() || !body["account"].isString()) {
        invalidParameter(response, "account");
        return;
    }
    const std::string password = body["password"].isString() ? body["password"].asString() : "";
    std::lock_guard<std::mutex> lock(m_dataMutex);
    const Account *account = m_data.accountByName(body["account"].asString());
    if (!account || !m_data.checkPassword(*account, password)) {
        errorReply(response, 401, 0, "wrongAccountOrPassword");
        return;
    }
    Json::Value reply = okReply();
    const std::string sessionId = m_data.createSession(account->userId, std::time(nullptr));
    reply["sessionid"] = sessionId;
    Json::Value user = ServicesData::memberRecord(*account, publicBaseUrl(), "t=" + m_data.pictureToken(sessionId));
    user["companyid"] = Json::Int64(account->companyId);
    Json::Value companies(Json::arrayValue);
    for (std::int64_t id : account->companies)
        companies.append(Json::Int64(id));
    user["companies"] = companies;
    reply["user"] = user;
    persistLocked();
    jsonReply(response, 200, reply);
}

void ServicesServer::onSignOut(const httplib::Request &request, httplib::Response &response)
{
    const std::string sessionId = cookieValue(request.get_header_value("Cookie"), "zel_sid");
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (!m_data.endSession(sessionId)) {
        notSignedIn(response);
        return;
    }
    persistLocked();
    jsonReply(response, 200, okReply());
}

void ServicesServer::onBindTypes(const httplib::Request &request, httplib::Response &response)
{
    if (!requireSignature(request, response))
        return;
    std::lock_guard<std::mutex> lock(m_dataMutex);
    const Account *account = requireUser(request, response);
    if (!account)
        return;
    Json::Value reply = okReply();
    Json::Value types(Json::arrayValue);
    for (const std::string &type : account->bindTypes)
        types.append(type);
    reply["types"] = types;
    jsonReply(response, 200, reply);
}

void ServicesServer::onOAuthInfo(const httplib::Request &request, httplib::Response &response)
{
    if (!requireSignature(request, response))
        return;
    const std::string type = request.get_param_value("oauth_type");
    if (type.empty()) {
        invalidParameter(response, "oauth_type");
        return;
    }
    std::lock_guard<std::mutex> lock(m_dataMutex);
    const Account *account = requireUser(request, response);
    if (!account)
        return;
    auto found = account->oauthNicknames.find(type);
    if (found == account->oauthNicknames.end()) {
        errorReply(response, 404, 0, "notBound");
        return;
    }
    Json::Value reply = okReply();
    reply["nickname"] = found->second;
    jsonReply(response, 200, reply);
}

void ServicesServer::onUser(const httplib::Request &request, httplib::Response &response)
{
    if (!requireSignature(request, response))
        return;
    std::lock_guard<std::mutex> lock(m_dataMutex);
    const Account *account = requireUser(request, response);
    if (!account)
        return;
    // A signed request has no session: its picture address carries the signing token.
    Json::Value reply = ServicesData::memberRecord(*account, publicBaseUrl(), "t=" + signedPictureToken());
    reply["result"] = "ok";
    jsonReply(response, 200, reply);
}

void ServicesServer::onCompanyList(const Account &account, const httplib::Request &, httplib::Response &response)
{
    Json::Value reply = okReply();
    Json::Value companies(Json::arrayValue);
    for (const Company *company : m_data.companiesOf(account)) {
        Json::Value entry(Json::objectValue);
        entry["id"] = Json::Int64(company->id);
        entry["name"] = company->name;
        companies.append(entry);
    }
    reply["companies"] = companies;
    jsonReply(response, 200, reply);
}

std::string ServicesServer::pictureQuery(const httplib::Request &request) const
{
    return "t=" + m_data.pictureToken(cookieValue(request.get_header_value("Cookie"), "zel_sid"));
}

std::string ServicesServer::signedPictureToken() const
{
    return m_options.signing.isComplete() ? sha256Hex("avatars-signed:" + m_options.signing.secret).substr(0, 32)
                                          : std::string();
}

bool ServicesServer::checkSignCompany(const Account &account, const httplib::Request &request,
                                      httplib::Response &response) const
{
    if (!request.has_param("sign_company_id"))
        return true;
    std::int64_t companyId = 0;
    if (!parseInt64(request.get_param_value("sign_company_id"), &companyId)) {
        invalidParameter(response, "sign_company_id");
        return false;
    }
    // Signing for a company is only allowed to its members.
    const auto &companies = account.companies;
    if (companyId != 0 && std::find(companies.begin(), companies.end(), companyId) == companies.end()) {
        noPermission(response);
        return false;
    }
    return true;
}

void ServicesServer::onDocRightsV4(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    if (!checkSignCompany(account, request, response))
        return;
    const Document *document = m_data.document(request.matches[1]);
    if (!document) {
        documentNotFound(response);
        return;
    }
    if (!ServicesData::grantsAccess(m_data.rightsOf(account, *document))) {
        noPermission(response);
        return;
    }
    Json::Value data(Json::objectValue);
    data["docguid"] = document->docGuid;
    data["companyid"] = Json::Int64(document->companyId);
    data["creatorid"] = Json::Int64(document->creatorId);
    data["docrights"] = document->docRights;
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["msg"] = "ok";
    reply["data"] = data;
    jsonReply(response, 200, reply);
}

void ServicesServer::onWechatPermissionRequest(const Account &account, const httplib::Request &request,
                                               httplib::Response &response)
{
    const std::string docGuid = request.matches[1];
    const Document *document = m_data.document(docGuid);
    if (!document) {
        documentNotFound(response);
        return;
    }
    if (!m_data.maySee(account, *document)) {
        noPermission(response);
        return;
    }
    Json::Value body;
    if (!parseJson(request.body, &body, nullptr) || !body.isObject()) {
        invalidParameter(response, "body");
        return;
    }
    if (!body["doc_guid"].isString() || body["doc_guid"].asString() != docGuid) {
        invalidParameter(response, "doc_guid");
        return;
    }
    if (!body["operation_ids"].isIntegral()) {
        invalidParameter(response, "operation_ids");
        return;
    }
    Json::Value data(Json::objectValue);
    data["requestid"] = m_data.addPermissionRequest(docGuid, account.userId,
                                                    body["operation_ids"].asInt64(),
                                                    std::time(nullptr));
    persistLocked();
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["msg"] = "ok";
    reply["data"] = data;
    jsonReply(response, 200, reply);
}

void ServicesServer::onDirectoryGroups(const Account &account, const httplib::Request &, httplib::Response &response)
{
    Json::Value groups(Json::arrayValue);
    for (const Group *group : m_data.groupsOf(account)) {
        Json::Value entry(Json::objectValue);
        entry["id"] = group->id;
        entry["name"] = group->name;
        entry["companyid"] = Json::Int64(group->companyId);
        groups.append(entry);
    }
    Json::Value reply = okReply();
    reply["groups"] = groups;
    jsonReply(response, 200, reply);
}

namespace {
Json::Value memberList(const std::vector<const Account *> &members, const std::string &baseUrl,
                       const std::string &pictureQuery)
{
    Json::Value list(Json::arrayValue);
    for (const Account *member : members)
        list.append(ServicesData::memberRecord(*member, baseUrl, pictureQuery));
    return list;
}
} // namespace

void ServicesServer::onDirectoryGroupMembers(const Account &account, const httplib::Request &request,
                                             httplib::Response &response)
{
    const Group *group = requireGroupMember(account, request, response);
    if (!group)
        return;
    std::vector<const Account *> members;
    for (std::int64_t id : group->members)
        if (const Account *member = m_data.accountById(id))
            members.push_back(member);
    Json::Value reply = okReply();
    reply["id"] = group->id;
    reply["members"] = memberList(members, publicBaseUrl(), pictureQuery(request));
    jsonReply(response, 200, reply);
}

void ServicesServer::onDirectoryCompanyMembers(const Account &account, const httplib::Request &request,
                                               httplib::Response &response)
{
    std::int64_t companyId = 0;
    if (!parseInt64(request.matches[1], &companyId) || !m_data.company(companyId)) {
        errorReply(response, 404, 0, "companyNotFound");
        return;
    }
    const auto &companies = account.companies;
    if (std::find(companies.begin(), companies.end(), companyId) == companies.end()) {
        noPermission(response);
        return;
    }
    Json::Value reply = okReply();
    reply["id"] = Json::Int64(companyId);
    reply["members"] = memberList(m_data.companyMembers(companyId), publicBaseUrl(), pictureQuery(request));
    jsonReply(response, 200, reply);
}

void ServicesServer::onDirectoryLookup(const Account &, const httplib::Request &request, httplib::Response &response)
{
    const Account *found = nullptr;
    if (request.has_param("email"))
        found = m_data.accountByEmail(request.get_param_value("email"));
    else if (request.has_param("phone"))
        found = m_data.accountByPhone(request.get_param_value("phone"));
    else {
        invalidParameter(response, "email or phone");
        return;
    }
    if (!found) {
        errorReply(response, 404, 0, "userNotFound");
        return;
    }
    Json::Value reply = okReply();
    reply["userid"] = Json::Int64(found->userId);
    jsonReply(response, 200, reply);
}

void ServicesServer::onDirectoryUser(const Account &, const httplib::Request &request, httplib::Response &response)
{
    const Account *account = requireUser(request, response);
    if (!account)
        return;
    Json::Value reply = ServicesData::memberRecord(*account, publicBaseUrl(), pictureQuery(request));
    reply["result"] = "ok";
    jsonReply(response, 200, reply);
}

// The rights server's record of an account (the host's creator lookup): its own envelope.
void ServicesServer::onRightsUser(const Account &, const httplib::Request &request, httplib::Response &response)
{
    const Account *account = requireUser(request, response);
    if (!account)
        return;
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["msg"] = "ok";
    reply["data"] = ServicesData::memberRecord(*account, publicBaseUrl(), pictureQuery(request));
    jsonReply(response, 200, reply);
}

void ServicesServer::onAvatar(const httplib::Request &request, httplib::Response &response)
{
    {
        const std::string token = request.get_param_value("t");
        std::lock_guard<std::mutex> lock(m_dataMutex);
        if (token.empty() || (token != signedPictureToken() && !m_data.isPictureTokenOfLiveSession(token, std::time(nullptr)))) {
            notSignedIn(response);
            return;
        }
    }
    const std::string file = request.matches[1];
    for (const std::string &dir : m_options.avatarDirs) {
        std::ifstream in(dir + "/" + file, std::ios::binary);
        if (!in)
            continue;
        std::stringstream bytes;
        bytes << in.rdbuf();
        response.status = 200;
        response.set_content(bytes.str(), "image/png");
        return;
    }
    errorReply(response, 404, 404, "notFound");
}

namespace {

Json::Value avatarUser(const Account &account, const std::string &baseUrl, const std::string &pictureQuery)
{
    const Json::Value record = ServicesData::memberRecord(account, baseUrl, pictureQuery);
    Json::Value user(Json::objectValue);
    user["user_id"] = Json::Int64(account.userId);
    user["nickname"] = account.nickname;
    user["avatar"] = record["pic"];
    return user;
}

Json::Value avatarUsers(const ServicesData &data, const std::vector<std::int64_t> &ids,
                        const std::string &baseUrl, const std::string &pictureQuery)
{
    Json::Value users(Json::arrayValue);
    for (std::int64_t id : ids)
        if (const Account *member = data.accountById(id))
            users.append(avatarUser(*member, baseUrl, pictureQuery));
    return users;
}

// {"groupid", "corp_id", "name"} as the groups service lists a group.
Json::Value groupInfo(const Group &group)
{
    Json::Value entry(Json::objectValue);
    entry["groupid"] = group.id;
    entry["corp_id"] = Json::Int64(group.companyId);
    entry["name"] = group.name;
    return entry;
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

const Group *ServicesServer::requireGroupMember(const Account &account, const httplib::Request &request,
                                               httplib::Response &response) const
{
    const Group *group = m_data.group(request.matches[1]);
    if (!group) {
        errorReply(response, 404, 0, "groupNotFound");
        return nullptr;
    }
    // Only members see a group.
    if (std::find(group->members.begin(), group->members.end(), account.userId) == group->members.end()) {
        noPermission(response);
        return nullptr;
    }
    return group;
}

const Document *ServicesServer::requireReadableDocument(const Account &account,
                                                        const httplib::Request &request,
                                                        httplib::Response &response)
{
    const Document *document = m_data.document(request.matches[1]);
    if (!document) {
        documentNotFound(response);
        return nullptr;
    }
    if (!ServicesData::grantsAccess(m_data.rightsOf(account, *document))) {
        noPermission(response);
        return nullptr;
    }
    return document;
}

void ServicesServer::onDocAvatars(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    if (!checkSignCompany(account, request, response))
        return;
    const Document *document = requireReadableDocument(account, request, response);
    if (!document)
        return;
    const std::string pictures = pictureQuery(request);
    Json::Value users(Json::arrayValue), groups(Json::arrayValue), depts(Json::arrayValue),
        templates(Json::arrayValue);
    for (const Json::Value &entry : document->docRights) {
        const std::string id = principalIdOf(entry);
        std::int64_t number = 0;
        if (!parseInt64(id, &number))
            continue;
        switch (principalTypeOf(entry)) {
        case PrincipalUser:
            if (const Account *user = m_data.accountById(number)) {
                users.append(avatarUser(*user, publicBaseUrl(), pictures));
            } else {
                Json::Value gone(Json::objectValue);
                gone["user_id"] = Json::Int64(number);
                gone["deleted"] = true;
                users.append(gone);
            }
            break;
        case PrincipalGroup: {
            Json::Value group(Json::objectValue);
            group["group_id"] = Json::Int64(number);
            if (const Group *known = m_data.group(id))
                group["users"] = avatarUsers(m_data, known->members, publicBaseUrl(), pictures);
            else if (number != -1)
                group["deleted"] = true;
            groups.append(group);
            break;
        }
        case PrincipalDepartment:
        case PrincipalDepartment2: {
            Json::Value dept(Json::objectValue);
            dept["dept_id"] = Json::Int64(number);
            if (const Department *known = m_data.department(id))
                dept["users"] = avatarUsers(m_data, known->members, publicBaseUrl(), pictures);
            else if (number != 0)
                dept["deleted"] = true;
            depts.append(dept);
            break;
        }
        case PrincipalTemplate: {
            Json::Value entryTemplate(Json::objectValue);
            entryTemplate["template_id"] = Json::Int64(number);
            templates.append(entryTemplate);
            break;
        }
        default:
            break;
        }
    }
    Json::Value data(Json::objectValue);
    data["users"] = users;
    data["groups"] = groups;
    data["depts"] = depts;
    data["templates"] = templates;
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["data"] = data;
    jsonReply(response, 200, reply);
}

void ServicesServer::onJoinedGroups(const Account &account, const httplib::Request &, httplib::Response &response)
{
    Json::Value groups(Json::arrayValue);
    for (const Group *group : m_data.groupsOf(account))
        groups.append(groupInfo(*group));
    Json::Value reply = okReply();
    reply["groups"] = groups;
    jsonReply(response, 200, reply);
}

void ServicesServer::onSearchGroups(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    const std::string needle = lowerCase(request.get_param_value("searchname"));
    Json::Value groups(Json::arrayValue);
    for (const Group *group : m_data.groupsOf(account))
        if (!needle.empty() && lowerCase(group->name).find(needle) != std::string::npos)
            groups.append(groupInfo(*group));
    Json::Value reply = okReply();
    reply["groupinfos"] = groups;
    jsonReply(response, 200, reply);
}

void ServicesServer::onGroupMembersV3(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    const Group *group = requireGroupMember(account, request, response);
    if (!group)
        return;
    std::int64_t offset = 0;
    std::int64_t count = -1;
    if ((request.has_param("offset") && (!parseInt64(request.get_param_value("offset"), &offset) || offset < 0))
        || (request.has_param("count") && (!parseInt64(request.get_param_value("count"), &count) || count < 1))) {
        invalidParameter(response, "offset or count");
        return;
    }
    Json::Value members(Json::arrayValue);
    for (std::size_t i = static_cast<std::size_t>(offset);
         i < group->members.size() && (count < 0 || members.size() < Json::ArrayIndex(count)); ++i) {
        const Account *member = m_data.accountById(group->members[i]);
        if (!member)
            continue;
        Json::Value entry(Json::objectValue);
        entry["id"] = Json::Int64(member->userId);
        entry["name"] = member->nickname;
        entry["account"] = member->account;
        members.append(entry);
    }
    Json::Value reply = okReply();
    reply["members"] = members;
    jsonReply(response, 200, reply);
}

void ServicesServer::onWechatBindStatus(const Account &account, const httplib::Request &, httplib::Response &response)
{
    Json::Value reply = okReply();
    const auto wechat = account.oauthNicknames.find("wechat");
    if (wechat != account.oauthNicknames.end()) {
        Json::Value bound(Json::objectValue);
        bound["nickname"] = wechat->second;
        reply["wechat"] = bound;
    }
    jsonReply(response, 200, reply);
}

void ServicesServer::onUserDepartment(const Account &account, const httplib::Request &, httplib::Response &response)
{
    const Company *company = account.companyId != 0 ? m_data.company(account.companyId) : nullptr;
    const Department *top = company ? m_data.department(company->topDepartment) : nullptr;
    if (!top) {
        errorReply(response, 404, 0, "noDepartment");
        return;
    }
    Json::Value structure(Json::objectValue);
    structure["id"] = top->id;
    structure["name"] = top->name;
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["structre"] = structure;
    jsonReply(response, 200, reply);
}

void ServicesServer::onUserInfo(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    if (!checkSignCompany(account, request, response))
        return;
    std::int64_t companyId = 0;
    if (request.has_param("sign_company_id"))
        parseInt64(request.get_param_value("sign_company_id"), &companyId);
    const auto named = account.companyNicknames.find(companyId);
    Json::Value reply(Json::objectValue);
    reply["code"] = 0;
    reply["userid"] = std::to_string(account.userId);
    reply["companyid"] = Json::Int64(companyId);
    reply["nickname"] = companyId != 0 && named != account.companyNicknames.end() ? named->second : account.nickname;
    jsonReply(response, 200, reply);
}

void ServicesServer::onTeamSecurity(const Account &account, const httplib::Request &request, httplib::Response &response)
{
    const Group *group = requireGroupMember(account, request, response);
    if (!group)
        return;
    Json::Value reply(Json::objectValue);
    reply["success"] = true;
    reply["switch_state"] = group->securitySwitch ? 1 : 0;
    jsonReply(response, 200, reply);
}

} // namespace zelservices
