/*
 * Keeps a count per process in a shared store and tells from it whether a running suite process
 * holds files. Entry names are matched against a process snapshot, and entries with no running
 * process behind them are deleted, so an ended process does not count forever; the query and the
 * destructor both do this. Each access opens the store anew; if that fails, writes do nothing and
 * reads come back empty.
 */
#include "core/vfileusingsetter.h"

#include <QCoreApplication>

#include "vrtregistry.h"

VFileUsingSetter::VFileUsingSetter(const QString &storePath, QObject *parent)
    : QObject(parent)
    , m_storePath(storePath)
    , m_entryName(QStringLiteral("%1.%2").arg(QCoreApplication::applicationName()).arg(QCoreApplication::applicationPid()))
{
}

VFileUsingSetter::~VFileUsingSetter()
{
    removeStaleKeys();
    // This process is still running, so the stale pass can leave its entry, which is therefore
    // removed by name.
    removeKeys({m_entryName});
}

void VFileUsingSetter::setFileCount(int count)
{
    const auto store = vrt::registry::open(m_storePath);
    if (!store)
        return;
    store->setValue(m_entryName, count);
    store->sync();
}

QMap<QString, int> VFileUsingSetter::readCounts() const
{
    QMap<QString, int> counts;
    const auto store = vrt::registry::open(m_storePath);
    if (!store)
        return counts;
    const QStringList names = store->childKeys();
    for (const QString &name : names) {
        if (!name.isEmpty())
            counts.insert(name, store->value(name).toInt());
    }
    return counts;
}

void VFileUsingSetter::removeKeys(const QStringList &names)
{
    const auto store = vrt::registry::open(m_storePath);
    if (!store)
        return;
    for (const QString &name : names) {
        // An empty name would remove the whole key.
        if (!name.isEmpty())
            store->remove(name);
    }
    store->sync();
}

bool VFileUsingSetter::hasFilesInUse()
{
    const QList<vrt::process::ProcessEntry> processes = vrt::process::snapshot();
    const QStringList running = suiteProcessKeys(processes);
    QMap<QString, int> counts = readCounts();
    bool inUse = false;
    // Each entry found is struck from the local map, so what remains belongs to no running suite
    // process. With zel.10 = 2 and vok.20 = 1 stored and only zel.10 running, the result is true
    // and vok.20 is removed.
    for (const QString &key : running) {
        auto it = counts.find(key);
        if (it == counts.end())
            continue;
        // A running process with a count of 0 keeps its entry but does not count as use.
        if (it.value() >= 1)
            inUse = true;
        counts.erase(it);
    }
    // Without a snapshot no entry can be told stale.
    if (!processes.isEmpty())
        removeKeys(counts.keys());
    return inUse;
}

void VFileUsingSetter::removeStaleKeys()
{
    const QList<vrt::process::ProcessEntry> processes = vrt::process::snapshot();
    // With an empty snapshot every entry would look stale, those of running processes included.
    if (processes.isEmpty())
        return;
    const QStringList running = suiteProcessKeys(processes);
    QStringList stale;
    const QStringList counted = readCounts().keys();
    for (const QString &key : counted) {
        if (!running.contains(key))
            stale << key;
    }
    removeKeys(stale);
}

QStringList suiteProcessKeys(const QList<vrt::process::ProcessEntry> &processes)
{
    static const QStringList kSuite{QStringLiteral("zel"), QStringLiteral("vok"), QStringLiteral("ux"),
                                    QStringLiteral("zelpdf")};
    QStringList keys;
    for (const vrt::process::ProcessEntry &process : processes) {
        // Keeps the text before the first dot: "zelpdf.exe" with process id 300 becomes "zelpdf"
        // and ends up as "pdf.300".
        QString base = process.name.section(QLatin1Char('.'), 0, 0);
        if (!kSuite.contains(base, Qt::CaseInsensitive))
            continue;
        if (base == QLatin1String("zelpdf"))
            base = QStringLiteral("pdf");
        keys << QStringLiteral("%1.%2").arg(base).arg(process.pid);
    }
    return keys;
}

QStringList runningSuiteProcessKeys()
{
    return suiteProcessKeys(vrt::process::snapshot());
}
