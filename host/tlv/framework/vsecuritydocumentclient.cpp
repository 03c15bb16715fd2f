#include "vsecuritydocumentclient.h"

#include <atomic>

#include <json/value.h>

#include <QUrl>
#include <QUrlQuery>

#include <QJsonObject>

#include "servicesjson.h"
#include "vhostcore.h"
#include "vrtrecords.h"
#include "vsecdocserverhelper.h"
#include "vxservicesrequest.h"

namespace {
std::atomic<bool> s_personalGroupRights{false};
}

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
    if (!parseServicesJson(request, &parsed) || !parsed.isObject() || !parsed["docguid"].isString())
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
    if (!parseServicesJson(body, &answer) || !answer.isObject() || !answer["data"].isObject())
        return false;
    result = answer["data"];
    return true;
}

bool VSecurityDocumentClient::GetDepartment(const QString &sessionId, Json::Value &result, bool refresh)
{
    // What the caller asked for is kept, so a test sees the module's own arguments.
    vrt::records::append(recordsName(), QJsonObject{{QStringLiteral("call"), QStringLiteral("GetDepartment")},
                                                    {QStringLiteral("refresh"), refresh}});
    const QString domain = m_baseUrl.isEmpty() ? SecDocServerHelper::getDomain() : m_baseUrl;
    if (domain.isEmpty() || sessionId.isEmpty())
        return false;
    const VxServicesReply reply =
        VxServicesRequest::send("GET", domain + QStringLiteral("/api/v1/user/department"), QByteArray(), sessionId);
    if (!reply.answered() || reply.status != 200)
        return false;
    Json::Value answer;
    const std::string body = reply.body.toStdString();
    if (!parseServicesJson(body, &answer) || !answer.isObject() || !answer["structre"].isObject())
        return false;
    result = answer;
    return true;
}

bool VSecurityDocumentClient::GetCurrentUserInfo(const QString &userId, const QString &sessionId,
                                                 const std::map<std::string, std::string> &params,
                                                 Json::Value &reply)
{
    const QString domain = m_baseUrl.isEmpty() ? SecDocServerHelper::getDomain() : m_baseUrl;
    if (domain.isEmpty() || sessionId.isEmpty() || userId.isEmpty())
        return false;
    QUrlQuery query;
    for (const auto &param : params)
        query.addQueryItem(QString::fromStdString(param.first), QString::fromStdString(param.second));
    QUrl url(domain + QStringLiteral("/api/v1/user/info"));
    url.setQuery(query);
    const VxServicesReply answer = VxServicesRequest::send("GET", url.toString(QUrl::FullyEncoded), QByteArray(), sessionId);
    if (!answer.answered() || answer.status != 200)
        return false;
    Json::Value parsed;
    const std::string body = answer.body.toStdString();
    // The answer belongs to the signed-in account the caller names.
    if (!parseServicesJson(body, &parsed) || !parsed.isObject() || !parsed["userid"].isString()
        || QString::fromStdString(parsed["userid"].asString()) != userId)
        return false;
    reply = parsed;
    return true;
}

QString VSecurityDocumentClient::recordsName()
{
    return QStringLiteral("securitydocumentclient");
}

void VSecurityDocumentClient::SetEnablePersonalGrpRights(bool enable)
{
    s_personalGroupRights = enable;
}

bool VSecurityDocumentClient::isPersonalGrpRightsEnabled()
{
    return s_personalGroupRights;
}
