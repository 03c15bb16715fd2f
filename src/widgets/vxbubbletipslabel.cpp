#include "widgets/vxbubbletipslabel.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>

#include "widgets/bubbletipwidget.h"
#include "widgets/vxhoverballoon.h"
#include "widgets/vxmousewatchclient.h"

VxBubbleTipsLabel::VxBubbleTipsLabel(QWidget *parent)
    : QLabel(parent)
    , m_tipsEnabled(true)
    , m_hovered(false)
    , m_hidePending(false)
    , m_tips(new BubbleTipWidget(this))
{
    setTextFormat(Qt::PlainText);
    connect(m_tips, &BubbleTipWidget::tipsLabelActived, this, &VxBubbleTipsLabel::onTipsLabelActived);
    setMouseTracking(true);
    m_tips->hide();
    registerWithMouseWatch(this);
}

void VxBubbleTipsLabel::setTipsText(const QString &text)
{
    m_tips->setText(text);
}

void VxBubbleTipsLabel::setTipsEnabled(bool enabled)
{
    m_tipsEnabled = enabled;
}

void VxBubbleTipsLabel::setTipsArrowSize(int width, int height)
{
    m_tips->setArrowSize(width, height);
}

void VxBubbleTipsLabel::setTipsArrowDirection(int direction)
{
    m_tips->setArrowDirection(direction);
}

void VxBubbleTipsLabel::onTipsLabelActived(const QString &text)
{
    m_tips->hide();
    emit tipsLabelActived(text);
}

void VxBubbleTipsLabel::onShowTips()
{
    m_tips->show();
}

void VxBubbleTipsLabel::onHideTips()
{
    if (m_hidePending)
        m_tips->hide();
}

bool VxBubbleTipsLabel::event(QEvent *event)
{
    // The balloon shows the whole text; the tool tip carries it for the rest.
    if (m_tipsEnabled && event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    if (m_tipsEnabled) {
        vxhover::handle(event, this, m_tips, &m_hovered, &m_hidePending,
                        [this] { onShowTips(); }, [this] { onHideTips(); });
    }
    return QLabel::event(event);
}
