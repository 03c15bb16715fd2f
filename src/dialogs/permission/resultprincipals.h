#pragma once
// Writes the principals an advanced permission page accepted into the active document.

#include <QVariantMap>

// result: {"companyId", "docRights" (JSON text with "docrights")}. Only a list with an entry
// the host can take replaces the document's list; the owner entry is kept. False when
// nothing was written; *users and *groups get the new counts otherwise.
bool writeDocRightsFromResult(const QVariantMap &result, int *users, int *groups);
