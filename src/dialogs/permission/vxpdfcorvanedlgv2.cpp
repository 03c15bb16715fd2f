#include "dialogs/permission/vxpdfcorvanedlgv2.h"

VxPdfCorvaneDlgV2::VxPdfCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxPdfCorvaneDlgV2::~VxPdfCorvaneDlgV2() = default;
