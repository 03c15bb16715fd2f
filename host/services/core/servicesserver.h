#pragma once

#include "faultscript.h"
#include "requestlog.h"
#include "requestsignature.h"
#include "servicesdata.h"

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
        long signatureSkewSeconds = 900;
    };

    ServicesServer(ServicesData data, Options options);
    ~ServicesServer();

    // Binds 127.0.0.1; port 0 picks a free port. Returns the port, or -1.
    int bind(int port);
    std::string baseUrl() const;
    // Serves until stop(); false when serving failed.
    bool listen();
    // Ends listen() and wakes requests that wait in a scripted delay.
    void stop();

private:
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    void route(const char *method, const std::string &pattern, Handler handler,
               bool logBody = true);
    void registerRoutes();
    void registerControlRoutes();
    bool applyFault(const std::string &path, httplib::Response &response);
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
    void onAvatar(const httplib::Request &request, httplib::Response &response);
    void onDocAvatars(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onJoinedGroups(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onSearchGroups(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onGroupMembersV3(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onWechatBindStatus(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onUserDepartment(const Account &account, const httplib::Request &request, httplib::Response &response);
    void onTeamSecurity(const Account &account, const httplib::Request &request, httplib::Response &response);
    // The group named by the path when the account is a member; else answers itself.
    const Group *requireGroupMember(const Account &account, const httplib::Request &request,
                                    httplib::Response &response) const;
    // The document named by the path when the account may open it; else answers itself.
    const Document *requireReadableDocument(const Account &account, const httplib::Request &request,
                                            httplib::Response &response);

    std::unique_ptr<httplib::Server> m_server;
    Options m_options;
    int m_port = -1;

    std::mutex m_dataMutex;
    ServicesData m_data;

    RequestLog m_log;
    FaultScript m_faults;

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    bool m_stopping = false;
};

// The value of one cookie in a Cookie header ("a=1;b=2;" or "a=1; b=2").
std::string cookieValue(const std::string &cookieHeader, const std::string &name);

} // namespace zelservices
