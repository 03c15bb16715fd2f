#include "dialogs/protection/vxzelpasswordencrydlg.h"

#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ui_passwordencrydlg.h"
#include "vxapplication.h"
#include "widgets/vxpwdlineeditreveal.h"

namespace {

// Core application → its automation application → the active word-processor document.
ComRef<IVZelApiApplication> zelApplication()
{
    ComRef<IVZelApiApplication> app;
    IVApplication *core = VxApplication::coreApplication();
    if (!core)
        return app;
    ComRef<IUnknown> automation;
    if (FAILED(core->application(automation.put())) || !automation)
        return app;
    if (FAILED(queryInterface(automation.get(), app.put())))
        app.reset();
    return app;
}

ComRef<IVZelApiDocument> activeZelDocument(IVZelApiApplication *app)
{
    ComRef<IVZelApiDocument> document;
    if (!app || FAILED(app->activeDocument(document.put())))
        document.reset();
    return document;
}

} // namespace

VxZelPasswordEncryDlg::VxZelPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxZelPasswordEncryDlg::~VxZelPasswordEncryDlg() = default;

bool VxZelPasswordEncryDlg::checkInput()
{
    return passesCompatibleLength(this, m_options)
           && VxPasswordEncryDlg::checkInput();
}

void VxZelPasswordEncryDlg::initPage()
{
    ComRef<IVZelApiApplication> app = zelApplication();
    if (!app)
        return;
    if (ComRef<IVZelApiDocument> document = activeZelDocument(app.get()))
        readEncryptionType(document.get(), &m_options);
    m_options.passwordService = loadDocumentPasswords();
}

void VxZelPasswordEncryDlg::onAdvance()
{
    chooseEncryptionType(&m_options, true);
}

bool VxZelPasswordEncryDlg::applyPasswords()
{
    const VxPasswordChanges c = changes();
    ComRef<IVZelApiDocument> document = activeZelDocument(zelApplication().get());
    if (!document)
        return c.isEmpty();
    return writePasswordsTo(document.get(), m_options, c);
}

void VxZelPasswordEncryDlg::convertToPrivateDoc()
{
    VxZelCorvaneDlgV3 dialog(this);
    runAccountProtection(&dialog);
}
