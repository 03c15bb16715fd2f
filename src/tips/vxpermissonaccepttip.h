#pragma once
// Confirms the saving of document rights; "Do not remind again" switches the confirmation off.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxPermissonAcceptTip : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissonAcceptTip(QWidget *parent);

public slots:
    // Stores "ApplyPermissionPrompt" (0 with the box ticked, else 1), then closes with 1.
    void onOKButtonClicked() override;
};
