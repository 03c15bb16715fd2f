#pragma once
// The second-generation permission dialog of the word processor.

#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxZelCorvaneDlgV2 : public VxCorvaneDlgV2
{
    Q_OBJECT

public:
    VxZelCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxZelCorvaneDlgV2() override;

    bool checkInput() override;
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;
    HRESULT prepareEncryptCopy() override;
    HRESULT saveBeforeDecrypt() override;
    QString documentFilePath(IVDocument *document) override;
    QStringList supportedSuffixes() override;
    HRESULT prepareAuthenticateCopy(IVDocument *document) override;

private:
    VxPasswordEncryptOptions m_options;
};
