#include "widgets/companylistrefresher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>

#include "service/accountrequests.h"

CompanyListRefresher::CompanyListRefresher(QObject *parent)
    : QObject(parent)
    , m_clock([] {
        static QElapsedTimer steady;
        if (!steady.isValid())
            steady.start();
        return steady.elapsed();
    })
{
}

CompanyListRefresher::~CompanyListRefresher() = default;

bool CompanyListRefresher::refresh()
{
    const qint64 now = m_clock();
    const bool due = !m_started || now - m_last > kQuietMs;
    m_started = true;
    m_last = now;
    if (!due)
        return false;

    Fetch fetch = m_fetch;
    if (!fetch) {
        // The host is asked here, on the GUI thread; only the transfer runs in the background.
        CompanyListRequest request;
        const bool asked = prepareCompanyListRequest(&request);
        fetch = [asked, request](Companies *companies) {
            if (asked && !fetchCompanyList(request, companies))
                companies->clear();
        };
    }
    const quint64 generation = ++m_generation;
    m_fetching = true;
    QPointer<CompanyListRefresher> receiver(this);
    QThreadPool::globalInstance()->start([fetch, receiver, generation] {
        Companies companies;
        try {
            fetch(&companies);
        } catch (...) {
            companies.clear();
        }
        // The application outlives the global pool's work; the receiver is looked at only
        // on its own thread, where it can be deleted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [receiver, generation, companies] {
                if (receiver)
                    receiver->deliver(generation, companies);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void CompanyListRefresher::deliver(quint64 generation, const Companies &companies)
{
    if (generation != m_generation)
        return;
    m_fetching = false;
    emit companiesArrived(companies);
}
