// Open passwords end to end, in each application: set in the password dialog and saved, the
// file keeps only a salted digest, and a new zelhost refuses to open it without the password
// or with a wrong one; changed, only the new one opens it; removed (after the confirmation),
// it opens without one.

#include <QtTest>
#include <QtWidgets>

#include "modalanswerer.h"
#include "passworddialogdriver.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

struct Run
{
    // Stays -1 when the process ran out of time or crashed, so that a test expecting 1 can tell a
    // refused open from a broken run.
    int exitCode = -1;
    QString err;
};

} // namespace

// Documents are written by the host core in this process and opened by zelhost in another, so the
// refusals rest on what the saved file holds and not on state left in memory.
class TstPasswordRoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // zelhost of the application opening path (with the passwords when given) and quitting.
    // Opens PATH in zelhost (with PASSWORD when given); `answer` lines follow the open.
    Run zelhostOpens(const QString &app, const QString &path, const QString &password = QString(),
                     const QString &answer = QString())
    {
        const QString script = m_dir.filePath(QStringLiteral("open.zs"));
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the script");
        QString line = QStringLiteral("open \"%1\"").arg(path);
        // isNull, not isEmpty: the default argument leaves the password out of the line, while an
        // empty but non-null one is written as a pair of quotes.
        if (!password.isNull())
            line += QStringLiteral(" \"%1\"").arg(password);
        // answer needs a line break at its own end, since expect follows it directly. With the
        // password S3cret-one and no answer, the script has three lines: open with path and
        // password, expect document with the path, and quit.
        file.write((line + QLatin1Char('\n') + answer + QStringLiteral("expect document \"%1\"\nquit\n").arg(path)).toUtf8());
        file.close();
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                      {"--app", app, "--root", m_dir.filePath(QStringLiteral("root-") + app), "--script", script});
        Run run;
        // False after four minutes, and also when the process could not start. The second wait
        // lets the killed process end before the QProcess is destroyed.
        if (!process.waitForFinished(240000)) {
            process.kill();
            process.waitForFinished();
            run.err = QStringLiteral("zelhost did not finish");
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Runs the dialog on the open document: step fills it, then Apply; the dialog must accept.
    void applyInDialog(const QString &app, const std::function<void(QDialog *)> &step)
    {
        auto dialog = passwordDialog(app);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCoreApplication::processEvents();
        step(dialog.get());
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_apply")), Qt::LeftButton);
        // A refused Apply leaves the result at 0, which is Rejected. A failed check in here
        // returns from the helper only; the test that called it goes on.
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void cleanupTestCase()
    {
        // The pool is waited for first, as a finishing task may still post events, which are then
        // delivered while the application exists.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // The ribbon's password command opens the application's own password dialog.
    void ribbonOpensTheApplicationsDialog_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("dialogClass");
        QTest::newRow("zel") << "zel" << "VxZelPasswordEncryDlg";
        QTest::newRow("vok") << "vok" << "VxVokPasswordEncryDlg";
        QTest::newRow("ux") << "ux" << "VxUxPasswordEncryDlg";
    }

    void ribbonOpensTheApplicationsDialog()
    {
        QFETCH(QString, app);
        QFETCH(QString, dialogClass);
        const QString script = m_dir.filePath(QStringLiteral("ribbon-%1.zs").arg(app));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The wait goes by the class, which differs from row to row, and the first expect by
        // PasswordEncryDlg, which is the same for all three. The last expect makes sure that the
        // close button has ended the dialog.
        file.write(QStringLiteral("new ribbon-%1.doc\ntrigger PasswordEncryption\nwait dialog %2\n"
                                  "expect dialog PasswordEncryDlg\nanswer name pushButton_close\nwait idle\n"
                                  "expect nodialog\nquit\n")
                       .arg(app, dialogClass)
                       .toUtf8());
        file.close();
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                      {"--app", app, "--root", m_dir.filePath(QStringLiteral("root-") + app), "--script", script});
        QVERIFY(process.waitForFinished(240000));
        QVERIFY2(process.exitCode() == 0, qPrintable(QString::fromUtf8(process.readAllStandardError())));
    }

    void setChangeRemove_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("vok") << "vok";
        QTest::newRow("ux") << "ux";
    }

    void setChangeRemove()
    {
        QFETCH(QString, app);
        core()->reset();
        tlv::testing::resetAll();
        // One process goes through all three applications, so both the host core and Qt are told
        // the name anew for each row.
        core()->setAppName(app);
        QCoreApplication::setApplicationName(app);
        const QString path = m_dir.filePath(QStringLiteral("road-%1.doc").arg(app));
        QFile::remove(path);

        // Set.
        VHostDocument *doc = core()->newDocument(path);
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);
        applyInDialog(app, [](QDialog *d) {
            typeInto(d, "edPassword", QStringLiteral("S3cret-one"));
            typeInto(d, "edConfirmPassword", QStringLiteral("S3cret-one"));
        });
        QVERIFY(SUCCEEDED(core()->save(doc)));
        // Closed before zelhost, a separate process, is sent to the same file.
        core()->closeDocument(doc);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains("S3cret-one"));
        // A missing level gives an empty object rather than an error, so a file without passwords,
        // open, salt or digest shows up as an empty string in the checks below.
        const QJsonObject open = QJsonDocument::fromJson(bytes).object().value("passwords").toObject().value("open").toObject();
        QVERIFY(!open.value("salt").toString().isEmpty());
        QVERIFY(!open.value("digest").toString().isEmpty());

        // Without the password the host asks for it; cancelled, the document does not open.
        Run without = zelhostOpens(app, path, QString(),
                                   QStringLiteral("wait dialog passwordPromptDialog\nanswer text Cancel\nwait idle\n"));
        QCOMPARE(without.exitCode, 1);
        QVERIFY2(without.err.contains(QStringLiteral("the password prompt was cancelled")), qPrintable(without.err));
        // Only the case of the first letter differs from the password that was set, so this also
        // shows that case counts.
        Run wrong = zelhostOpens(app, path, QStringLiteral("s3cret-one"));
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains(QStringLiteral("wrong password")), qPrintable(wrong.err));
        Run right = zelhostOpens(app, path, QStringLiteral("S3cret-one"));
        QVERIFY2(right.exitCode == 0, qPrintable(right.err));

        // Change.
        QString error;
        doc = core()->openDocument(path, &error, QStringLiteral("S3cret-one"));
        QVERIFY2(doc, qPrintable(error));
        applyInDialog(app, [](QDialog *d) {
            typeInto(d, "edPassword", QStringLiteral("N3w-two"));
            typeInto(d, "edConfirmPassword", QStringLiteral("N3w-two"));
        });
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->closeDocument(doc);
        // The old password is tried as well, because a file that opens with either one would pass
        // the next check alone.
        QCOMPARE(zelhostOpens(app, path, QStringLiteral("S3cret-one")).exitCode, 1);
        Run changed = zelhostOpens(app, path, QStringLiteral("N3w-two"));
        QVERIFY2(changed.exitCode == 0, qPrintable(changed.err));

        // Remove, confirming.
        doc = core()->openDocument(path, &error, QStringLiteral("N3w-two"));
        QVERIFY2(doc, qPrintable(error));
        // Ready before Apply is clicked, because the confirmation comes up inside that click and
        // must be answered for the click to return.
        ModalAnswerer confirm;
        confirm.setDialogName(QStringLiteral("RemovePasswordsConfirm"));
        confirm.pressName(QStringLiteral("btnOK"));
        applyInDialog(app, [](QDialog *d) {
            QLineEdit *edit = d->findChild<QLineEdit *>(QStringLiteral("edPassword"));
            edit->setFocus();
            // A single Backspace, with the confirmation field untouched, is all the input the
            // dialog needs to take the password as removed.
            QTest::keyClick(edit, Qt::Key_Backspace);
        });
        // Without this check, a removal that never asked would pass as well.
        QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->closeDocument(doc);
        Run removed = zelhostOpens(app, path);
        QVERIFY2(removed.exitCode == 0, qPrintable(removed.err));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    // Declared after the application, so the test object and its temporary folder are gone before
    // the application is destroyed.
    TstPasswordRoad test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_passwordroad.moc"
