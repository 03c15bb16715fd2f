#include "vxdocsecurityclientservices.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <json/value.h>

#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxlogger.h"
#include "vxservicesrequest.h"

namespace {
const QString kLogCategory = QStringLiteral("docsecurity");
}

// Only the rights upload talks to the rights server yet; the other requests fail and the
// server counts as unreachable.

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

bool VxDocSecurityClientServices::getSecurityTeamInformation(const QString &, Json::Value &)
{
    return false;
}

bool VxDocSecurityClientServices::updateDocRights(const QString &docGuid, const QString &rightsJson)
{
    auto refuse = [&docGuid](const QString &why) {
        VxLogger::writeWarning(kLogCategory, QStringLiteral("rights of %1 not sent: %2").arg(docGuid, why));
        return false;
    };
    const QString domain = SecDocServerHelper::getDomain();
    if (domain.isEmpty())
        return refuse(QStringLiteral("no rights server address"));
    const VHostAccount account = VHostCore::instance()->account();
    if (!account.loggedIn || account.sessionId.isEmpty())
        return refuse(QStringLiteral("no signed-in session"));
    if (docGuid.trimmed().isEmpty())
        return refuse(QStringLiteral("no document guid"));
    const QByteArray body = rightsJson.toUtf8();
    if (!QJsonDocument::fromJson(body).isObject())
        return refuse(QStringLiteral("the rights are not a JSON object"));

    const QString url = QStringLiteral("%1/api/v4/docs/%2/rights")
                            .arg(domain, QString::fromLatin1(QUrl::toPercentEncoding(docGuid)));
    const VxServicesReply reply = VxServicesRequest::send("PUT", url, body, account.sessionId);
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
