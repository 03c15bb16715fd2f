#pragma once
// Confirms turning off the private-document protection.

#include "tips/vxpermissionnewwebtipdlg.h"

class VxAskDecryptDlg : public VxPermissionNewWebTipDlg
{
    Q_OBJECT

public:
    // Centred on parent's rectangle; without a parent the tip stays where Qt places it.
    explicit VxAskDecryptDlg(QWidget *parent);
};
