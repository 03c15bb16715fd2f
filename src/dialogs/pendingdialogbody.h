#pragma once
// The provisional body of a dialog whose pages are still to come: a title, one line saying
// what the dialog is for and a Close button (object name "btnClose") that rejects it.

#include <QString>

class QDialog;

void buildPendingDialogBody(QDialog *dialog, const QString &title, const QString &purpose);
