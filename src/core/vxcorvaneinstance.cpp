#include "vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThreadPool>
#include <QVariant>
#include <QWidget>

#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "documentfunctions.h"
#include "vxdocumentsecurity.h"
#include "service/memberitem.h"
#include "modulefolder.h"
#include "modulelockcount.h"
#include "vapptranslators.h"
#include "vcloudaccountservice.h"
#include "vfileusingsetter.h"
#include "vxapplication.h"
#include "vxcorvaneconstants.h"
#include "service/vxcorvanememberservice.h"
#include "tips/docprotectionbubble.h"
#include "vxmainwindow.h"

namespace {

const char kInstanceProperty[] = "__VxCorvane_Instance__";
const QString kTranslationFile = QStringLiteral("corvane.qm");

VxApplication *hostApplication()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance());
}

// The core application when the application object is the host's and the core is up.
IVApplication *coreApplication()
{
    return hostApplication() ? VxApplication::coreApplication() : nullptr;
}

QObject *storedInstance(QCoreApplication *app)
{
    return app->property(kInstanceProperty).value<QObject *>();
}

} // namespace

VxCorvaneInstance::DocSaveUserVerifyNotifier::DocSaveUserVerifyNotifier()
{
    ++moduleLockCount();
}

VxCorvaneInstance::DocSaveUserVerifyNotifier::~DocSaveUserVerifyNotifier() = default;

ULONG VxCorvaneInstance::DocSaveUserVerifyNotifier::AddRef()
{
    return ++m_count;
}

ULONG VxCorvaneInstance::DocSaveUserVerifyNotifier::Release()
{
    const ULONG count = --m_count;
    if (count == 0) {
        // A stray Release during destruction must not free the object twice.
        m_count.store(0x7FFFFFFF);
        --moduleLockCount();
        delete this;
    }
    return count;
}

int VxCorvaneInstance::DocSaveUserVerifyNotifier::notify(int, IUnknown *, void *)
{
    return 1;
}

VxCorvaneInstance *VxCorvaneInstance::existingInstance()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    return qobject_cast<VxCorvaneInstance *>(storedInstance(app));
}

VxCorvaneInstance *VxCorvaneInstance::instance()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // Another object under the property: not ours, and not to be replaced.
    if (QObject *stored = storedInstance(app))
        return qobject_cast<VxCorvaneInstance *>(stored);

    auto *created = new VxCorvaneInstance(app);
    // Made after the constructor's connection to on_appAboutToQuit, so it runs second.
    connect(app, &QCoreApplication::aboutToQuit, created, &VxCorvaneInstance::onTerm);
    return created;
}

VxCorvaneInstance::VxCorvaneInstance(QObject *parent)
    : QObject(parent)
{
    // Stored before anything below can reach the host, whose calls may ask for the instance.
    parent->setProperty(kInstanceProperty, QVariant::fromValue<QObject *>(this));

    qRegisterMetaType<MemberItemVector>("MemberItemVector");

    m_memberService = new VxCorvaneMemberService(this);
    m_fileUsingSetter = new VFileUsingSetter(corvane::kFileUsingRegPath, this);
    m_threadPool = new QThreadPool(this);

    m_translationDir = moduleFolder() + QStringLiteral("/mui/");
    installTranslation();

    if (VxApplication *app = hostApplication()) {
        if (VxApplication::isCoreAppInited())
            on_coreAppInited();
        else
            connect(app, &VxApplication::coreAppInited, this, &VxCorvaneInstance::on_coreAppInited);
    }

    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &VxCorvaneInstance::on_appAboutToQuit);

    connectCloudAccountService();

    m_bubbleDetectPool.setMaxThreadCount(2);
    m_docProtectionDetectPool.setMaxThreadCount(2);
}

VxCorvaneInstance::~VxCorvaneInstance()
{
    // Also reached without onTerm (the application object deleted without a quit): nothing
    // that runs on a pool may outlive the member service and the recorder, children that go
    // after this body.
    drainDetectionPools();
    m_threadPool->waitForDone(-1);

    if (m_notifier)
        m_notifier->Release();
    if (m_savedRights)
        m_savedRights->Release();
    if (m_savedEvidence)
        m_savedEvidence->Release();

    // A stale pointer under the property would be handed out by the next lookup.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (storedInstance(app) == this)
            app->setProperty(kInstanceProperty, QVariant());
    }
}

void VxCorvaneInstance::connectCloudAccountService()
{
    VApplication *app = VApplication::instance();
    VCloudAccountService *service = app ? app->cloudAccountService() : nullptr;
    if (!service)
        return;
    connect(service, &VCloudAccountService::userInfoChange, this, &VxCorvaneInstance::onUserInfoChanged,
            Qt::UniqueConnection);
}

HRESULT VxCorvaneInstance::adviseEventNotify()
{
    return callEventSource(&IVAppEventSource::adviseEventNotify);
}

HRESULT VxCorvaneInstance::unadviseEventNotify()
{
    return callEventSource(&IVAppEventSource::unadviseEventNotify);
}

HRESULT VxCorvaneInstance::callEventSource(HRESULT (IVAppEventSource::*operation)(IEventNotify *))
{
    IVApplication *core = coreApplication();
    if (!core)
        return E_FAIL;
    IVAppEventSource *source = nullptr;
    const HRESULT hr = queryInterface(core, &source);
    if (FAILED(hr) || !source)
        return FAILED(hr) ? hr : E_FAIL;
    const HRESULT result = (source->*operation)(this);
    source->Release();
    return result;
}

VxCorvaneInstance::DocSaveUserVerifyNotifier *VxCorvaneInstance::docSaveUserVerifyNotifier()
{
    if (!m_notifier)
        m_notifier = new DocSaveUserVerifyNotifier;
    return m_notifier;
}

void VxCorvaneInstance::setSecurityTabAnchor(QWidget *anchor)
{
    m_securityTabAnchor = anchor;
}

void VxCorvaneInstance::setStatusLabelAnchor(QWidget *anchor)
{
    m_statusLabelAnchor = anchor;
}

bool VxCorvaneInstance::isPermissionNotOpenStatusShown(IVDocument *document) const
{
    if (!document || m_permissionNotOpenPaths.isEmpty())
        return false;
    return m_permissionNotOpenPaths.value(documentFullPath(document), false);
}

void VxCorvaneInstance::setPermissionNotOpenStatusShown(const QString &fullPath, bool shown)
{
    if (shown)
        m_permissionNotOpenPaths.insert(fullPath, true);
    else
        m_permissionNotOpenPaths.remove(fullPath);
}

bool VxCorvaneInstance::isCurrentDocumentProtected() const
{
    return isActiveDocumentProtected();
}

void VxCorvaneInstance::closeDocProtectionBubble(bool documentClosed)
{
    auto *bubble = qobject_cast<DocProtectionBubble *>(m_docProtectionBubble.data());
    if (!bubble || !bubble->isVisible())
        return;
    // An automatic showing, or any showing of a document that goes, ends counted.
    if (documentClosed || bubble->isRefreshTimerActive())
        bubble->closeBubble(true);
    else
        bubble->close();
}

void VxCorvaneInstance::ensureDocProtectionBubble()
{
    if (m_docProtectionBubble)
        return;
    if (QWidget *window = VxApplication::currentMainWindow())
        m_docProtectionBubble = new DocProtectionBubble(window, m_statusLabelAnchor);
}

void VxCorvaneInstance::saveDocumentRights()
{
    IVDocument *doc = activeDocument();
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (m_savedRights || !rights)
        return;
    if (FAILED(rights->createRights(&m_savedRights)) || !m_savedRights) {
        m_savedRights = nullptr;
        return;
    }
    m_savedSecurityFlag = security->rightsChanged() != 0;
    if (security->hasEvidence()) {
        if (m_savedEvidence)
            m_savedEvidence->Release();
        m_savedEvidence = nullptr;
        if (FAILED(security->evidence(&m_savedEvidence)))
            m_savedEvidence = nullptr;
    }
}

void VxCorvaneInstance::restoreDocumentRights(bool discard)
{
    if (!m_savedRights)
        return;
    auto releaseSaved = [this] {
        m_savedRights->Release();
        m_savedRights = nullptr;
        if (m_savedEvidence)
            m_savedEvidence->Release();
        m_savedEvidence = nullptr;
    };
    if (discard) {
        releaseSaved();
        return;
    }
    IVDocument *doc = activeDocument();
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    if (!rights)
        return;
    rights->setMode(m_savedRights->mode());
    int count = 0;
    m_savedRights->count(&count);
    if (count > 0 || !isDocumentProtected(doc))
        rights->assign(m_savedRights);
    security->setRightsChanged(m_savedSecurityFlag ? 1 : 0);
    m_savedRights->Release();
    m_savedRights = nullptr;
    if (m_savedEvidence) {
        security->setEvidence(m_savedEvidence);
        m_savedEvidence->Release();
        m_savedEvidence = nullptr;
    }
}

QWidget *VxCorvaneInstance::statusLabelAnchor() const
{
    return m_statusLabelAnchor;
}

void VxCorvaneInstance::on_coreAppInited()
{
    if (IVApplication *core = coreApplication()) {
        if (SUCCEEDED(core->registerNotifyFilter(this)))
            m_filterRegisteredOnCore = true;
        IVDocSecurityService *security = nullptr;
        if (SUCCEEDED(queryInterface(core, &security)) && security)
            security->registerNotifyFilter(this);
        IVDocuments *documents = nullptr;
        if (SUCCEEDED(core->documents(&documents)) && documents) {
            documents->registerNotifyFilter(this);
            documents->Release();
        }
        if (security)
            security->Release();
    }

    adviseEventNotify();

    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty("forceShowSecurityFormat", false);
        app->setProperty("enableAccountEncryptGuideBubble", true);
        app->setProperty("showAccountEncryptEntryInOptionsDlg", true);
    }

    // The host creates its cloud-account service with the core application.
    connectCloudAccountService();
}

void VxCorvaneInstance::on_appAboutToQuit()
{
    if (m_memberService && m_threadPool) {
        m_memberService->stop();
        m_threadPool->waitForDone(-1);
    }
    // The rights fetch runs on the global pool and reports to objects of this instance.
    QThreadPool::globalInstance()->waitForDone(-1);
}

void VxCorvaneInstance::onTerm()
{
    detachFromHost();
    uninstallTranslation();
    drainDetectionPools();
    delete this;
}

void VxCorvaneInstance::drainDetectionPools()
{
    m_bubbleDetectPool.cancelAll();
    m_bubbleDetectPool.waitForDone(-1);
    m_docProtectionDetectPool.cancelAll();
    m_docProtectionDetectPool.waitForDone(-1);
}

void VxCorvaneInstance::detachFromHost()
{
    IVApplication *core = coreApplication();
    if (!core)
        return;
    unadviseEventNotify();

    IVDocuments *documents = nullptr;
    if (SUCCEEDED(core->documents(&documents)) && documents) {
        documents->unregisterNotifyFilter(this);
        int count = 0;
        documents->count(&count);
        DocSaveUserVerifyNotifier *notifier = docSaveUserVerifyNotifier();
        for (int i = 0; i < count; ++i) {
            IVDocument *document = nullptr;
            if (FAILED(documents->item(i, &document)) || !document)
                continue;
            document->unregisterNotifyFilter(this);
            document->removeCoreNotify(VCoreNotifySaving, notifier);
            document->Release();
        }
        documents->Release();
    }

    IVDocSecurityService *security = nullptr;
    if (SUCCEEDED(queryInterface(core, &security)) && security)
        security->unregisterNotifyFilter(this);
    if (m_filterRegisteredOnCore) {
        m_filterRegisteredOnCore = false;
        core->unregisterNotifyFilter(this);
    }
    if (security)
        security->Release();
}

void VxCorvaneInstance::installTranslation()
{
    if (QCoreApplication::instance())
        vrt::VAppTranslators::instance()->installTranslation(m_translationDir, {kTranslationFile});
}

void VxCorvaneInstance::uninstallTranslation()
{
    if (QCoreApplication::instance())
        vrt::VAppTranslators::instance()->uninstallTranslation(m_translationDir);
}
