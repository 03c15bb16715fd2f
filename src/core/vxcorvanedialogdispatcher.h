#pragma once
// Which dialog a click of a protection command opens: first, second or third generation
// permission dialog, the newer password or authentication dialog, per application.

#include <QString>

#include "dialogs/permission/vxcorvanedlgv2.h"

class QObject;
class QWidget;

// Where the user came from (the commands' "security_documents_flag"), process-wide;
// -1 and 0 mean no entrance.
int corvaneEntranceCode();
void setCorvaneEntranceCode(int code);
// The code of an entrance name; -1 for a name outside the table.
int entranceCodeOfName(const QString &name);
// The authentication route asked for the authentication dialog, process-wide.
bool isAuthenticateRequested();
void setAuthenticateRequested(bool requested);

// The product line of the newer dialogs (edition id 1); read once.
bool isNewGenerationProduct();

// Page number of the first-generation dialog for a page name.
int pageNumberV1(const QString &page);
TabPageIndex tabPageIndexOf(const QString &page);
// The start tab handed to the third-generation dialog.
int startTabForEntrance(int infoNum, int entrance, bool redirect);
// Shows the notice and returns true when the active document is a shared workbook.
bool checkSharedWorkbook(QWidget *mainWindow);

// Opens at most one modal dialog for the command and returns its exec() result (0 when
// none opened or the dialog redirected at once).
int openCorvaneDialog(QWidget *hostWindow, QString defaultPage, bool showSecureLink, QObject *command,
                      const QString &enterpriseWebPageUrl, int infoNum);
