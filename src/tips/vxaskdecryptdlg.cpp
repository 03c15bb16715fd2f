/*
 * Sets up a two-button confirmation and places it over its parent; without one, the position is
 * left alone.
 */
#include "tips/vxaskdecryptdlg.h"

#include <QPushButton>

VxAskDecryptDlg::VxAskDecryptDlg(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxAskDecryptDlg"));
    setTitleText(tr("Notice"));
    setContentText(tr("After closing the protection of private documents, there is a risk that documents will "
                      "leak privacy. Confirm closure?"));
    setOkButtonText(tr("Ok"));
    cancelButton()->setText(tr("Cancel"));
    if (parent) {
        const QRect area(parent->pos(), parent->size());
        // A parent at (100, 100) sized 800 by 600 has its centre at (499, 399), so a 400 by 200
        // tip moves to (299, 299).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}
