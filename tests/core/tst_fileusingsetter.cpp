// The file-usage recorder: the process key format, and two real suite processes sharing
// the store: each sees the other's count, an ended process's entry goes, a process that
// quits takes its own entry with it.

#include <QtTest>

#include "core/vfileusingsetter.h"
#include "core/vxcorvaneconstants.h"
#include "vrtregistry.h"

namespace {

class Helper
{
public:
    Helper()
    {
        m_process.setProgram(QStringLiteral(FILEUSING_HELPER));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }

    ~Helper()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    bool started() { return m_process.waitForStarted(10000); }
    QString readLine()
    {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QString ask(const QString &command)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        return readLine();
    }
    qint64 pid() const { return m_process.processId(); }
    QString key() const { return QStringLiteral("zel.%1").arg(pid()); }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

QMap<QString, int> storeCounts()
{
    QMap<QString, int> counts;
    const auto store = vrt::registry::open(corvane::kFileUsingRegPath);
    for (const QString &key : store->childKeys())
        counts.insert(key, store->value(key).toInt());
    return counts;
}

QJsonObject countsOf(const QString &line)
{
    return QJsonDocument::fromJson(line.mid(QStringLiteral("counts ").size()).toUtf8()).object();
}

} // namespace

class TstFileUsingSetter : public QObject
{
    Q_OBJECT

private slots:
    void processKeys()
    {
        using vrt::process::ProcessEntry;
        const QList<ProcessEntry> processes{
            {10, "zel", "/opt/suite/zel"},     {11, "ZEL.exe", ""},   {12, "zelpdf", ""},
            {13, "ZelPdf.exe", ""},            {14, "vok.bin", ""},   {15, "ux", ""},
            {16, "zelhost", "/opt/zelhost"},   {17, "uxx", ""},       {18, "pdf", ""},
            {19, "zelpdf.exe", ""},            {20, ".zel", ""},
        };
        QCOMPARE(suiteProcessKeys(processes),
                 QStringList({"zel.10", "ZEL.11", "pdf.12", "ZelPdf.13", "vok.14", "ux.15", "pdf.19"}));
        QVERIFY(suiteProcessKeys({}).isEmpty());

        // This test is not a suite process.
        for (const QString &key : runningSuiteProcessKeys())
            QVERIFY(!key.endsWith(QStringLiteral(".%1").arg(QCoreApplication::applicationPid())));
    }

    void ownEntryName()
    {
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName("pdf");
        VFileUsingSetter setter(corvane::kFileUsingRegPath);
        QCoreApplication::setApplicationName(name);
        QCOMPARE(setter.entryName(), QStringLiteral("pdf.%1").arg(QCoreApplication::applicationPid()));
        QCOMPARE(setter.storePath(), corvane::kFileUsingRegPath);
        QVERIFY(storeCounts().isEmpty());
        setter.setFileCount(3);
        QCOMPARE(setter.readCounts().value(setter.entryName()), 3);
        // Not running as a suite process: its own entry counts as stale.
        QVERIFY(!setter.hasFilesInUse());
        QVERIFY(!storeCounts().contains(setter.entryName()));
    }

    void twoProcessesShareTheStore()
    {
        Helper a;
        Helper b;
        QVERIFY(a.started());
        QVERIFY(b.started());
        QCOMPARE(a.readLine(), "ready " + a.key());
        QCOMPARE(b.readLine(), "ready " + b.key());
        QVERIFY(runningSuiteProcessKeys().contains(a.key()));
        QVERIFY(runningSuiteProcessKeys().contains(b.key()));

        QCOMPARE(a.ask("count 2"), QString("ok"));
        QCOMPARE(b.ask("count 0"), QString("ok"));
        // Each sees the other's count.
        QCOMPARE(b.ask("inuse"), QString("inuse 1"));
        QJsonObject seenByA = countsOf(a.ask("counts"));
        QCOMPARE(seenByA.value(b.key()).toInt(-1), 0);
        QCOMPARE(seenByA.value(a.key()).toInt(-1), 2);
        QCOMPARE(countsOf(b.ask("counts")).value(a.key()).toInt(-1), 2);

        QCOMPARE(a.ask("count 0"), QString("ok"));
        QCOMPARE(b.ask("inuse"), QString("inuse 0"));
        QCOMPARE(b.ask("count 1"), QString("ok"));
        QCOMPARE(a.ask("inuse"), QString("inuse 1"));

        // Entries of processes that no longer run: one that ends without cleaning up, and
        // leftovers of earlier runs.
        QCOMPARE(b.ask("count 0"), QString("ok"));
        QCOMPARE(a.ask("count 3"), QString("ok"));
        const QString deadKey = a.key();
        a.process().kill();
        QVERIFY(a.process().waitForFinished(10000));
        QVERIFY(vrt::registry::setValue(corvane::kFileUsingRegPath, "vok.2147483600", 5));
        QVERIFY(vrt::registry::setValue(corvane::kFileUsingRegPath, "pdf.2147483601", 1));
        QCOMPARE(storeCounts().value(deadKey), 3);
        QCOMPARE(b.ask("inuse"), QString("inuse 0"));
        QCOMPARE(storeCounts(), (QMap<QString, int>{{b.key(), 0}}));

        // A process that quits takes its entry with it.
        QVERIFY(vrt::registry::setValue(corvane::kFileUsingRegPath, "ux.2147483602", 2));
        QCOMPARE(b.ask("quit"), QString("bye"));
        QVERIFY(b.process().waitForFinished(10000));
        QCOMPARE(b.process().exitCode(), 0);
        QVERIFY(storeCounts().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstFileUsingSetter)
#include "tst_fileusingsetter.moc"
