#pragma once
// Runs the authentication dialog for the second-generation permission dialog.

#include "dialogs/protection/vxevidencedocinfo.h"

class VxCorvaneDlgV2;

// Shows the authentication dialog over the current main window with owner saving the copy;
// 0 when it ended normally, *evidence then holds its record and state.
int runDocumentAuthentication(VxCorvaneDlgV2 *owner, VxEvidenceDocInfo *evidence);
