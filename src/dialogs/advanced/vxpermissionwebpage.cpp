#include "dialogs/advanced/vxpermissionwebpage.h"

VxPermissionWebPage::VxPermissionWebPage(QObject *parent)
    : QWebPage(parent)
{
}
