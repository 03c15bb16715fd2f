#pragma once
// The parts of a member row that the member list and the member tree paint alike:
// background and separator, avatar, name line, detail line and the check box.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QPainter;
class QRect;
class QStyleOptionViewItem;

class MemberRowPainter
{
public:
    MemberRowPainter();

    // The font of the name line, from the font the row is painted in.
    static QFont nameFont(const QFont &base);

    // A checked row's fill, otherwise fill when it is valid, and the separator at the bottom.
    void paintBackground(QPainter *painter, const QRect &row, bool checked, const QColor &fill) const;
    // The avatar and the name, elided to the name line in the name font; the name as shown.
    QString paintName(QPainter *painter, const QStyleOptionViewItem &option, const QIcon &avatar,
                      const QString &name, const QString &toolTip, const QColor &pen) const;
    // The phone number with its icon, or the e-mail when there is none, elided to the line.
    void paintDetail(QPainter *painter, const QStyleOptionViewItem &option, const QString &email,
                     const QString &phone, const QString &toolTip, const QColor &pen) const;
    // The check box of a check state (Qt::CheckState) in the button column.
    void paintCheckBox(QPainter *painter, const QRect &row, int state) const;

    QColor nameColor(bool checked) const { return checked ? m_checkedNameColor : m_nameColor; }
    QColor detailColor(bool checked) const { return checked ? m_checkedDetailColor : m_detailColor; }

private:
    QColor m_nameColor;
    QColor m_checkedNameColor;
    QColor m_detailColor;
    QColor m_checkedDetailColor;

    QIcon m_email;
    QIcon m_phone;
    QIcon m_checkboxChecked;
    QIcon m_checkboxUnchecked;
    QIcon m_checkboxPartial;
};
