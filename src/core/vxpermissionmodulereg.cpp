#include "vxpermissionmodulereg.h"

#include <QCoreApplication>

#include "vxcorvaneconstants.h"

VxPermissionModuleReg::VxPermissionModuleReg()
{
    beginGroup(corvane::kSettingsGroup);
    beginGroup(QCoreApplication::applicationName());
}

VxPermissionModuleReg::~VxPermissionModuleReg()
{
    endGroup();
}
