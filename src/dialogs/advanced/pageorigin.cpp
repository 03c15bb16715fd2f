#include "dialogs/advanced/pageorigin.h"

#include <QStringList>
#include <QUrl>

#include "vsecdocserverhelper.h"

namespace {

QStringList &trustedPrefixes()
{
    static QStringList prefixes{QStringLiteral("/webdlg2/")};
    return prefixes;
}

int effectivePort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    if (!a.isValid() || !b.isValid() || a.host().isEmpty())
        return false;
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

bool isRightsServerUrl(const QUrl &url, const QString &serverBase)
{
    if (serverBase.isEmpty())
        return false;
    const QUrl server(serverBase);
    const QString scheme = server.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return isSameOrigin(url, server);
}

bool isTrustedResourceUrl(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) != 0 || !url.host().isEmpty())
        return false;
    // Cleaned so that "/webdlg2/../other/" does not pass as a trusted page.
    const QString path = QUrl(url.adjusted(QUrl::NormalizePathSegments)).path();
    for (const QString &prefix : trustedPrefixes())
        if (path.startsWith(prefix))
            return true;
    return false;
}

bool isTrustedPageUrl(const QUrl &url)
{
    return isTrustedResourceUrl(url) || isRightsServerUrl(url, SecDocServerHelper::getDomain());
}

void addTrustedResourcePrefix(const QString &prefix)
{
    if (prefix.startsWith(QLatin1Char('/')) && prefix.endsWith(QLatin1Char('/')) && prefix.size() > 2
        && !trustedPrefixes().contains(prefix))
        trustedPrefixes().append(prefix);
}
