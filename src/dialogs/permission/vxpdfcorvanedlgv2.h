#pragma once
// The second-generation permission dialog of the PDF viewer.

#include "dialogs/permission/vxcorvanedlgv2.h"

class VxPdfCorvaneDlgV2 : public VxCorvaneDlgV2
{
    Q_OBJECT

public:
    VxPdfCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxPdfCorvaneDlgV2() override;

    bool checkInput() override;
    HRESULT prepareEncryptCopy() override;
    HRESULT saveBeforeDecrypt() override;
    QString documentFilePath(IVDocument *document) override;
    QStringList supportedSuffixes() override;
};
