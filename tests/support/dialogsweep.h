#pragma once
// What the permission dialogs' sweeps share: a host per suite, documents of each application,
// the dialogs over them and the road a run is limited to.

#include <memory>

#include <QString>
#include <QStringList>

#include "vdocumentdata.h"

class QDialog;
class QWidget;
class VHostDocument;
class ZelServicesProcess;
namespace applyfixture {
class Services;
}

namespace dialogsweep {

// The open format of an application's documents and their file suffix (".docx").
struct AppFiles
{
    int openFormat;
    QString suffix;
};
AppFiles filesOf(const QString &app);

// The host core started clean as the word processor, no host call failing.
void startHost();
// Closes what the suite left open and waits for the module's threads.
void stopHost();
// The host and module run as the application from here on.
void useApp(const QString &app);
// The services started, the module's server pointed at them and alice.owner (10001) signed in.
void signInAlice(ZelServicesProcess &services);
// The host started, the services with the account signed in, and the dialogs free to take
// rights away as well as give them.
void startHostSignedIn(applyfixture::Services &services, const QString &account);

// True when CORVANE_SWEEP_ROAD names no road or this one, so roads run side by side.
bool roadSelected(const QString &name);

// A new saved document at path, active: unprotected, or protected by the owner ("Petra") with
// 10002 (read, edit), 20003 (read) and the group 3003 (read) beside the owner's entry.
void saveOwnerDocument(const QString &path, int openFormat, const QString &ownerId, bool protect, VHostDocument **doc);

// The compact dialog and the second-generation dialog on its account page.
std::unique_ptr<QDialog> compactDialogOf(const QString &app);
std::unique_ptr<QDialog> secondGenerationDialogOf(const QString &app);

bool shown(QWidget *dialog, const char *name);

// "id/type" of each principal, sorted.
QStringList principalIds(const VPrincipalVector &principals);
// "id/type/rights" (rights in hex) of each principal but skipId's, sorted.
QStringList principalTexts(const VHostDocumentData &data, const QString &skipId = QString());

} // namespace dialogsweep
