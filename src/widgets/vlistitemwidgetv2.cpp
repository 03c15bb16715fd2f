#include "widgets/vlistitemwidgetv2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>

#include "widgets/vlistitemwidget.h"
#include "widgets/vxwidgetscale.h"

VListItemWidgetV2::VListItemWidgetV2(QWidget *parent, const QString &text, QListWidgetItem *item,
                                     const QString &iconPath)
    : QWidget(parent)
    , m_background(listrowcolors::normal())
    , m_textLabel(new QLabel(text, this))
    , m_hovered(0)
    , m_item(item)
{
    setMouseTracking(true);
    m_textLabel->setStyleSheet(
        QStringLiteral("color: #333333; font-family: \"微软雅黑\"; font-size: %1;").arg(vxscale::css(14)));
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignCenter);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("rowIcon"));
    const QPixmap picture(iconPath);
    if (!picture.isNull())
        icon->setPixmap(picture.scaled(VZELStyle::dpiScaledSize(QSize(24, 24)), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 0, 0);
    layout->setSpacing(7);
    layout->addWidget(icon);
    layout->addWidget(m_textLabel);
    layout->addStretch();
}

VListItemWidgetV2::~VListItemWidgetV2() = default;

void VListItemWidgetV2::mouseMoveEvent(QMouseEvent *)
{
}

void VListItemWidgetV2::enterEvent(QEvent *)
{
    m_hovered = 1;
}

void VListItemWidgetV2::leaveEvent(QEvent *)
{
    m_hovered = 0;
}

void VListItemWidgetV2::paintEvent(QPaintEvent *)
{
    const QRect area = rect().adjusted(0, 0, -2, 0);
    QPainter painter(this);
    painter.fillRect(area, QColor(245, 245, 245));
    if (m_item && m_item->isSelected()) {
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Widened past the clip so that only the left corners come out rounded.
        path.addRoundedRect(QRectF(area.adjusted(0, 0, 4, 0)), 4, 4);
        painter.fillPath(path, QColor(224, 225, 227));
    }
}
