// zelhost as a program: scripts against the real host, the module loader's errors, the exports.

#include <QtTest>

#include <memory>

#include "vhostcore.h"
#include "vhostdocument.h"

class TestZelhost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void scriptOpensSavesAsAndTakesScreenshot();
    void unknownLineStopsWithItsLineNumber();
    void failingLineStopsWithItsLineNumber();
    void commandLineDocumentsOpenFirst();
    void answersHostDialog_data();
    void answersHostDialog();
    void moduleErrors_data();
    void moduleErrors();
    void exportsResolve();
    void badCommandLine_data();
    void badCommandLine();

private:
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result run(const QStringList &args, const QString &script = QString());
    QString path(const QString &name) const { return m_dir->filePath(name); }

    QString m_zelhost;
    QString m_libDir;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestZelhost::initTestCase()
{
    const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY2(!build.isEmpty(), "CORVANE_BUILD_DIR is not set");
    m_zelhost = build + QStringLiteral("/bin/zelhost");
    m_libDir = build + QStringLiteral("/lib");
    QVERIFY2(QFileInfo(m_zelhost).isExecutable(), qPrintable(m_zelhost));
}

void TestZelhost::init()
{
    // Each case in a folder of its own, so no file of one case answers for another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

TestZelhost::Result TestZelhost::run(const QStringList &args, const QString &script)
{
    QStringList all = {QStringLiteral("--root"), path(QStringLiteral("root"))};
    if (!script.isNull()) {
        QFile file(path(QStringLiteral("script.zs")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the script");
        file.write(script.toUtf8());
        file.close();
        all << QStringLiteral("--script") << file.fileName();
    }
    all << args;
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(m_zelhost, all);
    Result result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("zelhost did not finish");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestZelhost::scriptOpensSavesAsAndTakesScreenshot()
{
    // The source document is made in this process, with content to look for afterwards.
    VHostCore *core = VHostCore::instance();
    VHostDocument *source = core->newDocument();
    QVERIFY(source);
    source->setContent(QStringLiteral("Quarterly figures, draft 3"));
    QVERIFY(SUCCEEDED(core->saveAs(source, path(QStringLiteral("a.zdoc")), source->formatCode(), 0)));
    core->closeDocument(source);

    const Result r = run({}, QStringLiteral("open a.zdoc\n"
                                            "saveas b.zdoc\n"
                                            "expect document b.zdoc\n"
                                            "screenshot shots/window.png\n"
                                            "quit\n"));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    QString error;
    VHostDocument *copy = core->openDocument(path(QStringLiteral("b.zdoc")), &error);
    QVERIFY2(copy, qPrintable(error));
    QCOMPARE(copy->content(), QStringLiteral("Quarterly figures, draft 3"));
    core->closeDocument(copy);
    // Save as leaves the original where it was.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("a.zdoc"))));

    const QFileInfo shot(path(QStringLiteral("shots/window.png")));
    QVERIFY(shot.size() > 0);
    const QImage image(shot.filePath());
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 400 && image.height() >= 300);
    QVERIFY2(r.out.contains(shot.filePath()), qPrintable(r.out));
}

void TestZelhost::unknownLineStopsWithItsLineNumber()
{
    const Result r = run({}, QStringLiteral("# try\nnew a.zdoc\n\nscreenshot s.png\nfrobnicate 3\nquit\n"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(path(QStringLiteral("script.zs")) + QStringLiteral(":5: unknown command 'frobnicate'")),
             qPrintable(r.err));
    // The script is checked before it runs: nothing of it happened.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("a.zdoc"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("s.png"))));
}

void TestZelhost::failingLineStopsWithItsLineNumber()
{
    const Result r = run({}, QStringLiteral("new a.zdoc\nopen missing.zdoc\nscreenshot s.png\n"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(path(QStringLiteral("script.zs")) + QStringLiteral(":2: cannot open ")), qPrintable(r.err));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("a.zdoc"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("s.png"))));
}

void TestZelhost::commandLineDocumentsOpenFirst()
{
    const Result made = run({}, QStringLiteral("new a.zdoc\nnew b.zdoc\n"));
    QVERIFY2(made.exitCode == 0, qPrintable(made.err));

    // The last one given is the active one when the script starts.
    const Result opened = run({path(QStringLiteral("b.zdoc")), QStringLiteral("a.zdoc")},
                              QStringLiteral("expect document a.zdoc\nclose\nexpect document b.zdoc\n"));
    QVERIFY2(opened.exitCode == 0, qPrintable(opened.err));

    const Result missing = run({QStringLiteral("missing.zdoc")}, QStringLiteral("new c.zdoc\n"));
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.err.contains(QStringLiteral("command line: cannot open ")), qPrintable(missing.err));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("c.zdoc"))));
}

void TestZelhost::answersHostDialog_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("saves");
    QTest::newRow("cancel") << "answer text Cancel\n" << 0;
    // Saving over the existing file asks again, in a second modal dialog on top of the first.
    QTest::newRow("replace") << "answer text Save\nwait dialog QMessageBox\nscreenshot replace.png\nanswer text Yes\n" << 1;
    QTest::newRow("do not replace")
        << "answer text Save\nwait dialog QMessageBox\nanswer text No\nwait dialog saveAsDialog\nanswer text Cancel\n" << 0;
}

void TestZelhost::answersHostDialog()
{
    QFETCH(QString, answers);
    QFETCH(int, saves);
    const Result r = run({}, QStringLiteral("new a.zdoc\n"
                                            "trigger SaveAs\n"
                                            "wait dialog saveAsDialog\n"
                                            "%1"
                                            "wait idle\n"
                                            "expect nodialog\n").arg(answers));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));

    // The host's save log: the first save made the file; a replace adds one save as.
    QFile log(path(QStringLiteral("root/logs/savelog.jsonl")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> entries = log.readAll().trimmed().split('\n');
    QCOMPARE(entries.size(), 1 + saves);
    if (saves) {
        const QJsonObject last = QJsonDocument::fromJson(entries.constLast()).object();
        QCOMPARE(last.value(QLatin1String("op")).toString(), QStringLiteral("saveAs"));
        QCOMPARE(last.value(QLatin1String("path")).toString(), path(QStringLiteral("a.zdoc")));
        QVERIFY(QImage(path(QStringLiteral("replace.png"))).width() > 0);
    }
}

void TestZelhost::moduleErrors_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "nowhere/libcorvane.so" << "no such file";
    QTest::newRow("not a library") << "fake.so" << "cannot load the module";
    // A real library, but not the module: the first entry is missing.
    QTest::newRow("lacks entries") << "@lib/libtlvlite.so" << "lacks the entry CorvaneDealDocumentOpen";
    // Every entry there, but the library does not answer when asked for it.
    QTest::newRow("names no library") << "@silent" << "names its library as 0x0, loaded as 0x";
}

void TestZelhost::moduleErrors()
{
    QFETCH(QString, module);
    QFETCH(QString, message);
    QFile fake(path(QStringLiteral("fake.so")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write("this is not a shared object\n");
    fake.close();
    const QString modulePath = module == QLatin1String("@silent") ? QStringLiteral(SILENT_MODULE)
        : module.startsWith(QLatin1Char('@'))                       ? m_libDir + module.mid(4)
                                                                    : path(module);

    const Result r = run({QStringLiteral("--module"), modulePath}, QStringLiteral("new a.zdoc\n"));
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains(QFileInfo(modulePath).absoluteFilePath()), qPrintable(r.err));
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("a.zdoc"))));
}

void TestZelhost::exportsResolve()
{
    // The default module, with the answers its exports give whatever their state: empty texts
    // are nothing to do, and a WeChat type out of range is refused.
    const Result r = run({}, QStringLiteral("call CorvaneDealDocumentOpen\n"
                                            "expect result 0\n"
                                            "call CorvaneDealDocumentSave\n"
                                            "expect result 0\n"
                                            "call CorvaneDealWechatPermissionDlg {\"type\": 0}\n"
                                            "expect result 0x80004005\n"
                                            "call CorvaneDealWechatPermissionDlg {\"type\": 1, \"context\": false}\n"
                                            "expect result 0x80004005\n"));
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(QStringLiteral(":1: CorvaneDealDocumentOpen returned 0x00000000")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral(":5: CorvaneDealWechatPermissionDlg returned 0x80004005")), qPrintable(r.out));

    // A wrong expectation fails: the result really is compared.
    const Result wrong = run({}, QStringLiteral("call CorvaneDealDocumentOpen\nexpect result 0xFFF40009\n"));
    QCOMPARE(wrong.exitCode, 1);
    QVERIFY2(wrong.err.contains(QStringLiteral(":2: expected result 0xFFF40009, got 0x00000000")), qPrintable(wrong.err));
}

void TestZelhost::badCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("application") << QStringList{"--app", "word"} << "unknown application 'word'";
    QTest::newRow("services") << QStringList{"--services", "ftp://x"} << "--services needs an http or https address";
    QTest::newRow("account") << QStringList{"--user", "ada"} << "'ada' is not an account";
    QTest::newRow("script file") << QStringList{"--script", "none.zs"} << "none.zs: cannot read the script";
}

void TestZelhost::badCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Result r = run(args);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

QTEST_MAIN(TestZelhost)
#include "tst_zelhost.moc"
