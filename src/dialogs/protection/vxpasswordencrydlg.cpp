#include "dialogs/protection/vxpasswordencrydlg.h"

#include "dialogs/pendingdialogbody.h"

VxPasswordEncryDlg::VxPasswordEncryDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordEncryDlg"));
    buildPendingDialogBody(this, tr("Password Encryption"),
                           tr("Set the passwords to open and to modify the document."));
}

VxPasswordEncryDlg::~VxPasswordEncryDlg() = default;
