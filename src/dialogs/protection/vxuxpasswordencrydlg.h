#pragma once
// The password-encryption dialog of the spreadsheet.

#include "dialogs/protection/vxpasswordencrydlg.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"

class VxUxPasswordEncryDlg : public VxPasswordEncryDlg
{
    Q_OBJECT

public:
    explicit VxUxPasswordEncryDlg(QWidget *parent);
    ~VxUxPasswordEncryDlg() override;

    const VxPasswordEncryptOptions &options() const { return m_options; }

protected:
    bool checkInput() override;
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;
    void convertToPrivateDoc() override;

private:
    VxPasswordEncryptOptions m_options;
};
