#pragma once
// Offers to turn a password-encrypted document into a private (account-protected) one.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxAskPwToAccountEncryTipDlg : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    explicit VxAskPwToAccountEncryTipDlg(QWidget *parent);
    ~VxAskPwToAccountEncryTipDlg() override;

    // The tip ended through its close button (not "No, thanks" or Esc).
    bool isClosedByCloseButton() const { return m_closedByCloseButton; }

public slots:
    // Reports the close, then closes with 0.
    void onCloseButtonClicked() override;

private:
    bool m_closedByCloseButton = false;
};
