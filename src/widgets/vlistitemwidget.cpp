#include "widgets/vlistitemwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>

#include "widgets/vxwidgetscale.h"

VListItemWidget::VListItemWidget(QWidget *parent, const QString &text, QListWidgetItem *item)
    : QWidget(parent)
    , m_background(listrowcolors::normal())
    , m_textLabel(new QLabel(text, this))
    , m_hovered(0)
    , m_item(item)
{
    setMouseTracking(true);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setStyleSheet(QStringLiteral("color: #424242;"));
    QFont font = m_textLabel->font();
    font.setPixelSize(vxscale::px(14));
    m_textLabel->setFont(font);
    m_textLabel->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textLabel);
}

VListItemWidget::~VListItemWidget() = default;

void VListItemWidget::mouseMoveEvent(QMouseEvent *)
{
}

void VListItemWidget::enterEvent(QEvent *)
{
    m_hovered = 1;
    m_background = listrowcolors::hovered();
    repaint();
}

void VListItemWidget::leaveEvent(QEvent *)
{
    m_hovered = 0;
    m_background = listrowcolors::normal();
    repaint();
}

void VListItemWidget::paintEvent(QPaintEvent *)
{
    QFont font = m_textLabel->font();
    if (font.bold() != (m_hovered == 1)) {
        font.setBold(m_hovered == 1);
        m_textLabel->setFont(font);
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_item && m_item->isSelected()) {
        painter.fillRect(rect(), listrowcolors::selected());
        painter.fillRect(QRect(0, 0, vxscale::px(5), height()), listrowcolors::selectionBar());
    }
}
