#pragma once
// The second-generation permission dialog of the spreadsheet.

#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxUxCorvaneDlgV2 : public VxCorvaneDlgV2
{
    Q_OBJECT

public:
    VxUxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxUxCorvaneDlgV2() override;

    bool checkInput() override;
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;
    HRESULT prepareEncryptCopy() override;
    HRESULT saveBeforeDecrypt() override;
    QString documentFilePath(IVDocument *document) override;
    QStringList supportedSuffixes() override;

private:
    VxPasswordEncryptOptions m_options;
};
