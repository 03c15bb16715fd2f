// The process list read from the proc folder.

#include "vrtprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestVrtProcess : public QObject
{
    Q_OBJECT

    static void addProcess(const QString &proc, const QString &pid, const QByteArray &comm, char state)
    {
        QDir(proc).mkpath(pid);
        QFile stat(proc + QLatin1Char('/') + pid + QStringLiteral("/stat"));
        QVERIFY(stat.open(QIODevice::WriteOnly));
        stat.write(pid.toLatin1() + " (" + comm + ") " + state + " 1 1 1 0 -1\n");
        QFile name(proc + QLatin1Char('/') + pid + QStringLiteral("/comm"));
        QVERIFY(name.open(QIODevice::WriteOnly));
        name.write(comm + '\n');
    }

private slots:
    void findsOwnProcess()
    {
        const qint64 own = QCoreApplication::applicationPid();
        const QList<vrt::process::ProcessEntry> list = vrt::process::snapshot();
        QVERIFY(list.size() > 1);
        const auto it = std::find_if(list.cbegin(), list.cend(),
                                     [own](const vrt::process::ProcessEntry &e) { return e.pid == own; });
        QVERIFY(it != list.cend());
        // The kernel keeps at most 15 characters of the name.
        QCOMPARE(it->name, QCoreApplication::applicationName().left(15));
        QCOMPARE(QFileInfo(it->executable).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QVERIFY(vrt::process::isAlive(own));
    }

    void endedProcessIsNotAlive()
    {
        QProcess child;
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        QVERIFY(vrt::process::isAlive(pid));
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished());
        QVERIFY(!vrt::process::isAlive(pid));
        QVERIFY(!vrt::process::isAlive(0));
        QVERIFY(!vrt::process::isAlive(-5));
    }

    void readsProcFolder()
    {
        QTemporaryDir proc;
        addProcess(proc.path(), QStringLiteral("310"), "zelpdf", 'S');
        addProcess(proc.path(), QStringLiteral("42"), "ux", 'R');
        addProcess(proc.path(), QStringLiteral("77"), "zel", 'Z');   // zombie: ended
        addProcess(proc.path(), QStringLiteral("9"), "a) b (c", 'S'); // parentheses in the name
        QDir(proc.path()).mkpath(QStringLiteral("self"));
        QDir(proc.path()).mkpath(QStringLiteral("1000"));             // no stat: vanished

        const QList<vrt::process::ProcessEntry> list = vrt::process::snapshot(proc.path());
        QStringList seen;
        for (const auto &e : list)
            seen << QStringLiteral("%1:%2").arg(e.pid).arg(e.name);
        QCOMPARE(seen, QStringList({QStringLiteral("9:a) b (c"), QStringLiteral("42:ux"), QStringLiteral("310:zelpdf")}));
    }

    void missingProcFolderGivesEmptyList()
    {
        QVERIFY(vrt::process::snapshot(QStringLiteral("/nonexistent/proc")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestVrtProcess)
#include "tst_vrtprocess.moc"
