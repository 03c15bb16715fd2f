/*
 * Draws a member row in the way its list mode asks for. The work is divided between a background
 * fill, the avatar with the texts, and the mode's decoration; each step reads mode, flags and
 * texts afresh from the MemberListModel roles, so no state of a row is kept here, just colours and
 * icons made in the constructor. Rectangles come from memberItemRect(), and parts common to member
 * rows are drawn through m_row. The rights cells also depend on the UserRightsListView that must
 * be the delegate's parent.
 */
#include "widgets/memberlistitemdelegate.h"

#include <QPainter>

#include "core/rightsmask.h"
#include "vdrawhelpfunc.h"
#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/memberlistmodel.h"
#include "widgets/userrightslistview.h"
#include "widgets/vxpaintedtext.h"

namespace {

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

bool isHovered(const QStyleOptionViewItem &option)
{
    return option.state & QStyle::State_MouseOver;
}

} // namespace

MemberListItemDelegate::MemberListItemDelegate(QObject *parent)
    : MemberRowDelegate(parent)
    , m_addFill(QStringLiteral("#85c561"))
    , m_removeFill(QStringLiteral("#ff4646"))
    , m_hoverBackground(QStringLiteral("#f4f4f4"))
    , m_removeHoverBackground(QStringLiteral("#fee5e6"))
    , m_addDisable(memberRowIcon("icon_add_disable"))
    , m_addNormal(memberRowIcon("icon_add_normal"))
    , m_removeNormal(memberRowIcon("icon_remove_normal"))
    , m_removeHover(memberRowIcon("icon_remove_hover"))
    , m_groupCheck(memberRowIcon("icon_groupcheck"))
    , m_groupCheckHover(memberRowIcon("icon_groupcheck_hover"))
    , m_groupCheckSelect(memberRowIcon("icon_groupcheck_select"))
    , m_groupCheckAll(memberRowIcon("icon_groupcheckall"))
    , m_groupCheckAllSelect(memberRowIcon("icon_groupcheckall_select"))
{
}

void MemberListItemDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const int mode = index.data(MemberListModel::ListModeRole).toInt();
    const bool checkedPick = index.data(Qt::CheckStateRole).toInt() == Qt::Checked && mode == MemberListModel::PickMode;
    // Stays an invalid QColor when the row is neither hovered nor in the compact mode. Hover is
    // tested first, so a hovered compact row takes the hover colour instead of its own light grey.
    QColor fill;
    if (isHovered(option)) {
        const bool removeHover = mode == MemberListModel::RemovableMode
                                 && index.data(MemberListModel::MarkedRole).toBool();
        fill = removeHover ? m_removeHoverBackground : m_hoverBackground;
    } else if (mode == MemberListModel::CompactAddMode) {
        fill = QColor(251, 251, 251);
    }
    m_row.paintBackground(painter, option.rect, checkedPick, fill);
}

void MemberListItemDelegate::paintContent(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    const QRect &r = option.rect;
    const int mode = index.data(MemberListModel::ListModeRole).toInt();
    const bool hovered = isHovered(option);
    const QString nickname = index.data(MemberListModel::NicknameRole).toString();
    const QString email = index.data(MemberListModel::EmailRole).toString();
    const QString phone = index.data(MemberListModel::PhoneRole).toString();

    if (mode == MemberListModel::CompactAddMode) {
        const QString text = compactMemberRowText(nickname, email, phone);
        QFont font = option.font;
        font.setPixelSize(scaled(14));
        font.setBold(hovered);
        // Measured with the font it is drawn in (bold while hovered).
        QRect room = r.adjusted(scaled(15), 0, 0, 0);
        // setWidth() keeps the left edge, so the text starts 15 in and is as wide as the name
        // line: 143 in a 300 wide row at scale 1, which ends well before the button column.
        room.setWidth(memberItemRect(5, r).width());
        // Bold glyphs are usually wider, so hovering can shorten the visible text. The full text
        // and the tool tip go to draw() along with the elided one.
        const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, room.width());
        painter->setFont(font);
        painter->setPen(m_row.nameColor(false));
        vxpaintedtext::draw(painter, vxpaintedtext::surfaceOf(option.widget), room, Qt::AlignLeft | Qt::AlignVCenter,
                            elided, text, index.data(Qt::ToolTipRole).toString());
        return;
    }

    const bool checkedPick = index.data(Qt::CheckStateRole).toInt() == Qt::Checked && mode == MemberListModel::PickMode;
    // The red text needs all four conditions: removable list, mouse over the row, button enabled
    // and row marked. The name and detail colours below both follow this one flag, so they change
    // together.
    const bool removeHover = mode == MemberListModel::RemovableMode && hovered
                             && index.data(MemberListModel::ButtonEnabledRole).toBool()
                             && index.data(MemberListModel::MarkedRole).toBool();
    const QString toolTip = index.data(Qt::ToolTipRole).toString();
    // The name as it was really drawn, elided or not, is kept because the tag below is placed by
    // its width.
    const QString elidedName = m_row.paintName(painter, option, qvariant_cast<QIcon>(index.data(MemberListModel::AvatarRole)),
                                               nickname, toolTip,
                                               removeHover ? QColor(209, 60, 57) : m_row.nameColor(checkedPick));

    const QString extra = index.data(MemberListModel::ExtraTextRole).toString();
    const RightsMask rights = static_cast<RightsMask>(index.data(MemberListModel::RightsRole).toInt());
    // The tag appears for a hovered row with some right outside the listed ones, but not for full
    // rights and not when there is no text to put in it.
    if (!extra.isEmpty() && hovered && hasRightsBeyondListed(rights) && !isFullRights(rights)) {
        const QRect nameRect = memberItemRect(4, r);
        const QFontMetrics metrics(MemberRowPainter::nameFont(painter->font()));
        const int pad = scaled(2);
        // The tag begins 5 after the end of the drawn name. At scale 1 a name line at x 57 with a
        // 60 wide name puts it at x 122; a 30 wide text makes it 34 wide, and the padding of 2 on
        // both sides leaves exactly 30 for the text.
        const QRect tag(static_cast<int>(nameRect.left() + metrics.horizontalAdvance(elidedName) + VZELStyle::dpiScaled(5)),
                        nameRect.top(),
                        static_cast<int>(metrics.horizontalAdvance(extra) + VZELStyle::dpiScaled(4)),
                        nameRect.height());
        const QColor green(102, 182, 58);
        // The white fill goes first, because the frame and the text are drawn on top of it.
        painter->fillRect(tag, Qt::white);
        painter->setPen(green);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(tag);
        vxpaintedtext::draw(painter, vxpaintedtext::surfaceOf(option.widget), tag.adjusted(pad, pad, -pad, -pad),
                            Qt::AlignCenter, extra);
    }

    m_row.paintDetail(painter, option, email, phone, toolTip,
                      removeHover ? QColor(195, 160, 164) : m_row.detailColor(checkedPick));
}

void MemberListItemDelegate::paintDecoration(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const QRect &r = option.rect;
    const bool hovered = isHovered(option);
    const bool marked = index.data(MemberListModel::MarkedRole).toBool();
    switch (index.data(MemberListModel::ListModeRole).toInt()) {
    case MemberListModel::PickMode:
        // Any state but unchecked shows as checked in a list.
        m_row.paintCheckBox(painter, r,
                            index.data(Qt::CheckStateRole).toInt() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked);
        break;
    case MemberListModel::CompactAddMode:
        if (hovered && marked) {
            // The column stops one pixel short of the row's right edge, since it is placed from
            // QRect::right(). Widening the fill by 1 closes that gap; the icon keeps the plain
            // column.
            painter->fillRect(memberItemRect(8, r).adjusted(0, 0, 1, 0), m_addFill);
            paintMemberIcon(painter, memberItemRect(9, r), m_addNormal);
        } else {
            paintMemberIcon(painter, memberItemRect(9, r), m_addDisable);
        }
        break;
    case MemberListModel::RemovableMode:
        // Unlike the add button, which shows a disabled icon at rest, the remove button is absent
        // until the row is hovered and its button enabled.
        if (!hovered || !index.data(MemberListModel::ButtonEnabledRole).toBool())
            break;
        if (marked) {
            painter->fillRect(memberItemRect(8, r).adjusted(0, 0, 1, 0), m_removeFill);
            paintMemberIcon(painter, memberItemRect(9, r), m_removeHover);
        } else {
            paintMemberIcon(painter, memberItemRect(9, r), m_removeNormal);
        }
        break;
    case MemberListModel::RightsGridMode:
        paintRightCells(painter, option, index);
        break;
    default:
        break;
    }
}

void MemberListItemDelegate::paintRightCells(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // The cells and the pressed state live in the view, not in the model. With a parent of another
    // type there are no cells to draw and the row keeps just its background and texts.
    const auto *view = qobject_cast<const UserRightsListView *>(parent());
    if (!view)
        return;
    const RightsMask r = static_cast<RightsMask>(index.data(MemberListModel::RightsRole).toInt());
    const int hoveredRight = index.data(MemberListModel::HoveredRightRole).toInt();
    const bool pressed = view->isPressed();
    const bool hovered = isHovered(option);
    // Just the size of the button icon is used; its position is replaced by the centre of each
    // cell.
    const QSize iconSize = memberItemRect(9, option.rect).size();
    const QMap<int, QRect> cells = view->rightRects();
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        const int key = it.key();
        const RightsMask keyMask = static_cast<RightsMask>(key);
        const bool fullKey = isFullRights(keyMask);
        // A single shared bit is enough for an ordinary key. The full key overlaps with partial
        // rights too: rights 0x03 and key 0xDF share two bits, so it also has to pass
        // isFullRights() on the member's own rights.
        const bool set = (keyMask & r) && (!fullKey || isFullRights(r));
        const bool underMouse = hoveredRight == key;
        // The view gives the cells relative to a row's top left corner, so they are moved to the
        // row being painted.
        const QRect cell = it.value().translated(option.rect.topLeft());
        const QRect iconRect = calcCenterRect(cell, iconSize);
        // In a hovered row each cell shows an icon, and set cells are tinted: lightest at rest,
        // darker under the mouse, darkest while pressed there. An unset cell gets a fill only
        // under the mouse, and the full key has no hover icon of its own.
        if (hovered) {
            if (set) {
                painter->fillRect(cell, QColor(pressed && underMouse ? "#b2caa5" : underMouse ? "#cde0c3" : "#e0eed9"));
                paintMemberIcon(painter, iconRect, fullKey ? m_groupCheckAllSelect : m_groupCheckSelect);
            } else {
                if (underMouse)
                    painter->fillRect(cell, QColor(pressed ? "#66b63a" : "#cde0c3"));
                paintMemberIcon(painter, iconRect,
                                fullKey ? m_groupCheckAll : underMouse ? m_groupCheckHover : m_groupCheck);
            }
        } else if (set) {
            paintMemberIcon(painter, iconRect, fullKey ? m_groupCheckAllSelect : m_groupCheckSelect);
        } else if (fullKey) {
            // Without hover, an unset ordinary right draws nothing; the full key still shows its
            // empty icon.
            paintMemberIcon(painter, iconRect, m_groupCheckAll);
        }
    }
}
