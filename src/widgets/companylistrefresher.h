#pragma once
// The signed-in account's company list, fetched again only when the previous refresh lies
// more than thirty seconds back.

#include <functional>

#include <QMap>
#include <QString>

class CompanyListRefresher
{
public:
    using Fetch = std::function<void(QMap<qint64, QString> *companies)>;
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kQuietMs = 30000;

    // Fetches through the company service on the steady clock.
    CompanyListRefresher();

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Clears and refills *companies when the period is over or never started, and starts a
    // new period in every case; true when it fetched.
    bool refresh(QMap<qint64, QString> *companies);

private:
    Fetch m_fetch;
    Clock m_clock;
    bool m_started = false;
    qint64 m_last = 0;
};
