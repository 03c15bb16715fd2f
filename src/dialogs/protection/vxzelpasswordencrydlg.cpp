#include "dialogs/protection/vxzelpasswordencrydlg.h"

VxZelPasswordEncryDlg::VxZelPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxZelPasswordEncryDlg::~VxZelPasswordEncryDlg() = default;
