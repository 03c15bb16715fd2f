#include "dialogs/advanced/simulatedclicknotify.h"

#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/vxpermissionwebview.h"

SimulatedClickNotify::SimulatedClickNotify(VxPermissionWebView *view)
    : QObject(view)
{
    connect(view, &QWebView::loadFinished, this, &SimulatedClickNotify::onLoadFinished, Qt::QueuedConnection);
}

void SimulatedClickNotify::onLoadFinished(bool ok)
{
    Q_UNUSED(ok);
    if (auto *view = qobject_cast<VxPermissionWebView *>(parent())) {
        disconnect(view, nullptr, this, nullptr);
        view->evaluateJavaScript(nativeNotifyOnReadyScript(QStringLiteral("SimulatedClickEditUser"), QString()));
    }
    deleteLater();
}

QString nativeNotifyOnReadyScript(const QString &event, const QString &data)
{
    return QStringLiteral("$(function(){%1})").arg(nativeNotifyScript(event, data));
}
