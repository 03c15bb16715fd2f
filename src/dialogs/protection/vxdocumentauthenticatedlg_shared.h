// Helpers the files of the document authentication dialog share.
#pragma once

#include <QString>

#include "core/comref.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"

class QWidget;

namespace documentauthenticatedlg {

constexpr int kRunDelayMs = 100;

// Telemetry values of the dialog.
constexpr int kActionStart = 0;
constexpr int kActionCancel = 1;
constexpr int kActionAgain = 2;
constexpr int kActionCopy = 3;
constexpr int kActionHelp = 4;
constexpr int kActionNotice = 5;
constexpr int kActionSecret = 6;
constexpr int kFailRun = 1;
constexpr int kFailNotCreator = 2;
constexpr int kPromptClose = 0;
constexpr int kPromptNotCreator = 1;
constexpr int kPromptNotAuthor = 2;
constexpr int kPromptTeam = 3;

int reportedEvidenceState(int state);
ComRef<IVDocSecurityInfo> securityInfoOf(IVSecurityDocument *sec);
void showKnownTip(QWidget *parent, const QString &text);

} // namespace documentauthenticatedlg
