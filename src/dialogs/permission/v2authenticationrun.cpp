/*
 * Runs one modal authentication: the owner prepares the copy through a callback and receives state
 * by signal. The evidence is filled only when exec() returns 0.
 */
#include "dialogs/permission/v2authenticationrun.h"

#include <memory>

#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

int runDocumentAuthentication(VxCorvaneDlgV2 *owner, VxEvidenceDocInfo *evidence)
{
    auto dialog = std::make_unique<VxDocAuthenticateDlg>(VxApplication::currentMainWindow(), owner);
    dialog->setCopyPreparation([owner](IVDocument *document) { return owner->prepareAuthenticateCopyQuietly(document); });
    QObject::connect(dialog.get(), &VxDocAuthenticateDlg::sendAuthenticateState, owner,
                     &VxCorvaneDlgV2::reciveAuthenticateState);
    // Queued before exec() so that the check starts inside the dialog's event loop; a direct call
    // would run before the dialog is shown.
    QMetaObject::invokeMethod(dialog.get(), "onRunCheckDocAuthenticate", Qt::QueuedConnection);
    const int result = dialog->exec();
    if (result == 0) {
        *evidence = dialog->evidenceInfo();
        evidence->state = dialog->authenticateState();
    }
    return result;
}
