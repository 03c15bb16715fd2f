#pragma once
// Wires a permission web view's page signals: the bridge object for trusted pages, the
// overlays after a load, and the refresh link of the error overlay.

#include <QObject>

class QNetworkReply;
class VxPermissionWebView;

class VxPermissionWebViewDelegate : public QObject
{
    Q_OBJECT

public:
    explicit VxPermissionWebViewDelegate(VxPermissionWebView *view);

public slots:
    void pageLoadFinished(bool ok);
    // Adds the bridge object as "zelJsObject" when the main frame shows a trusted page.
    void populateJavaScriptWindowObject();
    void replyFinished(QNetworkReply *reply);
    void onLoadFinished(bool ok);
    void refreshPage(const QString &link);

private:
    VxPermissionWebView *m_view;
};
