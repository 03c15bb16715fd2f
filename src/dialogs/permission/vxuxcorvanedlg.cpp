#include "dialogs/permission/vxuxcorvanedlg.h"

VxUxCorvaneDlg::VxUxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
}

VxUxCorvaneDlg::~VxUxCorvaneDlg() = default;
