#include "tips/vxpermissionsavemodifiedrightstip.h"

#include <QCheckBox>

#include "tips/permissionpromptswitches.h"
#include "tips/vxcorvanetipdlg.h"

VxPermissionSaveModifiedRightsTip::VxPermissionSaveModifiedRightsTip(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxPermissionSaveModifiedRightsTip"));
    setTitleText(VxCorvaneTipDlg::tr("Notice"));
    setContentText(VxCorvaneTipDlg::tr("You have already modified the permission, save changes?"));
    checkBox()->setText(VxCorvaneTipDlg::tr("Do not remind again"));
    checkBox()->show();
}

void VxPermissionSaveModifiedRightsTip::onOKButtonClicked()
{
    writePermissionPromptSwitch(kSaveModifiedPermissionPrompt, isCheckBoxChecked() ? 0 : 1);
    accept();
}
