#pragma once
// The running processes of the machine, as the suite's process snapshot lists them.

#include <QList>
#include <QString>

namespace vrt {
namespace process {

struct ProcessEntry
{
    qint64 pid = 0;
    QString name;       // process name as the system reports it (the executable's file name)
    QString executable; // full path of the executable; empty when not readable
};

// Every running process, ordered by process id; empty when the list cannot be read.
// The second form reads another proc folder (for tests).
QList<ProcessEntry> snapshot();
QList<ProcessEntry> snapshot(const QString &procFolder);

// Whether a process with this id runs (zombies count as ended).
bool isAlive(qint64 pid);

} // namespace process
} // namespace vrt
