#pragma once
// A notice with the host's text and a single OK; closes itself on sign-in.

#include "tips/vxcorvanetipdlg.h"

class VxPermissonCustomTip : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    VxPermissonCustomTip(QWidget *parent, const QString &text);
    ~VxPermissonCustomTip() override;

public slots:
    // Closes with 1 once the host reports a signed-in user; a signed-out report changes nothing.
    void onUserInfoChanged(int state);
    // The sign-in was cancelled or the service lost its connection: closes with 0.
    void onLogincancel();
    void onDisconnected();
};
