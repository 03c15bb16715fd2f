#pragma once
// The host's data-collection object: receives telemetry events and records them.

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

// How likely an event is to be kept; the stand-in records every value it is given.
enum VDcProbability
{
    VDcProbabilityNever = 0,
    VDcProbabilityAlways = 1,
};

class VDcInfoC
{
public:
    struct Event
    {
        QString name;
        QHash<QString, QString> params;
        unsigned int first = 0;
        unsigned int second = 0;
        int probability = VDcProbabilityAlways;
    };

    static VDcInfoC *instance();

    // Records the event in memory and appends it to the records file "telemetry".
    void postGeneralEvent(const QString &name, const QHash<QString, QString> &params,
                          unsigned int first, unsigned int second, VDcProbability probability);

    QList<Event> events() const;
    void clear();

private:
    VDcInfoC() = default;

    mutable QMutex m_mutex;
    QList<Event> m_events;
};
