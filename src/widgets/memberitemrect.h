#pragma once
// Geometry of a member row, shared by the member list and the member tree, and the icon
// painter that keeps icons sharp on scaled displays.

#include <QIcon>
#include <QRect>

class QFontMetrics;
class QPainter;

// Numbered elements of a member row (lengths DPI-scaled):
// 1 left check box / expand arrow, 2 avatar, 3 text area, 4 name line capped at 160,
// 5 name line, 6 and 7 detail line, 8 button column (rightmost 40), 9 button icon,
// 11 detail icon, 12 detail text; 0 and anything above 12 give the row itself.
QRect memberItemRect(int element, const QRect &row);

// At scale 1 the icon paints itself centred in rect; otherwise a pixmap of exactly the
// rectangle's size is drawn stretched into it. Nothing for a null icon, painter or rect.
void paintMemberIcon(QPainter *painter, const QRect &rect, const QIcon &icon);

// The module's icon of that name at the display's scale.
QIcon memberRowIcon(const char *name);

struct MemberItem;

// The tool tip of a member row: rows elide long names and addresses, the tip shows the name
// whole with the phone number, or the e-mail when there is none.
QString memberRowToolTip(const MemberItem &member);
// What a row of the compact add list shows: "name (e-mail)", the phone number when there is
// no e-mail, the address alone without a name.
QString compactMemberRowText(const QString &nickname, const QString &email, const QString &phone);

// Where a line of text is drawn for an element: the element grown, about its middle, to the
// height the text takes in the font (fallback fonts of CJK texts included) when it is lower,
// so that tall glyphs are not clipped at its edges.
QRect memberTextRect(const QRect &element, const QFontMetrics &metrics, const QString &text);
