/*
 * Computes where the parts of a member row go and prepares the icons and strings shown there.
 * memberItemRect() builds its answers from private helpers: nameLine() and detailLine() divide the
 * row's height between two lines of text, and buttonColumn() takes a strip at the right. No
 * geometry is stored, so the same row rectangle at the same display scale gives the same result.
 */
#include "widgets/memberitemrect.h"

#include <QPainter>

#include "core/vxcorvaneutils.h"
#include "service/memberitem.h"
#include "vzelstyle.h"

namespace {

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

QRect centredBox(const QSize &size, const QRect &cell)
{
    QRect box(QPoint(0, 0), size);
    box.moveCenter(cell.center());
    return box;
}

QRect nameLine(const QRect &r)
{
    // In a 300 x 48 row at scale 1 the width is 143 and the box is 30 high, centred at y 9 to 38.
    // Cut to 2 + 15 = 17 high and moved up by 2, the line covers y 7 to 23.
    const int n = r.width() - scaled(5) - scaled(60) - scaled(40) - scaled(52);
    const int boxHeight = r.height() - 2 * scaled(9);
    QRect box = centredBox(QSize(n, boxHeight), QRect(r.x() + scaled(5) + scaled(52), r.y(), n, r.height()));
    box.setHeight(static_cast<int>(VZELStyle::dpiScaled(2) + boxHeight / 2));
    box.translate(0, -scaled(2));
    return box;
}

QRect detailLine(const QRect &r)
{
    // In a 300 x 48 row at scale 1 the width is min(203, 200) = 200. The lower half of the box, y
    // 24 to 38, moves down by 2 to y 26 to 40 and so stays clear of the name line.
    const int d = qMin(r.width() - scaled(5) - scaled(40) - scaled(52), scaled(200));
    const int boxHeight = r.height() - 2 * scaled(9);
    QRect box = centredBox(QSize(d, boxHeight), QRect(r.x() + scaled(5) + scaled(52), r.y(), d, r.height()));
    box.setTop(box.top() + boxHeight / 2);
    box.translate(0, scaled(2));
    return box;
}

QRect buttonColumn(const QRect &r)
{
    // QRect::right() is the last pixel inside the row, so in a 300 wide row at x 0 the column
    // covers x 259 to 298. A fill that has to reach the row's edge must be one pixel wider.
    return QRect(r.right() - scaled(40), r.y(), scaled(40), r.height());
}

} // namespace

QRect memberItemRect(int element, const QRect &row)
{
    const QRect &r = row;
    switch (element) {
    case 1:
        return centredBox(VZELStyle::dpiScaledSize(QSize(16, 16)), QRect(r.x(), r.y(), scaled(30), r.height()));
    case 2:
        return centredBox(VZELStyle::dpiScaledSize(QSize(32, 32)), QRect(r.x(), r.y(), scaled(52), r.height()));
    case 3:
        return QRect(r.x() + scaled(30), r.y(), r.width() - scaled(40) - scaled(30), r.height());
    case 4: {
        QRect line = nameLine(r);
        line.setWidth(qMin(line.width(), scaled(160)));
        return line;
    }
    case 5:
        return nameLine(r);
    case 6:
    case 7:
        return detailLine(r);
    case 8:
        return buttonColumn(r);
    case 9:
        return centredBox(VZELStyle::dpiScaledSize(QSize(16, 16)), buttonColumn(r));
    case 11: {
        const QRect d = detailLine(r);
        return centredBox(VZELStyle::dpiScaledSize(QSize(12, 12)), QRect(d.x(), d.y(), scaled(12), d.height()));
    }
    case 12: {
        const QRect d = detailLine(r);
        const int k = scaled(4) + scaled(12);
        return QRect(d.x() + k, d.y(), d.width() - k, d.height());
    }
    default:
        return r;
    }
}

void paintMemberIcon(QPainter *painter, const QRect &rect, const QIcon &icon)
{
    if (!painter || icon.isNull() || !rect.isValid())
        return;
    if (isDisplayScaleOne()) {
        icon.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        return;
    }
    const QPixmap pixmap = icon.pixmap(rect.size(), QIcon::Normal, QIcon::Off);
    if (!pixmap.isNull())
        painter->drawPixmap(rect, pixmap);
}

QIcon memberRowIcon(const char *name)
{
    return QIcon(pixmapPathFormat().arg(QLatin1String(name)));
}

QString memberRowToolTip(const MemberItem &m)
{
    if (m.phonenumber.isEmpty() && m.email.isEmpty())
        return m.nickname;
    return m.nickname + QLatin1Char('\n') + (m.phonenumber.isEmpty() ? m.email : m.phonenumber);
}

QString compactMemberRowText(const QString &nickname, const QString &email, const QString &phone)
{
    const QString address = email.isEmpty() ? phone : email;
    return nickname.isEmpty() ? address : nickname + QStringLiteral(" (") + address + QLatin1Char(')');
}

QRect memberTextRect(const QRect &element, const QFontMetrics &metrics, const QString &text)
{
    // A 22 high text in a 17 high element lacks 5: the top goes up by 2 and the bottom down by 3,
    // so halving an odd number loses no pixel.
    const int missing = qMax(metrics.height(), metrics.boundingRect(text).height()) - element.height();
    if (missing <= 0)
        return element;
    return element.adjusted(0, -missing / 2, 0, missing - missing / 2);
}
