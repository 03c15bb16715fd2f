#include "widgets/membertreeitemdelegate.h"

#include <QPainter>

#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/membertreemodel.h"
#include "widgets/treenode.h"
#include "widgets/vxpaintedtext.h"

namespace {

bool isGroupRow(const QModelIndex &index)
{
    return index.data(MemberTreeModel::NodeTypeRole).toInt() == TreeNode::GroupNode;
}

} // namespace

MemberTreeItemDelegate::MemberTreeItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_nameColor(QStringLiteral("#444444"))
    , m_checkedNameColor(QStringLiteral("#4586d8"))
    , m_detailColor(QStringLiteral("#bbbbbb"))
    , m_expand(memberRowIcon("icon_expand"))
    , m_collapse(memberRowIcon("icon_collapse"))
    , m_email(memberRowIcon("icon_email_tiny"))
    , m_phone(memberRowIcon("phone"))
    , m_checkboxChecked(memberRowIcon("icon_checkbox_checked"))
    , m_checkboxUnchecked(memberRowIcon("icon_checkbox_unchecked"))
    , m_checkboxPartial(memberRowIcon("icon_checkbox_PartiallyChecked"))
{
}

void MemberTreeItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!painter || !index.isValid())
        return;
    painter->save();
    paintBackground(painter, option, index);
    painter->restore();
    painter->save();
    paintContent(painter, option, index);
    painter->restore();
    painter->save();
    paintCheckBox(painter, option, index);
    painter->restore();
}

void MemberTreeItemDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const QRect &r = option.rect;
    QColor separator(238, 238, 238);
    if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
        painter->fillRect(r, QColor(223, 238, 255));
        separator = QColor(207, 227, 246);
    } else if (option.state & QStyle::State_MouseOver) {
        painter->fillRect(r, isGroupRow(index) ? QColor(240, 240, 240) : QColor(244, 244, 244));
    }
    painter->setPen(separator);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
}

void MemberTreeItemDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const QRect &r = option.rect;
    const QWidget *surface = vxpaintedtext::surfaceOf(option.widget);
    const QString toolTip = index.data(Qt::ToolTipRole).toString();
    const QFont ownFont = painter->font();
    QFont bigFont = ownFont;
    bigFont.setPixelSize(static_cast<int>(VZELStyle::dpiScaled(14)));
    const QFontMetrics metrics(bigFont);

    if (isGroupRow(index)) {
        const int n = index.data(MemberTreeModel::ChildCountRole).toInt();
        if (n > 0) {
            const QIcon &arrow = index.data(MemberTreeModel::ExpandedRole).toBool() ? m_expand : m_collapse;
            arrow.paint(painter, memberItemRect(1, r), Qt::AlignCenter);
        }
        const QString suffix = QStringLiteral("  (%1)").arg(n);
        const QRect textRect = memberItemRect(3, r);
        const QString whole = index.data(MemberTreeModel::NameRole).toString();
        const QString name =
            metrics.elidedText(whole, Qt::ElideRight, textRect.width() - metrics.horizontalAdvance(suffix));
        painter->setFont(bigFont);
        vxpaintedtext::draw(painter, surface, textRect, Qt::AlignLeft | Qt::AlignVCenter, name + suffix, whole,
                            toolTip);
        painter->setFont(ownFont);
        return;
    }

    const QIcon avatar = qvariant_cast<QIcon>(index.data(MemberTreeModel::AvatarRole));
    if (!avatar.isNull())
        avatar.paint(painter, memberItemRect(2, r), Qt::AlignCenter);
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const QRect nameRect = memberItemRect(4, r);
    painter->setFont(bigFont);
    painter->setPen(checked ? m_checkedNameColor : m_nameColor);
    const QString name = index.data(MemberTreeModel::NameRole).toString();
    const QString shownName = metrics.elidedText(name, Qt::ElideRight, nameRect.width());
    vxpaintedtext::draw(painter, surface, memberTextRect(nameRect, metrics, shownName),
                        Qt::AlignLeft | Qt::AlignVCenter, shownName, name, toolTip);
    painter->setFont(ownFont);

    const QString phone = index.data(MemberTreeModel::PhoneRole).toString();
    paintMemberIcon(painter, memberItemRect(11, r), phone.isEmpty() ? m_email : m_phone);
    painter->setPen(checked ? QColor(159, 175, 212) : m_detailColor);
    // A long address is elided like the name; the row's tool tip holds both whole.
    const QString detail = phone.isEmpty() ? index.data(MemberTreeModel::EmailRole).toString() : phone;
    const QRect detailRect = memberItemRect(12, r);
    const QString shownDetail = painter->fontMetrics().elidedText(detail, Qt::ElideRight, detailRect.width());
    vxpaintedtext::draw(painter, surface, memberTextRect(detailRect, painter->fontMetrics(), shownDetail),
                        Qt::AlignLeft | Qt::AlignVCenter, shownDetail, detail, toolTip);
}

void MemberTreeItemDelegate::paintCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (index.data(MemberTreeModel::ListModeRole).toInt() != 1)
        return;
    const int state = index.data(Qt::CheckStateRole).toInt();
    const QIcon &icon = state == Qt::PartiallyChecked ? m_checkboxPartial
                        : state == Qt::Checked        ? m_checkboxChecked
                                                      : m_checkboxUnchecked;
    paintMemberIcon(painter, memberItemRect(9, option.rect), icon);
}
