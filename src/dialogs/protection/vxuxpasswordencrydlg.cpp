#include "dialogs/protection/vxuxpasswordencrydlg.h"

#include "dialogs/permission/vxuxcorvanedlgv3.h"
#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ui_passwordencrydlg.h"
#include "vxapplication.h"
#include "widgets/vxpwdlineeditreveal.h"

namespace {

// The host application object's automation application, as the spreadsheet's.
ComRef<IVUxApiApplication> uxApplication()
{
    ComRef<IVUxApiApplication> app;
    ComRef<IVAppObjectModel> model;
    IVApplication *core = VxApplication::coreApplication();
    if (!core || FAILED(queryInterface(core, model.put())) || !model)
        return app;
    ComRef<IUnknown> automation;
    if (FAILED(model->application(automation.put())) || !automation)
        return app;
    if (FAILED(queryInterface(automation.get(), app.put())))
        app.reset();
    return app;
}

ComRef<IVUxApiWorkbook> activeWorkbook(IVUxApiApplication *app)
{
    ComRef<IVUxApiWorkbook> workbook;
    if (!app || FAILED(app->activeWorkbook(workbook.put())))
        workbook.reset();
    return workbook;
}

} // namespace

VxUxPasswordEncryDlg::VxUxPasswordEncryDlg(QWidget *parent)
    : VxPasswordEncryDlg(parent)
{
}

VxUxPasswordEncryDlg::~VxUxPasswordEncryDlg() = default;

bool VxUxPasswordEncryDlg::checkInput()
{
    return passesCompatibleLength(this, m_options)
           && VxPasswordEncryDlg::checkInput();
}

void VxUxPasswordEncryDlg::initPage()
{
    ComRef<IVUxApiApplication> app = uxApplication();
    if (!app)
        return;
    if (ComRef<IVUxApiWorkbook> workbook = activeWorkbook(app.get()))
        readEncryptionType(workbook.get(), &m_options);
    m_options.passwordService = loadDocumentPasswords();
}

void VxUxPasswordEncryDlg::onAdvance()
{
    // The workbook's yes/no option stays as it was read.
    chooseEncryptionType(&m_options, false);
}

bool VxUxPasswordEncryDlg::applyPasswords()
{
    const VxPasswordChanges c = changes();
    ComRef<IVUxApiWorkbook> workbook = activeWorkbook(uxApplication().get());
    if (!workbook)
        return c.isEmpty();
    return writePasswordsTo(workbook.get(), m_options, c);
}

void VxUxPasswordEncryDlg::convertToPrivateDoc()
{
    VxUxCorvaneDlgV3 dialog(this);
    runAccountProtection(&dialog);
}
