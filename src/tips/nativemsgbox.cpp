/*
 * Copies the caller's record into a tip on the stack and runs it modally, so the call returns only
 * once the user has answered and the tip is gone.
 */
#include "tips/nativemsgbox.h"

#include <QPushButton>

#include "core/vxcorvaneutils.h"
#include "tips/vxpermissionnewwebtipdlg.h"

int showNativeMsgBox(QWidget *parent, NativeMsgBoxParam param)
{
    VxPermissionNewWebTipDlg tip(parent);
    tip.setObjectName(QStringLiteral("NativeMsgBox"));
    tip.setTitleText(param.title);
    tip.setContentText(param.msg);
    tip.okButton()->setText(param.okText);
    tip.cancelButton()->setText(param.cancelText);
    tip.setOnlyOk(param.onlyOk);
    tip.setDeleteStyle(param.isDelete);
    centerOnMainWindow(&tip, parent);
    return tip.exec();
}
