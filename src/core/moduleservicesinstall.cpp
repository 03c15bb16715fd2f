#include "core/moduleservicesinstall.h"

#include "core/vxcorvaneinstance.h"
#include "service/moduleservices.h"
#include "tips/bubbledisplayrecords.h"

void installModuleServices()
{
    moduleservices::Accessors accessors;
    accessors.instance = []() -> QObject * { return VxCorvaneInstance::instance(); };
    accessors.memberService = []() -> VxCorvaneMemberService * {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        return instance ? instance->memberService() : nullptr;
    };
    accessors.threadPool = []() -> QThreadPool * {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        return instance ? instance->threadPool() : nullptr;
    };
    accessors.userChanged = [] {
        ensureAccountEncryptionBubbleRecord();
        ensureDocProtectionBubbleRecord();
        ensureCvtPasswordDocRecord();
    };
    moduleservices::install(accessors);
}
