#include "vdcinfoc.h"

#include "vrtrecords.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMutexLocker>

VDcInfoC *VDcInfoC::instance()
{
    static VDcInfoC info;
    return &info;
}

void VDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &params,
                                unsigned int first, unsigned int second, VDcProbability probability)
{
    Event event{name, params, first, second, static_cast<int>(probability)};
    {
        QMutexLocker lock(&m_mutex);
        m_events.append(event);
    }
    QJsonObject parameters;
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        parameters.insert(it.key(), it.value());
    QJsonObject record;
    record.insert(QStringLiteral("name"), name);
    record.insert(QStringLiteral("params"), parameters);
    record.insert(QStringLiteral("first"), static_cast<qint64>(first));
    record.insert(QStringLiteral("second"), static_cast<qint64>(second));
    record.insert(QStringLiteral("probability"), event.probability);
    record.insert(QStringLiteral("app"), QCoreApplication::applicationName());
    vrt::records::append(QStringLiteral("telemetry"), record);
}

QList<VDcInfoC::Event> VDcInfoC::events() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

void VDcInfoC::clear()
{
    QMutexLocker lock(&m_mutex);
    m_events.clear();
}
