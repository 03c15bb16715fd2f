#pragma once
// Paths of the files a protect or unprotect writes next to a document, with the platform's
// separator.

#include <QString>

// Folder, base name up to the first dot, then suffix (".docx"): the protected copy.
QString protectedCopyPath(const QString &documentPath, const QString &suffix);
// Folder, name up to its last dot, then suffix: the open-format file of an unprotect.
QString convertedCopyPath(const QString &documentPath, const QString &suffix);
