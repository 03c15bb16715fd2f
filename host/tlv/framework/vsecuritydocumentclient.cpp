#include "vsecuritydocumentclient.h"

#include <atomic>

#include <json/reader.h>
#include <json/value.h>

#include <QUrl>

#include "vsecdocserverhelper.h"
#include "vxservicesrequest.h"

namespace {
std::atomic<bool> s_personalGroupRights{false};
}

// Only the department lookup reaches the rights server yet; the other requests fail and
// leave their reply untouched.

VSecurityDocumentClient::VSecurityDocumentClient(bool useCache)
    : m_useCache(useCache)
{
}

VSecurityDocumentClient::VSecurityDocumentClient(const QString &version, const QString &baseUrl)
    : m_version(version)
    , m_baseUrl(baseUrl)
{
}

bool VSecurityDocumentClient::GetRightList(const std::string &,
                                           const std::map<std::string, std::string> &,
                                           const QString &, Json::Value &)
{
    return false;
}

bool VSecurityDocumentClient::GetDepartment(const QString &sessionId, Json::Value &result, bool)
{
    const QString domain = m_baseUrl.isEmpty() ? SecDocServerHelper::getDomain() : m_baseUrl;
    if (domain.isEmpty() || sessionId.isEmpty())
        return false;
    const VxServicesReply reply =
        VxServicesRequest::send("GET", domain + QStringLiteral("/api/v1/user/department"), QByteArray(), sessionId);
    if (!reply.answered() || reply.status != 200)
        return false;
    Json::Value answer;
    Json::Reader reader;
    const std::string body = reply.body.toStdString();
    if (!reader.parse(body, answer, false) || !answer.isObject() || !answer["structre"].isObject())
        return false;
    result = answer;
    return true;
}

bool VSecurityDocumentClient::GetCurrentUserInfo(const QString &, const QString &,
                                                 const std::map<std::string, std::string> &,
                                                 Json::Value &)
{
    return false;
}

void VSecurityDocumentClient::SetEnablePersonalGrpRights(bool enable)
{
    s_personalGroupRights = enable;
}

bool VSecurityDocumentClient::isPersonalGrpRightsEnabled()
{
    return s_personalGroupRights;
}
