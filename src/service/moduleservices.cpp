#include "service/moduleservices.h"

#include <QObject>
#include <QVariant>

namespace moduleservices {

namespace {
Accessors s_accessors;
}

void install(const Accessors &accessors)
{
    s_accessors = accessors;
}

QObject *instance()
{
    return s_accessors.instance ? s_accessors.instance() : nullptr;
}

VxCorvaneMemberService *memberService()
{
    return s_accessors.memberService ? s_accessors.memberService() : nullptr;
}

QThreadPool *threadPool()
{
    return s_accessors.threadPool ? s_accessors.threadPool() : nullptr;
}

bool onlyAddPermission()
{
    QObject *module = instance();
    return module && module->property("VxCorvaneInstance_OnlyAddPermission").toBool();
}

void userChanged()
{
    if (s_accessors.userChanged)
        s_accessors.userChanged();
}

} // namespace moduleservices
