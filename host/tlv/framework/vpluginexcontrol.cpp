#include "vpluginexcontrol.h"

#include "vrtregistry.h"
#include "vzeluserinfo.h"

VPluginExControl::VPluginExControl(QObject *parent)
    : QObject(parent)
{
}

void VPluginExControl::userInfo(VZELUserInfo *info) const
{
    if (!info)
        return;
    info->clear();
    const auto store = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
    if (!store)
        return;
    store->beginGroup(QStringLiteral("userinfo"));
    const QString userId = store->value(QStringLiteral("userId")).toString();
    if (userId.isEmpty())
        return;
    info->setLogined(true);
    info->setUserId(userId);
    info->setUserName(store->value(QStringLiteral("userName")).toString());
    info->setEmail(store->value(QStringLiteral("email")).toString());
    info->setCompanyID(store->value(QStringLiteral("companyId")).toString());
}
