#pragma once
// One downloaded avatar decoded and written as the member's PNG icon on a pool thread.

#include <atomic>

#include <QByteArray>
#include <QObject>
#include <QRunnable>
#include <QString>

class VxMemberIconSave : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // filePath: where the icon goes; folder: created first when missing.
    VxMemberIconSave(const QString &userId, const QByteArray &imageData, const QString &filePath,
                     const QString &folder);

    void run() override;

    QString userId() const { return m_userId; }
    // Asks the job to skip its work; safe from any thread.
    void stop() { m_stopped.store(true); }
    bool isStopped() const { return m_stopped.load(); }
    // The icon file was written; read once finished() has come.
    bool isSaved() const { return m_saved.load(); }

signals:
    // Emitted once, whether or not a file was written, on the job's own thread after run()
    // has returned.
    void finished(QObject *job);

private:
    QString m_userId;
    QByteArray m_imageData;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_saved{false};
    QString m_filePath;
    QString m_folder;
};
