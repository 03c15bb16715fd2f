#pragma once
// Team security switches and the document tests and paths the permission dialogs share.

#include <QPixmap>
#include <QString>

struct IVDocument;

// The installation offers team security (read once).
bool isTeamSecuritySupported();
// The rights server reports the group's automatic protection as switched on.
bool isTeamSecuritySwitchOn(const QString &groupId);
// The application property "__VxCorvane_Instance__securityTeamDocList" names the document.
bool isSecurityTeamDocument(IVDocument *document);
// The working document's folder and file name; in only-add-permission mode the name of the
// document being converted.
QString activeDocumentPath();
bool isDocumentCreatedByCurrentUser(IVDocument *document);
// The icon the desktop shows for the file's type; null when none is found.
QPixmap fileTypeIcon(const QString &filePath);
