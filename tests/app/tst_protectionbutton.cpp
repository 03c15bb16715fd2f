// zelhost shows the module's commands: in each application the security tab carries the
// protection buttons, the status bar the protection label, and a click on the protection
// button opens the dialog the dispatcher chose. Screenshots of both land in the test folder.

#include <QtTest>

// Runs zelhost as a separate process once per data row, driven by a script written to a temporary
// folder. The script itself checks the dialog's class name, so the test judges only the exit code
// and the two images the run leaves behind.
class TstProtectionButton : public QObject
{
    Q_OBJECT

private slots:
    void clickOpensTheDialog_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("zel") << "zel" << "CorvaneDlgV3";
        QTest::newRow("vok") << "vok" << "CorvaneDlgV3";
        QTest::newRow("ux") << "ux" << "CorvaneDlgV3";
        QTest::newRow("pdf") << "pdf" << "VxPdfCorvaneDlgV2";
    }

    void clickOpensTheDialog()
    {
        QFETCH(QString, app);
        QFETCH(QString, dialog);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shots = qEnvironmentVariable("CORVANE_BUILD_DIR") + "/screenshots/protectionbutton";
        QDir().mkpath(shots);
        // The application name keeps the rows apart: "pdf" gives pdf-security-tab.png and
        // pdf-dialog.png.
        const QString ribbon = QStringLiteral("%1/%2-security-tab.png").arg(shots, app);
        const QString opened = QStringLiteral("%1/%2-dialog.png").arg(shots, app);
        // The folder outlives the run, so an image left by an earlier one would pass the null
        // checks below.
        QFile::remove(ribbon);
        QFile::remove(opened);

        QFile script(dir.filePath("click.zs"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("new doc1\n"
                                    "tab Security\n"
                                    "screenshot %1\n"
                                    "trigger DocumentEncryption\n"
                                    "wait dialog\n"
                                    "expect dialog %2\n"
                                    "screenshot %3\n"
                                    "quit\n")
                         .arg(ribbon, dialog, opened)
                         .toUtf8());
        // Closing flushes the buffered text, so zelhost reads the whole script.
        script.close();

        QProcess zelhost;
        zelhost.setWorkingDirectory(dir.path());
        zelhost.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/bin/zelhost",
                      {"--root", dir.filePath("root"), "--app", app, "--user", "1001:Owner", "--script",
                       script.fileName()});
        // Also false when the process could not start.
        QVERIFY(zelhost.waitForFinished(60000));
        const QString err = QString::fromUtf8(zelhost.readAllStandardError());
        QVERIFY2(zelhost.exitCode() == 0, qPrintable(err));

        const QImage tab(ribbon);
        // Null when the file is missing or cannot be decoded.
        QVERIFY(!tab.isNull());
        QVERIFY(tab.width() >= 400 && tab.height() >= 300);
        const QImage shown(opened);
        QVERIFY(!shown.isNull());
        // Equal sizes would suggest that the main window was captured twice instead of the dialog.
        QVERIFY(shown.size() != tab.size());
    }
};

// No GUI application is needed here: the windows belong to the zelhost process, and QImage loads
// without one.
QTEST_GUILESS_MAIN(TstProtectionButton)

#include "tst_protectionbutton.moc"
