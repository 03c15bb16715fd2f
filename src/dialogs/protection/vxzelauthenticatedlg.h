#pragma once
// The document-authentication dialog of the word processor: how it saves a document to be
// authenticated and one whose authentication is removed.

#include "dialogs/protection/vxdocumentauthenticatedlg.h"

// The word processor's save of the copy to authenticate, shared with its permission dialog:
// in the protection format over its own file; a read-only document into a ".docx" copy
// beside it (in place when that copy exists already).
HRESULT prepareZelAuthenticateCopy(IVDocument *doc);

class VxZelAuthenticateDlg : public VxDocumentAuthenticateDlg
{
    Q_OBJECT

public:
    explicit VxZelAuthenticateDlg(QWidget *parent);
    ~VxZelAuthenticateDlg() override;

    // prepareZelAuthenticateCopy.
    HRESULT prepareAuthenticateCopy(IVDocument *doc) override;
    // A document protected only for the account's department goes back to the open format;
    // any other is written over its own file in the protection format.
    HRESULT saveBeforeAuthenticate(IVDocument *doc) override;
    QStringList supportedSuffixes() override;
};
