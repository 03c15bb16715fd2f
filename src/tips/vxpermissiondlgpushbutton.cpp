#include "tips/vxpermissiondlgpushbutton.h"

#include <QPainter>

#include "vdrawhelpfunc.h"
#include "widgets/vxwidgetscale.h"

VxPermissionDlgPushButton::VxPermissionDlgPushButton(QWidget *parent)
    : QPushButton(parent)
{
}

void VxPermissionDlgPushButton::setPrimary(bool primary)
{
    m_primary = primary;
    update();
}

QSize VxPermissionDlgPushButton::sizeHint() const
{
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    const QMargins m = contentsMargins();
    return QSize(qMax(textSize.width() + m.left() + m.right(), vxscale::px(80)),
                 qMax(textSize.height() + m.top() + m.bottom(), vxscale::px(26)));
}

void VxPermissionDlgPushButton::paintEvent(QPaintEvent *)
{
    QColor border;
    QColor fill;
    if (isDown()) {
        border = m_primary ? QColor(61, 106, 153) : QColor(196, 196, 196);
        fill = m_primary ? QColor(50, 110, 203) : QColor(232, 232, 232);
    } else if (underMouse()) {
        border = m_primary ? QColor(79, 135, 196) : QColor(196, 196, 196);
        fill = m_primary ? QColor(105, 157, 222) : QColor(243, 243, 243);
    } else {
        border = m_primary ? QColor(67, 118, 175) : QColor(196, 196, 196);
        fill = m_primary ? QColor(69, 134, 216) : QColor(Qt::white);
    }
    QPainter painter(this);
    painter.setPen(border);
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect textRect = rect().marginsRemoved(contentsMargins()).adjusted(1, 2, 1, 2);
    VDrawHelpFunc::drawColorText(&painter, m_primary ? QColor(Qt::white) : QColor(66, 66, 66), textRect,
                                 Qt::AlignCenter, text());
}
