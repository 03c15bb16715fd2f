#include "dialogs/advanced/vxpermissionwebview.h"

#include <QKeyEvent>
#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebInspector>
#include <QWebSettings>

#include "core/accounthelpers.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/ipermissionwebviewnotify.h"
#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/permissionwebfolders.h"
#include "dialogs/advanced/vgetdocwxappcoderesphostforent.h"
#include "dialogs/advanced/visbindwechatresphostforent.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionnetworkaccessmanager.h"
#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"
#include "dialogs/advanced/vxpermissionwebpage.h"
#include "dialogs/advanced/vxpermissionwebviewdelegate.h"
#include "dialogs/advanced/wechatcodecache.h"
#include "service/vxsecserverasynrequesthander.h"
#include "vclientinfoheader.h"
#include "vhittestevent.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"

namespace {

constexpr int kDragBandHeight = 32;
constexpr int kDragBandRightGap = 32;

} // namespace

VxPermissionWebView::VxPermissionWebView(QWidget *parent)
    : VxWebView(parent)
{
    m_jsObject = new VxPermissionJsObject(this);

    // A page takes its local storage folder from the global settings when it is made; they
    // point at the account's folder for that moment only.
    QWebSettings *global = QWebSettings::globalSettings();
    const QString globalStoragePath = global->localStoragePath();
    global->setLocalStoragePath(permissionWebStoragePath());
    auto *page = new VxPermissionWebPage(this);
    global->setLocalStoragePath(globalStoragePath);
    auto *manager = new VxPermissionNetworkAccessManager(page);
    page->setNetworkAccessManager(manager);
    setPage(page);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::HighQualityAntialiasing);

    setAcceptDrops(false);
    setZoomFactor(VZELStyle::dpi());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setContextMenuPolicy(Qt::NoContextMenu);
    QWebSettings *webSettings = settings();
    webSettings->setAttribute(QWebSettings::JavascriptEnabled, true);
    webSettings->setAttribute(QWebSettings::PrivateBrowsingEnabled, false);
    webSettings->setAttribute(QWebSettings::LocalStorageEnabled, true);
    webSettings->setLocalStoragePath(permissionWebStoragePath());
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(permissionWebCachePath());
    cache->setMaximumCacheSize(kPermissionWebCacheBytes);
    manager->setCache(cache);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    page->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    page->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);

    m_loadingWidget = new VxCorvaneLoadingWidget(this);
    m_loadingWidget->setObjectName(QStringLiteral("loadingWidget"));
    m_loadingWidget->hide();
    m_loadErrWidget = new VxCorvaneLoadErrWidget(m_loadingWidget);
    m_loadErrWidget->setObjectName(QStringLiteral("loadErrWidget"));
    m_loadErrWidget->hide();
    // A new document clears the window object before any of its scripts run.
    connect(page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this, [this] { ++m_pageLoad; });
    m_delegate = new VxPermissionWebViewDelegate(this);
}

VxPermissionWebView::~VxPermissionWebView()
{
    delete m_inspector.data();
    // The page goes first so that no script reaches the bridge object while it is deleted.
    delete page();
    delete m_jsObject;
}

void VxPermissionWebView::setNotify(IPermissionWebViewNotify *owner)
{
    m_owner = owner;
}

void VxPermissionWebView::setParamData(const QString &json)
{
    m_jsObject->setParamData(json);
}

void VxPermissionWebView::loadUrl(const QString &url)
{
    m_url = url;
    showLoading();

    QNetworkAccessManager *manager = page()->networkAccessManager();
    auto *jar = new VxPermissionNetworkCookieJar(manager);
    manager->setCookieJar(jar);
    const QUrl target(url);
    if (isRightsServerUrl(target, SecDocServerHelper::getDomain()))
        jar->setSessionCookie(target, currentSessionId().toUtf8());

    QNetworkRequest request(target);
    AddClientInfoHeader(&request);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
    load(request, QNetworkAccessManager::GetOperation, QByteArray());
}

void VxPermissionWebView::reloadPage()
{
    showLoading();
    reload();
}

void VxPermissionWebView::showLoading()
{
    // A new load starts without the error of the last one.
    m_loadErrWidget->hide();
    m_loadingWidget->setGeometry(0, 0, width(), height());
    m_loadingWidget->show();
}

void VxPermissionWebView::showLoadErrorPage()
{
    m_loadErrWidget->resize(m_loadingWidget->width(), m_loadingWidget->height());
    m_loadErrWidget->show();
}

void VxPermissionWebView::setTitleAreaDraggable(bool draggable)
{
    m_titleAreaDraggable = draggable;
}

QVariant VxPermissionWebView::evaluateJavaScript(const QString &script)
{
    return page()->mainFrame()->evaluateJavaScript(script);
}

void VxPermissionWebView::nativeNotify(const QString &event, const QString &data)
{
    evaluateJavaScript(nativeNotifyScript(event, data));
}

void VxPermissionWebView::callbackToPage(const QString &taskId, const QString &json)
{
    const QString script = bridgeCallbackScript(taskId, json);
    if (!script.isEmpty())
        evaluateJavaScript(script);
}

void VxPermissionWebView::callbackToPage(const QString &taskId, const QString &json, int pageLoad)
{
    if (pageLoad == m_pageLoad)
        callbackToPage(taskId, json);
}

QString VxPermissionWebView::getRetData() const
{
    return m_jsObject->retData();
}

QString VxPermissionWebView::getRetEditRightData() const
{
    return m_jsObject->retEditRightData();
}

void VxPermissionWebView::accept()
{
    if (m_owner)
        m_owner->acceptFromView(this);
}

void VxPermissionWebView::reject()
{
    if (m_owner)
        m_owner->rejectFromView(this);
}

QVariant VxPermissionWebView::execCommand(const QVariant &cmd, const QVariant &args)
{
    return m_owner ? m_owner->execCommand(cmd, args) : QVariant();
}

void VxPermissionWebView::setWindowSize(int width, int height)
{
    if (m_owner)
        m_owner->setWindowSize(width, height);
}

bool VxPermissionWebView::asycIsBindWechat(const QString &args)
{
    QString taskId;
    if (!parseBridgeTaskId(args, &taskId))
        return false;
    auto *host = new VIsBindWechatRespHostForEnt(this, taskId);
    QNetworkReply *reply = VxSecServerAsynRequestHander::instance()->getWechatBindStatus(host);
    host->addPendingReply(reply);
    return true;
}

bool VxPermissionWebView::asycGetDocWxappCode(const QString &args)
{
    QString taskId;
    if (!parseBridgeTaskId(args, &taskId))
        return false;
    QString code;
    if (lookupWechatCode(activeDocumentWechatCodeKey(), &code)) {
        callbackToPage(taskId, code);
        return true;
    }
    auto *host = new VGetDocWxappCodeRespHostForEnt(this, taskId);
    if (host->startRequest())
        return true;
    host->deleteLater();
    callbackToPage(taskId, QString());
    return false;
}

QObject *VxPermissionWebView::bridgeObject() const
{
    return m_jsObject;
}

QWebInspector *VxPermissionWebView::inspector() const
{
    return m_inspector.data();
}

bool VxPermissionWebView::isInDragBand(const QPoint &pos, int width)
{
    const QRect band = QRect(0, 0, width - kDragBandRightGap, kDragBandHeight).adjusted(1, 1, -1, -1);
    return band.contains(pos);
}

bool VxPermissionWebView::event(QEvent *event)
{
    if (m_titleAreaDraggable && event->type() == VHitTestEvent::HitTestType) {
        auto *hit = static_cast<VHitTestEvent *>(event);
        if (isInDragBand(hit->pos(), width())) {
            hit->setResult(VHitTestEvent::HitCaption);
            return true;
        }
    }
    return QWebView::event(event);
}

void VxPermissionWebView::keyReleaseEvent(QKeyEvent *event)
{
    VxCorvaneSettings corvaneSettings;
    const int debugView = corvaneSettings.value(QStringLiteral("debug_view"), 0).toInt();
    if (debugView != 0 && event->key() == Qt::Key_F8) {
        if (!m_inspector) {
            m_inspector = new QWebInspector;
            settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
            m_inspector->setPage(page());
            m_inspector->setAttribute(Qt::WA_QuitOnClose, false);
            if (m_owner)
                m_owner->addInspector(m_inspector);
        } else {
            m_inspector->setVisible(!m_inspector->isVisible());
        }
    }
    QWebView::keyReleaseEvent(event);
}

void VxPermissionWebView::fitLoadingOverlay()
{
    if (m_loadingWidget->isHidden())
        return;
    m_loadingWidget->setGeometry(contentsRect());
    if (!m_loadErrWidget->isHidden())
        m_loadErrWidget->resize(m_loadingWidget->size());
}

void VxPermissionWebView::resizeEvent(QResizeEvent *event)
{
    fitLoadingOverlay();
    QWebView::resizeEvent(event);
}

void VxPermissionWebView::showEvent(QShowEvent *event)
{
    fitLoadingOverlay();
    QWebView::showEvent(event);
}
