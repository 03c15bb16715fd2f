#pragma once

#include "evidencesigning.h"
#include "faultscript.h"
#include "requestlog.h"
#include "requestsignature.h"
#include "servicesdata.h"
#include "tlscertificate.h"

#include <json/value.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace zelservices {

// The stand-in web services on one loopback port.
class ServicesServer
{
public:
    struct Options
    {
        std::string statePath;               // empty: state is kept in memory only
        std::vector<std::string> avatarDirs; // searched in order for "/avatars/<file>"
        SigningSettings signing;
        EvidenceSigning evidenceSigning;
        long signatureSkewSeconds = 900;
        long sessionLifetimeSeconds = 8 * 3600; // from sign-in; 0: sessions never expire
        bool tls = false;                  // an HTTPS listener beside the plain one
        std::string tlsCertificatePath;    // its certificate is written here when set
    };

    // The largest request body read: a larger one is answered 413 "payloadTooLarge".
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

    ServicesServer(ServicesData data, Options options);
    ~ServicesServer();

    // Binds 127.0.0.1; port 0 picks a free port. Returns the port, or -1.
    int bind(int port);
    // The HTTPS listener (Options::tls), on 127.0.0.1 too, with the certificate made at
    // construction. Returns the port, or -1 with a reason.
    int bindTls(int port, std::string *error);
    std::string baseUrl() const;
    // "https://127.0.0.1:<port>"; empty without the HTTPS listener.
    std::string tlsBaseUrl() const;
    // The address the services give out (deployment file, avatar addresses): the HTTPS
    // one when it listens, else the plain one.
    std::string publicBaseUrl() const;
    // Serves on every bound listener until stop(); false when serving failed.
    bool listen();
    // Ends listen() and wakes requests that wait in a scripted delay.
    void stop();

private:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    void route(const char *method, const std::string &pattern, Handler handler,
               bool logBody = true);
    // A route the module reaches through the Qt network stack: the client-information
    // headers are required.
    void clientRoute(const char *method, const std::string &pattern, Handler handler);
    void addRoute(const char *method, const std::string &pattern, Handler handler, bool logBody,
                  bool clientInfo);
    bool refuseWithoutTls(const httplib::Request &request, httplib::Response &response) const;
    void registerRoutes();
    void registerControlRoutes();
    // Takes the path's fault into *taken; true when it answered the request itself.
    bool applyFault(const std::string &path, std::uint64_t sequence, httplib::Response &response, Fault *taken);
    bool waitUnlessStopped(int milliseconds);
    void persistLocked();

    // Checks; each answers the request itself when it fails.
    const Account *requireSession(const httplib::Request &request, httplib::Response &response);
    // Routes of the signed-in account: under the data lock, refused without a known session.
    using SessionMember = void (ServicesServer::*)(const Account &, const httplib::Request &, httplib::Response &);
    Handler bindSession(SessionMember member);
    bool requireSignature(const httplib::Request &request, httplib::Response &response);
    // The account named by the path's user id; call with the data locked.
    const Account *requireUser(const httplib::Request &request, httplib::Response &response) const;

    void onSignIn(const httplib::Request &request, httplib::Response &response);
    void onSignOut(const httplib::Request &request, httplib::Response &response);
    void onBindTypes(const httplib::Request &request, httplib::Response &response);
    void onOAuthInfo(const httplib::Request &request, httplib::Response &response);
    void onUser(const httplib::Request &request, httplib::Response &response);
    void onCompanyList(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDocRightsV4(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onWechatPermissionRequest(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDirectoryGroups(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDirectoryGroupMembers(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDirectoryCompanyMembers(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDirectoryLookup(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onDirectoryUser(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onRightsUser(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onAvatar(const httplib::Request &request, httplib::Response &response);
    void onDocAvatars(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onJoinedGroups(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onSearchGroups(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onGroupMembersV3(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onWechatBindStatus(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onUserDepartment(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onUserInfo(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onTeamSecurity(const Account &account, const httplib::Request &request, httplib::Response &response);
    // "t=<token>" for the picture addresses handed to the request's session (the token is
    // empty without a live session); the token of signed requests, which have none.
    std::string pictureQuery(const httplib::Request &request) const;
    std::string signedPictureToken() const;
    // "sign_company_id", when given, is 0 or one of the account's companies; else answers itself.
    bool checkSignCompany(const Account &account, const httplib::Request &request,
                          httplib::Response &response) const;
    // The group named by the path when the account is a member; else answers itself.
    const Group *requireGroupMember(const Account &account, const httplib::Request &request,
                                    httplib::Response &response) const;
    // The document named by the path when the account may open it; else answers itself.
    const Document *requireReadableDocument(const Account &account, const httplib::Request &request,
                                            httplib::Response &response);

    std::unique_ptr<httplib::Server> m_server;
    std::unique_ptr<httplib::Server> m_tlsServer;
    TlsCertificate m_certificate;
    std::string m_tlsError;
    Options m_options;
    int m_port = -1;
    int m_tlsPort = -1;

    std::mutex m_dataMutex;
    ServicesData m_data;

    RequestLog m_log;
    FaultScript m_faults;

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    bool m_stopping = false;
};

// Both client-information headers ("X-ZEL-Client-Version", "X-ZEL-Client-App") non-empty.
bool hasClientInfo(const httplib::Request &request);

// The value of one cookie in a Cookie header ("a=1;b=2;" or "a=1; b=2").
std::string cookieValue(const std::string &cookieHeader, const std::string &name);

} // namespace zelservices
