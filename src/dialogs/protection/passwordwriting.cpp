#include "dialogs/protection/passwordwriting.h"

#include <QCoreApplication>

#include "core/comref.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "ivappdialoghost.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "vxapplication.h"

void markActivePresentationUnsaved()
{
    IVApplication *core = VxApplication::coreApplication();
    ComRef<IUnknown> automation;
    ComRef<IVVokApiApplication> app;
    ComRef<IVVokApiPresentation> presentation;
    if (core && SUCCEEDED(core->presentationApplication(automation.put())) && automation
        && SUCCEEDED(queryInterface(automation.get(), app.put())) && app
        && SUCCEEDED(app->activePresentation(presentation.put())) && presentation)
        presentation->setSaved(0);
}

int compatibleLengthFailure(const VxPasswordEncryptOptions &options, const QString &open, const QString &modify)
{
    if (options.keyLength != 0)
        return 0;
    if (open.size() > kCompatiblePasswordLength)
        return 1;
    if (modify.size() > kCompatiblePasswordLength)
        return 2;
    return 0;
}

VxPasswordChanges documentPasswords(IVDocumentPasswords *service)
{
    VxPasswordChanges c;
    if (!service)
        return c;
    auto text = [](const OLECHAR *t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t *>(t)) : QString(); };
    c.openPassword = text(service->openPassword());
    c.modifyPassword = text(service->modifyPassword());
    c.hint = text(service->passwordHint());
    return c;
}

namespace {

QString keptPassword(IVDocumentPasswords *service, bool open)
{
    if (!service)
        return QString();
    const OLECHAR *text = open ? service->openPassword() : service->modifyPassword();
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t *>(text)) : QString();
}

} // namespace

bool passesCompatibleLength(VxPasswordEncryDlg *dialog, const VxPasswordEncryptOptions &options)
{
    if (options.keyLength != 0)
        return true;
    // A field left alone keeps the document's password, which the algorithm must take too.
    const VxPasswordChanges c = dialog->changes();
    IVDocumentPasswords *service = options.passwordService.get();
    const QString open = c.openPassword ? *c.openPassword
                         : dialog->documentHasOpenPassword() ? keptPassword(service, true) : QString();
    const QString modify = c.modifyPassword ? *c.modifyPassword
                           : dialog->documentHasModifyPassword() ? keptPassword(service, false) : QString();
    const int failure = compatibleLengthFailure(options, open, modify);
    if (failure != 0)
        dialog->showPasswordLengthError(failure == 2);
    return failure == 0;
}

void showPasswordWriteFailed(QWidget *parent)
{
    simpleTipDialog(parent, QCoreApplication::translate("VxPasswordEncryDlg", "The passwords could not be set on the "
                                                                              "document. Check whether it can be edited and try again."));
}

bool runEncryptionTypeDialog(IVDocumentPasswords *service)
{
    IVApplication *core = VxApplication::coreApplication();
    if (!service || !core)
        return false;
    ComRef<IVAppDialogHost> host;
    if (FAILED(queryInterface(core, host.put())) || !host)
        return false;
    ComRef<IUnknown> result;
    if (FAILED(host->runDialog(vdialog::EncryptionType, service, 0, 0, 0, result.put())) || !result)
        return false;
    ComRef<IVHostDialogResult> answer;
    if (FAILED(queryInterface(result.get(), answer.put())) || !answer)
        return false;
    return answer->resultCode() == 1;
}

void chooseEncryptionType(VxPasswordEncryptOptions *options, bool withProperties)
{
    IVDocumentPasswords *service = options->passwordService.get();
    if (!service || !runEncryptionTypeDialog(service))
        return;
    ComRef<IVPasswordEncryptionInfo> info;
    if (FAILED(service->encryptionOptions(info.put())) || !info)
        return;
    options->takeType(info.get(), withProperties);
    options->optionsChosen = true;
}
