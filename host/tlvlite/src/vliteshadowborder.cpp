#include "vliteshadowborder.h"

#include <algorithm>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

VLiteShadowBorder::VLiteShadowBorder(QWidget *target, QWidget *parent, bool aboveContent, int width)
    : QWidget(parent)
    , m_target(target)
    , m_width(std::max(0, width))
    , m_above(aboveContent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (m_target)
        m_target->installEventFilter(this);
    if (parent && parent != m_target)
        parent->installEventFilter(this);
    followTarget();
    show();
}

void VLiteShadowBorder::setShadowWidth(int width)
{
    m_width = std::max(0, width);
    followTarget();
    update();
}

void VLiteShadowBorder::setRadius(int radius)
{
    m_radius = std::max(0, radius);
    update();
}

void VLiteShadowBorder::setColorMultiplier(float multiplier)
{
    m_multiplier = std::max(0.0f, multiplier);
    update();
}

void VLiteShadowBorder::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void VLiteShadowBorder::setAboveContent(bool above)
{
    m_above = above;
    followTarget();
}

int VLiteShadowBorder::ringAlpha(int ring) const
{
    if (m_width <= 0 || ring < 0 || ring >= m_width)
        return 0;
    // Darker towards the framed edge; the base colour's alpha scaled by the multiplier.
    const float base = m_color.alphaF() * 48.0f * static_cast<float>(ring + 1) / static_cast<float>(m_width);
    return std::clamp(static_cast<int>(base * m_multiplier), 0, 255);
}

bool VLiteShadowBorder::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::ChildAdded:
        if (watched == m_target || watched == parentWidget())
            followTarget();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void VLiteShadowBorder::followTarget()
{
    if (!m_target)
        return;
    if (parentWidget() == m_target.data())
        setGeometry(m_target->rect());
    else if (parentWidget() == m_target->parentWidget())
        setGeometry(m_target->geometry().adjusted(-m_width, -m_width, m_width, m_width));
    if (m_above)
        raise();
    else
        lower();
}

void VLiteShadowBorder::paintEvent(QPaintEvent *)
{
    if (m_width <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF area = rect();
    for (int ring = 0; ring < m_width; ++ring) {
        QColor color = m_color;
        color.setAlpha(ringAlpha(ring));
        painter.setPen(QPen(color, 1.0));
        const qreal inset = ring + 0.5;
        const qreal radius = m_radius + (m_width - ring);
        painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
}
