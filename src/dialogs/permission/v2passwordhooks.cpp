/*
 * Carries passwords between the document's service and the page. Loading fills the page, the
 * comparison reads the service again to find what differs, and writing sends only those fields
 * back.
 */
#include "dialogs/permission/v2passwordhooks.h"

#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxcorvanedlgv2.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivdocument.h"

namespace {

QString textOf(const OLECHAR *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

ComRef<IVDocumentPasswords> loadPagePasswords(VxCorvaneDlgV2 *dialog)
{
    ComRef<IVDocumentPasswords> service;
    IVDocument *document = activeDocument();
    // On failure the page's fields are left as they were.
    if (!document
        || FAILED(document->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(service.put())))
        || !service) {
        service.reset();
        return service;
    }
    dialog->setPasswordFields(textOf(service->openPassword(-1)), textOf(service->modifyPassword(-1)),
                              textOf(service->passwordHint()));
    return service;
}

VxPasswordChanges pagePasswordChanges(const VxCorvaneDlgV2 *dialog, IVDocumentPasswords *service)
{
    // Without a service the old values count as empty, so any text in the page is a change.
    const QString open = service ? textOf(service->openPassword(-1)) : QString();
    const QString modify = service ? textOf(service->modifyPassword(-1)) : QString();
    const QString hint = service ? textOf(service->passwordHint()) : QString();
    VxPasswordChanges c;
    if (dialog->openPassword() != open)
        c.openPassword = dialog->openPassword();
    if (dialog->modifyPassword() != modify)
        c.modifyPassword = dialog->modifyPassword();
    if (dialog->isPasswordHintEnabled() && dialog->passwordHint() != hint)
        c.hint = dialog->passwordHint();
    // Clearing the open password overrides a hint typed in the page: the hint is set to be
    // emptied, which differs from leaving it unset.
    if (c.openPassword && c.openPassword->isEmpty() && !open.isEmpty())
        c.hint = QString();
    return c;
}

bool pagePassesCompatibleLength(VxCorvaneDlgV2 *dialog, const VxPasswordEncryptOptions &options)
{
    const int failure = compatibleLengthFailure(options, dialog->openPassword(), dialog->modifyPassword());
    if (failure == 0)
        return true;
    dialog->showPasswordLengthTip();
    // Failure code 2 passes true, other failures false, to choose the field that gets the focus.
    dialog->focusPasswordField(failure == 2);
    return false;
}

bool writePasswordsToService(IVDocumentPasswords *service, const VxPasswordChanges &changes)
{
    // Having no service is a success only when there was nothing to write.
    if (!service)
        return changes.isEmpty();
    bool ok = true;
    if (changes.openPassword) {
        BSTR text = tlv::allocBstr(*changes.openPassword);
        // The call stands before "&& ok" so that a later field is still written after an earlier
        // one failed.
        ok = SUCCEEDED(service->setOpenPassword(text)) && ok;
        // The string was allocated here and is freed here, whether or not the write succeeded.
        SysFreeString(text);
    }
    if (changes.modifyPassword) {
        BSTR text = tlv::allocBstr(*changes.modifyPassword);
        ok = SUCCEEDED(service->setModifyPassword(text)) && ok;
        SysFreeString(text);
    }
    if (changes.hint)
        ok = SUCCEEDED(service->setPasswordHint(reinterpret_cast<const OLECHAR *>(changes.hint->utf16()))) && ok;
    return ok;
}
