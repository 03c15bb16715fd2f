#pragma once
// Failure notices of refused opens and saves and of failed protection steps, as flat tips.

#include <QString>

class QWidget;

// The message texts; networkError picks the network wording over the server wording.
QString openFailedMessage(bool networkError);
QString openProtectionFailedMessage(bool networkError);
QString addSpecificPersonFailedMessage(bool networkError);
QString saveSecurityDocFailedMessage(bool networkError, bool isSaveAs, bool documentProtected);

// Note the order of the first two flags. 1 for OK, 0 otherwise.
int showSaveSecurityDocFailedTip(QWidget *parent, bool networkError, bool offerSaveAs, bool isSaveAs,
                                 bool documentProtected);
int showOpenFailedTip(QWidget *parent, bool networkError);
int showOpenProtectionFailedTip(QWidget *parent, bool networkError);
int showAddSpecificPersonFailedTip(QWidget *parent, bool networkError);
