#include "dialogs/permission/vxvokcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"
#include "dialogs/permission/v2passwordhooks.h"
#include "core/comref.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivdocument.h"

VxVokCorvaneDlgV2::VxVokCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl, NoHardwarePage())
{
}

VxVokCorvaneDlgV2::~VxVokCorvaneDlgV2() = default;

void VxVokCorvaneDlgV2::initPage()
{
    m_passwordService = loadPagePasswords(this);
}

void VxVokCorvaneDlgV2::onAdvance()
{
    if (runEncryptionTypeDialog(m_passwordService.get()))
        m_optionsChosen = true;
}

bool VxVokCorvaneDlgV2::applyPasswords()
{
    // Without the document's password service there is nothing to write or compare with, and
    // nothing that failed: the page closes as it does after an unchanged input.
    if (!m_passwordService)
        return true;
    const VxPasswordChanges changes = pagePasswordChanges(this, m_passwordService.get());
    const bool written = writePasswordsToService(m_passwordService.get(), changes);
    // The host leaves the modified state to the caller.
    if (changes.changesPasswords())
        markActivePresentationUnsaved();
    if (!written)
        showPasswordWriteFailed(this);
    return written;
}

HRESULT VxVokCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    context.savedCopy = &m_protectedCopy;
    return vokPrepareEncryptCopy(context);
}

HRESULT VxVokCorvaneDlgV2::saveBeforeDecrypt()
{
    return vokSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxVokCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return vokPresentationFullName(document);
}

QStringList VxVokCorvaneDlgV2::supportedSuffixes()
{
    return vokProtectableSuffixes();
}
