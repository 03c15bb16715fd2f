#include "dialogs/advanced/vxpermissionnetworkaccessmanager.h"

#include <QNetworkRequest>

#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"

VxPermissionNetworkAccessManager::VxPermissionNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *VxPermissionNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                               QIODevice *outgoingData)
{
    const auto *jar = qobject_cast<const VxPermissionNetworkCookieJar *>(cookieJar());
    if (!jar || !jar->carriesSession(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // Pages made for the signed-in account stay off the disk.
    QNetworkRequest authenticated(request);
    authenticated.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    authenticated.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return QNetworkAccessManager::createRequest(op, authenticated, outgoingData);
}
