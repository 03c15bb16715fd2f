#include "vrbhscrollwidget.h"

#include <QHBoxLayout>

VRbHScrollWidget::VRbHScrollWidget(QWidget *parent)
    : VScrollWidget(parent)
    , m_content(new QWidget)
    , m_layout(new QHBoxLayout(m_content))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout->setContentsMargins(6, 2, 6, 2);
    m_layout->setSpacing(4);
    m_layout->addStretch(1);
    setWidget(m_content);
    setFixedHeight(84);
}

void VRbHScrollWidget::addPocket(QWidget *widget)
{
    if (!widget)
        return;
    m_layout->insertWidget(m_layout->count() - 1, widget);
}
