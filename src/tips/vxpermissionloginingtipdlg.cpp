#include "tips/vxpermissionloginingtipdlg.h"

#include "tips/tipaccountservice.h"
#include "tips/vxpermissiondlgpushbutton.h"

VxPermissionLoginingTipDlg::VxPermissionLoginingTipDlg(QWidget *parent)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VxPermissionLoginingTipDlg"));
    setTitleText(VxCorvaneTipDlg::tr("Cannot open this document"));
    setContentText(VxCorvaneTipDlg::tr(
        "The author has set permissions for the document. Sign in to verify your permissions."));
    okButton()->setText(VxCorvaneTipDlg::tr("Sign in now"));
    cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    setIconName(QStringLiteral("permission_tip"));
    connectTipAccountSignals(this);
}

VxPermissionLoginingTipDlg::~VxPermissionLoginingTipDlg() = default;

void VxPermissionLoginingTipDlg::onOKButtonClicked()
{
    showTipSignIn();
}

void VxPermissionLoginingTipDlg::onUserInfoChanged(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxPermissionLoginingTipDlg::onLogincancel()
{
    reject();
}

void VxPermissionLoginingTipDlg::onDisconnected()
{
    reject();
}
