#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"

#include "dialogs/pendingdialogbody.h"

VxDocumentSecurityCenterDlg::VxDocumentSecurityCenterDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DocumentSecurityCenterDlg"));
    buildPendingDialogBody(this, tr("Document Security Center"),
                           tr("See the protected documents of your account and who may use them."));
}

VxDocumentSecurityCenterDlg::~VxDocumentSecurityCenterDlg() = default;
