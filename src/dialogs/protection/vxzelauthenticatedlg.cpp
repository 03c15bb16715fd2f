#include "dialogs/protection/vxzelauthenticatedlg.h"

VxZelAuthenticateDlg::VxZelAuthenticateDlg(QWidget *parent)
    : VxDocumentAuthenticateDlg(parent)
{
}

VxZelAuthenticateDlg::~VxZelAuthenticateDlg() = default;
