#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"

#include <algorithm>

#include <QDateTime>
#include <QNetworkCookie>

#include "dialogs/advanced/pageorigin.h"

namespace {

const QByteArray kSessionCookie = QByteArrayLiteral("zel_sid");

} // namespace

VxPermissionNetworkCookieJar::VxPermissionNetworkCookieJar(QObject *parent)
    : QNetworkCookieJar(parent)
{
}

void VxPermissionNetworkCookieJar::setSessionCookie(const QUrl &url, const QByteArray &sessionId)
{
    QNetworkCookie cookie(kSessionCookie, sessionId);
    cookie.setExpirationDate(QDateTime::currentDateTime().addDays(1));
    cookie.setDomain(url.host());
    cookie.setPath(QStringLiteral("/"));
    // The pages talk to the module through the bridge; their scripts have no use for it.
    cookie.setHttpOnly(true);
    setAllCookies({cookie});
    m_sessionOrigin = url;
}

bool VxPermissionNetworkCookieJar::carriesSession(const QUrl &url) const
{
    return !m_sessionOrigin.isEmpty() && isSameOrigin(url, m_sessionOrigin);
}

QList<QNetworkCookie> VxPermissionNetworkCookieJar::cookiesForUrl(const QUrl &url) const
{
    QList<QNetworkCookie> cookies = QNetworkCookieJar::cookiesForUrl(url);
    if (!carriesSession(url)) {
        // Another port of the same host is another origin: no session there.
        cookies.erase(std::remove_if(cookies.begin(), cookies.end(),
                                     [](const QNetworkCookie &c) { return c.name() == kSessionCookie; }),
                      cookies.end());
    }
    return cookies;
}
