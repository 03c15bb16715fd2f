#include "dialogs/permission/vxuxcorvanedlgv2.h"

#include "dialogs/permission/protectionhooks.h"
#include "dialogs/permission/v2passwordhooks.h"
#include "core/comref.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivdocument.h"

VxUxCorvaneDlgV2::VxUxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlgV2(parent, page, enterpriseWebPageUrl)
{
}

VxUxCorvaneDlgV2::~VxUxCorvaneDlgV2() = default;

bool VxUxCorvaneDlgV2::checkInput()
{
    return pagePassesCompatibleLength(this, m_options) && VxCorvaneDlgV2::checkInput();
}

void VxUxCorvaneDlgV2::initPage()
{
    ComRef<IVUxApiWorkbook> workbook;
    IVDocument *document = activeDocument();
    if (document && SUCCEEDED(queryInterface(document, workbook.put())) && workbook)
        readEncryptionType(workbook.get(), &m_options);
    m_options.passwordService = loadPagePasswords(this);
}

void VxUxCorvaneDlgV2::onAdvance()
{
    // The workbook's yes/no option stays as it was read.
    chooseEncryptionType(&m_options, false);
}

bool VxUxCorvaneDlgV2::applyPasswords()
{
    const VxPasswordChanges changes = pagePasswordChanges(this, m_options.passwordService.get());
    ComRef<IVUxApiWorkbook> workbook;
    IVDocument *document = activeDocument();
    if (document && SUCCEEDED(queryInterface(document, workbook.put())) && workbook
        && writePasswordsTo(workbook.get(), m_options, changes))
        return true;
    showPasswordWriteFailed(this);
    return false;
}

HRESULT VxUxCorvaneDlgV2::prepareEncryptCopy()
{
    ProtectHookContext context;
    context.isReadOnly = genericDocumentReadOnly;
    context.showCopyNotice = [this](bool readOnly) { showCopyForEncryptionNotice(readOnly); };
    context.wasModified = savedDocumentFlag();
    context.savedCopy = &m_protectedCopy;
    context.recordOwnPathResult = false;
    return uxPrepareEncryptCopy(context);
}

HRESULT VxUxCorvaneDlgV2::saveBeforeDecrypt()
{
    return uxSaveBeforeDecrypt(genericDocumentReadOnly);
}

QString VxUxCorvaneDlgV2::documentFilePath(IVDocument *document)
{
    return uxWorkbookFullName(document);
}

QStringList VxUxCorvaneDlgV2::supportedSuffixes()
{
    return uxProtectableSuffixes();
}
