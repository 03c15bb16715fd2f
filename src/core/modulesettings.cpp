#include "modulesettings.h"

#include <memory>

#include "vxcorvaneconstants.h"
#include "vxcorvanesettings.h"
#include "vxpermissionmoduleuserreg.h"

namespace {

std::unique_ptr<VxPermissionModuleReg> openModuleSettings(const QString &user)
{
    if (user.isEmpty())
        return std::make_unique<VxPermissionModuleReg>();
    return std::make_unique<VxPermissionModuleUserReg>(user);
}

} // namespace

bool readCachedTextSwitch(const QString &key, std::atomic<int> &cache)
{
    if (cache.load() == -1) {
        VxCorvaneSettings settings;
        const QString text = settings.value(key, QStringLiteral("true")).toString();
        cache.store(text == QLatin1String("true") ? 1 : 0);
    }
    return cache.load() == 1;
}

bool isAllowOpenV3dlg()
{
    static std::atomic<int> cache{-1};
    return readCachedTextSwitch(corvane::kKeyAllowOpenV3Dlg, cache);
}

int readIsShowEvidenceTip()
{
    VxCorvaneSettings settings;
    return settings.value(corvane::kKeyShowEvidenceTip, -1).toInt();
}

void writeIsShowEvidenceTip(int value)
{
    VxCorvaneSettings settings;
    settings.setValue(corvane::kKeyShowEvidenceTip, value);
}

QVariant readModuleSetting(const QString &key, const QVariant &defaultValue, const QString &user)
{
    return openModuleSettings(user)->value(key, defaultValue);
}

void writeModuleSetting(const QString &key, const QVariant &value, const QString &user, bool sync)
{
    const auto settings = openModuleSettings(user);
    settings->setValue(key, value);
    if (sync)
        settings->sync();
}
