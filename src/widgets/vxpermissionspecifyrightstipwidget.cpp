/*
 * Builds a frameless balloon with a header, a list of avatar and name rows, and a row of dots for
 * entries left out. setItems rebuilds the rows and fixes the balloon's height from their number,
 * since the list has no scroll bars to reach hidden rows. Each time the balloon is shown it places
 * itself below its parent widget, so the owner only has to fill and show it.
 */
#include "widgets/vxpermissionspecifyrightstipwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "widgets/vxwidgetscale.h"

namespace {

QFont pixelFont(int designPx)
{
    QFont font;
    font.setPixelSize(vxscale::px(designPx));
    return font;
}

} // namespace

VxPermissionSpecifyRightsTipWidget::VxPermissionSpecifyRightsTipWidget(QWidget *parent)
    : DocSecBubbleWidget(parent, 0, 0)
    , m_headerLabel(new QLabel(this))
    , m_moreLabel(new QLabel(this))
    , m_list(new QListWidget(this))
{
    m_headerLabel->setObjectName(QStringLiteral("headerLabel"));
    m_moreLabel->setObjectName(QStringLiteral("moreLabel"));
    m_list->setObjectName(QStringLiteral("avatarList"));
    // Plain text keeps markup characters in a text from being interpreted; the name labels in
    // setItems do the same.
    m_headerLabel->setTextFormat(Qt::PlainText);
    m_moreLabel->setTextFormat(Qt::PlainText);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(17, 14, 17, 10)));
    layout->setSpacing(0);
    layout->addWidget(m_headerLabel);
    layout->addSpacing(vxscale::px(8));
    layout->addWidget(m_list);
    layout->addSpacing(vxscale::px(2));
    layout->addWidget(m_moreLabel);

    // As a tool window the balloon is a top-level window of its own and may reach beyond its
    // parent. Positions passed to move() are therefore global, as showEvent computes them.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setMaximumWidth(vxscale::px(210));
    m_headerLabel->setStyleSheet(QStringLiteral("QLabel { color: #666666; font-family: \"微软雅黑\"; }"));
    m_moreLabel->setStyleSheet(QStringLiteral("QLabel { margin-left: %1; color: #666666; font-family: \"微软雅黑\"; }")
                                   .arg(vxscale::css(27)));
    // The item height of 27 is the same number that setItems multiplies by the row count; change
    // both together.
    m_list->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffff; border: none; }"
                                         "QListWidget::item { height: %1; }")
                              .arg(vxscale::css(27)));
    m_moreLabel->setText(QStringLiteral("..."));
    m_moreLabel->hide();
    // A fixed height makes height() reliable even before the label has been laid out or shown.
    m_moreLabel->setFixedHeight(vxscale::px(10));
    // The dots sit on the baseline; bottom alignment keeps them inside the low row.
    m_moreLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_headerLabel->setFont(pixelFont(12));
    m_moreLabel->setFont(pixelFont(12));
}

void VxPermissionSpecifyRightsTipWidget::setItems(const QVector<AvatarItem> &items, bool hasMore)
{
    // Removing the items also deletes the row widgets set on them, so nothing from an earlier call
    // remains.
    m_list->clear();
    const QSize avatarSize = VZELStyle::dpiScaledSize(QSize(18, 18));
    for (const AvatarItem &item : items) {
        auto *row = new QWidget(m_list);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(vxscale::px(9));
        auto *avatar = new QLabel(row);
        avatar->setFixedSize(avatarSize);
        // The picture is stretched to the square without keeping its proportions, so one that is
        // not square appears distorted instead of leaving a gap.
        avatar->setPixmap(item.picture.scaled(avatarSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        auto *name = new QLabel(row);
        name->setObjectName(QStringLiteral("nameLabel"));
        name->setTextFormat(Qt::PlainText);
        setElidedText(name, item.name);
        name->setStyleSheet(QStringLiteral("QLabel { color: #333333; font-family: \"微软雅黑\"; }"));
        name->setFont(pixelFont(12));
        rowLayout->addWidget(avatar);
        rowLayout->addWidget(name);
        // Constructing the item with the list as parent appends it, so the rows keep the order of
        // items. It has to exist before setItemWidget, which hands the row over to the list.
        auto *listItem = new QListWidgetItem(m_list);
        m_list->setItemWidget(listItem, row);
    }
    m_moreLabel->setVisible(hasMore);
    const int moreHeight = hasMore ? m_moreLabel->height() : 0;
    // Three items without the dots give px(27 * 3 + 0 + 52) = px(133); an empty list still gets
    // px(52).
    setFixedHeight(vxscale::px(27 * items.size() + moreHeight + 52));
}

void VxPermissionSpecifyRightsTipWidget::setElidedText(QLabel *label, const QString &text)
{
    const QFontMetrics metrics = label->fontMetrics();
    QString shown = text;
    if (metrics.horizontalAdvance(text) >= 148) {
        label->setFixedWidth(vxscale::px(148));
        shown = metrics.elidedText(text, Qt::ElideRight, label->width(), Qt::AlignCenter | Qt::TextSingleLine);
    }
    label->setText(shown);
}

void VxPermissionSpecifyRightsTipWidget::showEvent(QShowEvent *event)
{
    // The balloon is centred under the owner's bottom edge: with the owner's left edge at 400, a
    // width of 120 and a balloon 210 wide, x becomes 460 - 105 = 355. Doing this on every show
    // makes it follow an owner that has moved; without a parent it stays where it is.
    if (QWidget *owner = parentWidget()) {
        const QPoint anchor = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height()));
        move(anchor.x() - width() / 2, anchor.y());
    }
    DocSecBubbleWidget::showEvent(event);
}
