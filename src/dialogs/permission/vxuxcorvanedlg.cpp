#include "dialogs/permission/vxuxcorvanedlg.h"

#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "vxapplication.h"

namespace {

// The host application object's automation application, as the spreadsheet's, and its
// active workbook.
ComRef<IVUxApiWorkbook> activeUxWorkbook(bool *hasApplication)
{
    ComRef<IVUxApiWorkbook> workbook;
    *hasApplication = false;
    IVApplication *core = VxApplication::coreApplication();
    ComRef<IVAppObjectModel> model;
    ComRef<IUnknown> automation;
    ComRef<IVUxApiApplication> app;
    if (!core || FAILED(queryInterface(core, model.put())) || !model || FAILED(model->application(automation.put()))
        || !automation || FAILED(queryInterface(automation.get(), app.put())) || !app)
        return workbook;
    *hasApplication = true;
    if (FAILED(app->activeWorkbook(workbook.put())))
        workbook.reset();
    return workbook;
}

} // namespace

VxUxCorvaneDlg::VxUxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
}

VxUxCorvaneDlg::~VxUxCorvaneDlg() = default;

bool VxUxCorvaneDlg::checkInput()
{
    return checkCompatibleLength(m_options.keyLength) && VxCorvaneDlg::checkInput();
}

void VxUxCorvaneDlg::initPage()
{
    bool hasApplication = false;
    ComRef<IVUxApiWorkbook> workbook = activeUxWorkbook(&hasApplication);
    if (!hasApplication)
        return;
    if (workbook)
        readEncryptionType(workbook.get(), &m_options);
    m_options.passwordService = loadPasswordFields();
}

void VxUxCorvaneDlg::onAdvance()
{
    // The workbook keeps its own yes/no option.
    chooseEncryptionType(&m_options, false);
}

bool VxUxCorvaneDlg::applyPasswords()
{
    bool hasApplication = false;
    ComRef<IVUxApiWorkbook> workbook = activeUxWorkbook(&hasApplication);
    bool changed = false;
    bool notEmpty = false;
    comparePasswordFields(m_options.passwordService.get(), &changed, &notEmpty);
    if (!workbook || !writePasswordsTo(workbook.get(), m_options, passwordFields())) {
        showPasswordWriteFailed(this);
        return false;
    }
    if (changed || (m_options.optionsChosen && notEmpty))
        showPasswordSetupFinishedTip();
    return true;
}
