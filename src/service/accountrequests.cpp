#include "accountrequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <json/json.h>

#include <cmath>
#include <memory>

#include "clouddomain.h"
#include <limits>

#include "core/outsidejson.h"
#include "core/webaddresses.h"
#include "curleasyhandle.h"
#include "ivapplication.h"
#include "requestsigning.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vrtauth.h"
#include "vxapplication.h"
#include "vzeluserinfo.h"

const QString kCompanyServiceName = QStringLiteral("company");

namespace {

QString pathPart(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Signed GET of the account service; the body only when the transfer succeeded.
bool signedAccountGet(const QString &pathAndQuery, QByteArray *body)
{
    const QByteArray path = pathAndQuery.toUtf8();
    CurlEasyHandle handle;
    signRequestHeaders(path, QStringLiteral("text"), &handle);
    const QByteArray url = accountApiBase().toUtf8() + path;
    return handle.get(url.constData(), body).curlCode == CURLE_OK;
}

QJsonObject jsonObject(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

bool isOkReply(const QJsonObject &reply)
{
    return reply.value(QLatin1String("result")) == QJsonValue(QLatin1String("ok"));
}

VCloudAccountService *cloudAccountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

} // namespace

void requestBindTypes(const QString &userId, QStringList *types)
{
    if (userId.isEmpty() || !types)
        return;
    QByteArray body;
    if (!signedAccountGet(QStringLiteral("/api/bind/%1/types").arg(pathPart(userId)), &body))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject() || !isOkReply(document.object()))
        return;
    const QJsonValue list = document.object().value(QLatin1String("types"));
    if (!list.isArray())
        return;
    const QJsonArray array = list.toArray();
    for (const QJsonValue &entry : array) {
        if (entry.isString())
            types->append(entry.toString());
    }
}

bool requestOAuthNickname(const QString &userId, const QString &oauthType, QString *nickname)
{
    if (userId.isEmpty() || oauthType.isEmpty())
        return true;
    QByteArray body;
    if (!signedAccountGet(QStringLiteral("/api/bind/%1/oauth/info?oauth_type=%2")
                              .arg(pathPart(userId), pathPart(oauthType)),
                          &body))
        return false;
    const QJsonObject reply = jsonObject(body);
    const QJsonValue name = reply.value(QLatin1String("nickname"));
    if (!isOkReply(reply) || !name.isString())
        return false;
    if (nickname)
        *nickname = name.toString();
    return true;
}

bool requestUserJson(const QString &userId, Json::Value *user)
{
    QByteArray body;
    if (!signedAccountGet(QStringLiteral("/api/user/%1").arg(pathPart(userId)), &body))
        return false;
    Json::Value parsed;
    if (!outsidejson::parse(body.constData(), body.constData() + body.size(), &parsed) || !parsed.isObject())
        return false;
    // The service answers an unknown user with an error reply, not with a record.
    const Json::Value &result = parsed["result"];
    if (!result.isNull() && !(result.isString() && result.asString() == "ok"))
        return false;
    if (user)
        *user = parsed;
    return true;
}

bool userNickname(const QString &userId, QString *nickname)
{
    Json::Value user;
    if (!requestUserJson(userId, &user))
        return false;
    const Json::Value &name = user["nickname"];
    if (name.isString() && nickname)
        *nickname = QString::fromStdString(name.asString());
    return true;
}

bool prepareCompanyListRequest(CompanyListRequest *request)
{
    if (!request || vrt::auth::getBoolInfo(QStringLiteral("support/IntranetVersion")))
        return false;
    VCloudAccountService *service = cloudAccountService();
    if (!service)
        return false;
    VZELUserInfo info;
    service->userInfo(&info);
    if (!info.logined())
        return false;
    request->url = corvane::deploymentServiceBase(kCompanyServiceName).toUtf8() + "/api/company";
    request->sessionId = info.sessionId().toUtf8();
    return true;
}

bool fetchCompanyList(const CompanyListRequest &request, QMap<qint64, QString> *companies)
{
    if (!companies || request.url.isEmpty())
        return false;
    CurlEasyHandle handle;
    // The same limit on every thread: off the GUI thread the handle's own would be hours.
    handle.setTimeoutSeconds(kCompanyListTimeoutSeconds);
    handle.setCookie("zel_sid", request.sessionId.constData());
    QByteArray body;
    if (handle.get(request.url.constData(), &body).curlCode != CURLE_OK)
        return false;
    // JsonCpp keeps 64-bit integers exact; a double read would round ids beyond 2^53.
    Json::Value document;
    if (!outsidejson::parse(body.constData(), body.constData() + body.size(), &document) || !document.isObject()
        || !document.isMember("companies"))
        return false;
    const Json::Value &list = document["companies"];
    if (!list.isArray() && !list.isNull())
        return false;
    for (const Json::Value &entry : list) {
        if (!entry.isObject())
            continue;
        const Json::Value &id = entry["id"];
        const Json::Value &name = entry["name"];
        if (!name.isString())
            continue;
        std::optional<qint64> value = outsidejson::integer(id, std::numeric_limits<qint64>::min(),
                                                           std::numeric_limits<qint64>::max(), outsidejson::IntegersOnly);
        // A number written with a fraction or an exponent: only whole values below 2^53,
        // where a double still tells every integer apart.
        constexpr qint64 kExactLimit = 9007199254740991; // 2^53 - 1
        if (!value && id.type() == Json::realValue)
            value = outsidejson::integer(id, -kExactLimit, kExactLimit);
        if (!value)
            continue;
        companies->insert(*value, QString::fromStdString(name.asString()));
    }
    return true;
}

bool requestCompanyList(QMap<qint64, QString> *companies)
{
    CompanyListRequest request;
    return companies && prepareCompanyListRequest(&request) && fetchCompanyList(request, companies);
}

bool isCurrentCompanyListed(QMap<qint64, QString> *companies)
{
    VCloudAccountService *service = cloudAccountService();
    if (!service)
        return false;
    VZELUserInfo info;
    service->userInfo(&info);
    bool numeric = false;
    const qint64 companyId = info.companyID().toLongLong(&numeric, 10);
    if (!info.logined() || !numeric || companyId == 0)
        return false;
    QMap<qint64, QString> fetched;
    if (!companies) {
        if (!requestCompanyList(&fetched))
            return false;
        companies = &fetched;
    }
    return companies->contains(companyId);
}

bool hostAccountRecord(VAccountRecord *record)
{
    IVApplication *core = qobject_cast<VxApplication *>(QCoreApplication::instance())
        ? VxApplication::coreApplication()
        : nullptr;
    IVDocSecurityService *security = nullptr;
    if (!record || !core || FAILED(queryInterface(core, &security)) || !security)
        return false;
    IVAccountService *account = nullptr;
    const HRESULT found = queryInterface(security, &account);
    security->Release();
    if (FAILED(found) || !account)
        return false;
    const HRESULT hr = account->sessionId(record);
    account->Release();
    return SUCCEEDED(hr);
}

QString accountServiceSessionId()
{
    VAccountRecord record;
    return hostAccountRecord(&record) ? QString::fromStdU16String(record.sessionId) : QString();
}
