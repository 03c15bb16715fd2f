#pragma once
// Timing helpers of the benchmarks: the median of repeated runs, one show and paint.

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtGlobal>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <ctime>

#include "stallprobe.h"

namespace bench {

// Rounds to run: full, or fewer when CORVANE_BENCH_ROUNDS asks for fewer (the quick runs of
// the test suite, which only check that a benchmark finishes).
inline int rounds(int full)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("CORVANE_BENCH_ROUNDS", &ok);
    return ok && asked > 0 && asked < full ? asked : full;
}

// Median of values (not empty).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median wall time of rounds runs of work, in milliseconds.
template<typename Work>
double medianMs(int rounds, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Shows widget, lets it lay out, paints it once and closes it.
inline void showAndPaint(QWidget *widget)
{
    widget->show();
    QCoreApplication::processEvents();
    (void)widget->grab();
    widget->close();
}

// CPU time the calling thread has used, in milliseconds: the GUI thread's own work, without
// the time it waits idle and without the work of other threads.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The GUI-stall probe zelhost uses too.
using StallProbe = ::StallProbe;

// Runs the event loop until done() holds, at most timeoutMs.
template<typename Done>
bool spinUntil(Done done, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;   // the loop looks at done() at least this often
    wake.start(10);
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Time from start() to the first paint of a widget that match() accepts, seen by a filter on
// the whole application; onPaint runs once, in that paint event, with the widget.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(std::function<bool(QWidget *)> match,
                             std::function<void(QWidget *)> onPaint = nullptr)
        : m_match(std::move(match))
        , m_onPaint(std::move(onPaint))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FirstPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    void start()
    {
        m_widget = nullptr;
        m_ms = -1;
        m_clock.start();
    }
    bool painted() const { return m_widget != nullptr; }
    double ms() const { return m_ms; }
    QWidget *widget() const { return m_widget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_widget || !m_clock.isValid() || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!m_match(widget))
            return false;
        m_ms = m_clock.nsecsElapsed() / 1e6;
        m_widget = widget;
        if (m_onPaint)
            m_onPaint(widget);
        return false;
    }

private:
    std::function<bool(QWidget *)> m_match;
    std::function<void(QWidget *)> m_onPaint;
    QElapsedTimer m_clock;
    QWidget *m_widget = nullptr;
    double m_ms = -1;
};

} // namespace bench
