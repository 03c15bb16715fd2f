#pragma once
// The first-generation permission dialog of the presentation program: no hardware page.

#include "dialogs/permission/vxcorvanedlg.h"

class VxVokCorvaneDlg : public VxCorvaneDlg
{
    Q_OBJECT

public:
    VxVokCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxVokCorvaneDlg() override;

protected:
    void initPage() override;
    void onAdvance() override;
    bool applyPasswords() override;

private:
    ComRef<IVDocumentPasswords> m_passwordService;
    bool m_optionsChosen = false;
};
