#include "core/moduleservicesinstall.h"

#include "core/vxcorvaneinstance.h"
#include "core/vxfalaipcserviceinstance.h"
#include "service/moduleservices.h"
#include "tips/bubbledisplayrecords.h"

void installModuleServices()
{
    moduleservices::Accessors accessors;
    accessors.instance = []() -> ModuleInstance * { return VxCorvaneInstance::instance(); };
    accessors.existingInstance = []() -> ModuleInstance * { return VxCorvaneInstance::existingInstance(); };
    accessors.accountRelay = []() -> AccountRelay * { return VxFalaipcServiceInstance::instance(); };
    accessors.userChanged = [] {
        ensureAccountEncryptionBubbleRecord();
        ensureDocProtectionBubbleRecord();
        ensureCvtPasswordDocRecord();
    };
    moduleservices::install(accessors);
}
