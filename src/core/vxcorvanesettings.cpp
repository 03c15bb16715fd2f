#include "vxcorvanesettings.h"

#include "vxcorvaneconstants.h"

VxCorvaneSettings::VxCorvaneSettings()
{
    beginGroup(corvane::kSettingsGroup);
}

VxCorvaneSettings::~VxCorvaneSettings() = default;
