#include "dialogs/permission/vxvokcorvanedlg.h"

VxVokCorvaneDlg::VxVokCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
}

VxVokCorvaneDlg::~VxVokCorvaneDlg() = default;
