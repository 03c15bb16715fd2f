#include "vxcorvaneinstance.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QThreadPool>
#include <QVariant>
#include <QWidget>

#include "core/hostregistration.h"
#include "core/tipchooser.h"
#include "ivdocument.h"
#include "documentfunctions.h"
#include "vxdocumentsecurity.h"
#include "service/memberitem.h"
#include "modulefolder.h"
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
// The Chinese texts, and the English ones that differ from the source texts; each file is
// installed only in its own language.
const QStringList kTranslationFiles = {QStringLiteral("corvane.qm"), QStringLiteral("corvane_en.qm")};

VxApplication *hostApplication()
{
    return qobject_cast<VxApplication *>(QCoreApplication::instance());
}

QObject *storedInstance(QCoreApplication *app)
{
    return app->property(kInstanceProperty).value<QObject *>();
}

} // namespace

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
    , m_host(std::make_unique<HostRegistration>(this, this))
    , m_tips(std::make_unique<TipChooser>(this))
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
    return m_host->advise();
}

HRESULT VxCorvaneInstance::unadviseEventNotify()
{
    return m_host->unadvise();
}

VxCorvaneInstance::DocSaveUserVerifyNotifier *VxCorvaneInstance::docSaveUserVerifyNotifier()
{
    return m_host->saveNotifier();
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
    // A showing hidden by a refresh is still a showing of its document.
    if (!bubble || (!bubble->isVisible() && !bubble->isRefreshTimerActive()))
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
    m_rightsSnapshot.save();
}

void VxCorvaneInstance::restoreDocumentRights(bool discard)
{
    m_rightsSnapshot.restore(discard);
}

QWidget *VxCorvaneInstance::statusLabelAnchor() const
{
    return m_statusLabelAnchor;
}

void VxCorvaneInstance::on_coreAppInited()
{
    m_host->attach();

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
    m_host->detach();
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

void VxCorvaneInstance::installTranslation()
{
    if (QCoreApplication::instance())
        vrt::VAppTranslators::instance()->installTranslation(m_translationDir, kTranslationFiles);
}

void VxCorvaneInstance::uninstallTranslation()
{
    if (QCoreApplication::instance())
        vrt::VAppTranslators::instance()->uninstallTranslation(m_translationDir);
}
