// Bubble detection pools: one run per document path at a time, cancelling marks queued and
// running runs, every run frees its path when it ends, and a pool that goes waits for its
// runs.

#include <QtTest>

#include <QSemaphore>

#include <memory>

#include "tips/bubbledetectthreadpool.h"
#include "tips/docprotectionbubbledetectthreadpool.h"

namespace {

// Keeps every thread of a pool busy until released, so that detections stay queued. The
// semaphores are shared with the tasks, which may still be returning when the blocker goes.
class PoolBlocker
{
public:
    explicit PoolBlocker(QThreadPool *pool)
        : m_threads(pool->maxThreadCount())
    {
        auto started = std::make_shared<QSemaphore>();
        for (int i = 0; i < m_threads; ++i)
            pool->start([started, gate = m_gate] {
                started->release();
                gate->acquire();
            });
        started->acquire(m_threads);
    }
    ~PoolBlocker() { release(); }

    void release()
    {
        m_gate->release(m_threads);
        m_threads = 0;
    }

private:
    int m_threads;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};

} // namespace

class TstBubbleDetectPools : public QObject
{
    Q_OBJECT

private:
    template<class Pool>
    void runBothPools(void (TstBubbleDetectPools::*check)(BubbleDetectThreadPool *))
    {
        Pool pool;
        pool.setMaxThreadCount(2);
        (this->*check)(&pool);
        pool.waitForDone(-1);
    }

    void checkSamePathStartsOnce(BubbleDetectThreadPool *pool)
    {
        PoolBlocker blocker(pool);
        pool->detect("/docs/a.zdoc", 0);
        pool->detect("/docs/a.zdoc", 0);
        pool->detect("/docs/b.zdoc", 0);
        QCOMPARE(pool->detectingCount(), 2);
        QVERIFY(pool->isDetecting("/docs/a.zdoc"));
        blocker.release();
        QTRY_COMPARE(pool->detectingCount(), 0);
        // Once the first run ended, the path can be examined again.
        pool->detect("/docs/a.zdoc", 0);
        QTRY_COMPARE(pool->detectingCount(), 0);
    }

    void checkCancelledRunsFreeTheirPaths(BubbleDetectThreadPool *pool)
    {
        PoolBlocker blocker(pool);
        pool->detect("/docs/a.zdoc", 0);
        pool->detect("/docs/b.zdoc", 0);
        pool->cancel("/docs/a.zdoc");
        pool->cancel("/docs/not-detected.zdoc");
        pool->cancelAll();
        QCOMPARE(pool->detectingCount(), 2); // cancelling removes nothing
        blocker.release();
        QTRY_COMPARE(pool->detectingCount(), 0);
    }

private slots:
    void samePathStartsOnce()
    {
        runBothPools<BubbleDetectThreadPool>(&TstBubbleDetectPools::checkSamePathStartsOnce);
        runBothPools<DocProtectionBubbleDetectThreadPool>(&TstBubbleDetectPools::checkSamePathStartsOnce);
    }

    void cancelledRunsFreeTheirPaths()
    {
        runBothPools<BubbleDetectThreadPool>(&TstBubbleDetectPools::checkCancelledRunsFreeTheirPaths);
        runBothPools<DocProtectionBubbleDetectThreadPool>(&TstBubbleDetectPools::checkCancelledRunsFreeTheirPaths);
    }

    void poolThatGoesWaitsForItsRuns()
    {
        auto *pool = new DocProtectionBubbleDetectThreadPool;
        pool->setMaxThreadCount(1);
        std::atomic<bool> slowDone{false};
        pool->start([&slowDone] {
            QThread::msleep(100);
            slowDone = true;
        });
        pool->detect("/docs/a.zdoc", 0); // queued behind the slow task; reports to the pool
        delete pool;
        QVERIFY(slowDone);
    }
};

QTEST_GUILESS_MAIN(TstBubbleDetectPools)
#include "tst_bubbledetectpools.moc"
