/*
 * Chooses and runs the modal dialog behind a protection command. openCorvaneDialog splits first on
 * the product generation, then on the page, the settings switches and the application name, and
 * the factory functions return null for an application they have no class for, which ends the call
 * with 0. The entrance code and the authentication request are process-wide state that steers this
 * choice, so a caller has to set them before opening. Some routes clear them again once their
 * dialog has closed.
 */
#include "core/vxcorvanedialogdispatcher.h"

#include <memory>

#include <QCoreApplication>
#include <QHash>
#include <QMetaMethod>

#include "core/documentfunctions.h"
#include "core/modulesettings.h"
#include "core/vxcorvanecommand.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxcorvanedlgv3.h"
#include "dialogs/permission/vxpdfcorvanedlgv2.h"
#include "dialogs/permission/vxuxcorvanedlg.h"
#include "dialogs/permission/vxuxcorvanedlgv2.h"
#include "dialogs/permission/vxuxcorvanedlgv3.h"
#include "dialogs/permission/vxvokcorvanedlg.h"
#include "dialogs/permission/vxvokcorvanedlgv2.h"
#include "dialogs/permission/vxvokcorvanedlgv3.h"
#include "dialogs/permission/vxzelcorvanedlg.h"
#include "dialogs/permission/vxzelcorvanedlgv2.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "dialogs/protection/protectionswitches.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "dialogs/protection/vxuxpasswordencrydlg.h"
#include "dialogs/protection/vxvokpasswordencrydlg.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "dialogs/protection/vxzelpasswordencrydlg.h"
#include "vrtproduct.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxstartup.h"
#include "vzelstyle.h"

namespace {

// Starts at -1 and becomes 0 after a third-generation dialog has run; startTabForEntrance treats
// both as no entrance.
int s_entranceCode = -1;
// Cleared once the authentication dialog or a second-generation dialog has closed.
bool s_authenticateRequested = false;

const QString kZel = QStringLiteral("zel");
const QString kVok = QStringLiteral("vok");
const QString kUx = QStringLiteral("ux");
const QString kPdf = QStringLiteral("pdf");

// Null startup info counts as a normal start; otherwise all three startup flags must hold. In this
// mode openCorvaneDialog turns the secure link off whatever the caller asked for.
bool isStartMode()
{
    VxStartup *startup = VxApplication::startupInfo();
    return startup && startup->isDocEncryptStart() && startup->canNewInstance()
           && startup->isQuitAfterCloseDocEncrypt();
}

// Connects the dialog's requests to the command that opened it, for the signals the
// dialog class has.
void connectToCommand(QObject *dialog, QObject *command, bool withSecureCenter)
{
    // The cast gives null for a null command or one of another class; the dialog then still opens,
    // just without these connections.
    auto *target = qobject_cast<VxCorvaneCommand *>(command);
    if (!dialog || !target)
        return;
    // Resolves both names at run time, so a dialog class that lacks a signal is skipped without a
    // warning. indexOfSignal and indexOfSlot expect normalized signatures, so a stray space in a
    // string would silently drop the connection.
    auto link = [dialog, target](const char *signal, const char *slot) {
        const QMetaObject *from = dialog->metaObject();
        const QMetaObject *to = target->metaObject();
        const int s = from->indexOfSignal(signal);
        const int t = to->indexOfSlot(slot);
        if (s >= 0 && t >= 0)
            QObject::connect(dialog, from->method(s), target, to->method(t));
    };
    if (withSecureCenter)
        link("switchToUserSecureCenter()", "onUserSecureCenterRequired()");
    link("fileExport()", "onFileExportRequired()");
}

std::unique_ptr<VxCorvaneDlg> firstGenerationDialog(const QString &app, QWidget *parent, int page,
                                                    const QString &url)
{
    if (app == kZel)
        return std::make_unique<VxZelCorvaneDlg>(parent, page, url);
    if (app == kVok)
        return std::make_unique<VxVokCorvaneDlg>(parent, page, url);
    if (app == kUx)
        return std::make_unique<VxUxCorvaneDlg>(parent, page, url);
    return nullptr;
}

// Of the four factories this one alone knows pdf, which is why openCorvaneDialog keeps pdf out of
// the third-generation and password routes: their factories would return null and no dialog would
// open.
std::unique_ptr<VxCorvaneDlgV2> secondGenerationDialog(const QString &app, QWidget *parent, TabPageIndex page,
                                                       const QString &url)
{
    if (app == kZel)
        return std::make_unique<VxZelCorvaneDlgV2>(parent, page, url);
    if (app == kVok)
        return std::make_unique<VxVokCorvaneDlgV2>(parent, page, url);
    if (app == kUx)
        return std::make_unique<VxUxCorvaneDlgV2>(parent, page, url);
    if (app == kPdf)
        return std::make_unique<VxPdfCorvaneDlgV2>(parent, page, url);
    return nullptr;
}

std::unique_ptr<VxCorvaneDlgV3> thirdGenerationDialog(const QString &app, QWidget *parent)
{
    if (app == kZel)
        return std::make_unique<VxZelCorvaneDlgV3>(parent);
    if (app == kVok)
        return std::make_unique<VxVokCorvaneDlgV3>(parent);
    if (app == kUx)
        return std::make_unique<VxUxCorvaneDlgV3>(parent);
    return nullptr;
}

std::unique_ptr<VxPasswordEncryDlg> passwordDialog(const QString &app, QWidget *parent)
{
    if (app == kZel)
        return std::make_unique<VxZelPasswordEncryDlg>(parent);
    if (app == kVok)
        return std::make_unique<VxVokPasswordEncryDlg>(parent);
    if (app == kUx)
        return std::make_unique<VxUxPasswordEncryDlg>(parent);
    return nullptr;
}

} // namespace

int corvaneEntranceCode()
{
    return s_entranceCode;
}

void setCorvaneEntranceCode(int code)
{
    s_entranceCode = code;
}

int entranceCodeOfName(const QString &name)
{
    static const QHash<QString, int> codes = {
        {QStringLiteral("in_secury_tab_button"), 1}, {QStringLiteral("bottom_statebar_button"), 2},
        {QStringLiteral("DocProtectionBubble"), 4},  {QStringLiteral("WechatPermissionDlg"), 5},
        {QStringLiteral("KeyWoardBubble"), 6},       {QStringLiteral("PwEncryTransDlg"), 7},
        {QStringLiteral("PasswordEncryDlg"), 12},
    };
    return codes.value(name, -1);
}

bool isAuthenticateRequested()
{
    return s_authenticateRequested;
}

void setAuthenticateRequested(bool requested)
{
    s_authenticateRequested = requested;
}

bool isNewGenerationProduct()
{
    static const bool newGeneration = vrt::product::versionID() == 1;
    return newGeneration;
}

int pageNumberV1(const QString &page)
{
    if (page == corvane::kPagePassword)
        return 2;
    if (page == corvane::kPageHardware)
        return 3;
    // DocumentAuthenticate has no number of its own here and lands on 1 with Account and unknown
    // names.
    return 1;
}

TabPageIndex tabPageIndexOf(const QString &page)
{
    if (page == corvane::kPagePassword)
        return TabPageIndex::Password;
    if (page == corvane::kPageDocumentAuthenticate)
        return TabPageIndex::DocumentAuthenticate;
    if (page == corvane::kPageHardware)
        return TabPageIndex::Hardware;
    return TabPageIndex::Account;
}

// Works in two steps: infoNum may first supply an entrance code, then the code is mapped to a tab.
// With infoNum 4 and entrance 0 the code becomes 9 and the tab 3; with infoNum 4 and entrance 2
// the entrance wins and the tab is 4.
int startTabForEntrance(int infoNum, int entrance, bool redirect)
{
    int code = entrance;
    if (infoNum > 0 && (entrance == 0 || entrance == -1)) {
        switch (infoNum) {
        case 1: case 2: case 3: code = 8; break;
        case 4: case 5: code = 9; break;
        case 18: case 19: code = 10; break;
        case 23: code = 11; break;
        default: break;
        }
    }
    // An advanced redirect has its own small mapping, so codes derived from infoNum all give 0
    // here: infoNum 23 yields code 11, then tab 0 instead of 11.
    if (redirect)
        return code == 4 ? 1 : code == 5 ? 2 : 0;
    switch (code) {
    case 1: return 2;
    case 2: return 4;
    case 6: return 7;
    case 7: return 8;
    case 8: return 10;
    case 9: return 3;
    case 10: return 1;
    case 11: return 11;
    case 12: return 5;
    default: return 0;
    }
}

bool checkSharedWorkbook(QWidget *mainWindow)
{
    IVDocument *doc = activeDocument();
    if (!doc || !isSharedWorkbook(doc))
        return false;
    sendUsageEventArgs(11, 7, QString(), QString());
    auto notice = std::make_unique<VxAuthenticatTipDlg>(mainWindow);
    notice->setFixedSize(int(VZELStyle::dpiScaled(420)), int(VZELStyle::dpiScaled(216)));
    notice->setOkButtonText(VxAuthenticatTipDlg::tr("i know"));
    notice->setTitleText(VxAuthenticatTipDlg::tr("tip"));
    notice->setContentFontSize(14);
    notice->setContentText(VxAuthenticatTipDlg::tr(
        "The document is currently shared. Please close the shared workbook and try again."));
    // The answer affects just the extra usage record; the function returns true either way, which
    // stops the third-generation route.
    if (notice->exec() != 0)
        sendUsageEventArgs(11, 7, QStringLiteral("1"), QString());
    return true;
}

int openCorvaneDialog(QWidget *hostWindow, QString defaultPage, bool showSecureLink, QObject *command,
                      const QString &enterpriseWebPageUrl, int infoNum)
{
    const bool secureLink = showSecureLink && !isStartMode();
    const QString app = QCoreApplication::applicationName();

    if (!isNewGenerationProduct()) {
        auto dialog = firstGenerationDialog(app, hostWindow, pageNumberV1(defaultPage), enterpriseWebPageUrl);
        if (!dialog)
            return 0;
        connectToCommand(dialog.get(), command, true);
        dialog->setSecureLinkVisible(secureLink);
        return dialog->exec();
    }

    const bool v3Allowed = isAllowOpenV3dlg();
    const bool newPasswordAllowed = isAllowOpenNewPwDlg();
    const bool newAuthenticationAllowed = isAllowOpenNewAuthentDlg();
    QString tabName;
    // Entrances 4 and 5 replace the requested page with Account before any route is tested, so a
    // click from one of them cannot end in the password route.
    if (s_entranceCode == 4) {
        defaultPage = corvane::kPageAccount;
        tabName = QStringLiteral("account");
    } else if (s_entranceCode == 5) {
        defaultPage = corvane::kPageAccount;
        tabName = QStringLiteral("wechat");
    }
    const bool redirect = command && command->property(corvane::kAdvancedCommandProperty).toBool();

    // Tested before the authentication route, so with this switch on a request for Account wins
    // over s_authenticateRequested.
    if (v3Allowed && defaultPage == corvane::kPageAccount && app != kPdf) {
        if (checkSharedWorkbook(VxApplication::currentMainWindow()))
            return 0;
        auto dialog = thirdGenerationDialog(app, hostWindow);
        if (!dialog)
            return 0;
        const int startTab = startTabForEntrance(infoNum, s_entranceCode, redirect);
        dialog->setEnterpriseWebPageUrl(enterpriseWebPageUrl);
        dialog->setRedirectToAdvanced(redirect, tabName);
        connectToCommand(dialog.get(), command, true);
        const int result = dialog->execWithStartTab(startTab);
        // The dialog is destroyed before the code is cleared, so its destructor still runs with
        // the entrance that opened it. With the code at 0, infoNum can choose the start tab again
        // unless a new entrance is set.
        dialog.reset();
        s_entranceCode = 0;
        return result;
    }

    if (newPasswordAllowed && defaultPage == corvane::kPagePassword && app != kPdf) {
        auto dialog = passwordDialog(app, hostWindow);
        if (!dialog)
            return 0;
        dialog->setEntrySource(infoNum == 2 ? 1 : 2);
        connectToCommand(dialog.get(), command, false);
        return dialog->exec();
    }

    // Reached when neither route above applied; in an application other than zel the request falls
    // through to the second-generation dialog, which also clears it.
    if (newAuthenticationAllowed && s_authenticateRequested && app == kZel) {
        VxZelAuthenticateDlg dialog(hostWindow);
        const int result = dialog.exec();
        s_authenticateRequested = false;
        return result;
    }

    // The fallback for pdf and for pages whose newer dialog is switched off: Password with
    // newPasswordAllowed false opens here on TabPageIndex::Password.
    auto dialog = secondGenerationDialog(app, hostWindow, tabPageIndexOf(defaultPage), enterpriseWebPageUrl);
    if (!dialog)
        return 0;
    connectToCommand(dialog.get(), command, true);
    dialog->setSecureLinkVisible(secureLink);
    dialog->setRedirectToAdvanced(redirect);
    const int result = dialog->exec();
    dialog.reset();
    s_authenticateRequested = false;
    return result;
}
