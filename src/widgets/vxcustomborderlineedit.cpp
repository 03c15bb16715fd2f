/*
 * Lets the line edit paint itself, then strokes a grey frame on top, which the reverse order would
 * paint over.
 */
#include "widgets/vxcustomborderlineedit.h"

#include <QPainter>

#include "vzelstyle.h"

VxCustomBorderLineEdit::VxCustomBorderLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void VxCustomBorderLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(QStringLiteral("#b3b3b3")));
    painter.drawRect(VZELStyle::dpiScaledRect(rect().adjusted(0, 0, -1, -1)));
}
