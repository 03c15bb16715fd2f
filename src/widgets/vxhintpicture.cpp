/*
 * Provides small helpers that load a picture by icon name into a label or scale a widget's font.
 */
#include "widgets/vxhintpicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "core/vxcorvaneutils.h"
#include "widgets/vxwidgetscale.h"

// An icon that cannot be loaded gives a null pixmap, and the label then shrinks to 0 x 0.
void showHintPicture(QLabel *label, const QString &iconName)
{
    const QPixmap pixmap(pixmapPathFormat().arg(iconName));
    label->setPixmap(pixmap);
    label->resize(pixmap.size());
}

void setPixelSize(QWidget *widget, int designPx, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(designPx));
    // False leaves the weight alone; it does not turn bold off.
    if (bold)
        font.setBold(true);
    widget->setFont(font);
}

// The parent owns the label, but the row has no owner until the caller adds it to a layout.
QHBoxLayout *fixedHintPictureRow(QWidget *parent, const QString &iconName)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    picture->setFixedSize(VZELStyle::dpiScaledSize(QSize(64, 64)));
    picture->setPixmap(QPixmap(pixmapPathFormat().arg(iconName)));
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(picture);
    row->addStretch();
    return row;
}
