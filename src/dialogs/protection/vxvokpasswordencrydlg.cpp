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
    IVDocumentPasswords *service = m_passwordService.get();
    const VxPasswordChanges before = documentPasswords(service);
    auto write = [](HRESULT (IVDocumentPasswords::*setter)(BSTR), IVDocumentPasswords *target, const QString &value) {
        BSTR text = tlv::allocBstr(value);
        const bool written = SUCCEEDED((target->*setter)(text));
        SysFreeString(text);
        return written;
    };
    // Stops at the first refusal; what was written before it gets back what the service held.
    bool ok = true;
    bool openWritten = false;
    bool modifyWritten = false;
    if (c.openPassword)
        ok = openWritten = write(&IVDocumentPasswords::setOpenPassword, service, *c.openPassword);
    if (ok && c.modifyPassword)
        ok = modifyWritten = write(&IVDocumentPasswords::setModifyPassword, service, *c.modifyPassword);
    if (ok && c.hint)
        ok = SUCCEEDED(service->setPasswordHint(reinterpret_cast<const OLECHAR *>(c.hint->utf16())));
    if (!ok) {
        if (openWritten)
            write(&IVDocumentPasswords::setOpenPassword, service, before.openPassword.value_or(QString()));
        if (modifyWritten)
            write(&IVDocumentPasswords::setModifyPassword, service, before.modifyPassword.value_or(QString()));
        return false;
    }
    if (c.changesPasswords())
        markActivePresentationUnsaved();
    return true;
}

void VxVokPasswordEncryDlg::convertToPrivateDoc()
{
    VxVokCorvaneDlgV3 dialog(this);
    runAccountProtection(&dialog);
}
