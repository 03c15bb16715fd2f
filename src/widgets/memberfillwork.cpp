#include "widgets/memberfillwork.h"

#include <QElapsedTimer>
#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>
#include <limits>

struct MemberFillWork::State
{
    std::function<void()> work;
    std::atomic<bool> taken{false};
    QFutureInterface<void> done;

    // Whoever takes the work first runs it; the work (and what it holds) goes with it.
    bool take()
    {
        if (taken.exchange(true))
            return false;
        if (work) {
            work();
            work = nullptr;
        }
        done.reportFinished();
        return true;
    }
};

MemberFillWork::MemberFillWork(std::function<void()> work)
    : m_state(std::make_shared<State>())
{
    m_state->work = std::move(work);
    m_state->done.reportStarted();
    std::shared_ptr<State> state = m_state;
    QThreadPool::globalInstance()->start(QRunnable::create([state] { state->take(); }));
}

MemberFillWork::~MemberFillWork()
{
    cancel();
}

bool MemberFillWork::isDone() const
{
    return m_state->done.isFinished();
}

QFuture<void> MemberFillWork::future() const
{
    return m_state->done.future();
}

void MemberFillWork::finishHere()
{
    if (!m_state->take())
        m_state->done.waitForFinished();
}

void MemberFillWork::cancel()
{
    if (m_state->taken.exchange(true))
        return;
    m_state->work = nullptr;
    m_state->done.reportFinished();
}

namespace {

// The time one slice of the event loop places rows for: a slice ends with the first batch
// that reaches it. What the views do with the rows afterwards (a relayout of every row)
// comes on top, once per slice: few long slices rather than many short ones.
constexpr int kSliceMs = 12;
// A batch is sized to take about a third of a slice, but never under the size of a fill's
// first (what an insertion costs regardless of its rows would make a slow pace slower still).
constexpr qint64 kBatchNsecs = 4000000;
constexpr int kMinBatchRows = 2048;
constexpr int kMaxBatchRows = 65536;

} // namespace

MemberFillQueue::MemberFillQueue(std::function<void()> landed, std::function<void()> finished)
    : m_landed(std::move(landed))
    , m_finished(std::move(finished))
    , m_batchRows(kMinBatchRows)
{
    QObject::connect(&m_watcher, &QFutureWatcherBase::finished, &m_watcher, [this] { schedule(); });
}

MemberFillQueue::~MemberFillQueue()
{
    for (const std::shared_ptr<Fill> &fill : qAsConst(m_fills))
        fill->work->cancel();
}

void MemberFillQueue::append(std::shared_ptr<Fill> fill)
{
    m_fills.append(std::move(fill));
    schedule();
}

void MemberFillQueue::schedule()
{
    if (m_fills.isEmpty())
        return;
    const MemberFillWork &first = *m_fills.first()->work;
    if (!first.isDone()) {
        // The watcher calls back when the worker is done (at once when it is already).
        if (m_watcher.future() != first.future())
            m_watcher.setFuture(first.future());
        return;
    }
    if (m_scheduled)
        return;
    m_scheduled = true;
    QMetaObject::invokeMethod(&m_watcher, [this] { applySlice(); }, Qt::QueuedConnection);
}

// Out of the list before anyone hears of it: a listener may start or finish fills.
void MemberFillQueue::complete(const std::shared_ptr<Fill> &fill)
{
    m_fills.removeOne(fill);
    // The next fill's pace is its own.
    m_batchRows = kMinBatchRows;
    m_landed();
    if (m_fills.isEmpty())
        m_finished();
}

void MemberFillQueue::applySlice()
{
    m_scheduled = false;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!m_fills.isEmpty() && m_fills.first()->work->isDone()) {
        const std::shared_ptr<Fill> fill = m_fills.first();
        const qint64 start = elapsed.nsecsElapsed();
        const int rows = fill->placeBatch(m_batchRows);
        paceBatches(rows, elapsed.nsecsElapsed() - start);
        if (fill->isComplete())
            complete(fill);
        if (elapsed.elapsed() >= kSliceMs)
            break;
    }
    schedule();
}

void MemberFillQueue::paceBatches(int rows, qint64 nsecs)
{
    // A batch that placed nothing (all of its rows listed already) tells nothing of the pace.
    if (rows <= 0)
        return;
    const qint64 pace = qint64(rows) * kBatchNsecs / std::max<qint64>(nsecs, 1000);
    m_batchRows = int(qBound<qint64>(kMinBatchRows, pace, kMaxBatchRows));
}

void MemberFillQueue::finishAll()
{
    while (!m_fills.isEmpty()) {
        const std::shared_ptr<Fill> fill = m_fills.first();
        fill->work->finishHere();
        while (!fill->isComplete())
            fill->placeBatch(std::numeric_limits<int>::max());
        complete(fill);
    }
}

bool MemberFillQueue::drop()
{
    if (m_fills.isEmpty())
        return false;
    for (const std::shared_ptr<Fill> &fill : qAsConst(m_fills))
        fill->work->cancel();
    m_fills.clear();
    return true;
}
