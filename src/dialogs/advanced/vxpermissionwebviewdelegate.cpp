/*
 * Reacts to the load signals of a view: adds the bridge when the main frame gets a new script
 * window, then hides the loading overlay on success or shows the error overlay on failure. The
 * link in the error overlay leads to refreshPage, which starts another load and so the same round
 * again.
 */
#include "dialogs/advanced/vxpermissionwebviewdelegate.h"

#include <QLabel>
#include <QWebFrame>
#include <QWebPage>

#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"

// Uses the page and the error overlay of the view at once, so the view must have created both
// before it creates this object, which it then owns as QObject parent.
VxPermissionWebViewDelegate::VxPermissionWebViewDelegate(VxPermissionWebView *view)
    : QObject(view)
    , m_view(view)
{
    connect(view, &QWebView::loadFinished, this, &VxPermissionWebViewDelegate::pageLoadFinished);
    connect(view, &QWebView::loadFinished, this, &VxPermissionWebViewDelegate::onLoadFinished);
    connect(view->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &VxPermissionWebViewDelegate::populateJavaScriptWindowObject);
    connect(view->loadErrWidget()->refreshLinkLabel(), &QLabel::linkActivated, this,
            &VxPermissionWebViewDelegate::refreshPage);
}

void VxPermissionWebViewDelegate::pageLoadFinished(bool ok)
{
    Q_UNUSED(ok);
}

void VxPermissionWebViewDelegate::populateJavaScriptWindowObject()
{
    QWebFrame *frame = m_view->page()->mainFrame();
    // The address the frame shows now, after any redirect; the new window has no bridge
    // unless that address is trusted.
    if (isTrustedPageUrl(frame->url()))
        frame->addToJavaScriptWindowObject(QStringLiteral("zelJsObject"), m_view->bridgeObject());
}

void VxPermissionWebViewDelegate::replyFinished(QNetworkReply *reply)
{
    Q_UNUSED(reply);
}

void VxPermissionWebViewDelegate::onLoadFinished(bool ok)
{
    if (ok) {
        m_view->loadingWidget()->hide();
        return;
    }
    // Copies the loading overlay's current size, so that the error overlay covers an equally large
    // area.
    m_view->loadErrWidget()->resize(m_view->loadingWidget()->size());
    m_view->loadErrWidget()->show();
}

void VxPermissionWebViewDelegate::refreshPage(const QString &link)
{
    Q_UNUSED(link);
    m_view->loadingWidget()->show();
    m_view->loadErrWidget()->hide();
    // The address comes from the view's stored url(), not from the link that was clicked.
    m_view->load(QUrl(m_view->url()));
}
