#pragma once
// The document-authentication dialog: registers the document's fingerprint with the
// evidence service and shows its state.

#include <QDialog>

class VxDocumentAuthenticateDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VxDocumentAuthenticateDlg(QWidget *parent = nullptr);
    ~VxDocumentAuthenticateDlg() override;
};
