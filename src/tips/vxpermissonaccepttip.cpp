#include "tips/vxpermissonaccepttip.h"

#include <QCheckBox>

#include "tips/permissionpromptswitches.h"
#include "tips/vxcorvanetipdlg.h"

VxPermissonAcceptTip::VxPermissonAcceptTip(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxPermissonAcceptTip"));
    setTitleText(VxCorvaneTipDlg::tr("Notice"));
    setContentText(
        VxCorvaneTipDlg::tr("After authorization, users not in the list will not be able to open this document."));
    checkBox()->setText(VxCorvaneTipDlg::tr("Do not remind again"));
    checkBox()->show();
}

void VxPermissonAcceptTip::onOKButtonClicked()
{
    writePermissionPromptSwitch(kApplyPermissionPrompt, isCheckBoxChecked() ? 0 : 1);
    accept();
}
