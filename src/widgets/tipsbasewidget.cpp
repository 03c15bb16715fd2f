/*
 * Shows a popup window whose arrow points at the middle of its parent widget. showEvent places the
 * window by the parent's lower right corner, and paintEvent then asks arrowX where that parent's
 * centre lies in the popup's own coordinates. The arrow height is cut off the top of the widget in
 * both painting and arrowX, so m_arrowSize decides where the body begins.
 */
#include "widgets/tipsbasewidget.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/vxwidgetscale.h"

TipsBaseWidget::TipsBaseWidget(QWidget *parent)
    : QWidget(parent)
    , m_arrowSize(VZELStyle::dpiScaledSize(QSize(5, 5)))
    , m_lineColor(QStringLiteral("#bbbbbb"))
{
    // The strip beside the arrow is never filled, so the window needs a transparent background.
    setAttribute(Qt::WA_TranslucentBackground, true);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void TipsBaseWidget::setArrowSize(int width, int height)
{
    m_arrowSize = QSize(vxscale::px(width), vxscale::px(height));
}

int TipsBaseWidget::arrowX() const
{
    const QRect body = rect().adjusted(0, m_arrowSize.height(), 0, 0);
    // The popup is a window of its own, so the point goes through global coordinates.
    if (QWidget *owner = parentWidget())
        return mapFromGlobal(owner->mapToGlobal(owner->rect().center())).x();
    return body.center().x();
}

void TipsBaseWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect body = rect().adjusted(0, m_arrowSize.height(), 0, 0);
    painter.fillRect(body, Qt::white);

    const int cx = arrowX();
    const int aw = m_arrowSize.width();
    const int ah = m_arrowSize.height();
    const int l = body.left();
    const int t = body.top();
    const int r = body.right();
    const int b = body.bottom();
    // One outline for box and arrow. In a 200x80 popup with a 5x5 arrow and cx 100, the top edge
    // runs at y 5 to x 95, up to the tip at (100, 0), down to x 105 and on to 199.
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(cx + l - aw, t);
    path.lineTo(cx + l, t - ah);
    path.lineTo(cx + l + aw, t);
    path.lineTo(r, t);
    path.lineTo(r, b);
    path.lineTo(l, b);
    path.lineTo(l, t);
    painter.setPen(m_lineColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void TipsBaseWidget::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        const QPoint corner = owner->mapToGlobal(owner->rect().bottomRight());
        // The right edge ends a little beyond the parent's; without a parent the popup stays where
        // it was put.
        move(corner.x() - width() + vxscale::px(5), corner.y());
    }
    QWidget::showEvent(event);
}
