#pragma once
// The cookie jar of one page load: it may hold the session cookie for the rights server,
// which it hands out for that server's origin only.

#include <QNetworkCookieJar>
#include <QUrl>

class VxPermissionNetworkCookieJar : public QNetworkCookieJar
{
    Q_OBJECT

public:
    explicit VxPermissionNetworkCookieJar(QObject *parent = nullptr);

    void setAllCookies(const QList<QNetworkCookie> &cookies) { QNetworkCookieJar::setAllCookies(cookies); }
    using QNetworkCookieJar::allCookies;

    // Puts the session cookie "zel_sid" for the server of url into the jar (replacing all
    // cookies), scoped to url's host and handed out only to url's origin.
    void setSessionCookie(const QUrl &url, const QByteArray &sessionId);
    // Requests to url carry the session cookie.
    bool carriesSession(const QUrl &url) const;

    QList<QNetworkCookie> cookiesForUrl(const QUrl &url) const override;

private:
    QUrl m_sessionOrigin;
};
