/*
 * Opens the protection dialog for a command and runs the save-as that can follow it. onTriggered()
 * applies the entrance flags, turns away requests that cannot be served, copies the live
 * parameters and reaches onActivation() directly, through a zero timer or after an update of the
 * save-as cache. onActivation() runs the dialog and can queue onFileExport(), which calls the
 * save-as of the running application and then settles the saved document rights. The pending flags
 * live on the shared module instance, so every command sees the same ones.
 */
#include "core/vxcorvanecommand.h"

#include <QDialog>
#include <QTimer>

#include "core/comref.h"
#include "core/hostdocumenthelpers.h"
#include "core/vxcorvanedialogdispatcher.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxcorvanedlg.h"
#include "dialogs/permission/vxcorvanedlgv2.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vapplication.h"
#include "vcacheinfoforfiledialog.h"
#include "vcloudaccountservice.h"
#include "vfeaturestate.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vxdocsecuritytiphelper.h"
#include "vxmainwindow.h"

namespace {
constexpr unsigned int kEnterpriseFeature = 0x1000073;
const QString kRightListPage = QStringLiteral("/webdlg/rightlist.html");
const QString kMyRightPage = QStringLiteral("/webdlg/myright.html");
const QString kSecurityTabId = QStringLiteral("CurUserPermissionInSecurytyTab");
const QString kSecurityTabEntrance = QStringLiteral("in_secury_tab_button");
} // namespace

VxCorvaneCommand::VxCorvaneCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
    // Every command listens to the one shared cache, so a single reset can reach
    // onFileDialogParamsReset() several times; clearing the flags again changes nothing.
    connect(&VCacheInfoForFileDialog::instance(), &VCacheInfoForFileDialog::paramsReset, this,
            &VxCorvaneCommand::onFileDialogParamsReset, Qt::UniqueConnection);
}

VxCorvaneCommand::~VxCorvaneCommand() = default;

VCommand *VxCorvaneCommand::clone(QObject *host, QObject *parent)
{
    auto *copy = new VxCorvaneCommand(host, parent);
    copyProperties(copy);
    return copy;
}

bool VxCorvaneCommand::isEnterpriseFeatureOn()
{
    return _tlv_QueryFeatureState(kEnterpriseFeature) != 0;
}

// Each missing link disables the command: the feature, an application that is not blocking
// commands, a current window, an active document, and a security object that offers the protection
// information.
bool VxCorvaneCommand::isEnterpriseCommandEnabled()
{
    IVApplication *app = isEnterpriseFeatureOn() ? VxApplication::coreApplication() : nullptr;
    if (!app || app->commandsBlocked() != 0)
        return false;
    ComRef<IUnknown> window;
    if (FAILED(app->currentWindow(window.put())) || !window)
        return false;
    IVDocument *doc = activeDocument();
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    IVDocSecurityInfo *info = nullptr;
    if (!security || FAILED(queryInterface(security, &info)) || !info)
        return false;
    // The raw pointer carries a reference from queryInterface(), so the answer is copied out
    // before Release() gives it up.
    const bool blocked = info->protectionBlocked() != 0;
    info->Release();
    return !blocked;
}

void VxCorvaneCommand::update()
{
    setEnabled(isEnterpriseCommandEnabled());
    setVisible(isEnterpriseFeatureOn());
}

QWidget *VxCorvaneCommand::createPocketWidget(QWidget *parent)
{
    QWidget *widget = VTriggerCommand::createPocketWidget(parent);
    // Only the command with this id is tagged here; onTriggered() reads the entrance name back
    // from the property.
    if (id() == kSecurityTabId) {
        setProperty(corvane::kEntranceFlagProperty, kSecurityTabEntrance);
        if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
            instance->setSecurityTabAnchor(widget);
    }
    return widget;
}

void VxCorvaneCommand::onTriggered()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    if (instance)
        instance->closeDocProtectionBubble();

    const int entrance = entranceCodeOfName(property(corvane::kEntranceFlagProperty).toString());
    // A code of -1 leaves the entrance code set earlier in place.
    if (entrance != -1)
        setCorvaneEntranceCode(entrance);
    if (property(corvane::kAuthenticateFlagProperty).toString() == QLatin1String("true"))
        setAuthenticateRequested(true);

    // Two pages are turned away with a tip: the right list while the server cannot be reached, and
    // the page of one's own rights while the active document is unprotected. Returning here leaves
    // m_pending unchanged and sends no click record.
    if (m_live.enterpriseWebPageUrl == kRightListPage && !docSecurityClientServ().isDocSecurityServerReachable()) {
        VxDocSecurityTipHelper::execOfflineStateTipDlg(hostWindow());
        return;
    }
    if (m_live.enterpriseWebPageUrl == kMyRightPage && !isActiveDocumentProtected()) {
        VxDocSecurityTipHelper::execNeedSaveAsSecDocTipDlg(hostWindow());
        return;
    }

    // A snapshot for the deferred paths: changes to m_live between the click and the activation do
    // not reach the dialog.
    m_pending = m_live;
    auto &cache = VCacheInfoForFileDialog::instance();
    if (!m_pending.asyncActivation) {
        onActivation();
    } else if (m_pending.retrySaveAsFlag) {
        // A retry waits until the save-as cache reports an update. The unique connection keeps two
        // clicks made before that from activating twice.
        if (property(corvane::kOnlyAddPermissionProperty).toBool()) {
            if (instance)
                instance->setOnlyAddPermissionPending(true);
            connect(&cache, &VCacheInfoForFileDialog::saveAsCacheUpdated, this,
                    &VxCorvaneCommand::onDelayedActivationOnlyAddPermission, Qt::UniqueConnection);
        } else {
            connect(&cache, &VCacheInfoForFileDialog::saveAsCacheUpdated, this,
                    &VxCorvaneCommand::onDelayedActivation, Qt::UniqueConnection);
        }
    } else {
        // The dialog opens from the event loop, after the click handler has returned.
        QTimer::singleShot(0, this, &VxCorvaneCommand::onActivation);
    }

    // The account page sends 3, the password page 4 and any other page 5. On the direct path this
    // is sent after onActivation() has returned, on the others before it runs.
    const int n = m_live.defaultPage == corvane::kPageAccount ? 3 : m_live.defaultPage == corvane::kPagePassword ? 4 : 5;
    sendUsageClickRecord(2, n);
}

void VxCorvaneCommand::onDelayedActivation()
{
    // Makes the wait a single one, as a later cache update would otherwise open the dialog again.
    // The timer then moves the activation out of the cache's signal.
    disconnect(&VCacheInfoForFileDialog::instance(), &VCacheInfoForFileDialog::saveAsCacheUpdated, this,
               &VxCorvaneCommand::onDelayedActivation);
    QTimer::singleShot(0, this, &VxCorvaneCommand::onActivation);
}

void VxCorvaneCommand::onDelayedActivationOnlyAddPermission()
{
    disconnect(&VCacheInfoForFileDialog::instance(), &VCacheInfoForFileDialog::saveAsCacheUpdated, this,
               &VxCorvaneCommand::onDelayedActivationOnlyAddPermission);
    QTimer::singleShot(0, this, &VxCorvaneCommand::onActivationOnlyAddPermission);
}

void VxCorvaneCommand::onActivationOnlyAddPermission()
{
    sendUsageEvent(5, 20);
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    if (instance) {
        // True just for the span of onActivation(), which reads it after the dialog to decide
        // whether an export follows. The rights are saved before the dialog because onFileExport()
        // later calls restoreDocumentRights().
        instance->setProperty(corvane::kInstanceOnlyAddPermissionProperty, true);
        instance->saveDocumentRights();
    }
    onActivation();
    if (instance)
        instance->setProperty(corvane::kInstanceOnlyAddPermissionProperty, false);
}

void VxCorvaneCommand::onActivation()
{
    QWidget *window = hostWindow();
    QDialog *open = nullptr;
    // Keeps one dialog per window: an open one of either class is shown and raised, and the new
    // request's parameters are not used.
    if (window) {
        open = window->findChild<VxCorvaneDlg *>();
        if (!open)
            open = window->findChild<VxCorvaneDlgV2 *>();
    }
    if (open) {
        if (open->isHidden())
            open->show();
        open->raise();
        return;
    }

    // The values -1 and 21 send no record of their own.
    if (m_pending.infoNum != -1 && m_pending.infoNum != 21)
        sendUsageEvent(5, m_pending.infoNum);
    sendUsageEvent(2, 1);

    const int result = openCorvaneDialog(window, m_pending.defaultPage, m_pending.showSecureLink, this,
                                         m_pending.enterpriseWebPageUrl, m_pending.infoNum);

    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    // Only an activation that came through onActivationOnlyAddPermission() with the retry flag
    // goes on to an export.
    if (!instance || !m_pending.retrySaveAsFlag
        || !instance->property(corvane::kInstanceOnlyAddPermissionProperty).toBool())
        return;
    // The export stays pending only if a retry is pending and the dialog did not return 1: a
    // pending retry with result 0 gives true, with result 1 false, and without a retry it is false
    // for any result.
    instance->setFileExportPending(instance->isSaveAsRetryPending() ? result != 1 : false);
    // With no export left and the document protected, the retry has served its purpose.
    if (!instance->isFileExportPending() && instance->isCurrentDocumentProtected())
        instance->setSaveAsRetryPending(false);
    VCacheInfoForFileDialog::instance().activateSaveAsCache();
    QTimer::singleShot(0, this, &VxCorvaneCommand::onFileExport);
}

void VxCorvaneCommand::onFileExportRequired()
{
    // Sent before the flags are set, so a directly connected slot still sees their old values.
    emit encryptionDlgOpenSaveAsDlg();
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance()) {
        instance->setSaveAsRetryPending(true);
        instance->setFileExportPending(true);
    }
    QTimer::singleShot(0, this, &VxCorvaneCommand::onFileExport);
}

void VxCorvaneCommand::onFileDialogParamsReset()
{
    // A reset that leaves a save-as cache keeps the flags; the export and the retry are given up
    // only once the cache is gone.
    if (VCacheInfoForFileDialog::instance().hasSaveAsCache())
        return;
    if (VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance()) {
        instance->setFileExportPending(false);
        instance->setSaveAsRetryPending(false);
    }
}

void VxCorvaneCommand::onFileExport()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    // Read and cleared before the save, so a flag found set afterwards comes from a request made
    // while the save was running.
    const bool onlyAdd = instance && instance->isOnlyAddPermissionPending();
    if (instance)
        instance->setOnlyAddPermissionPending(false);
    sendUsageEvent(3, 26);

    // Stands for an application with none of the three names, which then takes the failure branch.
    HRESULT result = E_FAIL;
    const QString app = QCoreApplication::applicationName();
    if (app == QLatin1String("zel"))
        result = saveAsNormalDocZel(false);
    else if (app == QLatin1String("vok"))
        result = saveAsNormalDocVok(false);
    else if (app == QLatin1String("ux"))
        result = saveAsNormalDocUx(false);

    // An ordinary export ends here; only an add-permission run has saved rights to settle.
    if (!onlyAdd || !instance)
        return;
    if (SUCCEEDED(result)) {
        IVDocument *doc = activeDocument();
        if (!doc)
            return;
        if (doc->securityDocument())
            sendUsageEventArgs(6, 84, QString(), QString());
        instance->setOnlyAddPermissionPending(false);
        instance->restoreDocumentRights(false);
    } else {
        // A newer request has set the flag during the save, so the saved rights are left to it.
        if (instance->isOnlyAddPermissionPending())
            return;
        instance->setOnlyAddPermissionPending(false);
        instance->restoreDocumentRights(true);
    }
}

void VxCorvaneCommand::onUserSecureCenterRequired()
{
    // Opened from the event loop, once the requester's call has returned.
    QTimer::singleShot(0, this, &VxCorvaneCommand::onOpenUserSecureCenter);
}

void VxCorvaneCommand::onOpenUserSecureCenter()
{
    QWidget *window = hostWindow();
    VApplication *app = VApplication::instance();
    VCloudAccountService *service = app ? app->cloudAccountService() : nullptr;
    // Nothing opens without a host window or an account service.
    if (window && service)
        service->openUserCenter(window, 2, QString());
}

// Sets the properties onTriggered() reads and then calls it as a click would. They stay on the
// command, so its later clicks ask for authentication as well.
void VxCorvaneCommand::triggerAuthentication(VxCorvaneCommand *command)
{
    if (!command)
        return;
    command->setProperty(corvane::kAuthenticateFlagProperty, QStringLiteral("true"));
    command->setProperty(corvane::kEntranceFlagProperty, kSecurityTabEntrance);
    command->onTriggered();
}
