#pragma once
// The document security center: the protected documents of the account and their rights.

#include <QDialog>

class VxDocumentSecurityCenterDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlg(QWidget *parent = nullptr);
    ~VxDocumentSecurityCenterDlg() override;
};
