// The instance's notification filter and event sink: document codes and the security layer's
// requests.

#include "core/vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QTimer>

#include "core/accounthelpers.h"
#include "core/boundaryguard.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/hostdocumenthelpers.h"
#include "core/hostregistration.h"
#include "core/modulefolder.h"
#include "core/passworddocumentroad.h"
#include "core/sensitivewords.h"
#include "core/tipchooser.h"
#include "core/vcollectpasswdencryptdoc.h"
#include "core/vfileusingsetter.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vrtproduct.h"
#include "vtarvochildprocess.h"
#include "vpluginexcontrol.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vxstartup.h"
#include "vzeluserinfo.h"

namespace {

constexpr int kRequestObjectRefused = 0x1B01;
constexpr int kRequestSignInFinished = 0x1B02;
constexpr int kRequestRefreshCount = 0x1B04;
constexpr int kRequestUserRecord = 0x1B06;
constexpr int kRequestSaveState = 0x1B07;
constexpr int kRequestTip = 0x1B08;
constexpr int kRequestPermissionStatus = 0x1B0E;
constexpr int kRequestLibrary = 0x1B0F;
constexpr HRESULT kRefused = static_cast<HRESULT>(0xFFF40009u);

IVApplication *coreApp()
{
    return HostRegistration::coreApplication();
}

// The object as a document when it is one of the host's three document kinds; a new reference.
ComRef<IVDocument> hostDocument(IUnknown *object)
{
    ComRef<IVDocument> document;
    if (!object || FAILED(queryInterface(object, document.put())) || !document)
        return ComRef<IVDocument>();
    const unsigned int type = document->objectType();
    if (type != VObjectTypeZelDocument && type != VObjectTypeVokDocument && type != VObjectTypeUxDocument)
        return ComRef<IVDocument>();
    return document;
}

VCommand *mainWindowCommand(const QString &id)
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    VCommands *commands = window ? window->commands() : nullptr;
    return commands ? commands->command(id) : nullptr;
}

std::u16string toU16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
}

} // namespace

int VxCorvaneInstance::filterNotify(VCoreNotifyRecord *record)
{
    if (!record)
        return 1;
    // Nothing may reach the host.
    return guarded(1, [&] {
        dispatchNotify(record);
        return 1;
    });
}

void VxCorvaneInstance::dispatchNotify(VCoreNotifyRecord *record)
{
    switch (record->code) {
    case VNotifyDocumentCreated:
        refreshPermissionFileCount();
        break;
    case VNotifyDocumentClosed:
        handleDocumentClosed(record->object);
        break;
    case VNotifyDocumentFirstShown:
        refreshPermissionFileCount();
        handleDocumentLoaded(record->object);
        break;
    case VNotifyDocumentLoaded:
        handleDocumentLoaded(record->object);
        break;
    case VNotifyDocumentSaved:
        refreshPermissionFileCount();
        m_secureSaveAllowed = acceptsDocumentEvent(record->extra);
        if (ComRef<IVDocument> document = hostDocument(record->object))
            CurrentDocRightDataHandler::instance()->documentSaved(document.get());
        break;
    case VNotifyDocumentInfoChanged:
        handleDocumentInfoChanged(record->object, record->extra);
        break;
    case VNotifyDocumentBeforeClose:
        if (hostDocument(record->object))
            m_permissionStatus = 0;
        break;
    case VNotifyDocumentAdded:
        handleDocumentAdded(record->object, true);
        break;
    case VNotifyDocumentRemoved:
        handleDocumentAdded(record->object, false);
        break;
    case VNotifyTargetGoingAway:
        m_host->targetGoingAway(record->object);
        break;
    default:
        if (record->code >= kRequestObjectRefused && record->code <= kRequestLibrary)
            handleSecurityRequest(record);
        break;
    }
}

int VxCorvaneInstance::onEvent(int, int event, int param, int, int)
{
    switch (event) {
    case 9:
    case 16:
    case 17:
        QMetaObject::invokeMethod(this, "refreshPermissionFileCount", Qt::QueuedConnection);
        break;
    case 23:
        if (param >= 0)
            QTimer::singleShot(100, this, &VxCorvaneInstance::delayShowEncryptWindow);
        break;
    case 32: {
        VxStartup *startup = VxApplication::startupInfo();
        if (startup && startup->isDocEncryptStart()) {
            sendUsageEventOfGroup6(53, -1);
            QTimer::singleShot(2000, this, &VxCorvaneInstance::delayDestroyApp);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

void VxCorvaneInstance::refreshPermissionFileCount()
{
    IVApplication *core = coreApp();
    ComRef<IVDocuments> documents;
    if (!core || FAILED(core->documents(documents.put())) || !documents)
        return;
    int count = 0;
    documents->count(&count);
    int protectedCount = 0;
    for (int i = 0; i < count; ++i) {
        ComRef<IVDocument> document;
        if (SUCCEEDED(documents->item(i, document.put())) && document && isDocumentProtected(document.get()))
            ++protectedCount;
    }
    if (m_fileUsingSetter)
        m_fileUsingSetter->setFileCount(protectedCount);
}

void VxCorvaneInstance::handleDocumentClosed(IUnknown *object)
{
    if (!VxApplication::currentMainWindow())
        return;
    ComRef<IVDocument> document = hostDocument(object);
    if (!document)
        return;
    const QString path = documentFullPath(document.get());
    if (!path.isEmpty()) {
        m_bubbleDetectPool.cancel(path);
        m_docProtectionDetectPool.cancel(path);
    }
    m_permissionNotOpenPaths.remove(path);
    VxEvidenceDocInstance *evidence = VxEvidenceDocInstance::instance();
    if (evidence->isSupportDocAuthenticate())
        evidence->removeEvidence(evidenceIdOfDocument(document.get()));
    if (m_accountEncryptionBubble && m_accountEncryptionBubble->isVisible())
        m_accountEncryptionBubble->close();
    closeDocProtectionBubble(true);
}

void VxCorvaneInstance::handleDocumentLoaded(IUnknown *object)
{
    refreshPermissionFileCount();
    ComRef<IVDocument> document = hostDocument(object);
    if (!document)
        return;
    IVDocument *doc = document.get();
    checkPasswordDocumentOnOpen(doc);
    collectPasswordDocument(doc, true, true);
    checkNeedShowPermissionNotOpenStatusButton(documentFullPath(doc), false);
    checkDocProtectionBubble(doc);
    VxEvidenceDocInstance *evidence = VxEvidenceDocInstance::instance();
    if (evidence->isSupportDocAuthenticate())
        QMetaObject::invokeMethod(evidence, "searchEvidenceDocResult", Qt::QueuedConnection);
    if (IsSecurityDocument(doc) || isHardwareEncrypted(doc) || documentCipherState(doc)) {
        VTarvoChildProcess *child = VxApplication::childProcess();
        VxSubWindow *window = currentSubWindowWidget();
        if (child && window)
            child->notifyTarvoDocInfoChanged(window);
    }
}

void VxCorvaneInstance::handleDocumentInfoChanged(IUnknown *object, void *extra)
{
    refreshPermissionFileCount();
    ComRef<IVDocument> document = hostDocument(object);
    if (!document)
        return;
    IVDocument *doc = document.get();
    const auto *record = static_cast<const VDocInfoChangeRecord *>(extra);
    if (vrt::product::versionID() == 1 && qApp->property("enableAccountEncryptGuideBubble").toBool() && record
        && record->securityChanged == 0 && VxApplication::currentMainWindow())
        dealDocument(doc, false, false);
    collectPasswordDocument(doc, true, false);
    checkNeedShowPermissionNotOpenStatusButton(documentFullPath(doc), false);
    if (record && record->securityChanged != 0) {
        const QString userId = currentUserId();
        if (isDocumentProtected(doc)) {
            recordLastActiveUser(userId);
            refreshOfflineSecDocCache(doc, userId, true);
        }
        collectPasswordDocument(doc, false, true);
    }
}

void VxCorvaneInstance::handleDocumentAdded(IUnknown *object, bool added)
{
    refreshPermissionFileCount();
    ComRef<IVDocument> document = hostDocument(object);
    if (!document)
        return;
    if (added) {
        m_host->addDocument(document.get());
        return;
    }
    m_host->removeDocument(document.get());
    VTarvoChildProcess *child = VxApplication::childProcess();
    if (VTarvoServicesCobClient *client = child ? child->cobClient() : nullptr)
        client->notifyDocumentState(documentFullPath(document.get()).toUtf8(), {}, [](bool) {});
}

void VxCorvaneInstance::checkNeedShowPermissionNotOpenStatusButton(const QString &path, bool show)
{
    if (show) {
        m_permissionNotOpenPaths[path] = true;
        sendSampledUsageEvent(12, 1, {}, 1000);
        postStatusBarEvent(0, 0, true);
        return;
    }
    IVApplication *core = coreApp();
    ComRef<IVDocuments> documents;
    if (path.isEmpty() || !core || FAILED(core->documents(documents.put())) || !documents)
        return;
    ComRef<IVDocument> document;
    if (FAILED(documents->findByPath(reinterpret_cast<const OLECHAR *>(path.utf16()), document.put())) || !document)
        return;
    IVDocument *doc = document.get();
    if (isSharedWorkbook(doc) || isDocumentProtected(doc) || documentPasswordKind(doc) != 0 || isDocumentReadOnly(doc))
        return;
    if (!containsSensitiveWord(path, nullptr))
        return;
    VCloudAccountService *service = hostCloudAccountService();
    if (!service)
        return;
    VZELUserInfo user;
    service->userInfo(&user);
    if (!user.logined()) {
        checkNeedShowPermissionNotOpenStatusButton(path, true);
        return;
    }
    requestFileState(service, path, 3);
}

void VxCorvaneInstance::checkPasswordDocumentOnOpen(IVDocument *document)
{
    if (!VxApplication::currentMainWindow() || vrt::product::versionID() != 1 || documentFullPath(document).isEmpty())
        return;
    if (documentPasswordKind(document) == 0)
        return;
    sendSampledUsageEvent(12, 3, {}, 1000);
    if (!isDocumentReadOnly(document))
        dealDocument(document, true, false);
}

void VxCorvaneInstance::collectPasswordDocument(IVDocument *document, bool sendUsage, bool collect)
{
    if (vrt::product::versionID() != 1)
        return;
    const int kind = documentPasswordKind(document);
    if (kind == 0)
        return;
    if (sendUsage)
        sendUsageEventOnceForUser(kind);
    if (collect)
        m_bubbleDetectPool.start(new VCollectPasswdEncryptDoc(documentFullPath(document), kind), 0);
}

void VxCorvaneInstance::checkDocProtectionBubble(IVDocument *document)
{
    const QString path = documentFullPath(document);
    if (IsSecurityDocument(document) && !path.isEmpty()) {
        IVSecurityDocument *security = document->securityDocument();
        if (!security || security->securityFlag() == 0) {
            m_docProtectionDetectPool.detect(path, 0);
            return;
        }
    }
    m_docProtectionDetectPool.cancelAll();
    if (m_docProtectionBubble && m_docProtectionBubble->isVisible())
        m_docProtectionBubble->setVisible(false);
}

void VxCorvaneInstance::delayShowEncryptWindow()
{
    VxStartup *startup = VxApplication::startupInfo();
    VCommand *command = mainWindowCommand(QStringLiteral("DocumentEncryption"));
    if (!startup || !startup->isDocEncryptStart() || !command)
        return;
    sendUsageEventOfGroup6(52, -1);
    command->trigger();
    startup->resetDocEncryptStartFlag();
    IVApplication *core = coreApp();
    ComRef<IVAppFrame> frame;
    if (!startup->canNewInstance() || !startup->isQuitAfterCloseDocEncrypt() || !core
        || FAILED(core->appFrame(frame.put())) || !frame)
        return;
    if (vrt::appName() == QLatin1String("zel")) {
        // The word processor closes through its automation document.
        ComRef<IUnknown> automation;
        ComRef<IVZelApiDocument> document;
        if (SUCCEEDED(core->application(automation.put())) && automation) {
            if (ComRef<IVZelApiApplication> zel = queryRef<IVZelApiApplication>(automation.get());
                zel && SUCCEEDED(zel->activeDocument(document.put())) && document)
                document->close();
        }
    } else {
        ComRef<IVDocument> active;
        if (SUCCEEDED(core->activeDocument(active.put())) && active)
            active->close(0);
    }
    frame->close();
}

// --- security-layer requests

void VxCorvaneInstance::handleSecurityRequest(VCoreNotifyRecord *record)
{
    switch (record->code) {
    case kRequestObjectRefused:
        if (m_tips->showObjectRefusedTip())
            record->value = kRefused;
        break;
    case kRequestSignInFinished: {
        const QString userId = currentUserId();
        const QString type = lastLoginType();
        recordLastActiveUser(userId);
        static const QStringList types{QStringLiteral("qq_login_type"),        QStringLiteral("wechat_login_type"),
                                       QStringLiteral("company_login_type"),   QStringLiteral("xiaomi_login_type"),
                                       QStringLiteral("weibo_login_type"),     QStringLiteral("schoolmail_login_type"),
                                       QStringLiteral("zelqrcode_login_type")};
        const int index = types.indexOf(type);
        if (index >= 0)
            sendUsageEvent(6, 27 + index);
        break;
    }
    case kRequestRefreshCount:
        refreshPermissionFileCount();
        break;
    case kRequestUserRecord:
        handleUserRecordRequest(record);
        break;
    case kRequestSaveState:
        if (auto *state = static_cast<VCoreStateRecord *>(record->stateRecord)) {
            state->handled = 1;
            state->state = !m_fileExportPending && m_secureSaveAllowed ? 0 : 1;
            record->value = 0;
        }
        break;
    case kRequestTip:
        record->answer = m_tips->choose(record);
        break;
    case kRequestPermissionStatus:
        if (QString::fromStdU16String(record->text) == QLatin1String("get"))
            record->answer = isPermissionStatusSet() ? 1 : 0;
        else
            m_permissionStatus = record->value == 1 ? 1 : 0;
        break;
    case kRequestLibrary:
        record->value = reinterpret_cast<qintptr>(moduleLibraryHandle());
        break;
    default:
        break;
    }
}

void VxCorvaneInstance::handleUserRecordRequest(VCoreNotifyRecord *record)
{
    VZELUserInfo user;
    // Until the core is up only the cloud client knows the account; then the host's service.
    VPluginExControl *client = loadCloudClientPlugin();
    if (!VxApplication::isCoreInited()) {
        if (client)
            client->userInfo(&user);
    } else if (VCloudAccountService *service = hostCloudAccountService()) {
        service->userInfo(&user);
    }
    if (!user.logined())
        return;
    if (auto *out = static_cast<VCoreUserRecord *>(record->userRecord)) {
        out->handled = 1;
        bool ok = false;
        const qlonglong company = user.companyID().toLongLong(&ok);
        out->isCompanyAccount = !user.companyID().isEmpty() && ok && company != 0 ? 1 : 0;
        out->sessionId = toU16(user.sessionId());
        out->userId = toU16(user.userId());
        out->userName = toU16(user.userName());
        out->email = toU16(user.email());
        out->companyId = toU16(user.companyID());
    }
    record->value = 0;
}

bool VxCorvaneInstance::isPermissionStatusSet()
{
    if (m_permissionStatus == -1)
        m_permissionStatus = 0;
    return m_permissionStatus != 0;
}
