/*
 * Turns the base tip into a warning with an empty title and OK as its one visible button.
 */
#include "tips/vdocumentnotexisttipdlg.h"

#include <QLabel>

#include "tips/vxpermissiondlgpushbutton.h"
#include "widgets/vxwidgetscale.h"

VDocumentNotExistTipDlg::VDocumentNotExistTipDlg(QWidget *parent)
    : VxCorvaneTipDlg(parent, false)
{
    setObjectName(QStringLiteral("VDocumentNotExistTipDlg"));
    // The shadow lies inside the window on both sides: with 350 unscaled and a shadow of 10, the
    // width is 370.
    setFixedWidth(vxscale::px(350) + 2 * shadowWidth());
    iconLabel()->setAlignment(Qt::AlignCenter);
    iconLabel()->setMargin(0);
    setTitleText(QString());
    setContentText(VxCorvaneTipDlg::tr("Sorry, your ZEL account is not a member of the company. Please log in to "
                                       "your account and try again."));
    contentLabel()->setMinimumWidth(230);
    okButton()->setText(VxCorvaneTipDlg::tr("OK"));
    cancelButton()->hide();
    setIconName(QStringLiteral("warn"));
}
