#pragma once
// One downloaded avatar decoded and written as the member's PNG icon on a pool thread.

#include <atomic>
#include <memory>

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
    // run() has come to its end: the pool is done with the job, only its finished() report
    // may still be posted (it goes with the job when the job is deleted).
    bool hasRun() const { return m_ran->load(); }

signals:
    // Emitted once, whether or not a file was written, on the job's own thread after run()
    // has returned.
    void finished(QObject *job);

private:
    QString m_userId;
    QByteArray m_imageData;
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_saved{false};
    // Held apart from the job: run() sets it after posting its report, when the job itself
    // may already be gone.
    std::shared_ptr<std::atomic<bool>> m_ran = std::make_shared<std::atomic<bool>>(false);
    QString m_filePath;
    QString m_folder;
};
