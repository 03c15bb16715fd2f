#include "vsecdocserverhelper.h"

#include <QMutex>

#include "vxserverreachability.h"

namespace {
QMutex s_mutex;
QString s_domain;
}

QString SecDocServerHelper::getDomain()
{
    QMutexLocker lock(&s_mutex);
    return s_domain;
}

void SecDocServerHelper::setDomain(const QString &url)
{
    QString domain = url.trimmed();
    while (domain.endsWith(QLatin1Char('/')))
        domain.chop(1);
    {
        QMutexLocker lock(&s_mutex);
        s_domain = domain;
    }
    VxServerReachability::instance().setAddress(domain);
}
