/*
 * Builds a static page once, in the constructor, as two stacked panels in an outer column. The
 * upper panel holds a picture and a title, the lower one pairs of heading and explanation made by
 * hintLabel. Each child widget belongs to its panel and is deleted with it, so the page keeps no
 * pointers and has no state to update.
 */
#include "widgets/memberwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "widgets/vxhintpicture.h"
#include "widgets/vxwidgetscale.h"

namespace {

// Sizes are given in design pixels and handed to setPixelSize. An empty colour sets no style
// sheet, so the label keeps the text colour it inherits; wrap is meant for the long explanations,
// which would otherwise force the page wide.
QLabel *hintLabel(QWidget *parent, const QString &text, int designPx, const QString &color, bool bold = false,
                  bool wrap = false)
{
    auto *label = new QLabel(text, parent);
    setPixelSize(label, designPx, bold);
    if (!color.isEmpty())
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color));
    label->setWordWrap(wrap);
    return label;
}

} // namespace

MemberWidget::MemberWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(57, 40, 57, 0)));
    layout->setSpacing(0);

    auto *upper = new QWidget(this);
    upper->setObjectName(QStringLiteral("iconLabelWidget"));
    // The selector names the panel by its object name: a bare QWidget rule would also give the
    // dashed border to the labels inside it.
    upper->setStyleSheet(QStringLiteral("QWidget#iconLabelWidget { border-bottom: 1px dashed #bbbbbb; }"));
    auto *upperLayout = new QVBoxLayout(upper);
    upperLayout->setSpacing(vxscale::px(10));
    upperLayout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 0, 0, 30)));

    upperLayout->addLayout(fixedHintPictureRow(upper, QStringLiteral("no_member")));

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 0, 0, 0)));
    titleRow->setSpacing(0);
    // Equal stretches on both sides keep the title centred at any width.
    titleRow->addStretch();
    titleRow->addWidget(hintLabel(upper, tr("No member"), 16, QString()));
    titleRow->addStretch();
    upperLayout->addLayout(titleRow);
    layout->addWidget(upper);

    auto *lower = new QWidget(this);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setSpacing(0);
    lowerLayout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 18, 0, 0)));
    lowerLayout->addWidget(hintLabel(lower, tr("Add contact in the following ways"), 12, QStringLiteral("#999999")));
    lowerLayout->addSpacing(vxscale::px(14));
    lowerLayout->addWidget(hintLabel(lower, tr("Search"), 14, QString(), true));
    lowerLayout->addSpacing(vxscale::px(4));
    lowerLayout->addWidget(hintLabel(lower, tr("Enter a ZEL account, bound cellphone number, or bound email to add a contact."),
                                     12, QStringLiteral("#424242"), false, true));
    lowerLayout->addSpacing(vxscale::px(12));
    lowerLayout->addWidget(hintLabel(lower, tr("Join Team."), 14, QString(), true));
    lowerLayout->addSpacing(vxscale::px(4));
    lowerLayout->addWidget(hintLabel(lower, tr("Auto add team members to your contact list."), 12,
                                     QStringLiteral("#424242"), false, true));
    layout->addWidget(lower);
    // Takes the spare height, so both panels stay at the top instead of being spread apart.
    layout->addStretch();
}
