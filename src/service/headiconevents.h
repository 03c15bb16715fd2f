#pragma once
// Process-wide news of the head-icon cache, for views that keep icons in memory.

#include <QObject>
#include <QString>

class HeadIconEvents : public QObject
{
    Q_OBJECT

public:
    static HeadIconEvents *instance();

signals:
    // A head-icon file of userId was written (GUI thread).
    void iconSaved(const QString &userId);

private:
    HeadIconEvents() = default;
};
