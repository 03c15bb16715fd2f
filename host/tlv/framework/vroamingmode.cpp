#include "vroamingmode.h"

#include "vrtregistry.h"

namespace {

std::unique_ptr<QSettings> roamingSettings(const QString &userId)
{
    auto settings = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
    if (settings) {
        settings->beginGroup(QStringLiteral("roaming"));
        settings->beginGroup(userId);
    }
    return settings;
}

} // namespace

namespace vroaming {

QString mode(const QString &userId)
{
    const auto settings = userId.isEmpty() ? nullptr : roamingSettings(userId);
    const QString value = settings ? settings->value(QStringLiteral("mode")).toString() : QString();
    return value == QLatin1String("auto") ? value : QStringLiteral("manual");
}

bool setMode(const QString &userId, const QString &mode)
{
    if (userId.isEmpty() || (mode != QLatin1String("auto") && mode != QLatin1String("manual")))
        return false;
    const auto settings = roamingSettings(userId);
    if (!settings)
        return false;
    settings->setValue(QStringLiteral("mode"), mode);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace vroaming
