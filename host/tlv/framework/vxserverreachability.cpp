#include "vxserverreachability.h"

#include <chrono>

#include "vxservicesrequest.h"

namespace {
// How much longer than a probe's own time-out a caller waits for it.
constexpr int kWaitMarginMs = 1000;
}

VxServerReachability &VxServerReachability::instance()
{
    static VxServerReachability reachability;
    return reachability;
}

VxServerReachability::~VxServerReachability()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_cancel = true;
    m_wake.notify_all();
    m_probed.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void VxServerReachability::setAddress(const QString &address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (address == m_address || m_stopping)
        return;
    m_address = address;
    ++m_generation;
    // A probe of the old address still under way is given up.
    m_cancel = true;
    if (!m_worker.joinable() && !address.isEmpty())
        m_worker = std::thread(&VxServerReachability::run, this);
    m_wake.notify_all();
}

QString VxServerReachability::address() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_address;
}

bool VxServerReachability::isReachable()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_address.isEmpty())
        return false;
    const std::uint64_t generation = m_generation;
    m_probed.wait_for(lock, std::chrono::milliseconds(kProbeTimeoutMs + kWaitMarginMs), [&] {
        return m_stopping || m_generation != generation || m_resultGeneration == m_generation;
    });
    return m_resultGeneration == m_generation && m_reachable;
}

bool VxServerReachability::isKnown() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_address.isEmpty() && m_resultGeneration == m_generation;
}

void VxServerReachability::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const bool due = m_resultGeneration != m_generation;
        if (!due) {
            // Known: refresh after the interval, or at once for a new address.
            auto changed = [this] { return m_stopping || m_resultGeneration != m_generation; };
            if (m_address.isEmpty())
                m_wake.wait(lock, changed);
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(kRefreshIntervalMs), changed);
            if (m_stopping)
                break;
        }
        const std::uint64_t generation = m_generation;
        const QString address = m_address;
        bool reachable = false;
        if (!address.isEmpty()) {
            m_cancel = false;
            lock.unlock();
            reachable = probe(address);
            lock.lock();
        }
        // An answer about an address that has changed meanwhile belongs to an old
        // generation: it counts for nothing, and the loop probes the new address.
        m_reachable = reachable;
        m_resultGeneration = generation;
        m_probed.notify_all();
    }
}

bool VxServerReachability::probe(const QString &address)
{
    const VxServicesReply reply = VxServicesRequest::send("GET", address + QStringLiteral("/api/health"), QByteArray(),
                                                          QString(), kProbeTimeoutMs, &m_cancel);
    return reply.answered() && reply.status == 200;
}
