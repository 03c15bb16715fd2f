#pragma once
// The module's per-application settings: corvane/<application name>.

#include "vxpluginssettings.h"

// Built on the stack for one access; keys lie in corvane/<application>/<key>.
class VxPermissionModuleReg : public VxPluginsSettings
{
    Q_OBJECT

public:
    VxPermissionModuleReg();
    ~VxPermissionModuleReg() override;
};
