#pragma once
// The module's settings: the host's plug-in settings opened on the group "corvane".

#include "vxpluginssettings.h"

// Built on the stack for one access; keys lie in corvane/<key>.
class VxCorvaneSettings : public VxPluginsSettings
{
    Q_OBJECT

public:
    VxCorvaneSettings();
    ~VxCorvaneSettings() override;
};
