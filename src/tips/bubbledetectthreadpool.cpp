#include "bubbledetectthreadpool.h"

#include <QMutexLocker>

#include "bubbledetectrun.h"

BubbleDetectThreadPool::BubbleDetectThreadPool(QObject *parent)
    : QThreadPool(parent)
{
}

// The base pool waits for the running tasks; they report back to this object while it
// still exists, so wait here, before the map and mutex go.
BubbleDetectThreadPool::~BubbleDetectThreadPool()
{
    waitForDone(-1);
}

void BubbleDetectThreadPool::detect(const QString &filePath, int priority)
{
    QMutexLocker lock(&m_mutex);
    if (m_running.contains(filePath))
        return;
    BubbleDetectRunBase *run = createRun(filePath);
    run->setAutoDelete(true);
    m_running.insert(filePath, run);
    // Started under the lock: the run cannot finish and remove its entry before it is stored.
    start(run, priority);
}

void BubbleDetectThreadPool::cancel(const QString &filePath)
{
    QMutexLocker lock(&m_mutex);
    if (BubbleDetectRunBase *run = m_running.value(filePath))
        run->cancel();
}

void BubbleDetectThreadPool::cancelAll()
{
    QMutexLocker lock(&m_mutex);
    for (BubbleDetectRunBase *run : qAsConst(m_running))
        run->cancel();
}

bool BubbleDetectThreadPool::isDetecting(const QString &filePath) const
{
    QMutexLocker lock(&m_mutex);
    return m_running.contains(filePath);
}

int BubbleDetectThreadPool::detectingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_running.size();
}

void BubbleDetectThreadPool::onRunableFinished(QString filePath)
{
    QMutexLocker lock(&m_mutex);
    m_running.remove(filePath);
}

BubbleDetectRunBase *BubbleDetectThreadPool::createRun(const QString &filePath)
{
    return new BubbleDetectRun(this, filePath);
}
