#include "vmemberuser.h"

#include "vhostcore.h"

void VMemberUser::fillUserInfo(VZELUserInfo *info)
{
    if (!info)
        return;
    info->clear();
    const VHostAccount account = VHostCore::instance()->account();
    if (!account.loggedIn)
        return;
    info->setLogined(true);
    info->setUserId(account.userId);
    info->setUserName(account.userName);
    info->setEmail(account.email);
    info->setCompanyID(account.companyId);
    info->setSessionId(account.sessionId);
}

VZELUserInfo VMemberUser::current()
{
    VZELUserInfo info;
    fillUserInfo(&info);
    return info;
}

bool VMemberUser::isLogined()
{
    return VHostCore::instance()->account().loggedIn;
}
