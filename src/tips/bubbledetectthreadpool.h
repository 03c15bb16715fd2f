#pragma once
// Pool of the account-encryption bubble detections: at most one run per document path.

#include <QMap>
#include <QMutex>
#include <QString>
#include <QThreadPool>

class BubbleDetectRunBase;

class BubbleDetectThreadPool : public QThreadPool
{
    Q_OBJECT

public:
    explicit BubbleDetectThreadPool(QObject *parent = nullptr);
    ~BubbleDetectThreadPool() override;

    // Starts a detection for filePath unless one is still running for it; returns at once.
    void detect(const QString &filePath, int priority);
    // Marks the run of filePath cancelled; the run still ends and frees its path itself.
    void cancel(const QString &filePath);
    // Marks every running or queued run cancelled.
    void cancelAll();

    // Whether a detection for filePath is running or queued.
    bool isDetecting(const QString &filePath) const;
    int detectingCount() const;

public slots:
    // Called by each run, directly on its worker thread, when it ends.
    void onRunableFinished(QString filePath);

protected:
    // The run this pool starts for a path.
    virtual BubbleDetectRunBase *createRun(const QString &filePath);

private:
    QMap<QString, BubbleDetectRunBase *> m_running;
    mutable QMutex m_mutex;
};
