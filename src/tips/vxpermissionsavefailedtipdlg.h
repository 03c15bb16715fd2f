#pragma once
// The host blocked the save of a protected document; may offer an unprotected copy.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxPermissionSaveFailedTipDlg : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    VxPermissionSaveFailedTipDlg(QWidget *parent, bool offerSaveAs, bool networkError, bool isSaveAs,
                                 bool documentProtected);

public slots:
    // Closes with 1; with the copy offered, the unprotected save runs once the tip has closed.
    void onOKButtonClicked() override;
};
