#include "dialogs/permission/v2authenticationrun.h"

int runDocumentAuthentication(VxCorvaneDlgV2 *owner, VxEvidenceDocInfo *evidence)
{
    // The authentication dialog that does the exchange is not part of the module yet: no run,
    // the page stays as it was.
    Q_UNUSED(owner)
    Q_UNUSED(evidence)
    return 1;
}
