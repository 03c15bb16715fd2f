#include "tips/vxpermissonnotauthtipofauther.h"

#include <QCoreApplication>

#include "tips/vxcorvanetipdlg.h"

VxPermissonNotAuthTipOfAuther::VxPermissonNotAuthTipOfAuther(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxPermissonNotAuthTipOfAuther"));
    setTitleText(QCoreApplication::translate("VxPermissonNotAuthTipV3", "My account can not open the document"));
    setContentText(QCoreApplication::translate("VxPermissonNotAuthTipV3",
                                               "The account permission has been reclaimed, can not open the "
                                               "document."));
    setOkButtonText(VxCorvaneTipDlg::tr("OK"));
    setOnlyOk(true);
}

void VxPermissonNotAuthTipOfAuther::onOKButtonClicked()
{
    reject();
}
