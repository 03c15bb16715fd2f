#pragma once
// One line of the recent-members history: contact (lower-case e-mail or phone number),
// nickname and user id.

#include <QList>
#include <QString>

struct HistoryEntry
{
    QString contact;
    QString nickname;
    QString userid;

    bool operator==(const HistoryEntry &other) const
    {
        return contact == other.contact && nickname == other.nickname && userid == other.userid;
    }
    bool operator!=(const HistoryEntry &other) const { return !(*this == other); }
};

using HistoryEntryList = QList<HistoryEntry>;
