#include "dialogs/permission/vxzelcorvanedlg.h"

#include "dialogs/protection/passwordwriting.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "vxapplication.h"

namespace {

ComRef<IVZelApiDocument> activeZelDocument()
{
    ComRef<IVZelApiDocument> document;
    IVApplication *core = VxApplication::coreApplication();
    ComRef<IUnknown> automation;
    ComRef<IVZelApiApplication> app;
    if (!core || FAILED(core->application(automation.put())) || !automation
        || FAILED(queryInterface(automation.get(), app.put())) || !app || FAILED(app->activeDocument(document.put())))
        document.reset();
    return document;
}

} // namespace

VxZelCorvaneDlg::VxZelCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : VxCorvaneDlg(parent, page, enterpriseWebPageUrl)
{
}

VxZelCorvaneDlg::~VxZelCorvaneDlg() = default;

bool VxZelCorvaneDlg::checkInput()
{
    return checkCompatibleLength(m_options.keyLength) && VxCorvaneDlg::checkInput();
}

void VxZelCorvaneDlg::initPage()
{
    if (ComRef<IVZelApiDocument> document = activeZelDocument())
        readEncryptionType(document.get(), &m_options);
    m_options.passwordService = loadPasswordFields();
}

void VxZelCorvaneDlg::onAdvance()
{
    chooseEncryptionType(&m_options, true);
}

bool VxZelCorvaneDlg::applyPasswords()
{
    ComRef<IVZelApiDocument> document = activeZelDocument();
    bool changed = false;
    bool notEmpty = false;
    comparePasswordFields(m_options.passwordService.get(), &changed, &notEmpty);
    if (!document || !writePasswordsTo(document.get(), m_options, passwordFields())) {
        showPasswordWriteFailed(this);
        return false;
    }
    if (changed || (m_options.optionsChosen && notEmpty))
        showPasswordSetupFinishedTip();
    return true;
}
