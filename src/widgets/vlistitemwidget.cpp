/*
 * Holds the hover handling shared by the page-list rows and the first-generation row that paints
 * itself. Enter and leave events record the hover state in the base class, then hoverChanged()
 * lets the subclass react. Selection is not stored in the row: paintEvent() asks the list item
 * each time.
 */
#include "widgets/vlistitemwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>

#include "widgets/vxwidgetscale.h"

VListRowWidget::VListRowWidget(QWidget *parent, const QString &text, QListWidgetItem *item)
    : QWidget(parent)
    , m_textLabel(new QLabel(text, this))
    , m_layout(new QHBoxLayout(this))
    , m_item(item)
{
    setMouseTracking(true);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignCenter);
}

// The event arrives accepted, and the empty body leaves it so; QWidget's own handler would ignore
// it and pass it on to the parent.
void VListRowWidget::mouseMoveEvent(QMouseEvent *)
{
}

void VListRowWidget::enterEvent(QEvent *)
{
    // Set before the call, because overrides of hoverChanged() read isHovered().
    m_hovered = true;
    hoverChanged();
}

void VListRowWidget::leaveEvent(QEvent *)
{
    m_hovered = false;
    hoverChanged();
}

VListItemWidget::VListItemWidget(QWidget *parent, const QString &text, QListWidgetItem *item)
    : VListRowWidget(parent, text, item)
    , m_background(listrowcolors::normal())
{
    textLabel()->setStyleSheet(QStringLiteral("color: #424242;"));
    QFont font = textLabel()->font();
    font.setPixelSize(vxscale::px(14));
    textLabel()->setFont(font);
    rowLayout()->setContentsMargins(0, 0, 0, 0);
    rowLayout()->addWidget(textLabel());
}

VListItemWidget::~VListItemWidget() = default;

void VListItemWidget::hoverChanged()
{
    m_background = isHovered() ? listrowcolors::hovered() : listrowcolors::normal();
    repaint();
}

void VListItemWidget::paintEvent(QPaintEvent *)
{
    QFont font = textLabel()->font();
    if (font.bold() != isHovered()) {
        font.setBold(isHovered());
        textLabel()->setFont(font);
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Painted over the hover colour, so a selected row looks the same under the pointer except for
    // its bold text. The bar comes last to stay on top of the white.
    if (item() && item()->isSelected()) {
        painter.fillRect(rect(), listrowcolors::selected());
        painter.fillRect(QRect(0, 0, vxscale::px(5), height()), listrowcolors::selectionBar());
    }
}
