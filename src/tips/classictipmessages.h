#pragma once
// Ready-made classic notices and confirmations; each shows its tip once and returns the result.

#include <QString>

class QWidget;

// 1 at once when "dontremind" is set; else 1 Continue saving, 2 Save as, 0 close. The check
// box's state is stored as "dontremind" however the tip ends.
int showDocumentSaveReminder(QWidget *parent);
// Ctrl+Alt+I in the tip copies copyText.
int showNetworkErrorTip(QWidget *parent, const QString &copyText);
int showInsertObjectDeniedTip(QWidget *parent);
int showClearPermissionConfirm(QWidget *parent);
int showSaveFailedLoginTip(QWidget *parent);
// After "Saved as" (1) the current main window's "SaveAs" command runs.
int showSaveFailedLoginSaveAsTip(QWidget *parent);
// Sign-in aware: 1 once signed in.
int showSaveFailedReloginTip(QWidget *parent);
QString enterpriseSecurityTabNotice();
