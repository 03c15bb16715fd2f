#pragma once
// The author's own account can no longer open the document; always ends with 0.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxPermissonNotAuthTipOfAuther : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissonNotAuthTipOfAuther(QWidget *parent);

public slots:
    // OK closes like the close button.
    void onOKButtonClicked() override;
};
