#include "tips/vxpermissonlowversiontip.h"

#include "core/vxcorvaneutils.h"
#include "core/webaddresses.h"
#include "tips/tipaccountservice.h"
#include "tips/vxpermissiondlgpushbutton.h"

VxPermissonLowVersionTip::VxPermissonLowVersionTip(QWidget *parent)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VxPermissonLowVersionTip"));
    setMessageText(VxCorvaneTipDlg::tr("You are using an old version ZEL Office. Please open the file with the "
                                       "downloaded version to verify permissions."));
    okButton()->setText(VxCorvaneTipDlg::tr("Download Now"));
    cancelButton()->setText(VxCorvaneTipDlg::tr("Close the document"));
    cancelButton()->setPrimary(true);
    setIconName(QStringLiteral("permission_tip"));
    setCancelResult(1);
    connectTipAccountSignals(this);
}

VxPermissonLowVersionTip::~VxPermissonLowVersionTip() = default;

void VxPermissonLowVersionTip::onOKButtonClicked()
{
    const QString url = corvane::productPageUrl();
    if (!url.isEmpty())
        openUrlInBrowser(url);
    accept();
}

void VxPermissonLowVersionTip::onUserInfoChanged(int)
{
    if (isTipUserSignedIn())
        accept();
}

void VxPermissonLowVersionTip::onLogincancel()
{
    reject();
}

void VxPermissonLowVersionTip::onDisconnected()
{
    reject();
}
