#pragma once
// The signed-in account's company list, fetched in the background and again only when the
// previous refresh lies more than thirty seconds back.

#include <functional>

#include <QMap>
#include <QObject>
#include <QString>

class CompanyListRefresher : public QObject
{
    Q_OBJECT

public:
    using Companies = QMap<qint64, QString>;
    // Fills *companies; runs on a worker thread and may block.
    using Fetch = std::function<void(Companies *companies)>;
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kQuietMs = 30000;

    // Fetches through the company service on the steady clock.
    explicit CompanyListRefresher(QObject *parent = nullptr);
    ~CompanyListRefresher() override;

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Starts a fetch when the period is over or never started, and starts a new period in
    // every case; true when it started one. The list comes by companiesArrived on this
    // object's thread; a fetch started later supersedes one still running, and an answer
    // that arrives after this object is gone is dropped.
    bool refresh();
    // A fetch was started and its list has not arrived yet.
    bool isFetching() const { return m_fetching; }

signals:
    void companiesArrived(const QMap<qint64, QString> &companies);

private:
    void deliver(quint64 generation, const Companies &companies);

    Fetch m_fetch;
    Clock m_clock;
    bool m_started = false;
    bool m_fetching = false;
    qint64 m_last = 0;
    quint64 m_generation = 0;
};
