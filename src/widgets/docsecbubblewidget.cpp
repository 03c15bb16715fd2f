/*
 * Paints the balloon in three layers: the white body, the shadow rings around it, then the arrow
 * over both. The geometry is worked out anew at each paint from the arrow and margin fields, which
 * the constructor and setters keep in device pixels. Subclasses read the same fields to place
 * themselves.
 */
#include "widgets/docsecbubblewidget.h"

#include <QPainter>
#include <QPolygon>

#include "widgets/vxwidgetscale.h"

DocSecBubbleWidget::DocSecBubbleWidget(QWidget *parent, int arrowOffset, int arrowDirection)
    : QDialog(parent)
    , m_arrowOffset(vxscale::px(arrowOffset))
    , m_arrowWidth(vxscale::px(12))
    , m_arrowHeight(vxscale::px(10))
    , m_arrowDirection(arrowDirection)
    , m_margin(vxscale::px(6))
    , m_radius(vxscale::px(4))
    , m_backgroundColor(255, 255, 255, 255)
    , m_borderColor(219, 219, 219, 255)
{
}

DocSecBubbleWidget::~DocSecBubbleWidget() = default;

void DocSecBubbleWidget::setArrowOffset(int x)
{
    x = qMax(0, x);
    if (x == m_arrowOffset)
        return;
    m_arrowOffset = x;
    update();
}

void DocSecBubbleWidget::setBorderColor(const QColor &color)
{
    m_borderColor = color;
}

void DocSecBubbleWidget::setArrowSize(int width, int height)
{
    m_arrowWidth = vxscale::px(width);
    m_arrowHeight = vxscale::px(height);
}

void DocSecBubbleWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int w = width();
    const int h = height();
    // Zero means "not placed yet". The centred value is stored, so a later resize keeps it until
    // the offset is set to 0 again. At width 200 and arrow width 12 it becomes 100 - 6 = 94.
    if (m_arrowOffset == 0)
        m_arrowOffset = w / 2 - m_arrowWidth / 2;
    const int offset = m_arrowOffset;

    QRect body;
    int ringShift = 0;
    QPolygon triangle(3);
    if (m_arrowDirection == 0) {
        body = rect().adjusted(0, m_arrowHeight, 0, 0);
        ringShift = m_arrowHeight;
        // At unscaled sizes the tip is at y = 6 and the base at 10 + 6 + 2 = 18, two pixels below
        // the body's top edge at 16.
        triangle.setPoint(0, offset, m_arrowHeight + m_margin + 2);
        triangle.setPoint(1, offset + m_arrowWidth / 2, m_margin);
        triangle.setPoint(2, offset + m_arrowWidth, m_margin + m_arrowHeight + 2);
    } else if (m_arrowDirection == 1) {
        body = rect().adjusted(0, 0, 0, -m_arrowHeight);
        triangle.setPoint(0, offset, h - m_margin - m_arrowHeight - 2);
        triangle.setPoint(1, offset + m_arrowWidth / 2, h - m_margin);
        triangle.setPoint(2, offset + m_arrowWidth, h - m_margin - m_arrowHeight - 2);
    } else {
        triangle.fill(QPoint(0, 0));
    }

    const QRect inner = body.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(inner).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);

    painter.setBrush(Qt::NoBrush);
    // Each ring lies one pixel further in and is slightly darker: with a margin of 6 the alpha
    // runs 0, 4, 8 up to 24, and the last ring follows the body's edge.
    for (int i = 0; i <= m_margin; ++i) {
        painter.setPen(QColor(0, 0, 0, qMin(255, 4 * i)));
        painter.drawRoundedRect(QRect(i, ringShift + i, w - 2 * i, h - m_arrowHeight - 2 * i), m_radius, m_radius);
    }

    // The triangle's base lies inside the body so that it covers the outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(triangle, Qt::OddEvenFill);
    // Qt allows one active painter per widget, so this one is closed before the base class gets
    // the event.
    painter.end();

    QDialog::paintEvent(event);
}
