/*
 * Runs a stack-built tip modally and hands back its result.
 */
#include "tips/nosaverighttip.h"

#include "core/documentfunctions.h"
#include "tips/vxnopermissiontipdlg.h"

int showNoSaveRightTip(QWidget *parent)
{
    VxNoPermissionTipDlg tip(parent, 400004, currentUserId());
    return tip.exec();
}
