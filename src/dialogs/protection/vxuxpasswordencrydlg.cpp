#include "dialogs/protection/vxuxpasswordencrydlg.h"

VxUxPasswordEncryDlg::VxUxPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxUxPasswordEncryDlg::~VxUxPasswordEncryDlg() = default;
