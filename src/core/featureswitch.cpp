#include "core/featureswitch.h"

#include <QMap>

#include "core/vxcorvanesettings.h"

int readFeatureSwitch(const QString &key)
{
    static QMap<QString, int> switches;
    auto it = switches.constFind(key);
    if (it != switches.constEnd())
        return it.value();
    VxCorvaneSettings settings;
    const QString text = settings.value(key).toString();
    const int value = text == QLatin1String("1") ? 1 : text == QLatin1String("0") ? 0 : 2;
    switches.insert(key, value);
    return value;
}

bool isApplyPermissionEnabled()
{
    return readFeatureSwitch(QStringLiteral("function_feature_apply_permission")) != 0;
}
