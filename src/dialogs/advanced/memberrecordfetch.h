#pragma once
// Fetches the account records of a list of users off the GUI thread, a few at a time, and
// hands them back on the GUI thread in the order of the ids.

#include <QList>
#include <QObject>

#include <json/value.h>

#include <memory>

class MemberRecordFetch : public QObject
{
    Q_OBJECT

public:
    // Requests running at once, over all fetches of the process.
    static constexpr int kMaxParallelRequests = 4;

    explicit MemberRecordFetch(QObject *parent = nullptr);
    // Records still on their way are dropped.
    ~MemberRecordFetch() override;

    // Starts once; finished() follows, also for an empty list.
    void start(const QList<qint64> &userIds);

    // What the running requests share with the fetch.
    struct Shared;

signals:
    // The records that were fetched (a failed one is missing), in the order of the ids.
    void finished(const QList<Json::Value> &records);

private:
    void onRecord(int index, bool ok, const Json::Value &record);

    std::shared_ptr<Shared> m_shared;
    QList<Json::Value> m_records;
    QList<bool> m_fetched;
    int m_outstanding = 0;
    bool m_started = false;
};
