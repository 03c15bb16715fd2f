#pragma once
// The password-encryption dialog of the spreadsheet.

#include "dialogs/protection/vxpasswordencrydlg.h"

class VxUxPasswordEncryDlg : public VxPasswordEncryDlg
{
    Q_OBJECT

public:
    explicit VxUxPasswordEncryDlg(QWidget *parent);
    ~VxUxPasswordEncryDlg() override;
};
