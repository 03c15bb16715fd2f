#pragma once
// Title bar of the document security center: logo, name, feedback link, account and close.

#include "widgets/vxcorvanetitlebase.h"

class VxDocumentSecurityCenterDlgTitle : public VxCorvaneTitleBase
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgTitle(QWidget *parent);
    ~VxDocumentSecurityCenterDlgTitle() override;

signals:
    void closeBtnPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
};
