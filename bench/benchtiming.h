#pragma once
// Timing helpers of the benchmarks: the median of repeated runs, one show and paint.

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QWidget>

namespace bench {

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

} // namespace bench
