#include "widgets/vxcorvanetitlebase.h"

#include <QPainter>

#include "vhittestevent.h"
#include "widgets/plaintooltip.h"
#include "widgets/vxpaintedtext.h"
#include "widgets/vxwidgetscale.h"

VxCorvaneTitleBase::VxCorvaneTitleBase(QWidget *parent)
    : QWidget(parent)
    , m_rightWidget(nullptr)
    , m_background(QStringLiteral("#e3e3e5"))
    , m_draggable(true)
{
}

VxCorvaneTitleBase::~VxCorvaneTitleBase() = default;

void VxCorvaneTitleBase::setDraggable(bool draggable)
{
    m_draggable = draggable;
}

void VxCorvaneTitleBase::setIcon(const QIcon &icon)
{
    m_icon = icon;
    updateTitleToolTip();
    update();
}

void VxCorvaneTitleBase::setTitle(const QString &title)
{
    m_title = title;
    updateTitleToolTip();
    update();
}

QRect VxCorvaneTitleBase::titleRect() const
{
    QRect textRect = rect().translated(m_icon.isNull() ? 0 : height() + vxscale::px(10), 0);
    if (m_rightWidget)
        textRect.setRight(rect().right() - m_rightWidget->width());
    return textRect;
}

void VxCorvaneTitleBase::updateTitleToolTip()
{
    QString tip;
    if (!m_title.isEmpty() && m_rightWidget) {
        // Its width is part of the room.
        m_rightWidget->installEventFilter(this);
        if (fontMetrics().elidedText(m_title, Qt::ElideRight, titleRect().width()) != m_title)
            tip = plainToolTip(m_title);
    }
    // A tool tip the bar did not set stays.
    if (tip.isEmpty() && !m_titleTipSet)
        return;
    m_titleTipSet = !tip.isEmpty();
    if (toolTip() != tip)
        setToolTip(tip);
}

bool VxCorvaneTitleBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_rightWidget
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateTitleToolTip();
    return QWidget::eventFilter(watched, event);
}

bool VxCorvaneTitleBase::event(QEvent *event)
{
    if (m_draggable && event->type() == VHitTestEvent::HitTestType) {
        auto *hit = static_cast<VHitTestEvent *>(event);
        if (rect().adjusted(1, 1, -1, -1).contains(hit->pos())) {
            hit->setResult(VHitTestEvent::HitCaption);
            return true;
        }
    }
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange || event->type() == QEvent::Polish)
        updateTitleToolTip();
    return QWidget::event(event);
}

void VxCorvaneTitleBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int h = height();
    painter.fillRect(rect(), m_background);

    if (!m_icon.isNull())
        m_icon.paint(&painter, QRect(0, 0, h, h), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    if (m_title.isEmpty() || !m_rightWidget)
        return;
    const QRect textRect = titleRect();
    painter.setPen(QColor(QStringLiteral("#424242")));
    painter.setFont(font());
    // A title longer than its room is elided; the tool tip holds it whole (updateTitleToolTip).
    const QString shown = fontMetrics().elidedText(m_title, Qt::ElideRight, textRect.width());
    vxpaintedtext::draw(&painter, this, textRect, Qt::AlignLeft | Qt::AlignVCenter, shown, m_title,
                        m_titleTipSet ? m_title : QString());
}
