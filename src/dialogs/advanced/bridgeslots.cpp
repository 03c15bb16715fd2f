#include "dialogs/advanced/bridgeslots.h"

#include <QCoreApplication>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"


bool mayManageActiveDocumentRights()
{
    IVDocument *document = activeDocument();
    return document && (canAuthorizeDocument(document) || isCurrentUserDocumentCreator());
}

bool maySaveActiveDocumentAsCopy()
{
    IVDocument *document = activeDocument();
    return document && (documentHasRight(document, rights::SaveAs) || isCurrentUserDocumentCreator());
}

void saveActiveDocumentAsNormal()
{
    const QString app = QCoreApplication::applicationName();
    if (app == QLatin1String("zel"))
        saveAsNormalDocZel(false);
    else if (app == QLatin1String("vok"))
        saveAsNormalDocVok(false);
    else if (app == QLatin1String("ux"))
        saveAsNormalDocUx(false);
}
