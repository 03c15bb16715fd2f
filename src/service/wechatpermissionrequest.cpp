#include "service/wechatpermissionrequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "service/accountrequests.h"
#include "service/curleasyhandle.h"
#include "vsecdocserverhelper.h"

QByteArray wechatPermissionRequestBody(const QString &docGuid)
{
    QJsonObject body;
    body.insert(QStringLiteral("doc_guid"), docGuid);
    body.insert(QStringLiteral("operation_ids"), 24);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

bool requestWechatPermission(const QString &docGuid, const QVector<int> &operationIds)
{
    Q_UNUSED(operationIds);
    // The guid becomes one path segment; nothing in it may change the address.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(docGuid));
    const QByteArray url = (SecDocServerHelper::getDomain() + QStringLiteral("/wxapi/v1/doc/%1/request").arg(segment))
                               .toUtf8();
    CurlEasyHandle request;
    request.setCookie("zel_sid", accountServiceSessionId().toUtf8().constData());
    request.appendHeader("Content-Type", "application/json");
    const QByteArray body = wechatPermissionRequestBody(docGuid);
    QByteArray response;
    const CurlRequestResult sent = request.post(url.constData(), body.constData(), body.size(), &response);
    // The answer's body says nothing more: a 2xx took the request, any other status refused it.
    return sent.curlCode == 0 && sent.httpCode >= 200 && sent.httpCode <= 299;
}
