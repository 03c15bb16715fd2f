/*
 * Looks the account service up afresh on each call, and every function has its own answer when
 * there is none.
 */
#include "tips/tipaccountservice.h"

#include <QDialog>

#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vzeluserinfo.h"

VCloudAccountService *tipAccountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

bool isTipUserSignedIn()
{
    VCloudAccountService *service = tipAccountService();
    if (!service)
        return false;
    VZELUserInfo info;
    service->userInfo(&info);
    return info.logined();
}

bool connectTipAccountSignals(QDialog *tip)
{
    VCloudAccountService *service = tipAccountService();
    if (!service || !tip)
        return false;
    // These connections are resolved by name at run time, so the tip's class must declare the
    // three slots. The result true means that service and tip exist, not that each slot was found.
    QObject::connect(service, SIGNAL(userInfoChange(int)), tip, SLOT(onUserInfoChanged(int)));
    QObject::connect(service, SIGNAL(logincancel()), tip, SLOT(onLogincancel()));
    QObject::connect(service, SIGNAL(disconnected()), tip, SLOT(onDisconnected()));
    return true;
}

void showTipSignIn()
{
    if (VCloudAccountService *service = tipAccountService())
        service->showSignIn(1, QString(), QString());
}
