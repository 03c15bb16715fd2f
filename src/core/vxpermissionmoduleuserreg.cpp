#include "vxpermissionmoduleuserreg.h"

VxPermissionModuleUserReg::VxPermissionModuleUserReg(const QString &userId)
{
    beginGroup(userId.isEmpty() ? QStringLiteral("default") : userId);
}

VxPermissionModuleUserReg::~VxPermissionModuleUserReg()
{
    endGroup();
}
