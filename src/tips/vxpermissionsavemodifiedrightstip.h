#pragma once
// Confirms the saving of modified rights; "Do not remind again" switches the confirmation off.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxPermissionSaveModifiedRightsTip : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissionSaveModifiedRightsTip(QWidget *parent);

public slots:
    // Stores "SaveModifiedPermissionPrompt" (0 with the box ticked, else 1), then closes with 1.
    void onOKButtonClicked() override;
};
