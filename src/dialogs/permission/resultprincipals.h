#pragma once
// Writes the principals an advanced permission page accepted into the active document.

#include <QVariantMap>

enum class ResultRightsWrite {
    Unreadable, // "docRights" is no object with a "docrights" array
    NotWritten, // the document has no list to take it
    Refused,    // written, but the host refused an entry: the list lacks it
    Written,
};

// result: {"companyId", "docRights" (JSON text with "docrights")}. The array replaces the
// document's list, an empty one too: the owner entry is kept, so a list without anyone
// else is the document with only its owner. *users and *groups get the new counts.
ResultRightsWrite writeDocRightsFromResult(const QVariantMap &result, int *users, int *groups);
// True when the result holds no text under key: the key is missing or its text is empty.
// Any other value is a text that could not be read.
bool resultTextIsEmpty(const QVariantMap &result, const QString &key);
