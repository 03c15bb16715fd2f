#include "service/moduleservices.h"

#include <QVariant>

namespace moduleservices {

namespace {
Accessors s_accessors;
}

void install(const Accessors &accessors)
{
    s_accessors = accessors;
}

ModuleInstance *instance()
{
    return s_accessors.instance ? s_accessors.instance() : nullptr;
}

ModuleInstance *existingInstance()
{
    return s_accessors.existingInstance ? s_accessors.existingInstance() : nullptr;
}

VxCorvaneMemberService *memberService()
{
    ModuleInstance *module = instance();
    return module ? module->memberService() : nullptr;
}

QThreadPool *threadPool()
{
    ModuleInstance *module = instance();
    return module ? module->threadPool() : nullptr;
}

bool onlyAddPermission()
{
    ModuleInstance *module = instance();
    return module && module->moduleObject()->property("VxCorvaneInstance_OnlyAddPermission").toBool();
}

AccountRelay *accountRelay()
{
    return s_accessors.accountRelay ? s_accessors.accountRelay() : nullptr;
}

void accountUserInfo(CloudUserInfo *out)
{
    if (AccountRelay *relay = accountRelay())
        relay->userInfo(out);
}

void requestSignIn()
{
    if (AccountRelay *relay = accountRelay())
        relay->requestSignIn();
}

void userChanged()
{
    if (s_accessors.userChanged)
        s_accessors.userChanged();
}

} // namespace moduleservices
