#include "dialogs/permission/vxzelcorvanedlgv2.h"

VxZelCorvaneDlgV2::VxZelCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxZelCorvaneDlgV2::~VxZelCorvaneDlgV2() = default;
