#pragma once
// The document-authentication dialog of the word processor.

#include "dialogs/protection/vxdocumentauthenticatedlg.h"

class VxZelAuthenticateDlg : public VxDocumentAuthenticateDlg
{
    Q_OBJECT

public:
    explicit VxZelAuthenticateDlg(QWidget *parent);
    ~VxZelAuthenticateDlg() override;
};
