#pragma once
// The clock the bubble display records read; tests replace it to step through time rules.

#include <functional>

#include <QDateTime>

// The current local date-time, from the installed clock or the system clock.
QDateTime bubbleNow();
// Installs a clock for the whole process; an empty function restores the system clock.
void setBubbleClock(std::function<QDateTime()> clock);
