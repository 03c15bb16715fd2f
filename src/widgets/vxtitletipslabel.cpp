#include "widgets/vxtitletipslabel.h"

#include "widgets/titletipswidget.h"
#include "widgets/vxhoverballoon.h"
#include "widgets/vxmousewatchclient.h"

VxTitleTipsLabel::VxTitleTipsLabel(QWidget *parent)
    : QLabel(parent)
    , m_hovered(false)
    , m_hidePending(false)
{
    // Made here, not in the initialiser list: the child's arrival is an event this label
    // handles, which must not read the member before it is set.
    m_tips = new TitleTipsWidget(this);
    setMouseTracking(true);
    m_tips->hide();
    registerWithMouseWatch(this);
}

void VxTitleTipsLabel::setTipsText(const QString &text)
{
    m_tips->setTipsText(text);
}

void VxTitleTipsLabel::setTipsTitle(const QString &text)
{
    m_tips->setTipsTitle(text);
}

void VxTitleTipsLabel::placeTextBelowTitle()
{
    m_tips->placeTextBelowTitle();
}

void VxTitleTipsLabel::onShowTips()
{
    m_tips->show();
}

void VxTitleTipsLabel::onHideTips()
{
    if (m_hidePending)
        m_tips->hide();
}

bool VxTitleTipsLabel::event(QEvent *event)
{
    vxhover::handle(event, this, m_tips, &m_hovered, &m_hidePending, [this] { onShowTips(); },
                    [this] { onHideTips(); });
    return QLabel::event(event);
}
