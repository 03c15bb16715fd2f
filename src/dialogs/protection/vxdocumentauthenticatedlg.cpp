#include "dialogs/protection/vxdocumentauthenticatedlg.h"

#include "dialogs/pendingdialogbody.h"

VxDocumentAuthenticateDlg::VxDocumentAuthenticateDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DocumentAuthenticateDlg"));
    buildPendingDialogBody(this, tr("Document Authentication"),
                           tr("Register the document's fingerprint so that later changes show."));
}

VxDocumentAuthenticateDlg::~VxDocumentAuthenticateDlg() = default;
