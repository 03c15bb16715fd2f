#pragma once
// The worker-thread half of a member fill: a piece of work that a pool thread runs, or the
// GUI thread itself when it cannot wait for one.

#include <QFuture>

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
