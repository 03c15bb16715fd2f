#pragma once
// Member records of the cloud-account service's answers: ';'-separated fields in the
// company-member or group-member layout, and '|'-separated lists of them.

#include <QString>
#include <QStringList>

#include "service/memberitem.h"

enum class MemberRecordLayout
{
    Company, // more than 12 fields: nickname 0, avatar 2, user id 8, account 10, e-mail 11, phone 12
    Group,   // more than 10 fields: nickname 0, avatar 2, user id 6, account 8, e-mail 9, phone 10
};

// Fills *member from one record; false, *member untouched, when the record
// has too few fields for the layout or its user id is not a decimal number of 64 bits.
bool memberFromRecord(const QString &record, MemberRecordLayout layout, MemberItem *member);

// A whole list answer: record 0 is the key, every further record that
// memberFromRecord accepts is a member; the others are skipped.
MemberItemVector parseMemberList(const QString &list, MemberRecordLayout layout, QString *key);
