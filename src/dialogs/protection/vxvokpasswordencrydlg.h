#pragma once
// The password-encryption dialog of the presentation program; the encryption type of a
// presentation stays with the host.

#include "dialogs/protection/vxpasswordencrydlg.h"

class VxVokPasswordEncryDlg : public VxPasswordEncryDlg
{
    Q_OBJECT

public:
    explicit VxVokPasswordEncryDlg(QWidget *parent);
    ~VxVokPasswordEncryDlg() override;

    bool optionsChosen() const { return m_optionsChosen; }

protected:
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;
    void convertToPrivateDoc() override;

private:
    ComRef<IVDocumentPasswords> m_passwordService;
    bool m_optionsChosen = false;
};
