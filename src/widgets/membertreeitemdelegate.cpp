/*
 * Supplies the three layers of a tree row and leaves the parts it shares with the list to the row
 * painter. Group rows are drawn here with arrow, name and child count, while member rows pass
 * their roles on to the shared name and detail painting. Everything shown is read from the index
 * at paint time, so the delegate holds no state besides its icons.
 */
#include "widgets/membertreeitemdelegate.h"

#include <QPainter>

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
    : MemberRowDelegate(parent)
    , m_expand(memberRowIcon("icon_expand"))
    , m_collapse(memberRowIcon("icon_collapse"))
{
}

void MemberTreeItemDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // Stays an invalid color unless the mouse is over the row, which tells the row painter to
    // leave the background unfilled. A partially checked group does not count as checked here and
    // still gets the hover fill.
    QColor fill;
    if (option.state & QStyle::State_MouseOver)
        fill = isGroupRow(index) ? QColor(240, 240, 240) : QColor(244, 244, 244);
    m_row.paintBackground(painter, option.rect, index.data(Qt::CheckStateRole).toInt() == Qt::Checked, fill);
}

void MemberTreeItemDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const QString toolTip = index.data(Qt::ToolTipRole).toString();
    if (isGroupRow(index)) {
        paintGroup(painter, option, index, toolTip);
        return;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    m_row.paintName(painter, option, qvariant_cast<QIcon>(index.data(MemberTreeModel::AvatarRole)),
                    index.data(MemberTreeModel::NameRole).toString(), toolTip, m_row.nameColor(checked));
    m_row.paintDetail(painter, option, index.data(MemberTreeModel::EmailRole).toString(),
                      index.data(MemberTreeModel::PhoneRole).toString(), toolTip, m_row.detailColor(checked));
}

void MemberTreeItemDelegate::paintGroup(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index, const QString &toolTip) const
{
    const QRect &r = option.rect;
    const int n = index.data(MemberTreeModel::ChildCountRole).toInt();
    // A group without rows has nothing to open and gets no arrow, but still shows its count of 0.
    if (n > 0) {
        const QIcon &arrow = index.data(MemberTreeModel::ExpandedRole).toBool() ? m_expand : m_collapse;
        arrow.paint(painter, memberItemRect(1, r), Qt::AlignCenter);
    }
    const QFont ownFont = painter->font();
    const QFont bigFont = MemberRowPainter::nameFont(ownFont);
    const QFontMetrics metrics(bigFont);
    const QString suffix = QStringLiteral("  (%1)").arg(n);
    const QRect textRect = memberItemRect(3, r);
    const QString whole = index.data(MemberTreeModel::NameRole).toString();
    // The width of the count is taken off first, so a long name is shortened and the count stays
    // readable. With 200 pixels and a suffix of 40, the name is elided to 160.
    const QString name = metrics.elidedText(whole, Qt::ElideRight, textRect.width() - metrics.horizontalAdvance(suffix));
    painter->setFont(bigFont);
    vxpaintedtext::draw(painter, vxpaintedtext::surfaceOf(option.widget), textRect, Qt::AlignLeft | Qt::AlignVCenter,
                        name + suffix, whole, toolTip);
    painter->setFont(ownFont);
}

void MemberTreeItemDelegate::paintDecoration(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    // In the other list modes the decoration layer stays empty.
    if (index.data(MemberTreeModel::ListModeRole).toInt() != 1)
        return;
    // The state goes through unreduced, so a group with some of its members checked gets the
    // partial box.
    m_row.paintCheckBox(painter, option.rect, index.data(Qt::CheckStateRole).toInt());
}
