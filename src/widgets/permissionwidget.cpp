/*
 * Stacks a picture row and two centred grey lines of text in one column, all built in the
 * constructor. The labels are children of the page and are deleted with it. Nothing is kept for
 * later changes.
 */
#include "widgets/permissionwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "widgets/vxhintpicture.h"
#include "widgets/vxwidgetscale.h"

PermissionWidget::PermissionWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(1, 80, 1, 0)));
    layout->setSpacing(0);

    layout->addLayout(fixedHintPictureRow(this, QStringLiteral("open_permission")));

    auto *firstBox = new QVBoxLayout;
    firstBox->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 10, 0, 10)));
    firstBox->setSpacing(0);
    auto *first = new QLabel(tr("Users with open permission."), this);
    first->setAlignment(Qt::AlignCenter);
    first->setStyleSheet(QStringLiteral("QLabel { color: #bbbbbb; }"));
    // Starts from the label's own font, so that the size changes while family and weight stay.
    QFont firstFont = first->font();
    firstFont.setPointSize(12);
    first->setFont(firstFont);
    firstBox->addWidget(first);
    layout->addLayout(firstBox);

    auto *second = new QLabel(tr("Add more members from the left side."), this);
    second->setAlignment(Qt::AlignCenter);
    second->setStyleSheet(QStringLiteral("QLabel { color: #bbbbbb; }"));
    layout->addWidget(second);
    // Surplus height goes below the texts and leaves them close under the picture.
    layout->addStretch();
}
