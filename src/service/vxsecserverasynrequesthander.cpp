#include "service/vxsecserverasynrequesthander.h"

#include <json/value.h>
#include <json/writer.h>

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include "service/accountrequests.h"
#include "service/clouddomain.h"
#include "service/vxapplymorepermissionhost.h"
#include "service/vxgetdocavatarsresphost.h"
#include "vclientinfoheader.h"
#include "vsecdocserverhelper.h"

namespace {

QString percentEncoded(const QString &segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

} // namespace

VxSecServerAsynRequestHander *VxSecServerAsynRequestHander::instance()
{
    static VxSecServerAsynRequestHander *handler = new VxSecServerAsynRequestHander;
    return handler;
}

QString VxSecServerAsynRequestHander::secDocServerBase()
{
    static QString base;
    if (base.isEmpty())
        base = SecDocServerHelper::getDomain();
    return base;
}

QString VxSecServerAsynRequestHander::groupsServiceBase()
{
    static QString base;
    if (base.isEmpty())
        base = cloudDomainUrl(QStringLiteral("zh_CN"), kCloudDomainGroupsKey);
    return base;
}

QString VxSecServerAsynRequestHander::accountServiceBase()
{
    static QString base;
    if (base.isEmpty())
        base = cloudDomainUrl(QStringLiteral("zh_CN"), kCloudDomainAccountKey);
    return base;
}

QString VxSecServerAsynRequestHander::sessionId()
{
    return accountServiceSessionId();
}

void VxSecServerAsynRequestHander::prepareRequest(QNetworkRequest *request)
{
    if (!request)
        return;
    const QList<QNetworkCookie> cookies{QNetworkCookie("zel_sid", sessionId().toUtf8())};
    request->setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookies));
    AddClientInfoHeader(request);
    request->setTransferTimeout(kTransferTimeoutMs);
}

QNetworkAccessManager *VxSecServerAsynRequestHander::manager()
{
    if (!networkAccessManager)
        networkAccessManager = new QNetworkAccessManager;
    return networkAccessManager;
}

QNetworkReply *VxSecServerAsynRequestHander::send(const QByteArray &verb, const QString &url, const QByteArray &body)
{
    QNetworkRequest request{QUrl(url)};
    prepareRequest(&request);
    if (verb == "POST")
        return manager()->post(request, body);
    return manager()->get(request);
}

QNetworkReply *VxSecServerAsynRequestHander::getDocAvatars(const QString &fileGuid, const QString &companyId,
                                                           VxGetDocAvatarsRespHost *host)
{
    if (!host)
        return nullptr;
    QString url = secDocServerBase() + QStringLiteral("/api/v4/docs/%1/avatars").arg(percentEncoded(fileGuid));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sign_company_id"), percentEncoded(companyId));
    url += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    QNetworkReply *reply = send("GET", url, QByteArray());
    connect(reply, &QNetworkReply::finished, host, &VxGetDocAvatarsRespHost::onRequestFinished);
    return reply;
}

QNetworkReply *VxSecServerAsynRequestHander::applyMorePermission(const QString &docGuid, int operationIds,
                                                                 VxApplyMorePermissionHost *host)
{
    if (!host)
        return nullptr;
    Json::Value body(Json::objectValue);
    body["doc_guid"] = docGuid.toStdString();
    body["operation_ids"] = operationIds;
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    const QString url = secDocServerBase() + QStringLiteral("/wxapi/v2/doc/%1/request").arg(percentEncoded(docGuid));
    QNetworkReply *reply = send("POST", url, QByteArray::fromStdString(writer.write(body)));
    connect(reply, &QNetworkReply::finished, host, &VxApplyMorePermissionHost::onRequestFinished);
    return reply;
}

QNetworkReply *VxSecServerAsynRequestHander::searchGroups(const QString &searchName, QObject *receiver)
{
    if (!receiver)
        return nullptr;
    const QString url = groupsServiceBase() + QStringLiteral("/api/groups/search?searchname=")
                        + percentEncoded(searchName);
    QNetworkReply *reply = send("GET", url, QByteArray());
    connect(reply, SIGNAL(finished()), receiver, SLOT(onRequestFinished()));
    return reply;
}

QNetworkReply *VxSecServerAsynRequestHander::getJoinedGroups(QObject *receiver, const char *slot)
{
    if (!receiver || !slot)
        return nullptr;
    QNetworkReply *reply = send("GET", groupsServiceBase() + QStringLiteral("/api/groups"), QByteArray());
    connect(reply, SIGNAL(finished()), receiver, slot);
    return reply;
}

QNetworkReply *VxSecServerAsynRequestHander::getGroupMembers(const QString &groupId, QObject *receiver, int offset,
                                                             int count)
{
    if (!receiver)
        return nullptr;
    QString url = groupsServiceBase() + QStringLiteral("/api/v3/groups/%1/members").arg(percentEncoded(groupId));
    QUrlQuery query;
    if (offset > -1)
        query.addQueryItem(QStringLiteral("offset"), QString::number(offset));
    if (count > 0)
        query.addQueryItem(QStringLiteral("count"), QString::number(count));
    if (!query.isEmpty())
        url += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    QNetworkReply *reply = send("GET", url, QByteArray());
    connect(reply, SIGNAL(finished()), receiver, SLOT(onRequestFinished()));
    return reply;
}

QNetworkReply *VxSecServerAsynRequestHander::getWechatBindStatus(QObject *receiver)
{
    if (!receiver)
        return nullptr;
    QNetworkReply *reply = send("GET", accountServiceBase() + QStringLiteral("/p/bind/status"), QByteArray());
    connect(reply, SIGNAL(finished()), receiver, SLOT(onRequestFinished()));
    return reply;
}
