/*
 * Lays out an icon and a wrapping label, and paints the grey row with its selection behind them.
 * The selected state is read from the list item at paint time. hoverChanged() is not overridden,
 * so hovering changes only the flag in the base class.
 */
#include "widgets/vlistitemwidgetv2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QPainter>
#include <QPainterPath>

#include "widgets/vxwidgetscale.h"

VListItemWidgetV2::VListItemWidgetV2(QWidget *parent, const QString &text, QListWidgetItem *item,
                                     const QString &iconPath)
    : VListRowWidget(parent, text, item)
{
    textLabel()->setStyleSheet(
        QStringLiteral("color: #333333; font-family: \"微软雅黑\"; font-size: %1;").arg(vxscale::css(14)));
    // A page name longer than the column goes on to a second line of the row.
    textLabel()->setWordWrap(true);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("rowIcon"));
    const QPixmap picture(iconPath);
    // A picture that cannot be loaded leaves the icon label empty; the row still shows its text.
    if (!picture.isNull())
        icon->setPixmap(picture.scaled(VZELStyle::dpiScaledSize(QSize(24, 24)), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation));
    rowLayout()->setContentsMargins(15, 0, 0, 0);
    rowLayout()->setSpacing(7);
    rowLayout()->addWidget(icon);
    rowLayout()->addWidget(textLabel());
    rowLayout()->addStretch();
}

VListItemWidgetV2::~VListItemWidgetV2() = default;

void VListItemWidgetV2::paintEvent(QPaintEvent *)
{
    // The two rightmost pixel columns stay unpainted: a row 200 wide is filled from x 0 to 197.
    const QRect area = rect().adjusted(0, 0, -2, 0);
    QPainter painter(this);
    painter.fillRect(area, QColor(245, 245, 245));
    if (item() && item()->isSelected()) {
        // For a 200 wide row the clip ends at x 198 while the path runs to 202. Its right corners,
        // radius 4, start curving at 198 and so fall outside the clip.
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Widened past the clip so that only the left corners come out rounded.
        path.addRoundedRect(QRectF(area.adjusted(0, 0, 4, 0)), 4, 4);
        painter.fillPath(path, QColor(224, 225, 227));
    }
}
