// The instance's notification filter and event sink: document codes, the security layer's
// requests and the tip chooser.

#include "core/vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstring>
#include <memory>

#include <json/reader.h>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/exportjson.h"
#include "core/hostdocumenthelpers.h"
#include "core/passworddocumentroad.h"
#include "core/rightsmask.h"
#include "core/sensitivewords.h"
#include "core/vcollectpasswdencryptdoc.h"
#include "core/vfileusingsetter.h"
#include "core/vwaitloginloop.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/vxcorvanememberservice.h"
#include "tips/classictipmessages.h"
#include "tips/vdocumentnotexisttipdlg.h"
#include "tips/vxnopermissiontipdlg.h"
#include "tips/vxpermissionloginingtipdlg.h"
#include "tips/vxpermissionsavefailtip.h"
#include "tips/vxpermissionteamsavetip.h"
#include "tips/vxpermissoncustomtip.h"
#include "tips/vxpermissonlowversiontip.h"
#include "tips/vxpermissonnotauthtipofauther.h"
#include "tips/vxpermissonnotauthtipv3.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vrtproduct.h"
#include "vtarvochildprocess.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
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
constexpr int kRequestLast = 0x1B0F;
constexpr HRESULT kRefused = static_cast<HRESULT>(0xFFF40009u);

IVApplication *coreApp()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance()) ? VxApplication::coreApplication() : nullptr;
}

int appMode()
{
    VxStartup *startup = VxApplication::startupInfo();
    return startup ? startup->getAppMode() : 0;
}

bool isQuietMode()
{
    return (appMode() & 0x6) != 0;
}

bool isMainWindowVisible()
{
    VxMainWindow *window = VxApplication::currentMainWindow();
    return window && window->isVisible();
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

// Runs a tip centred on the main window and hands back its result.
int runCentred(QDialog *tip)
{
    if (VxMainWindow *window = VxApplication::currentMainWindow()) {
        const QPoint centre = window->rect().center();
        tip->move(window->mapToGlobal(QPoint(centre.x() - tip->width() / 2, centre.y() - tip->height() / 2)));
    }
    return tip->exec();
}

std::u16string toU16(const QString &text)
{
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()), static_cast<size_t>(text.size()));
}

} // namespace

int documentPasswordKind(IVDocument *document)
{
    IVDocumentPasswords *passwords = nullptr;
    if (!document
        || FAILED(document->queryService(iidOf<IVDocumentPasswords>(), reinterpret_cast<void **>(&passwords)))
        || !passwords)
        return 0;
    const auto nonEmpty = [](const OLECHAR *text) { return text && *text; };
    int kind = 0;
    if (nonEmpty(passwords->openPassword(-1)))
        kind += 2;
    if (nonEmpty(passwords->modifyPassword(-1)))
        kind += 1;
    passwords->Release();
    return kind;
}

int VxCorvaneInstance::filterNotify(VCoreNotifyRecord *record)
{
    if (!record)
        return 1;
    try {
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
            handleTargetGoingAway(record->object);
            break;
        default:
            if (record->code >= kRequestObjectRefused && record->code <= kRequestLast)
                handleSecurityRequest(record);
            break;
        }
    } catch (...) {
        // Nothing may reach the host.
    }
    return 1;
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
        document->registerNotifyFilter(this);
        document->addCoreNotify(VCoreNotifySaving, docSaveUserVerifyNotifier());
        return;
    }
    document->unregisterNotifyFilter(this);
    if (m_notifier)
        document->removeCoreNotify(VCoreNotifySaving, m_notifier);
    VTarvoChildProcess *child = VxApplication::childProcess();
    if (VTarvoServicesCobClient *client = child ? child->cobClient() : nullptr)
        client->notifyDocumentState(documentFullPath(document.get()).toUtf8(), {}, [](bool) {});
}

void VxCorvaneInstance::handleTargetGoingAway(IUnknown *object)
{
    IVApplication *core = coreApp();
    if (!core || !object)
        return;
    if (object == static_cast<IUnknown *>(core)) {
        if (m_filterRegisteredOnCore)
            core->unregisterNotifyFilter(this);
        m_filterRegisteredOnCore = false;
        unadviseEventNotify();
        return;
    }
    ComRef<IVDocSecurityService> security;
    queryDocSecurityService(&security, core);
    if (security && object == static_cast<IUnknown *>(security.get())) {
        security->unregisterNotifyFilter(this);
        return;
    }
    ComRef<IVDocuments> documents;
    if (SUCCEEDED(core->documents(documents.put())) && documents
        && object == static_cast<IUnknown *>(documents.get()))
        documents->unregisterNotifyFilter(this);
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
    ComRef<IVDocument> active;
    if (SUCCEEDED(core->activeDocument(active.put())) && active)
        active->close(0);
    frame->close();
}

// --- security-layer requests

void VxCorvaneInstance::handleSecurityRequest(VCoreNotifyRecord *record)
{
    switch (record->code) {
    case kRequestObjectRefused:
        if (!isMainWindowVisible() && isQuietMode() && !IsEnterpriseDocSecurityEnable()) {
            showInsertObjectDeniedTip(VxApplication::currentMainWindow());
            record->value = kRefused;
        }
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
        record->answer = chooseTip(record);
        break;
    case kRequestPermissionStatus:
        if (QString::fromStdU16String(record->text) == QLatin1String("get"))
            record->answer = isPermissionStatusSet() ? 1 : 0;
        else
            m_permissionStatus = record->value == 1 ? 1 : 0;
        break;
    default:
        break;
    }
}

void VxCorvaneInstance::handleUserRecordRequest(VCoreNotifyRecord *record)
{
    VZELUserInfo user;
    // The stand-in's cloud client is the host's cloud-account service; before the core is up
    // there is none and the record stays empty.
    loadCloudClientPlugin();
    if (VCloudAccountService *service = hostCloudAccountService())
        service->userInfo(&user);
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

int VxCorvaneInstance::chooseTip(VCoreNotifyRecord *record)
{
    QWidget *parent = VxApplication::currentMainWindow();
    const QString text = QString::fromStdU16String(record->text);
    switch (record->kind) {
    case 0:
        return signInTip();
    case 1:
        return isQuietMode() ? 0 : notAuthorisedTip(text);
    case 2:
        return isQuietMode() ? 1 : showNetworkErrorTip(parent, QString());
    case 3: {
        if (isQuietMode())
            return 0;
        VxPermissonLowVersionTip tip(parent);
        return tip.exec();
    }
    case 4: {
        if (isQuietMode() || text.isEmpty())
            return 0;
        VxPermissonCustomTip tip(parent, text);
        return tip.exec();
    }
    case 5: {
        if (!isMainWindowVisible())
            return 1;
        const int result = showDocumentSaveReminder(parent);
        if (result == 2)
            retrySaveAs();
        return result;
    }
    case 6:
        return teamSaveTip(text);
    case 7: {
        if (!isMainWindowVisible())
            return 1;
        IVDocument *active = coreApp() ? activeDocument() : nullptr;
        const bool offerSaveAs = !active || documentGrantsRight(active, rights::SaveAs);
        VxPermissionSaveFailTip tip(parent, offerSaveAs);
        const int result = tip.exec();
        if (result == 2)
            retrySaveAs();
        return result;
    }
    case 8: {
        if (isQuietMode())
            return 0;
        VDocumentNotExistTipDlg tip(parent);
        return tip.exec();
    }
    case 9: {
        Json::Value root;
        if (!parseExportJsonValue(text.toStdString(), &root))
            return 1;
        VxNoPermissionTipDlg tip(parent, exportInt32(root, "NoPermissionType"), currentUserId());
        return tip.exec();
    }
    default:
        return 0;
    }
}

int VxCorvaneInstance::signInTip()
{
    if (VCommand *init = mainWindowCommand(QStringLiteral("officeSpaceInit")))
        QMetaObject::invokeMethod(init, "onDelayInitialize", Qt::QueuedConnection);
    if (isQuietMode())
        return 0;
    if (m_firstSignInWait) {
        m_firstSignInWait = false;
        if (VCloudAccountService *service = hostCloudAccountService()) {
            VWaitLoginLoop loop;
            connect(service, &VCloudAccountService::userInfoChange, &loop, &VWaitLoginLoop::onUserInfoChange);
            QTimer::singleShot(VWaitLoginLoop::kWaitMs, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            VZELUserInfo user;
            service->userInfo(&user);
            if (user.logined())
                return 1;
        }
    }
    VxPermissionLoginingTipDlg tip(VxApplication::currentMainWindow());
    return tip.exec();
}

int VxCorvaneInstance::notAuthorisedTip(const QString &docGuid)
{
    sendUsageEventArgs(6, 85, QString(), QString());
    postNoAuthorizationOpenEvent();
    qint64 first = -1;
    qint64 creatorId = -1;
    qint64 fileId = -1;
    QString creatorName;
    docSecurityClientServ().getDocInfo(docGuid, &first, &creatorId, &fileId, &creatorName);
    const QString userId = currentUserId();
    const QString creator = QString::number(creatorId);
    QWidget *parent = VxApplication::currentMainWindow();
    std::unique_ptr<QDialog> tip;
    if (!userId.isEmpty() && !creator.isEmpty() && creator == userId)
        tip.reset(new VxPermissonNotAuthTipOfAuther(parent));
    else
        tip.reset(new VxPermissonNotAuthTipV3(parent, docGuid, userId, creator, fileId, m_fileUsingSetter));
    return runCentred(tip.get());
}

int VxCorvaneInstance::teamSaveTip(const QString &text)
{
    if (!isMainWindowVisible() || !coreApp() || !m_memberService || !IsPersonalDocSecurityEnable() || !IsUserLogin()
        || !CanSaveAsSecurityDoc())
        return 1;
    Json::Value root;
    if (!parseExportJsonValue(text.toStdString(), &root) || !root.isObject())
        return 1;
    // The company id comes as text or as a number.
    QString companyId = QString::fromStdString(exportString(root, "companyID"));
    const Json::Value *companyValue = root.find("companyID", "companyID" + std::strlen("companyID"));
    if (companyValue && companyValue->isInt64())
        companyId = QString::number(companyValue->asInt64());
    const qint64 docCompany = GetCurrentDocCompanyID();
    if (docCompany >= 0 && QString::number(docCompany) != companyId)
        return 1;
    QString teamName;
    QString fileName;
    if (!splitTeamDocumentPath(QString::fromStdString(exportString(root, "absFilePath")), teamName, fileName))
        return 1;
    const auto int64Of = [&root](const char *key) -> qint64 {
        const Json::Value *v = root.find(key, key + std::strlen(key));
        if (!v || !v->isIntegral() || v->isBool())
            return 0;
        return v->isInt64() ? v->asInt64() : 0;
    };
    const qint64 groupId = int64Of("groupID");
    qint64 contactId = int64Of("contactID");
    if (contactId <= 0 && hostCloudAccountService())
        contactId = groupId;
    if (groupId <= 0 || contactId <= 0)
        return 1;
    if (fileName.isEmpty())
        fileName = tr("Document");

    VxPermissionTeamSaveTip tip(VxApplication::currentMainWindow(), fileName, teamName, groupId, contactId,
                                maxPermissionMembers());
    connect(&tip, &VxPermissionTeamSaveTip::docRightsRequest, this, &VxCorvaneInstance::on_requestDocRightsInfo,
            Qt::UniqueConnection);
    connect(&tip, &VxPermissionTeamSaveTip::teamInfoRequest, this, &VxCorvaneInstance::on_requestTeamInfo,
            Qt::UniqueConnection);
    connect(&tip, &VxPermissionTeamSaveTip::loadResult, this, &VxCorvaneInstance::on_teamAuthorizationResult,
            Qt::UniqueConnection);
    connect(m_memberService, &VxCorvaneMemberService::rightsArrived, &tip,
            &VxPermissionTeamSaveTip::onUserRightsInfoReady, Qt::UniqueConnection);
    connect(m_memberService, &VxCorvaneMemberService::teamInfoBack, &tip, &VxPermissionTeamSaveTip::onTeamInfoReady,
            Qt::UniqueConnection);
    sendUsageEventArgs(13, 1, QString(), QString());
    return tip.exec();
}
