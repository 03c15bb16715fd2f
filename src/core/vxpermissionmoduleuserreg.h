#pragma once
// The module's per-account settings of one application: corvane/<application>/<account id>.

#include "vxpermissionmodulereg.h"

// Built on the stack for one access; an empty account id opens the account "default".
class VxPermissionModuleUserReg : public VxPermissionModuleReg
{
    Q_OBJECT

public:
    explicit VxPermissionModuleUserReg(const QString &userId);
    ~VxPermissionModuleUserReg() override;
};
