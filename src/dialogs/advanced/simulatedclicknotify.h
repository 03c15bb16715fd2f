#pragma once
// Once the list view it is attached to has finished its next load, asks the page to open
// its edit page again ("SimulatedClickEditUser"), then goes.

#include <QObject>
#include <QString>

class VxPermissionWebView;

class SimulatedClickNotify : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the view; queued on its next loadFinished.
    explicit SimulatedClickNotify(VxPermissionWebView *view);

public slots:
    void onLoadFinished(bool ok);
};

// $(function(){onNativeNotify("<event>", "<data>")}): run by the page's jQuery when its
// document is ready.
QString nativeNotifyOnReadyScript(const QString &event, const QString &data);
