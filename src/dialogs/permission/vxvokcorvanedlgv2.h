#pragma once
// The second-generation permission dialog of the presentation program.

#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxVokCorvaneDlgV2 : public VxCorvaneDlgV2
{
    Q_OBJECT

public:
    VxVokCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl);
    ~VxVokCorvaneDlgV2() override;

    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;
    HRESULT prepareEncryptCopy() override;
    HRESULT saveBeforeDecrypt() override;
    QString documentFilePath(IVDocument *document) override;
    QStringList supportedSuffixes() override;

private:
    ComRef<IVDocumentPasswords> m_passwordService;
    bool m_optionsChosen = false;
};
