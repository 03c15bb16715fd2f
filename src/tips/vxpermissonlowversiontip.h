#pragma once
// The client is too old to verify the document's permissions: download a newer one.

#include "tips/vxcorvanetipdlg.h"

class VxPermissonLowVersionTip : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissonLowVersionTip(QWidget *parent);
    ~VxPermissonLowVersionTip() override;

public slots:
    // Opens the product download page, then closes with 1.
    void onOKButtonClicked() override;
    // Closes with 1 once the host reports a signed-in user; a signed-out report changes nothing.
    void onUserInfoChanged(int state);
    // The sign-in was cancelled or the service lost its connection: closes with 0.
    void onLogincancel();
    void onDisconnected();
};
