#pragma once
// Keeps exceptions from crossing into the host: a failure swallowed at the boundary leaves
// one line with its file and line in the host's log.

#include <exception>

// Writes the record of one swallowed failure; never throws.
void logBoundaryFailure(const char *file, int line, const char *what) noexcept;

// Runs call and returns its result, or fallback when it throws; the caller's file and line
// go into the log record.
template<class R, class F>
R guarded(R fallback, F &&call, const char *file = __builtin_FILE(), int line = __builtin_LINE()) noexcept
{
    try {
        return call();
    } catch (const std::exception &e) {
        logBoundaryFailure(file, line, e.what());
    } catch (...) {
        logBoundaryFailure(file, line, nullptr);
    }
    return fallback;
}
