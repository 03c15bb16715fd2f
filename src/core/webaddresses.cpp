#include "webaddresses.h"

#include <QHash>
#include <QSettings>
#include <QUrl>

#include "vrtdirs.h"

namespace corvane {

namespace {

QUrl usableBase(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    QUrl base;
    base.setScheme(scheme);
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

// Service name -> base address, read from the deployment file on first use.
const QHash<QString, QUrl> &deployedBases()
{
    static const QHash<QString, QUrl> bases = [] {
        QHash<QString, QUrl> result;
        QSettings file(deploymentFilePath(), QSettings::IniFormat);
        file.beginGroup(kDeploymentWebGroup);
        const QStringList keys = file.childKeys();
        for (const QString &key : keys) {
            const QUrl base = usableBase(file.value(key).toString());
            if (base.isValid())
                result.insert(key, base);
        }
        return result;
    }();
    return bases;
}

QString addressOf(const QString &service, const QString &path, const QString &query = QString())
{
    QUrl url = deployedBases().value(service);
    if (url.isEmpty())
        return QString();
    url.setPath(path);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QString deploymentFilePath()
{
    return vrt::dirs::root() + QLatin1Char('/') + kDeploymentFileName;
}

QString deploymentServiceBase(const QString &service)
{
    const QUrl base = deployedBases().value(service);
    return base.isEmpty() ? QString() : base.toString(QUrl::FullyEncoded);
}

QString signInPageUrl(const QString &returnAddress)
{
    return addressOf(kServiceAccount, QStringLiteral("/login"),
                     QStringLiteral("cb=") + QString::fromLatin1(QUrl::toPercentEncoding(returnAddress)));
}

QString productPageUrl()
{
    return addressOf(kServiceProduct, QStringLiteral("/product/"));
}

QString usbKeyApplyUrl()
{
    return addressOf(kServiceUsbKey, QStringLiteral("/zt/usb_key/"), QStringLiteral("from=zeltc/"));
}

QString usageStatisticsUrl()
{
    return addressOf(kServiceUsageStats, QStringLiteral("/zelv6internet/infos.ads"));
}

} // namespace corvane
