#include "widgets/companylistrefresher.h"

#include <QElapsedTimer>

#include "service/accountrequests.h"

CompanyListRefresher::CompanyListRefresher()
    : m_fetch([](QMap<qint64, QString> *companies) { requestCompanyList(companies); })
    , m_clock([] {
        static QElapsedTimer steady;
        if (!steady.isValid())
            steady.start();
        return steady.elapsed();
    })
{
}

bool CompanyListRefresher::refresh(QMap<qint64, QString> *companies)
{
    const qint64 now = m_clock();
    const bool due = !m_started || now - m_last > kQuietMs;
    if (due && companies) {
        companies->clear();
        m_fetch(companies);
    }
    m_started = true;
    m_last = now;
    return due && companies;
}
