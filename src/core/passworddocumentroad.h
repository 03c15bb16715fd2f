#pragma once
// Services around document opening and sign-in: the password kind, the offline cache, the
// last active user, team-document paths, the add-ons folders and the cloud-space plug-in.

#include <QString>

struct IVDocument;
class VCloudAccountService;
class VPluginExControl;

// The host's cloud-account service; null without the host's application object or service.
VCloudAccountService *hostCloudAccountService();
// The document's read-only service says read-only.
bool isDocumentReadOnly(IVDocument *document);

// 2 for an open password plus 1 for a modify password; 0 without a document.
int documentPasswordKind(IVDocument *document);
// Asks the cloud-account service to update its offline cache of a protected document when
// the host's offline policy allows it.
void refreshOfflineSecDocCache(IVDocument *document, const QString &userId, bool flag);
// "SecdocLastActiveUser" (the session's user when userId is empty) and "SecdocLastActiveTime".
void recordLastActiveUser(const QString &userId);
// Team name and file name of a path inside the account's team-documents folder.
bool splitTeamDocumentPath(const QString &path, QString &teamName, QString &fileName);
QString addonsSubfolder(int kind);
// Empty for an unknown kind; create makes a missing folder.
QString addonsFolder(int kind, bool create);
// The host's cloud client control object, loading the cloud-space plug-in once when the host
// has none yet; null when it cannot be had. A plug-in outside the installation folder, or
// writable by others, is not loaded.
VPluginExControl *loadCloudClientPlugin();
// The cloud-space library in folder when it may be loaded: inside the installation folder,
// and neither it nor its folder writable by others; empty otherwise.
QString trustedPluginLibrary(const QString &folder);
// The library "lib<name>.so" (or "<name>.so") in folder when it may be loaded: inside the
// installation folder, it and its folder owned by this account or the system and neither
// writable by others; empty otherwise.
QString trustedOfficeLibrary(const QString &folder, const QString &name);
// The plug-in folder that the deployment file names (relative to the installation folder).
QString cloudClientPluginFolder();
