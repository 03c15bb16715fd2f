#include "widgets/vxcorvanetitlebase.h"

#include <QPainter>

#include "vhittestevent.h"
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
    update();
}

void VxCorvaneTitleBase::setTitle(const QString &title)
{
    m_title = title;
    update();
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
    return QWidget::event(event);
}

void VxCorvaneTitleBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int h = height();
    painter.fillRect(rect(), m_background);

    int textStart = 0;
    if (!m_icon.isNull()) {
        m_icon.paint(&painter, QRect(0, 0, h, h), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        textStart = h + vxscale::px(10);
    }
    if (m_title.isEmpty() || !m_rightWidget)
        return;
    QRect textRect = rect().translated(textStart, 0);
    textRect.setRight(rect().right() - m_rightWidget->width());
    painter.setPen(QColor(QStringLiteral("#424242")));
    painter.setFont(font());
    // A title longer than its room is elided and shown whole as the bar's tool tip.
    const QString shown = fontMetrics().elidedText(m_title, Qt::ElideRight, textRect.width());
    if (shown != m_title) {
        if (toolTip() != m_title)
            setToolTip(m_title);
        m_titleTipSet = true;
    } else if (m_titleTipSet) {
        setToolTip(QString());
        m_titleTipSet = false;
    }
    vxpaintedtext::draw(&painter, this, textRect, Qt::AlignLeft | Qt::AlignVCenter, shown, m_title, toolTip());
}
