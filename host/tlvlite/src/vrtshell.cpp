#include "vrtshell.h"

#include "vrtrecords.h"

#include <atomic>

#include <QDateTime>
#include <QDesktopServices>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace {

std::atomic<bool> s_scripted{false};
QMutex s_mutex;
QStringList s_opened;

} // namespace

namespace vrt {
namespace shell {

bool openUrl(const QString &url)
{
    const QUrl address(url.trimmed(), QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    // Only web addresses: a shell open of anything else could start a program.
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (s_scripted) {
        {
            QMutexLocker lock(&s_mutex);
            s_opened.append(url);
        }
        QJsonObject record;
        record.insert(QStringLiteral("url"), url);
        record.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
        records::append(QStringLiteral("shell-open"), record);
        return true;
    }
    return QDesktopServices::openUrl(address);
}

void setScripted(bool scripted)
{
    s_scripted = scripted;
}

bool isScripted()
{
    return s_scripted;
}

QStringList openedUrls()
{
    QMutexLocker lock(&s_mutex);
    return s_opened;
}

void clearOpenedUrls()
{
    QMutexLocker lock(&s_mutex);
    s_opened.clear();
}

} // namespace shell
} // namespace vrt
