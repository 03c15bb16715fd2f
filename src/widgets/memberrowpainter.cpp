/*
 * Draws the pieces of a member row at rectangles that memberItemRect derives from the row and an
 * item number. Colors and icons are loaded once in the constructor, and the const paint methods
 * only read them, so one instance serves all rows. The methods leave their pen set on the painter,
 * so the caller has to save and restore its state around them.
 */
#include "widgets/memberrowpainter.h"

#include <QPainter>
#include <QStyleOptionViewItem>

#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/vxpaintedtext.h"

MemberRowPainter::MemberRowPainter()
    : m_nameColor(QStringLiteral("#444444"))
    , m_checkedNameColor(QStringLiteral("#4586d8"))
    , m_detailColor(QStringLiteral("#bbbbbb"))
    , m_checkedDetailColor(159, 175, 212)
    , m_email(memberRowIcon("icon_email_tiny"))
    , m_phone(memberRowIcon("phone"))
    , m_checkboxChecked(memberRowIcon("icon_checkbox_checked"))
    , m_checkboxUnchecked(memberRowIcon("icon_checkbox_unchecked"))
    , m_checkboxPartial(memberRowIcon("icon_checkbox_PartiallyChecked"))
{
}

QFont MemberRowPainter::nameFont(const QFont &base)
{
    // Only the size is replaced; family, weight and style stay those of the base font.
    QFont font = base;
    font.setPixelSize(static_cast<int>(VZELStyle::dpiScaled(14)));
    return font;
}

void MemberRowPainter::paintBackground(QPainter *painter, const QRect &row, bool checked, const QColor &fill) const
{
    QColor separator(238, 238, 238);
    // The checked fill wins over the fill passed in, so hovering does not change a checked row.
    if (checked) {
        painter->fillRect(row, QColor(223, 238, 255));
        separator = QColor(207, 227, 246);
    } else if (fill.isValid()) {
        painter->fillRect(row, fill);
    }
    painter->setPen(separator);
    // Drawn after the fill, which would cover it. QRect::bottom() is the last pixel line inside
    // the rectangle: a row at y 0 with height 48 gets its line at y 47.
    painter->drawLine(row.bottomLeft(), row.bottomRight());
}

QString MemberRowPainter::paintName(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &avatar,
                                    const QString &name, const QString &toolTip, const QColor &pen) const
{
    const QRect &r = option.rect;
    if (!avatar.isNull())
        avatar.paint(painter, memberItemRect(2, r), Qt::AlignCenter);
    const QFont ownFont = painter->font();
    // The metrics come from this font and not from the painter's. Measured in the other font, the
    // name could be cut too early or run out of its rectangle.
    const QFont font = nameFont(ownFont);
    const QFontMetrics metrics(font);
    const QRect nameRect = memberItemRect(4, r);
    // Elided in the font it is drawn in.
    const QString shown = metrics.elidedText(name, Qt::ElideRight, nameRect.width());
    painter->setPen(pen);
    painter->setFont(font);
    vxpaintedtext::draw(painter, vxpaintedtext::surfaceOf(option.widget), memberTextRect(nameRect, metrics, shown),
                        Qt::AlignLeft | Qt::AlignVCenter, shown, name, toolTip);
    // paintDetail measures and draws in the painter's current font, so a detail line painted after
    // the name depends on this reset.
    painter->setFont(ownFont);
    return shown;
}

void MemberRowPainter::paintDetail(QPainter *painter, const QStyleOptionViewItem &option, const QString &email,
                                   const QString &phone, const QString &toolTip, const QColor &pen) const
{
    const QRect &r = option.rect;
    paintMemberIcon(painter, memberItemRect(11, r), phone.isEmpty() ? m_email : m_phone);
    painter->setPen(pen);
    // A long address is elided like the name; the row's tool tip holds both whole.
    const QString detail = phone.isEmpty() ? email : phone;
    const QRect detailRect = memberItemRect(12, r);
    const QString shown = painter->fontMetrics().elidedText(detail, Qt::ElideRight, detailRect.width());
    vxpaintedtext::draw(painter, vxpaintedtext::surfaceOf(option.widget),
                        memberTextRect(detailRect, painter->fontMetrics(), shown), Qt::AlignLeft | Qt::AlignVCenter,
                        shown, detail, toolTip);
}

void MemberRowPainter::paintCheckBox(QPainter *painter, const QRect &row, int state) const
{
    // Any other value, including the 0 that a missing role converts to, shows the unchecked box.
    const QIcon &icon = state == Qt::PartiallyChecked ? m_checkboxPartial
                        : state == Qt::Checked        ? m_checkboxChecked
                                                      : m_checkboxUnchecked;
    paintMemberIcon(painter, memberItemRect(9, row), icon);
}
