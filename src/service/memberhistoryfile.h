#pragma once
// The file of one key's recent members: at most ten lines, each the Base64 form of
// contact "#####" nickname "#####" user id (an empty field written as one space).

#include <QString>

#include "service/historyentry.h"

namespace memberhistory {

constexpr int kMaxLines = 10;

// A key names a file only when it is a plain id: letters, digits, '_' and '-'.
bool isValidKey(const QString &key);
// "<office data>/corvane"; made when missing.
QString historyFolder();
// historyFolder() + separator + key + ".dat"; empty for a key that is not a plain id.
QString historyFilePath(const QString &key);

QString encodeLine(const HistoryEntry &entry);
// The contact ends at the first "#####", the user id starts after the last one, the nickname
// is what lies between. False for a line without two such separators or without a contact.
bool decodeLine(const QByteArray &line, HistoryEntry *entry);

// False, *entries untouched, when the file is missing, unreadable or the key refused.
bool readEntries(const QString &key, HistoryEntryList *entries);
// Replaces the file whole with the first kMaxLines entries, readable only by its owner;
// the old file stays as it was when anything fails.
bool writeEntries(const QString &key, const HistoryEntryList &entries);

} // namespace memberhistory
