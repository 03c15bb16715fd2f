#pragma once
// Save of a protected document failed: sign in again, or save an unprotected copy.

#include "tips/vxcorvanetipdlg.h"

class VxPermissionSaveFailTip : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    VxPermissionSaveFailTip(QWidget *parent, bool offerSaveAs);
    ~VxPermissionSaveFailTip() override;

public slots:
    // Signed in: the host's change of account; else the host's sign-in. The tip stays open.
    void onOKButtonClicked() override;
    // Closes with 1 once the host reports a signed-in user; a signed-out report changes nothing.
    void onUserInfoChanged(int state);
    // The sign-in was cancelled or the service lost its connection: closes with 0.
    void onLogincancel();
    void onDisconnected();
};
