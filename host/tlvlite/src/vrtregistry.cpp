#include "vrtregistry.h"

#include "vrtdirs.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Hive
{
    const char *name;
    const char *alias;
};

constexpr Hive s_hives[] = {
    {"HKEY_CURRENT_USER", "HKCU"},
    {"HKEY_LOCAL_MACHINE", "HKLM"},
    {"HKEY_CLASSES_ROOT", "HKCR"},
    {"HKEY_USERS", "HKU"},
    {"HKEY_CURRENT_CONFIG", "HKCC"},
};

QString canonicalHive(const QString &hive)
{
    for (const Hive &h : s_hives) {
        if (hive.compare(QLatin1String(h.name), Qt::CaseInsensitive) == 0
            || hive.compare(QLatin1String(h.alias), Qt::CaseInsensitive) == 0)
            return QLatin1String(h.name);
    }
    return QString();
}

// Splits "HIVE\a\b" into the hive's name and the lower-case sub-key path "a/b".
bool splitPath(const QString &keyPath, QString *hive, QString *group)
{
    QStringList parts = QString(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/'))
                            .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    *hive = canonicalHive(parts.takeFirst());
    if (hive->isEmpty())
        return false;
    *group = parts.join(QLatin1Char('/')).toLower();
    return true;
}

} // namespace

namespace vrt {
namespace registry {

QString hiveFile(const QString &hive)
{
    const QString name = canonicalHive(hive);
    if (name.isEmpty())
        return QString();
    return dirs::root() + QStringLiteral("/registry/") + name + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> open(const QString &keyPath)
{
    QString hive;
    QString group;
    if (!splitPath(keyPath, &hive, &group))
        return nullptr;
    const QString file = hiveFile(hive);
    QDir().mkpath(QFileInfo(file).absolutePath());
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    settings->setIniCodec("UTF-8");
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings;
}

std::unique_ptr<QSettings> userSettings(const QString &organization, const QString &application)
{
    return open(QStringLiteral("HKEY_CURRENT_USER\\Software\\%1\\%2").arg(organization, application));
}

QVariant value(const QString &keyPath, const QString &name, const QVariant &defaultValue)
{
    const auto settings = open(keyPath);
    return settings ? settings->value(name, defaultValue) : defaultValue;
}

bool setValue(const QString &keyPath, const QString &name, const QVariant &value)
{
    const auto settings = open(keyPath);
    if (!settings)
        return false;
    settings->setValue(name, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void remove(const QString &keyPath, const QString &name)
{
    if (name.isEmpty()) // QSettings would remove the whole key
        return;
    if (const auto settings = open(keyPath))
        settings->remove(name);
}

} // namespace registry
} // namespace vrt
