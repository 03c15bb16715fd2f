#pragma once
// The member record shared by every member list: one account with its view state.

#include <QMetaType>
#include <QString>
#include <QVector>

struct MemberItem
{
    QString nickname;
    QString pic;        // avatar URL
    QString userid;     // decimal text; the record's identity
    QString account;
    QString email;
    QString phonenumber;
    QString extraText;
    bool marked = false;
    bool enabled = true;
    bool buttonEnabled = true;
    bool rightsEditable = true;
    int checkState = 0;
    int rights = 0;
    int hoveredRight = 0;

    // Two records are the same member when their user ids are equal.
    bool operator==(const MemberItem &other) const { return userid == other.userid; }
    bool operator!=(const MemberItem &other) const { return !(*this == other); }
    // List order: rows whose button is disabled or whose rights are fixed first, then by
    // e-mail ignoring case. The flags compare as (buttonEnabled, rightsEditable) pairs, so a
    // disabled button sorts before non-editable rights. Records with equal flags and
    // e-mails are equal: sort them with a stable sort to keep their order.
    bool operator<(const MemberItem &other) const
    {
        if (buttonEnabled != other.buttonEnabled)
            return !buttonEnabled;
        if (rightsEditable != other.rightsEditable)
            return !rightsEditable;
        return email.compare(other.email, Qt::CaseInsensitive) < 0;
    }
};

using MemberItemVector = QVector<MemberItem>;

Q_DECLARE_METATYPE(MemberItem)
Q_DECLARE_METATYPE(MemberItemVector)
