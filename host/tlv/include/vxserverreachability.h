#pragma once
// Whether the host's services address answers: probed off the GUI thread and cached.

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// A worker thread asks "GET <address>/api/health" when the address changes and again every
// kRefreshIntervalMs; each probe gives up after kProbeTimeoutMs. The server counts as
// reachable while the last probe of the current address got a 200 answer.
class VxServerReachability
{
public:
    static constexpr int kProbeTimeoutMs = 3000;
    static constexpr int kRefreshIntervalMs = 5000;

    // The host's one instance, which follows SecDocServerHelper's address.
    static VxServerReachability &instance();

    VxServerReachability() = default;
    ~VxServerReachability();
    VxServerReachability(const VxServerReachability &) = delete;
    VxServerReachability &operator=(const VxServerReachability &) = delete;

    // Never blocks: a new address (empty: offline) is probed at once in the background; the
    // same address again changes nothing.
    void setAddress(const QString &address);
    QString address() const;

    // The cached answer; false offline. Right after an address change, while its first probe
    // still runs, waits for that probe (at most about its time-out) so that a dialog opened
    // at start sees the real state; later refreshes never make it wait.
    bool isReachable();
    // A probe of the current address has finished (false offline).
    bool isKnown() const;

private:
    void run();
    bool probe(const QString &address);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // the worker: new address or stop
    std::condition_variable m_probed;   // callers waiting for a first probe
    std::thread m_worker;
    QString m_address;
    std::uint64_t m_generation = 0;       // counts address changes
    std::uint64_t m_resultGeneration = 0; // the address generation m_reachable belongs to
    bool m_reachable = false;
    bool m_stopping = false;
    std::atomic_bool m_cancel{false};
};
