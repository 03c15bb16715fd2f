#pragma once
// Terms of document authentication: OK only once the agreement is accepted.

#include "tips/vxpermissionnewwebtipdlg.h"

class UserLineLinkLabel;

class VxAuthenticateNoticeDlg : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    explicit VxAuthenticateNoticeDlg(QWidget *parent);

    UserLineLinkLabel *agreementLink() const { return m_agreementLink; }

public slots:
    // Opens the evidence service's privacy agreement in the browser.
    void onLinkClicked();
    // OK is enabled exactly while the box is ticked.
    void onCheckBoxStateHChanged(int state);

private:
    UserLineLinkLabel *m_agreementLink = nullptr;
};
