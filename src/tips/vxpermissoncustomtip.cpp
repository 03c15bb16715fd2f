#include "tips/vxpermissoncustomtip.h"

#include "tips/tipaccountservice.h"
#include "tips/vxpermissiondlgpushbutton.h"

VxPermissonCustomTip::VxPermissonCustomTip(QWidget *parent, const QString &text)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VxPermissonCustomTip"));
    setMessageText(text);
    okButton()->setText(VxCorvaneTipDlg::tr("OK"));
    cancelButton()->hide();
    setIconName(QStringLiteral("permission_tip"));
    connectTipAccountSignals(this);
}

VxPermissonCustomTip::~VxPermissonCustomTip() = default;

void VxPermissonCustomTip::onUserInfoChanged(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxPermissonCustomTip::onLogincancel()
{
    reject();
}

void VxPermissonCustomTip::onDisconnected()
{
    reject();
}
