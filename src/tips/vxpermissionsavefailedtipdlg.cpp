#include "tips/vxpermissionsavefailedtipdlg.h"

#include <QMetaObject>
#include <QPushButton>

#include "service/moduleservices.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/webtipmessages.h"
#include "widgets/vxwidgetscale.h"

VxPermissionSaveFailedTipDlg::VxPermissionSaveFailedTipDlg(QWidget *parent, bool offerSaveAs, bool networkError,
                                                           bool isSaveAs, bool documentProtected)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxPermissionSaveFailedTipDlg"));
    setTitleText(isSaveAs ? VxCorvaneTipDlg::tr("Failed to save as security document")
                          : VxCorvaneTipDlg::tr("Failed to save security document"));
    setContentText(saveSecurityDocFailedMessage(networkError, isSaveAs, documentProtected));
    if (offerSaveAs) {
        setOkButtonText(VxCorvaneTipDlg::tr("Save as to normal document"));
        okButton()->setFixedWidth(vxscale::px(120));
        cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    } else {
        setOkButtonText(VxCorvaneTipDlg::tr("OK"));
        setOnlyOk(true);
    }
}

void VxPermissionSaveFailedTipDlg::onOKButtonClicked()
{
    accept();
    if (isOnlyOk())
        return;
    if (ModuleInstance *instance = moduleservices::instance())
        QMetaObject::invokeMethod(instance->moduleObject(), "onSaveAsNormalDocFromTipDlg", Qt::QueuedConnection);
}
