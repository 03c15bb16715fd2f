#include "dialogs/permission/hideencryptbuttonscope.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

void setHideEncryptButton(bool hide)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->setProperty("VxCorvane_hideEncryptBtn", hide);
}

} // namespace

HideEncryptButtonScope::HideEncryptButtonScope()
{
    setHideEncryptButton(true);
}

HideEncryptButtonScope::~HideEncryptButtonScope()
{
    setHideEncryptButton(false);
}
