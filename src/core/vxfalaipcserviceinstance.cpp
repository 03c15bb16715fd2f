#include "core/vxfalaipcserviceinstance.h"

#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vzeluserinfo.h"
#include "widgets/clouduserinfo.h"

namespace {

VCloudAccountService *cloudService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

} // namespace

VxFalaipcServiceInstance *VxFalaipcServiceInstance::instance()
{
    static VxFalaipcServiceInstance relay;
    relay.attach();
    return &relay;
}

VxFalaipcServiceInstance::VxFalaipcServiceInstance()
    : AccountRelay(nullptr)
{
}

void VxFalaipcServiceInstance::attach()
{
    VCloudAccountService *service = m_attached ? nullptr : cloudService();
    if (!service)
        return;
    m_attached = true;
    connect(service, &VCloudAccountService::userInfoChange, this, &VxFalaipcServiceInstance::userInfoChanged);
    connect(service, &VCloudAccountService::logincancel, this, &VxFalaipcServiceInstance::userInfoChanged);
    connect(service, &VCloudAccountService::disconnected, this, &VxFalaipcServiceInstance::userInfoChanged);
}

CloudUserInfo *VxFalaipcServiceInstance::userInfo(CloudUserInfo *out) const
{
    if (!out)
        return out;
    *out = CloudUserInfo();
    VCloudAccountService *service = cloudService();
    if (!service)
        return out;
    VZELUserInfo info;
    service->userInfo(&info);
    out->logined = info.logined();
    out->userId = info.userId();
    out->userName = info.userName();
    out->companyId = info.companyID();
    out->cloudRootPath = service->cloudRootPath();
    out->avatarPath = info.avatarPath();
    out->avatarPath2 = info.avatarPath2();
    return out;
}

bool VxFalaipcServiceInstance::isSignedIn() const
{
    CloudUserInfo info;
    return userInfo(&info)->logined;
}

void VxFalaipcServiceInstance::requestSignIn() const
{
    if (VCloudAccountService *service = cloudService())
        service->showSignIn(0, QString(), QString());
}
