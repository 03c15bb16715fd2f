/*
 * Derives the visibility of two status labels from one document's evidence state, its security
 * flag and a mark kept by the module instance; either output may be null.
 */
#include "core/statuslabelvisibility.h"

#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "vstatuspermissionlabelcommand.h"

void statusLabelVisibility(IVDocument *doc, bool *secureOut, bool *authLabelVisibleOut)
{
    if (!doc)
        return;
    const int state = VxEvidenceDocInstance::instance()->evidenceState(evidenceIdOfDocument(doc));
    const bool authenticated = state == EvidenceAuthenticated || state == EvidenceTampered
                               || state == EvidenceAuthenticating || state == EvidenceNotVerified;
    const bool secure = VStatusPermissionLabelCommand::isFileSecurityDoc(doc);
    VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance();
    const bool marked = instance && instance->isPermissionNotOpenStatusShown(doc);
    if (secureOut)
        *secureOut = secure;
    // An authenticated document that is not secure loses its label while the mark is set; without
    // an existing instance it counts as unmarked.
    if (authLabelVisibleOut)
        *authLabelVisibleOut = authenticated && (secure || !marked);
}
