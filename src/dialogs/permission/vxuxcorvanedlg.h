#pragma once
// The first-generation permission dialog of the spreadsheet.

#include "dialogs/permission/vxcorvanedlg.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxUxCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxUxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxUxCorvaneDlg() override;

    const VxPasswordEncryptOptions &options() const { return m_options; }

protected:
    bool checkInput() override;
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;

private:
    VxPasswordEncryptOptions m_options;
};
