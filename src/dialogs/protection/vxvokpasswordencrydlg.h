#pragma once
// The password-encryption dialog of the presentation program.

#include "dialogs/protection/vxpasswordencrydlg.h"

class VxVokPasswordEncryDlg : public VxPasswordEncryDlg
{
    Q_OBJECT

public:
    explicit VxVokPasswordEncryDlg(QWidget *parent);
    ~VxVokPasswordEncryDlg() override;
};
