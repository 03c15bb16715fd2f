#pragma once
// Per-process count of protected documents in use, in a store shared by the suite's
// processes: each process writes "<application>.<pid>", any process reads them all and
// forgets the entries of processes that have ended.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include "vrtprocess.h"

class VFileUsingSetter : public QObject
{
    Q_OBJECT

public:
    // storePath: the native settings path of the shared store.
    VFileUsingSetter(const QString &storePath, QObject *parent = nullptr);
    // Forgets the entries of ended processes and then its own.
    ~VFileUsingSetter() override;

    QString storePath() const { return m_storePath; }
    // "<application name>.<process id>".
    QString entryName() const { return m_entryName; }

    void setFileCount(int count);
    // Every entry of the store; values that are not numbers read as 0.
    QMap<QString, int> readCounts() const;
    void removeKeys(const QStringList &names);
    // A running suite process, this one included, has a protected document open.
    bool hasFilesInUse();

private:
    void removeStaleKeys();

    QString m_storePath;
    QString m_entryName;
};

// "<base name>.<pid>" of each running word processor, presentation, spreadsheet and PDF
// viewer ("zelpdf" is keyed "pdf"), in snapshot order; empty without a snapshot.
QStringList runningSuiteProcessKeys();
QStringList suiteProcessKeys(const QList<vrt::process::ProcessEntry> &processes);
