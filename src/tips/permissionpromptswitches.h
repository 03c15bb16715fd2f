#pragma once
// The two per-user switches that decide whether the rights confirmations are shown.

#include <QString>

inline const QString kApplyPermissionPrompt = QStringLiteral("ApplyPermissionPrompt");
inline const QString kSaveModifiedPermissionPrompt = QStringLiteral("SaveModifiedPermissionPrompt");

// The switch's integer value; 1 when it was never written.
int readPermissionPromptSwitch(const QString &name);
void writePermissionPromptSwitch(const QString &name, int value);

// "ApplyPermissionPrompt" equals 1.
bool isApplyPermissionPromptOn();
// "SaveModifiedPermissionPrompt" equals 1.
bool isSaveModifiedPermissionPromptOn();
