#pragma once
// The password page of the second-generation dialog against the active document: its
// current passwords into the page, the page's fields back into the document.

#include "dialogs/protection/vxpasswordencrydlg.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxCorvaneDlgV2;

// The document's password service, with its current passwords and hint put into the page;
// null without a document or service.
ComRef<IVDocumentPasswords> loadPagePasswords(VxCorvaneDlgV2 *dialog);
// What the page changes: each field that differs from the document's; an emptied field
// removes its password (the hint goes with the open password).
VxPasswordChanges pagePasswordChanges(const VxCorvaneDlgV2 *dialog, IVDocumentPasswords *service);
// The 15-character rule of the compatible encryption on the page; the page's tip when refused.
bool pagePassesCompatibleLength(VxCorvaneDlgV2 *dialog, const VxPasswordEncryptOptions &options);
// The changes through the document's password service; false when a write failed.
bool writePasswordsToService(IVDocumentPasswords *service, const VxPasswordChanges &changes);
