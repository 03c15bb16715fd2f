#pragma once
// Confirms hardware (USB-key) encryption, which ends password and account encryption.

#include "tips/vxcorvanetipdlg.h"

class VxPermissonHardwareEncryptTip : public VxCorvaneTipDlg
{
    Q_OBJECT

public:
    explicit VxPermissonHardwareEncryptTip(QWidget *parent);
    ~VxPermissonHardwareEncryptTip() override;
};
