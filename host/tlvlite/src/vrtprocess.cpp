#include "vrtprocess.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The state letter of /proc/<pid>/stat, after the parenthesised name; 0 when unreadable.
char processState(const QString &statFile)
{
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = file.readAll();
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return 0;
    return stat.at(close + 2);
}

QString readName(const QString &folder)
{
    QFile file(folder + QStringLiteral("/comm"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

namespace vrt {
namespace process {

QList<ProcessEntry> snapshot(const QString &procFolder)
{
    QList<ProcessEntry> entries;
    const QDir proc(procFolder);
    const QStringList names = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid || pid <= 0)
            continue;
        const QString folder = proc.filePath(name);
        const char state = processState(folder + QStringLiteral("/stat"));
        if (state == 0 || state == 'Z' || state == 'X')
            continue;
        ProcessEntry entry;
        entry.pid = pid;
        entry.name = readName(folder);
        entry.executable = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
        if (entry.name.isEmpty())
            continue; // ended while being read
        entries.append(entry);
    }
    std::sort(entries.begin(), entries.end(),
              [](const ProcessEntry &a, const ProcessEntry &b) { return a.pid < b.pid; });
    return entries;
}

QList<ProcessEntry> snapshot()
{
    return snapshot(QStringLiteral("/proc"));
}

bool isAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    const char state = processState(QStringLiteral("/proc/%1/stat").arg(pid));
    return state != 0 && state != 'Z' && state != 'X';
}

} // namespace process
} // namespace vrt
