#include "vsecuritydocumentclient.h"

#include <atomic>

#include <json/reader.h>
#include <json/value.h>

#include <QUrl>
#include <QUrlQuery>

#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxservicesrequest.h"

namespace {
std::atomic<bool> s_personalGroupRights{false};
}

// User information is not served: GetCurrentUserInfo fails and leaves its reply untouched.

VSecurityDocumentClient::VSecurityDocumentClient(bool useCache)
    : m_useCache(useCache)
{
}

VSecurityDocumentClient::VSecurityDocumentClient(const QString &version, const QString &baseUrl)
    : m_version(version)
    , m_baseUrl(baseUrl)
{
}

bool VSecurityDocumentClient::GetRightList(const std::string &request,
                                           const std::map<std::string, std::string> &params,
                                           const QString &sessionId, Json::Value &result)
{
    Json::Value parsed;
    Json::Reader reader;
    if (!reader.parse(request, parsed, false) || !parsed.isObject() || !parsed["docguid"].isString())
        return false;
    const QString docGuid = QString::fromStdString(parsed["docguid"].asString());
    const QString domain = m_baseUrl.isEmpty() ? SecDocServerHelper::getDomain() : m_baseUrl;
    if (domain.isEmpty() || docGuid.isEmpty())
        return false;
    // The host's own view of the document follows the module's refresh.
    VHostCore::instance()->rightsRefreshed(docGuid);
    QUrlQuery query;
    for (const auto &param : params)
        query.addQueryItem(QString::fromStdString(param.first), QString::fromStdString(param.second));
    QUrl url(domain + QStringLiteral("/api/v3/docs/%1/rights")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(docGuid))));
    url.setQuery(query);
    const VxServicesReply reply = VxServicesRequest::send("GET", url.toString(QUrl::FullyEncoded), QByteArray(), sessionId);
    if (!reply.answered() || reply.status != 200)
        return false;
    Json::Value answer;
    const std::string body = reply.body.toStdString();
    if (!reader.parse(body, answer, false) || !answer.isObject() || !answer["data"].isObject())
        return false;
    result = answer["data"];
    return true;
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
