#include "vxdocsecurityclientservices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

#include <json/reader.h>
#include <json/value.h>

#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxlogger.h"
#include "vxservicesrequest.h"

namespace {
const QString kLogCategory = QStringLiteral("docsecurity");

// The services address and the signed-in session of a request about a non-blank id; the
// reason in *why when one is missing.
bool requestTarget(const QString &id, QString *domain, QString *sessionId, QString *why)
{
    *domain = SecDocServerHelper::getDomain();
    const VHostAccount account = VHostCore::instance()->account();
    *sessionId = account.loggedIn ? account.sessionId : QString();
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
} // namespace

// Only the rights upload and the team security switch talk to the services yet; the other
// requests fail and the server counts as unreachable.

bool VxDocSecurityClientServices::isDocSecurityServerReachable() const
{
    return false;
}

bool VxDocSecurityClientServices::getDocInfo(const QString &, qint64 *first, qint64 *creatorId,
                                             qint64 *fileId, QString *)
{
    for (qint64 *n : {first, creatorId, fileId}) {
        if (n)
            *n = -1;
    }
    return false;
}

bool VxDocSecurityClientServices::getDocCreatorInfo(qint64, Json::Value &)
{
    return false;
}

bool VxDocSecurityClientServices::getMyRight(const QString &, Json::Value &)
{
    return false;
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
    const VxServicesReply answer = VxServicesRequest::send("GET", url, QByteArray(), sessionId);
    if (!answer.answered())
        return refuse(answer.error);
    if (answer.status != 200)
        return refuse(QStringLiteral("HTTP %1").arg(answer.status));
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value parsed;
    std::string errors;
    const char *begin = answer.body.constData();
    if (!reader->parse(begin, begin + answer.body.size(), &parsed, &errors) || !parsed.isObject())
        return refuse(QStringLiteral("the answer is not a JSON object"));
    reply = parsed;
    return true;
}

bool VxDocSecurityClientServices::updateDocRights(const QString &docGuid, const QString &rightsJson)
{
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
        || answer.value(QStringLiteral("code")).toInt(-1) != 0)
        return refuse(QStringLiteral("HTTP %1 %2").arg(reply.status).arg(answer.value(QStringLiteral("msg")).toString()));
    return true;
}

VxDocSecurityClientServices &docSecurityClientServ()
{
    static VxDocSecurityClientServices services;
    return services;
}
