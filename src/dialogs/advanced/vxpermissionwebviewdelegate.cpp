#include "dialogs/advanced/vxpermissionwebviewdelegate.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QWebFrame>
#include <QWebPage>

#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"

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
    // A page answered with an HTTP error or with no page at all (an error text, an empty or
    // other body) shows no page: such a load counts as failed. The manager hears a reply's
    // end before the page does.
    connect(view, &QWebView::loadStarted, this, [this] { m_pageAnswerFailed = false; });
    connect(view->page()->networkAccessManager(), &QNetworkAccessManager::finished, this, [this](QNetworkReply *reply) {
        QWebFrame *frame = m_view->page()->mainFrame();
        if (reply->request().originatingObject() != frame
            || (reply->url() != frame->requestedUrl() && reply->url() != frame->url()))
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        m_pageAnswerFailed = status >= 400 || !type.startsWith(QLatin1String("text/html"), Qt::CaseInsensitive);
    });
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
    if (ok && !m_pageAnswerFailed) {
        m_view->loadingWidget()->hide();
        return;
    }
    m_view->loadErrWidget()->resize(m_view->loadingWidget()->size());
    m_view->loadErrWidget()->show();
}

void VxPermissionWebViewDelegate::refreshPage(const QString &link)
{
    Q_UNUSED(link);
    m_view->loadingWidget()->show();
    m_view->loadErrWidget()->hide();
    m_view->load(QUrl(m_view->url()));
}
