// Two zelhost processes, each with a protected document open, share the file-usage store:
// each runs under its suite application's process name, so neither takes the other for
// ended; the count of each is kept while it runs, and quitting one leaves the other's. The
// not-authorised tip sees the host's own protected documents in use.

#include <QtTest>

#include "vdocformats.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtdirs.h"
#include "vrtregistry.h"

namespace {

const QString kStore =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\Office\\6.0\\plugins\\corvane\\user_file_count");

QMap<QString, int> counts()
{
    QMap<QString, int> out;
    const auto store = vrt::registry::open(kStore);
    if (!store)
        return out;
    store->sync();
    for (const QString &key : store->childKeys())
        out.insert(key, store->value(key).toInt());
    return out;
}

QString processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

} // namespace

class TestFileUsageCount : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // A document protected by a local account (10001 by default) in the application's format.
    QString protectedDocument(const QString &app, const QString &name, const QString &owner = QStringLiteral("10001"))
    {
        VHostCore *core = VHostCore::instance();
        core->reset();
        core->setAppName(app);
        core->signIn(owner, QStringLiteral("Owner %1").arg(owner));
        const QString path = m_root.filePath(name);
        VHostDocument *doc = core->newDocument(path);
        doc->setContent(QStringLiteral("body"));
        const HRESULT hr = core->saveAs(doc, path, core->protectionFormatCode());
        core->reset();
        return SUCCEEDED(hr) ? path : QString();
    }

    void start(QProcess *process, const QString &app, const QString &document, int waitMs)
    {
        startScript(process, app, QStringLiteral("expect protected\nwait %1\nquit\n").arg(waitMs), {document});
    }

    void startScript(QProcess *process, const QString &app, const QString &lines, const QStringList &documents)
    {
        const QString script = m_root.filePath(app + QStringLiteral(".zs"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.toUtf8());
        file.close();
        process->setWorkingDirectory(m_root.path());
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                       QStringList{QStringLiteral("--app"), app, QStringLiteral("--root"), m_root.path(),
                                   QStringLiteral("--user"), QStringLiteral("10001:Alice Marsh"),
                                   QStringLiteral("--script"), script}
                           + documents);
        QVERIFY(process->waitForStarted());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        vrt::dirs::setRoot(m_root.path());
    }

    void countsOfTwoProcesses()
    {
        const QString zelDocument = protectedDocument(QStringLiteral("zel"), QStringLiteral("a.zdoc"));
        const QString vokDocument = protectedDocument(QStringLiteral("vok"), QStringLiteral("b.zdoc"));
        QVERIFY(!zelDocument.isEmpty() && !vokDocument.isEmpty());

        QProcess longer;
        QProcess shorter;
        start(&longer, QStringLiteral("zel"), zelDocument, 20000);
        start(&shorter, QStringLiteral("vok"), vokDocument, 6000);
        const QString longerKey = QStringLiteral("zel.%1").arg(longer.processId());
        const QString shorterKey = QStringLiteral("vok.%1").arg(shorter.processId());

        // Each under its application's process name, each counting its protected document.
        // A sanitizer build takes its time to load before the host names its process.
        QTRY_COMPARE_WITH_TIMEOUT(processName(longer.processId()), QStringLiteral("zel"), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(processName(shorter.processId()), QStringLiteral("vok"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(counts().value(longerKey) == 1 && counts().value(shorterKey) == 1, 10000);

        // The shorter one quits: its entry goes, the running one's stays.
        QVERIFY(shorter.waitForFinished(30000));
        QCOMPARE(shorter.exitCode(), 0);
        QVERIFY(longer.state() == QProcess::Running);
        QTRY_VERIFY(!counts().contains(shorterKey));
        QCOMPARE(counts().value(longerKey, -1), 1);

        QVERIFY(longer.waitForFinished(30000));
        QCOMPARE(longer.exitCode(), 0);
        QTRY_VERIFY(!counts().contains(longerKey));
    }

    // Changing the account from the not-authorised tip: while the host's own process holds a
    // protected document the user is told to close it first; without one the sign-in opens.
    void changeAccountFromTheTip_data()
    {
        QTest::addColumn<bool>("ownDocumentOpen");
        QTest::addColumn<QString>("nextDialog");
        QTest::newRow("own protected document open") << true << QStringLiteral("QMessageBox");
        QTest::newRow("none open") << false << QStringLiteral("VxSignInDialog");
    }

    void changeAccountFromTheTip()
    {
        QFETCH(bool, ownDocumentOpen);
        QFETCH(QString, nextDialog);
        const QString own = protectedDocument(QStringLiteral("zel"), QStringLiteral("own.zdoc"));
        const QString refused = protectedDocument(QStringLiteral("zel"), QStringLiteral("other.zdoc"),
                                                  QStringLiteral("20002"));
        QVERIFY(!own.isEmpty() && !refused.isEmpty());
        QString lines = QStringLiteral("timeout 20000\n");
        if (ownDocumentOpen)
            lines += QStringLiteral("open %1\nexpect protected\n").arg(own);
        lines += QStringLiteral("open %1\nwait dialog VxPermissonNotAuthTipV3\nanswer name btnChangeAccount\n"
                                "wait dialog %2\nquit\n")
                     .arg(refused, nextDialog);
        QProcess host;
        startScript(&host, QStringLiteral("zel"), lines, {});
        QVERIFY(host.waitForFinished(60000));
        QVERIFY2(host.exitCode() == 0, host.readAll().constData());
    }
};

QTEST_GUILESS_MAIN(TestFileUsageCount)
#include "tst_fileusagecount.moc"
