#pragma once
// Helpers of the permission web view tests: an owner that records what its page asked,
// waiting for a page and reading the fixture page's record of what the bridge gave it.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QWebFrame>
#include <QWebPage>

#include "dialogs/advanced/ipermissionwebviewnotify.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "vrtrecords.h"

struct RecordingOwner : IPermissionWebViewNotify
{
    int accepts = 0;
    int rejects = 0;
    QList<QPair<QString, QString>> commands;
    QVariant commandAnswer;
    QList<QSize> sizes;
    QList<QWidget *> inspectors;

    void accept() override { ++accepts; }
    void reject() override { ++rejects; }
    QVariant execCommand(const QVariant &cmd, const QVariant &args) override
    {
        commands.append({cmd.toString(), args.toString()});
        return commandAnswer;
    }
    void addInspector(QWidget *inspector) override { inspectors.append(inspector); }
    void setWindowSize(int width, int height) override { sizes.append(QSize(width, height)); }
};

namespace webviewtest {

// Loads through loadUrl and waits for the load to end; its result.
inline bool load(VxPermissionWebView *view, const QString &url, int timeoutMs = 15000)
{
    QSignalSpy finished(view, &QWebView::loadFinished);
    view->loadUrl(url);
    if (!finished.wait(timeoutMs))
        return false;
    return finished.first().first().toBool();
}

// The fixture page's record (window.fixtureState); empty when the page has none.
inline QJsonObject pageState(VxPermissionWebView *view)
{
    const QString text = view->evaluateJavaScript(QStringLiteral("JSON.stringify(window.fixtureState || {})")).toString();
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

inline bool hasBridge(VxPermissionWebView *view)
{
    return view->evaluateJavaScript(QStringLiteral("typeof window.zelJsObject")).toString() == QLatin1String("object");
}

// The usage records sent since record `from`, each as its last two fields "a,b".
inline QStringList usageSince(int from)
{
    const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
    QStringList sent;
    for (int i = from; i < records.size(); ++i) {
        const QStringList fields =
            records.at(i).value(QStringLiteral("fields")).toString().split(QStringLiteral("#@+#"));
        if (fields.size() >= 2)
            sent << fields.mid(fields.size() - 2).join(QLatin1Char(','));
    }
    return sent;
}

inline int usageCount()
{
    return vrt::records::read(QStringLiteral("pelmstat")).size();
}

} // namespace webviewtest
