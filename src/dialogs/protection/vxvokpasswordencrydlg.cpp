#include "dialogs/protection/vxvokpasswordencrydlg.h"

VxVokPasswordEncryDlg::VxVokPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxVokPasswordEncryDlg::~VxVokPasswordEncryDlg() = default;
