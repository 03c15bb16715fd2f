#include "vrtproduct.h"

#include "vrtauth.h"

#include <optional>

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex s_mutex;
std::optional<int> s_versionId;
std::optional<QString> s_version;
QHash<QString, bool> s_features;

} // namespace

namespace vrt {

QString appName()
{
    return QCoreApplication::applicationName();
}

QString organization()
{
    return QStringLiteral("Lumivard");
}

QString productName()
{
    return QStringLiteral("Office");
}

namespace product {

int versionID()
{
    {
        QMutexLocker lock(&s_mutex);
        if (s_versionId)
            return *s_versionId;
    }
    bool ok = false;
    const int id = auth::getStringInfo(QStringLiteral("product/versionID")).toInt(&ok);
    return ok ? id : 1;
}

void setVersionID(int id)
{
    QMutexLocker lock(&s_mutex);
    s_versionId = id;
}

bool isSupported(const QString &feature)
{
    {
        QMutexLocker lock(&s_mutex);
        const auto it = s_features.constFind(feature);
        if (it != s_features.constEnd())
            return it.value();
    }
    const QStringList listed = auth::getStringInfo(QStringLiteral("product/supported"))
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : listed) {
        if (name.trimmed() == feature)
            return true;
    }
    return false;
}

void setSupported(const QString &feature, bool on)
{
    QMutexLocker lock(&s_mutex);
    s_features.insert(feature, on);
}

void reset()
{
    QMutexLocker lock(&s_mutex);
    s_versionId.reset();
    s_version.reset();
    s_features.clear();
}

} // namespace product

namespace info {

QString version()
{
    {
        QMutexLocker lock(&s_mutex);
        if (s_version)
            return *s_version;
    }
    return auth::getStringInfo(QStringLiteral("info/version"), QStringLiteral("6.0.0.1"));
}

void setVersion(const QString &version)
{
    QMutexLocker lock(&s_mutex);
    s_version = version;
}

} // namespace info
} // namespace vrt
