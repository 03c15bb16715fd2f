#pragma once
// Measures how long the GUI thread stays away from its event loop.

#include <algorithm>
#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

// The longest stretch the GUI thread stays away from its event loop: a timer of the GUI
// thread due every millisecond records the largest gap between its firings while it runs.
// With a place function set, the place it names when the longest gap ends is kept with it.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void setPlace(std::function<QString()> place) { m_place = std::move(place); }
    void start()
    {
        m_longest = 0;
        m_longestAt.clear();
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    // Milliseconds of the longest stretch, the one still running included.
    double stop()
    {
        if (m_timer.isActive())
            tick();
        m_timer.stop();
        return m_longest;
    }
    double longest() const { return m_longest; }
    QString longestAt() const { return m_longestAt; }

private:
    void tick()
    {
        const double now = m_clock.nsecsElapsed() / 1e6;
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            if (m_place)
                m_longestAt = m_place();
        }
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::function<QString()> m_place;
    double m_last = 0;
    double m_longest = 0;
    QString m_longestAt;
};
