#pragma once
// The password-encryption dialog of the word processor.

#include "dialogs/protection/vxpasswordencrydlg.h"

class VxZelPasswordEncryDlg : public VxPasswordEncryDlg
{
    Q_OBJECT

public:
    explicit VxZelPasswordEncryDlg(QWidget *parent);
    ~VxZelPasswordEncryDlg() override;
};
