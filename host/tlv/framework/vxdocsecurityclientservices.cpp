#include "vxdocsecurityclientservices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>


#include <json/value.h>

#include "servicesjson.h"
#include "vcomobject.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxlogger.h"
#include "vxserverreachability.h"
#include "vxservicesrequest.h"

namespace {
const QString kLogCategory = QStringLiteral("docsecurity");

// The services address and the signed-in session of a request about a non-blank id; the
// reason in *why when one is missing.
bool requestTarget(const QString &id, QString *domain, QString *sessionId, QString *why)
{
    *domain = SecDocServerHelper::getDomain();
    const VHostAccount account = VHostCore::instance()->account();
    *sessionId = account.loggedIn && account.serverSession ? account.sessionId : QString();
    if (domain->isEmpty())
        *why = QStringLiteral("no services address");
    else if (sessionId->isEmpty())
        *why = QStringLiteral("no signed-in session");
    else if (id.trimmed().isEmpty())
        *why = QStringLiteral("no id");
    else
        return true;
    return false;
}
// The JSON object of a 200 answer; false (and a null value) otherwise.
bool readObject(const VxServicesReply &answer, Json::Value *parsed, QString *why)
{
    *parsed = Json::Value();
    if (!answer.answered()) {
        *why = answer.error;
        return false;
    }
    if (answer.status != 200) {
        *why = QStringLiteral("HTTP %1").arg(answer.status);
        return false;
    }
    const char *begin = answer.body.constData();
    if (!parseServicesJson(begin, begin + answer.body.size(), parsed) || !parsed->isObject()) {
        *parsed = Json::Value();
        *why = QStringLiteral("the answer is not a JSON object");
        return false;
    }
    return true;
}

qint64 int64Member(const Json::Value &object, const char *name)
{
    const Json::Value &v = object[name];
    return v.isIntegral() ? qint64(v.asInt64()) : -1;
}
} // namespace

// Unreachable, the module uses its local pages and offline tips.
bool VxDocSecurityClientServices::isDocSecurityServerReachable() const
{
    // A forced "reachable" result answers one call: success as reachable, failure as not.
    HRESULT forced = S_OK;
    if (tlv::takeForcedResult("reachable", &forced))
        return SUCCEEDED(forced);
    return VxServerReachability::instance().isReachable();
}

bool VxDocSecurityClientServices::getDocInfo(const QString &docGuid, qint64 *first, qint64 *creatorId,
                                             qint64 *fileId, QString *creatorName)
{
    for (qint64 *n : {first, creatorId, fileId}) {
        if (n)
            *n = -1;
    }
    QString domain, sessionId, why;
    if (!requestTarget(docGuid, &domain, &sessionId, &why)) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("information on %1 not read: %2").arg(docGuid, why));
        return false;
    }
    const QString url = QStringLiteral("%1/api/v3/docs/%2/info")
                            .arg(domain, QString::fromLatin1(QUrl::toPercentEncoding(docGuid)));
    Json::Value parsed;
    if (!readObject(VxServicesRequest::send("GET", url, QByteArray(), sessionId), &parsed, &why)
        || !parsed["data"].isObject()) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("information on %1 not read: %2")
                                                 .arg(docGuid, why.isEmpty() ? QStringLiteral("no data") : why));
        return false;
    }
    const Json::Value &answer = parsed["data"];
    // The first number is the server's number of the document; the third its company,
    // which the module keeps as the document's file id and signs its requests with.
    if (first)
        *first = int64Member(answer, "fileid");
    if (creatorId)
        *creatorId = int64Member(answer, "creatorid");
    if (fileId)
        *fileId = int64Member(answer, "companyid");
    if (creatorName && answer["creatorname"].isString())
        *creatorName = QString::fromStdString(answer["creatorname"].asString());
    return true;
}

bool VxDocSecurityClientServices::getDocCreatorInfo(qint64 creatorId, Json::Value &reply)
{
    reply = Json::Value();
    const QString id = creatorId > 0 ? QString::number(creatorId) : QString();
    QString domain, sessionId, why;
    if (!requestTarget(id, &domain, &sessionId, &why)) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("creator %1 not read: %2").arg(creatorId).arg(why));
        return false;
    }
    // The rights server's answer as it came: {"code", "msg", "data"}, "data" in whatever form
    // the server gave it.
    const VxServicesReply answer =
        VxServicesRequest::send("GET", QStringLiteral("%1/api/v3/users/%2/info").arg(domain, id), QByteArray(), sessionId);
    if (!readObject(answer, &reply, &why)) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("creator %1 not read: %2").arg(creatorId).arg(why));
        return false;
    }
    return true;
}

bool VxDocSecurityClientServices::getMyRight(const QString &docGuid, Json::Value &reply)
{
    return myRight(docGuid, QStringLiteral("docs/%1").arg(QString::fromLatin1(QUrl::toPercentEncoding(docGuid))), reply);
}

bool VxDocSecurityClientServices::getMyRight(qint64 docId, Json::Value &reply)
{
    const QString id = docId > 0 ? QString::number(docId) : QString();
    return myRight(id, QStringLiteral("files/%1").arg(id), reply);
}

bool VxDocSecurityClientServices::myRight(const QString &id, const QString &resource, Json::Value &reply)
{
    reply = Json::Value();
    auto refuse = [&id](const QString &why) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("rights on %1 not read: %2").arg(id, why));
        return false;
    };
    QString domain, sessionId, why;
    if (!requestTarget(id, &domain, &sessionId, &why))
        return refuse(why);
    const QString url = QStringLiteral("%1/api/v3/%2/myright").arg(domain, resource);
    Json::Value parsed;
    if (!readObject(VxServicesRequest::send("GET", url, QByteArray(), sessionId), &parsed, &why))
        return refuse(why);
    if (!parsed["data"].isObject() || !parsed["data"]["rights"].isIntegral())
        return refuse(QStringLiteral("the answer has no rights"));
    reply = parsed["data"];
    return true;
}

bool VxDocSecurityClientServices::getSecurityTeamInformation(const QString &groupId, Json::Value &reply)
{
    reply = Json::Value();
    auto refuse = [&groupId](const QString &why) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("team %1 security not read: %2").arg(groupId, why));
        return false;
    };
    QString domain, sessionId, why;
    if (!requestTarget(groupId, &domain, &sessionId, &why))
        return refuse(why);

    const QString url = QStringLiteral("%1/api/v1/teams/%2/security")
                            .arg(domain, QString::fromLatin1(QUrl::toPercentEncoding(groupId)));
    Json::Value parsed;
    if (!readObject(VxServicesRequest::send("GET", url, QByteArray(), sessionId), &parsed, &why))
        return refuse(why);
    reply = parsed;
    return true;
}

bool VxDocSecurityClientServices::updateDocRights(const QString &docGuid, const QString &rightsJson, bool *refused)
{
    if (refused)
        *refused = false;
    auto refuse = [&docGuid](const QString &why) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("rights of %1 not sent: %2").arg(docGuid, why));
        return false;
    };
    QString domain, sessionId, why;
    if (!requestTarget(docGuid, &domain, &sessionId, &why))
        return refuse(why);
    const QByteArray body = rightsJson.toUtf8();
    if (!QJsonDocument::fromJson(body).isObject())
        return refuse(QStringLiteral("the rights are not a JSON object"));

    const QString url = QStringLiteral("%1/api/v4/docs/%2/rights")
                            .arg(domain, QString::fromLatin1(QUrl::toPercentEncoding(docGuid)));
    const VxServicesReply reply = VxServicesRequest::send("PUT", url, body, sessionId);
    if (!reply.answered())
        return refuse(reply.error);
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    if (reply.status != 200 || !answer.contains(QStringLiteral("code"))
        || answer.value(QStringLiteral("code")).toInt(-1) != 0) {
        // An answer from the server itself (a 4xx with its error code) is a refusal.
        if (refused)
            *refused = reply.status >= 400 && reply.status < 500 && answer.contains(QStringLiteral("code"));
        return refuse(QStringLiteral("HTTP %1 %2").arg(reply.status).arg(answer.value(QStringLiteral("msg")).toString()));
    }
    return true;
}

VxDocSecurityClientServices &docSecurityClientServ()
{
    static VxDocSecurityClientServices services;
    return services;
}
