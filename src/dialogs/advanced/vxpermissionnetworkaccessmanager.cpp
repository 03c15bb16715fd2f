#include "dialogs/advanced/vxpermissionnetworkaccessmanager.h"

#include <QNetworkRequest>

#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"
#include "vclientinfoheader.h"
#include "vsecdocserverhelper.h"

VxPermissionNetworkAccessManager::VxPermissionNetworkAccessManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
}

QNetworkReply *VxPermissionNetworkAccessManager::createRequest(Operation op, const QNetworkRequest &request,
                                                               QIODevice *outgoingData)
{
    const auto *jar = qobject_cast<const VxPermissionNetworkCookieJar *>(cookieJar());
    const bool session = jar && jar->carriesSession(request.url());
    // What a page loads from the rights server itself (the account pictures of a local page)
    // names the client as the module's own requests do.
    if (!session && !isRightsServerUrl(request.url(), SecDocServerHelper::getDomain()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    QNetworkRequest named(request);
    AddClientInfoHeader(&named);
    if (session) {
        // Pages made for the signed-in account stay off the disk.
        named.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        named.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    }
    return QNetworkAccessManager::createRequest(op, named, outgoingData);
}
