#include "dialogs/permission/vxzelcorvanedlg.h"

VxZelCorvaneDlg::VxZelCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
}

VxZelCorvaneDlg::~VxZelCorvaneDlg() = default;
