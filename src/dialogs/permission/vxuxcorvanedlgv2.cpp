#include "dialogs/permission/vxuxcorvanedlgv2.h"

VxUxCorvaneDlgV2::VxUxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxUxCorvaneDlgV2::~VxUxCorvaneDlgV2() = default;
