#include "dialogs/protection/vxvokpasswordencrydlg.h"

#include "dialogs/permission/vxvokcorvanedlgv3.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "vxapplication.h"

VxVokPasswordEncryDlg::VxVokPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxVokPasswordEncryDlg::~VxVokPasswordEncryDlg() = default;

void VxVokPasswordEncryDlg::initPage()
{
    m_passwordService = loadDocumentPasswords();
}

void VxVokPasswordEncryDlg::onAdvance()
{
    if (m_passwordService && runEncryptionTypeDialog(m_passwordService.get()))
        m_optionsChosen = true;
}

bool VxVokPasswordEncryDlg::applyPasswords()
{
    const VxPasswordChanges c = changes();
    if (!m_passwordService)
        return c.isEmpty();
    bool ok = true;
    if (c.openPassword) {
        BSTR text = tlv::allocBstr(*c.openPassword);
        ok = SUCCEEDED(m_passwordService->setOpenPassword(text)) && ok;
        SysFreeString(text);
    }
    if (c.modifyPassword) {
        BSTR text = tlv::allocBstr(*c.modifyPassword);
        ok = SUCCEEDED(m_passwordService->setModifyPassword(text)) && ok;
        SysFreeString(text);
    }
    if (c.hint)
        ok = SUCCEEDED(m_passwordService->setPasswordHint(reinterpret_cast<const OLECHAR *>(c.hint->utf16()))) && ok;

    if (c.changesPasswords())
        markActivePresentationUnsaved();
    return ok;
}

void VxVokPasswordEncryDlg::convertToPrivateDoc()
{
    VxVokCorvaneDlgV3 dialog(this);
    runAccountProtection(&dialog);
}
