#include "dialogs/permission/vxzelcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"
#include "dialogs/permission/v2passwordhooks.h"
#include "core/comref.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivdocument.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"

VxZelCorvaneDlgV2::VxZelCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxZelCorvaneDlgV2::~VxZelCorvaneDlgV2() = default;

bool VxZelCorvaneDlgV2::checkInput()
{
    return pagePassesCompatibleLength(this, m_options) && VxCorvaneDlgV2::checkInput();
}

void VxZelCorvaneDlgV2::initPage()
{
    ComRef<IVZelApiDocument> document = queryRef<IVZelApiDocument>(activeDocument());
    if (document)
        readEncryptionType(document.get(), &m_options);
    m_options.passwordService = loadPagePasswords(this);
}

void VxZelCorvaneDlgV2::onAdvance()
{
    chooseEncryptionType(&m_options, true);
}

bool VxZelCorvaneDlgV2::applyPasswords()
{
    const VxPasswordChanges changes = pagePasswordChanges(this, m_options.passwordService.get());
    ComRef<IVZelApiDocument> document = queryRef<IVZelApiDocument>(activeDocument());
    if (document && writePasswordsTo(document.get(), m_options, changes))
        return true;
    showPasswordWriteFailed(this);
    return false;
}

HRESULT VxZelCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    context.savedCopy = &m_protectedCopy;
    return zelPrepareEncryptCopy(context);
}

HRESULT VxZelCorvaneDlgV2::saveBeforeDecrypt()
{
    return zelSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxZelCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return zelDocumentFullName(document);
}

QStringList VxZelCorvaneDlgV2::supportedSuffixes()
{
    return zelProtectableSuffixes();
}

HRESULT VxZelCorvaneDlgV2::prepareAuthenticateCopy(IVDocument *document)
{
    return prepareZelAuthenticateCopy(document);
}
