#include "dialogs/permission/vxvokcorvanedlg.h"

#include "dialogs/protection/passwordwriting.h"

VxVokCorvaneDlg::VxVokCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
    hideTabItem(3);
}

VxVokCorvaneDlg::~VxVokCorvaneDlg() = default;

void VxVokCorvaneDlg::initPage()
{
    m_passwordService = loadPasswordFields();
}

void VxVokCorvaneDlg::onAdvance()
{
    if (m_passwordService && runEncryptionTypeDialog(m_passwordService.get()))
        m_optionsChosen = true;
}

bool VxVokCorvaneDlg::applyPasswords()
{
    if (!m_passwordService)
        return false;
    bool changed = false;
    bool notEmpty = false;
    comparePasswordFields(m_passwordService.get(), &changed, &notEmpty);
    const VxPasswordChanges fields = passwordFields();
    BSTR open = tlv::allocBstr(*fields.openPassword);
    m_passwordService->setOpenPassword(open);
    SysFreeString(open);
    BSTR modify = tlv::allocBstr(*fields.modifyPassword);
    m_passwordService->setModifyPassword(modify);
    SysFreeString(modify);
    m_passwordService->setPasswordHint(reinterpret_cast<const OLECHAR *>(fields.hint->utf16()));
    // The host leaves the modified state to the caller.
    if (changed)
        markActivePresentationUnsaved();
    if (changed || (m_optionsChosen && notEmpty))
        showPasswordSetupFinishedTip();
    return true;
}
