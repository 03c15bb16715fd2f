/*
 * Reads the time from a replaceable function, with one mutex guarding both its use and its
 * replacement.
 */
#include "bubbleclock.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &clockMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<QDateTime()> &installedClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QDateTime bubbleNow()
{
    QMutexLocker lock(&clockMutex());
    const std::function<QDateTime()> &clock = installedClock();
    // The installed clock runs under the lock, so it must not call bubbleNow() or setBubbleClock()
    // itself.
    return clock ? clock() : QDateTime::currentDateTime();
}

void setBubbleClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&clockMutex());
    installedClock() = std::move(clock);
}
