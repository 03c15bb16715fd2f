#pragma once
// The first-generation permission dialog of the word processor.

#include "dialogs/permission/vxcorvanedlg.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxZelCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxZelCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxZelCorvaneDlg() override;

    const VxPasswordEncryptOptions &options() const { return m_options; }

protected:
    bool checkInput() override;
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;

private:
    VxPasswordEncryptOptions m_options;
};
