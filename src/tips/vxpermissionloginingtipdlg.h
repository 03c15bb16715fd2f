#pragma once
// Asks the user to sign in to open a protected document; closes itself on sign-in.

#include "tips/vxcorvanetipdlg.h"

class VxPermissionLoginingTipDlg : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissionLoginingTipDlg(QWidget *parent);
    ~VxPermissionLoginingTipDlg() override;

public slots:
    // Opens the host's sign-in; the tip stays open.
    void onOKButtonClicked() override;
    // Closes with 1 once the host reports a signed-in user; a signed-out report changes nothing.
    void onUserInfoChanged(int state);
    // The sign-in was cancelled or the service lost its connection: closes with 0.
    void onLogincancel();
    void onDisconnected();
};
