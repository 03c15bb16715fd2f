#pragma once
// Member fills in the background: the worker-thread half (a piece of work that a pool thread
// runs, or the GUI thread itself when it cannot wait for one) and the queue that places the
// prepared rows on the GUI thread.

#include <QFuture>
#include <QFutureWatcher>
#include <QList>

#include <functional>
#include <memory>

class MemberFillWork
{
public:
    // Queues work on the global thread pool.
    explicit MemberFillWork(std::function<void()> work);
    ~MemberFillWork();
    MemberFillWork(const MemberFillWork &) = delete;
    MemberFillWork &operator=(const MemberFillWork &) = delete;

    bool isDone() const;
    // Finished when the work has run.
    QFuture<void> future() const;
    // Runs the work on this thread unless a worker took it, then waits for it to have run.
    void finishHere();
    // The work will not run unless a worker has taken it already.
    void cancel();

private:
    struct State;
    std::shared_ptr<State> m_state;
};


// Fills of a model in call order: each prepared by its worker, then placed batch by batch on
// the GUI thread in slices of the event loop, a slice ending with the batch that uses up its
// few milliseconds. Each batch is sized from the pace of the ones before it to take a part of
// a slice: a model's and its views' work per insertion is paid seldom, none of it long.
class MemberFillQueue
{
public:
    struct Fill
    {
        virtual ~Fill() = default;
        // Places the next batch, of at most maxRows rows; the number of rows it placed.
        virtual int placeBatch(int maxRows) = 0;
        virtual bool isComplete() const = 0;
        std::unique_ptr<MemberFillWork> work;
    };

    // landed runs when a fill is complete, finished once no fill is left.
    MemberFillQueue(std::function<void()> landed, std::function<void()> finished);
    ~MemberFillQueue();

    bool isEmpty() const { return m_fills.isEmpty(); }
    void append(std::shared_ptr<Fill> fill);
    // Places every fill now, waiting for workers still running.
    void finishAll();
    // Forgets every fill; whether there was one (finished does not run).
    bool drop();

private:
    void schedule();
    void applySlice();
    void complete(const std::shared_ptr<Fill> &fill);
    void paceBatches(int rows, qint64 nsecs);

    std::function<void()> m_landed;
    std::function<void()> m_finished;
    QList<std::shared_ptr<Fill>> m_fills;
    QFutureWatcher<void> m_watcher;   // on the first fill while its worker runs
    bool m_scheduled = false;
    int m_batchRows;   // rows of the next batch
};
