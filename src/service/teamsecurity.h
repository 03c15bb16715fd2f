#pragma once
// Team security switches and the document tests and paths the permission dialogs share.

#include <QPixmap>
#include <QString>

struct IVDocument;

// The installation offers team security (read once).
bool isTeamSecuritySupported();
// The rights server reports the group's automatic protection as switched on.
bool isTeamSecuritySwitchOn(const QString &groupId);
// The application property "__VxCorvane_Instance__securityTeamDocList" lists the server
// file id (decimal, exact match); never for id 0.
bool isSecurityTeamDocument(long fileId);
// As above with the document's server file id.
bool isSecurityTeamDocument(IVDocument *document);
// The working document's folder and file name; in only-add-permission mode the name of the
// document being converted.
QString activeDocumentPath();
bool isDocumentCreatedByCurrentUser(IVDocument *document);
// The icon of the file's type: an icon file is its own icon, else the desktop's icon for
// the type; null when none is found. Nothing is written to disk.
QPixmap fileTypeIcon(const QString &filePath);
