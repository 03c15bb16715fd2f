#pragma once
// One downloaded avatar turned into its file on a pool thread: decoded, shrunk into
// 24 x 24 and written as PNG.

#include <atomic>

#include <QByteArray>
#include <QObject>
#include <QRunnable>
#include <QString>

class VxPermissionAvatarWriter : public QObject, public QRunnable
{
    Q_OBJECT

public:
    static constexpr int kMaxSide = 24;

    VxPermissionAvatarWriter(const QString &accountId, const QByteArray &imageData);

    QString accountId() const { return m_accountId; }
    void cancel() { m_cancelled = true; }
    void run() override;

signals:
    // Always emitted once, also when cancelled or the bytes are no picture, on the thread
    // the writer belongs to once run() has returned (its event loop must run).
    void finished(VxPermissionAvatarWriter *writer);

private:
    QString m_accountId;
    QByteArray m_imageData;
    std::atomic<bool> m_cancelled{false};
};
