#pragma once
// Questions about the signed-in account, its session and login kind, and the application.

#include <QString>

QString currentUserName();
// "-1" without the cloud-account service.
QString currentCompanyId();
// Empty when signed out.
QString currentSessionId();
// Signed in under a company whose id, read as a 32-bit decimal, is not 0.
bool isCompanyAccount();

// The cloud client's automatic sign-in: its config.ini exists and "autologin" is not "0".
bool cloudAutoLoginEnabled();
// The account the cloud client signs in automatically; empty when that is off.
QString cloudAutoLoginUserId();
// The host login window's last account; outputs whose value is not stored keep theirs.
void lastLoginRecord(QString *userId, QString *account, QString *userName);
// How the account signed in to the cloud client ("qq:..."); empty when unknown.
QString cloudLoginMode(const QString &userId);

// Translated label of a login type key or provider account id; empty when unknown.
QString loginTypeDisplayText(const QString &loginType);

// Per-application test of a document-event payload.
bool acceptsDocumentEvent(const void *payload);
// The path is a UNC path or lies on a network file system.
bool isNetworkPath(const QString &path);
// The sampling divisor "infoColPercentage"; -1 when not set to a number of at least 1.
int dataCollectionDivisor();
