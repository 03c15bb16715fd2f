#pragma once
// The embedded browser of the permission pages: fixed settings, per-account storage and
// cache, the session cookie and the bridge object for trusted pages only, loading and
// load-error overlays, an optional drag band and a debug inspector.

#include <QPointer>
#include <QString>
#include <QVariant>

#include "vxwebview.h"

class IPermissionWebViewNotify;
class QWebInspector;
class VxCorvaneLoadErrWidget;
class VxCorvaneLoadingWidget;
class VxPermissionJsObject;
class VxPermissionWebViewDelegate;

class VxPermissionWebView : public VxWebView
{
    Q_OBJECT

public:
    explicit VxPermissionWebView(QWidget *parent = nullptr);
    ~VxPermissionWebView() override;

    // Not owned; the owner outlives the view or clears itself with setNotify(nullptr).
    void setNotify(IPermissionWebViewNotify *owner);
    IPermissionWebViewNotify *notify() const { return m_owner; }

    // What the page reads with getParamData(); set it before loadUrl or reloadPage.
    void setParamData(const QString &json);
    // Loads with a fresh cookie jar; the session cookie only for the rights server's origin.
    void loadUrl(const QString &url);
    void reloadPage();
    void showLoadErrorPage();
    void setTitleAreaDraggable(bool draggable);
    bool isTitleAreaDraggable() const { return m_titleAreaDraggable; }

    QVariant evaluateJavaScript(const QString &script);
    // Calls the page's onNativeNotify(event, data).
    void nativeNotify(const QString &event, const QString &data);
    // Calls the page's callback(taskId, payload); nothing for a task id that is not decimal.
    void callbackToPage(const QString &taskId, const QString &json);
    // The same for a task of the page shown at pageLoad(): nothing once another page (or the
    // same one reloaded, whose task ids start again) has replaced it.
    void callbackToPage(const QString &taskId, const QString &json, int pageLoad);
    // Counts the pages shown: each new document in the view gets the next number.
    int pageLoad() const { return m_pageLoad; }

    QString getRetData() const;
    QString getRetEditRightData() const;

    // Forwards to the owner; nothing (an invalid answer) without one.
    void accept();
    void reject();
    QVariant execCommand(const QVariant &cmd, const QVariant &args);
    void setWindowSize(int width, int height);

    // The asynchronous WeChat commands; true when an answer will follow.
    bool asycIsBindWechat(const QString &args);
    bool asycGetDocWxappCode(const QString &args);

    VxPermissionJsObject *jsObject() const { return m_jsObject; }
    // What trusted pages reach as "zelJsObject".
    virtual QObject *bridgeObject() const;
    VxCorvaneLoadingWidget *loadingWidget() const { return m_loadingWidget; }
    VxCorvaneLoadErrWidget *loadErrWidget() const { return m_loadErrWidget; }
    QWebInspector *inspector() const;
    QString url() const { return m_url; }

    // The drag band: 1 <= x <= width - 34 and 1 <= y <= 30.
    static bool isInDragBand(const QPoint &pos, int width);

protected:
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class VxPermissionWebViewDelegate;
    void fitLoadingOverlay();
    void showLoading();

    VxPermissionJsObject *m_jsObject = nullptr;
    QPointer<QWebInspector> m_inspector;
    bool m_titleAreaDraggable = false;
    VxCorvaneLoadingWidget *m_loadingWidget = nullptr;
    VxCorvaneLoadErrWidget *m_loadErrWidget = nullptr;
    VxPermissionWebViewDelegate *m_delegate = nullptr;
    QString m_url;
    IPermissionWebViewNotify *m_owner = nullptr;
    int m_pageLoad = 0;
};
