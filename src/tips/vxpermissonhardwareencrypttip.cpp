#include "tips/vxpermissonhardwareencrypttip.h"

#include <QLabel>

#include "tips/vxpermissiondlgpushbutton.h"

VxPermissonHardwareEncryptTip::VxPermissonHardwareEncryptTip(QWidget *parent)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VxPermissonHardwareEncryptTip"));
    titleLabel()->setText(VxCorvaneTipDlg::tr("Please confirm"));
    setMessageText(VxCorvaneTipDlg::tr(
        "After hardware encryption, password and account encryptions will no longer work."));
    okButton()->setText(VxCorvaneTipDlg::tr("Confirm Encryption"));
    cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    setIconName(QStringLiteral("permission_protected"));
}

VxPermissonHardwareEncryptTip::~VxPermissonHardwareEncryptTip() = default;
