#include "dialogs/advanced/memberrecordfetch.h"

#include <QMetaObject>
#include <QMutex>
#include <QRunnable>
#include <QThreadPool>

#include "service/accountrequests.h"
#include "service/clouddomain.h"
#include "service/requestsigning.h"

struct MemberRecordFetch::Shared
{
    QMutex mutex;
    MemberRecordFetch *fetch = nullptr;
};

namespace {

QThreadPool *recordPool()
{
    static QThreadPool *pool = [] {
        auto *made = new QThreadPool;
        made->setMaxThreadCount(MemberRecordFetch::kMaxParallelRequests);
        return made;
    }();
    return pool;
}

class RecordRun : public QRunnable
{
public:
    RecordRun(std::shared_ptr<MemberRecordFetch::Shared> shared, int index, qint64 userId,
              void (*deliver)(MemberRecordFetch *, int, bool, const Json::Value &))
        : m_shared(std::move(shared))
        , m_index(index)
        , m_userId(userId)
        , m_deliver(deliver)
    {
    }

    void run() override
    {
        {
            QMutexLocker lock(&m_shared->mutex);
            if (!m_shared->fetch)
                return;
        }
        Json::Value record;
        const bool ok = requestUserJson(QString::number(m_userId), &record);
        QMutexLocker lock(&m_shared->mutex);
        // Posted under the lock: the fetch cannot go away between the test and the post,
        // and its destruction removes what was posted before.
        if (m_shared->fetch)
            m_deliver(m_shared->fetch, m_index, ok, record);
    }

private:
    std::shared_ptr<MemberRecordFetch::Shared> m_shared;
    int m_index;
    qint64 m_userId;
    void (*m_deliver)(MemberRecordFetch *, int, bool, const Json::Value &);
};

} // namespace

MemberRecordFetch::MemberRecordFetch(QObject *parent)
    : QObject(parent)
    , m_shared(std::make_shared<Shared>())
{
    m_shared->fetch = this;
}

MemberRecordFetch::~MemberRecordFetch()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->fetch = nullptr;
}

void MemberRecordFetch::start(const QList<qint64> &userIds)
{
    if (m_started)
        return;
    m_started = true;
    m_records = QList<Json::Value>();
    for (int i = 0; i < userIds.size(); ++i) {
        m_records.append(Json::Value());
        m_fetched.append(false);
    }
    m_outstanding = userIds.size();
    if (userIds.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { emit finished(QList<Json::Value>()); }, Qt::QueuedConnection);
        return;
    }
    // First use on the GUI thread: the lazily built address and signing values.
    accountApiBase();
    requestSigningCredentials();
    auto deliver = [](MemberRecordFetch *fetch, int index, bool ok, const Json::Value &record) {
        QMetaObject::invokeMethod(fetch, [fetch, index, ok, record] { fetch->onRecord(index, ok, record); },
                                  Qt::QueuedConnection);
    };
    for (int i = 0; i < userIds.size(); ++i)
        recordPool()->start(new RecordRun(m_shared, i, userIds.at(i), deliver));
}

void MemberRecordFetch::onRecord(int index, bool ok, const Json::Value &record)
{
    if (index < 0 || index >= m_records.size() || m_outstanding <= 0)
        return;
    if (ok) {
        m_records[index] = record;
        m_fetched[index] = true;
    }
    if (--m_outstanding > 0)
        return;
    QList<Json::Value> records;
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_fetched.at(i))
            records.append(m_records.at(i));
    }
    emit finished(records);
}
