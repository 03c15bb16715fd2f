// Usage-statistics library: identity values of the installation, and a sender that
// records each usage record in the records file "pelmstat" under the host's root.

#include "vrtauth.h"
#include "vrtdirs.h"
#include "vrtproduct.h"
#include "vrtrecords.h"

#include <algorithm>

#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QUuid>

namespace {

constexpr int kBufferUnits = 256;

QMutex s_mutex;

QString fromWide(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

void fill(char16_t *buffer, const QString &value)
{
    const int units = std::min<int>(value.size(), kBufferUnits - 1);
    for (int i = 0; i < units; ++i)
        buffer[i] = value.at(i).unicode();
    buffer[units] = 0;
}

// A value of the installation's identity, made once and kept under the root.
QString identity(const QString &key)
{
    QMutexLocker lock(&s_mutex);
    QSettings settings(vrt::dirs::root() + QStringLiteral("/pelmstat/identity.ini"), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QString value = settings.value(key).toString();
    if (value.isEmpty()) {
        value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        settings.setValue(key, value);
        settings.sync();
    }
    return value;
}

void answer(const char *entry, char16_t *buffer, const QString &value)
{
    if (!buffer)
        return;
    fill(buffer, value);
    QJsonObject record;
    record.insert(QStringLiteral("entry"), QLatin1String(entry));
    record.insert(QStringLiteral("value"), value);
    vrt::records::append(QStringLiteral("pelmstat"), record);
}

} // namespace

extern "C" {

void _pelmstat_GUID(char16_t *buffer)
{
    answer("_pelmstat_GUID", buffer, identity(QStringLiteral("guid")));
}

void _pelmstat_UUID(char16_t *buffer)
{
    answer("_pelmstat_UUID", buffer, identity(QStringLiteral("uuid")));
}

void _pelmstat_Version(char16_t *buffer)
{
    answer("_pelmstat_Version", buffer, vrt::info::version());
}

void _pelmstat_DistSrc(char16_t *buffer)
{
    answer("_pelmstat_DistSrc", buffer,
           vrt::auth::getStringInfo(QStringLiteral("setup/distsrc"), QStringLiteral("default")));
}

int _pelmstat_SendInfoX(const char16_t *endpoint, const char16_t *path, const char16_t *category,
                        const char16_t *key, const char16_t *fields, int mode)
{
    if (!endpoint || !path || !category || !key || !fields)
        return 0;
    QJsonObject record;
    record.insert(QStringLiteral("entry"), QStringLiteral("_pelmstat_SendInfoX"));
    record.insert(QStringLiteral("endpoint"), fromWide(endpoint));
    record.insert(QStringLiteral("path"), fromWide(path));
    record.insert(QStringLiteral("category"), fromWide(category));
    record.insert(QStringLiteral("key"), fromWide(key));
    record.insert(QStringLiteral("fields"), fromWide(fields));
    record.insert(QStringLiteral("mode"), mode);
    return vrt::records::append(QStringLiteral("pelmstat"), record) ? 1 : 0;
}

} // extern "C"
