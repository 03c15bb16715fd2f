#include "vshadowborder.h"

#include <QPainter>

VShadowBorder::VShadowBorder(QWidget *target, QWidget *parent, bool aboveContent, int width)
    : VLiteShadowBorder(target, parent, aboveContent, width)
{
}

void VShadowBorder::setLegacyDrawingStyle(bool legacy)
{
    m_legacy = legacy;
    update();
}

void VShadowBorder::setChangeZOrder(bool change)
{
    m_changeZOrder = change;
    // Frozen stacking: the frame stays below the parent's content.
    if (!change)
        setAboveContent(false);
}

void VShadowBorder::paintEvent(QPaintEvent *event)
{
    VLiteShadowBorder::paintEvent(event);
    if (!m_legacy || shadowWidth() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
    const qreal inset = shadowWidth() - 0.5;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius(), radius());
}
