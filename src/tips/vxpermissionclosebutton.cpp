#include "tips/vxpermissionclosebutton.h"

#include <QPainter>

VxPermissionCloseButton::VxPermissionCloseButton(QWidget *parent)
    : QAbstractButton(parent)
{
}

QSize VxPermissionCloseButton::sizeHint() const
{
    return iconSize();
}

void VxPermissionCloseButton::paintEvent(QPaintEvent *)
{
    QIcon::Mode mode = QIcon::Normal;
    if (isDown())
        mode = QIcon::Selected;
    else if (underMouse())
        mode = QIcon::Active;
    QPainter painter(this);
    icon().paint(&painter, rect(), Qt::AlignCenter, mode, QIcon::Off);
}
