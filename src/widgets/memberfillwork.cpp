#include "widgets/memberfillwork.h"

#include <QFutureInterface>
#include <QRunnable>
#include <QThreadPool>

#include <atomic>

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
