#include "tips/vxpermissionsavefailtip.h"

#include "tips/tipaccountservice.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "vcloudaccountservice.h"

VxPermissionSaveFailTip::VxPermissionSaveFailTip(QWidget *parent, bool offerSaveAs)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VxPermissionSaveFailTip"));
    setTitleText(VxCorvaneTipDlg::tr("Save failed"));
    setContentText(offerSaveAs
                       ? VxCorvaneTipDlg::tr("Sign in exception. Save failed. You can save as a new document "
                                             "without permission, or sign in again.")
                       : VxCorvaneTipDlg::tr("Sign in exception. Save failed. You can sign in again."));
    okButton()->setText(VxCorvaneTipDlg::tr("Sign in again"));
    cancelButton()->setText(VxCorvaneTipDlg::tr("Save As"));
    cancelButton()->setPrimary(true);
    cancelButton()->setVisible(offerSaveAs);
    setIconName(QStringLiteral("permission_tip"));
    setCancelResult(2);
    connectTipAccountSignals(this);
}

VxPermissionSaveFailTip::~VxPermissionSaveFailTip() = default;

void VxPermissionSaveFailTip::onOKButtonClicked()
{
    VCloudAccountService *service = tipAccountService();
    if (!service)
        return;
    if (isTipUserSignedIn())
        service->changeAccount(QString());
    else
        showTipSignIn();
}

void VxPermissionSaveFailTip::onUserInfoChanged(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxPermissionSaveFailTip::onLogincancel()
{
    reject();
}

void VxPermissionSaveFailTip::onDisconnected()
{
    reject();
}
