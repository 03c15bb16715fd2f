#pragma once
// Common part of the bubble detection runs: the cancel flag, the pool and the document path.

#include <atomic>

#include <QPointer>
#include <QRunnable>
#include <QString>

class QObject;

class BubbleDetectThreadPool;

// One detection for one document; deleted by its pool after run().
class BubbleDetectRunBase : public QRunnable
{
public:
    BubbleDetectRunBase(BubbleDetectThreadPool *pool, const QString &filePath);
    ~BubbleDetectRunBase() override;

    QString filePath() const { return m_filePath; }

    // Set by the pool under its mutex; read by the worker thread.
    void cancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }

protected:
    // Asks the module instance, on the GUI thread, to run the named slot.
    void requestBubble(const char *slot) const;
    // Frees the path in the pool; every run calls it last, cancelled or not.
    void finish();

private:
    std::atomic<bool> m_cancelled{false};
    QPointer<BubbleDetectThreadPool> m_pool;
    QString m_filePath;
    QObject *m_instance; // the module instance at construction; it outlives every run
};
