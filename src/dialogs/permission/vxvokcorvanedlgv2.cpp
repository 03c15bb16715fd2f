#include "dialogs/permission/vxvokcorvanedlgv2.h"

VxVokCorvaneDlgV2::VxVokCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxVokCorvaneDlgV2::~VxVokCorvaneDlgV2() = default;
