// Document authentication end to end through zelhost scripts and the stand-in services: an
// unauthenticated document is authenticated from the protection command, its DNA registered;
// an edit breaks the authentication (the status label says so after the notice), a new
// zelhost reopening the saved file shows it tampered, and cancelling the authentication
// brings the label back to no authentication (the department's document is saved without
// its record in the open format beside it).

#include <QtTest>

#include <QJsonObject>

#include "vdocumentdata.h"
#include "vdocumentenvelope.h"
#include "zelhostroad.h"

using Run = ZelhostRoad::Run;

class TstAuthenticationScript : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;
    QString m_root;

    Run zelhost(const QString &name, const QString &script)
    {
        return m_road.zelhost(name, script, m_road.account("alice.owner"), 120000);
    }

    VHostDocumentData readFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return VHostDocumentData();
        VHostDocumentData data;
        QString error;
        VDocumentEnvelope::read(file.readAll(), &data, &error);
        return data;
    }

    int registrations() const { return m_road.requestsSince(0, QString(), "/bc/zel/file/auth/").size(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_road.start(), qPrintable(m_road.services().errorOutput()));
        m_root = m_road.root();
    }

    void authenticateTamperReopenCancel()
    {
        const QString shots = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath())
                              + QStringLiteral("/gallery/authenticationscript");
        // 1. Authenticate from the protection command; the unprotected document is protected
        // for the department on the way.
        const Run first = zelhost(
            "authenticate.zs",
            QStringLiteral("timeout 60000\n"
                           "new contract.zel\n"
                           "edit \"first draft\"\n"
                           "save\n"
                           "expect label StatusAuthenticateLabelCommand \"No authentication status\"\n"
                           "trigger CurUserPermissionInSecurytyTab security_documents_authenticate_flag=true\n"
                           "wait dialog VxZelAuthenticateDlg\n"
                           "screenshot %1/none.png\n"
                           "answer name pushButton_auth\n"
                           "wait dialog VxAuthenticateNoticeDlg\n"
                           "answer name checkBox\n"
                           "answer name btnOK\n"
                           "wait dialog departmentProtectionTip\n"
                           "answer name btnOK\n"
                           "wait button pushButton_copyDNA\n"
                           "screenshot %1/authenticated.png\n"
                           "answer name pushButton_close\n"
                           "wait idle\n"
                           "expect protected\n"
                           "expect label StatusAuthenticateLabelCommand \"document authenticated\"\n"
                           // 2. An edit breaks it: the notice, then the tampered look.
                           "edit \"first draft, changed\"\n"
                           "save\n"
                           "wait dialog VxPermissionNewWebTipDlg\n"
                           "answer text \"i know\"\n"
                           "wait idle\n"
                           "expect label StatusAuthenticateLabelCommand \"document tampered\"\n"
                           "quit\n")
                .arg(shots));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err + first.out));
        QCOMPARE(registrations(), 1);
        const VHostDocumentData saved = readFile(m_root + QStringLiteral("/contract.zel"));
        QVERIFY(saved.isProtected());
        QVERIFY(saved.evidence);
        QCOMPARE(saved.content, QStringLiteral("first draft, changed"));
        QVERIFY(saved.isAuthenticationBroken());
        QVERIFY(QFileInfo(shots + QStringLiteral("/authenticated.png")).size() > 0);

        // 3. A new zelhost opens the saved file: tampered; cancelling the authentication
        // takes the record out and the label goes back to none.
        const Run second = zelhost(
            "reopen.zs",
            QStringLiteral("timeout 60000\n"
                           "open contract.zel\n"
                           "wait dialog VxPermissionNewWebTipDlg\n"
                           "answer text \"i know\"\n"
                           "wait idle\n"
                           "expect label StatusAuthenticateLabelCommand \"document tampered\"\n"
                           "trigger CurUserPermissionInSecurytyTab security_documents_authenticate_flag=true\n"
                           "wait button pushButton_reAuth\n"
                           "screenshot %1/tampered.png\n"
                           "answer name pushButton_cancelAuth\n"
                           "wait dialog closeAuthenticationTip\n"
                           "answer name btnOK\n"
                           "wait button pushButton_auth\n"
                           "screenshot %1/cancelled.png\n"
                           "answer name pushButton_close\n"
                           "wait idle\n"
                           "expect label StatusAuthenticateLabelCommand \"No authentication status\"\n"
                           "quit\n")
                .arg(shots));
        QVERIFY2(second.exitCode == 0, qPrintable(second.err + second.out));
        // A department's document is saved without its record in the open format beside it.
        QVERIFY(QFile::exists(m_root + QStringLiteral("/contract.docx")));
        const VHostDocumentData cancelled = readFile(m_root + QStringLiteral("/contract.docx"));
        QVERIFY(!cancelled.evidence);
        QCOMPARE(cancelled.content, QStringLiteral("first draft, changed"));
        QVERIFY(readFile(m_root + QStringLiteral("/contract.zel")).evidence);
    }

    // The registration refused with 503 after the save has written the new record: the open
    // document keeps what its file holds (protected, the record, shown as not verified), and
    // a new zelhost opening the file shows the same. Runs after the first test, which agreed
    // to the authentication notice.
    void failedRegistrationKeepsDocumentAndFileAlike()
    {
        QVERIFY(m_road.services().addFault(QJsonObject{{"path", "/bc/zel/file/auth/"}, {"status", 503}}));
        const Run first = zelhost("unregistered.zs",
                                  QStringLiteral("timeout 60000\n"
                                                 "new unregistered.zel\n"
                                                 "edit \"a draft\"\n"
                                                 "save\n"
                                                 "trigger CurUserPermissionInSecurytyTab security_documents_authenticate_flag=true\n"
                                                 "wait dialog VxZelAuthenticateDlg\n"
                                                 "answer name pushButton_auth\n"
                                                 "wait dialog departmentProtectionTip\n"
                                                 "answer name btnOK\n"
                                                 "wait shown label_reflashPage\n"
                                                 "answer name pushButton_close\n"
                                                 "wait idle\n"
                                                 "expect protected\n"
                                                 "expect label StatusAuthenticateLabelCommand \"authentication not verified\"\n"
                                                 "quit\n"));
        QVERIFY2(first.exitCode == 0, qPrintable(first.err + first.out));
        const QStringList registrations = m_road.requestsSince(0, "POST", "/bc/zel/file/auth/");
        QVERIFY(!registrations.isEmpty());
        const VHostDocumentData saved = readFile(m_root + QStringLiteral("/unregistered.zel"));
        QVERIFY(saved.isProtected());
        QVERIFY(saved.evidence);
        QCOMPARE(saved.content, QStringLiteral("a draft"));

        const Run reopened = zelhost("reopenunregistered.zs",
                                     QStringLiteral("timeout 60000\n"
                                                    "open unregistered.zel\n"
                                                    "wait idle\n"
                                                    "expect protected\n"
                                                    "expect label StatusAuthenticateLabelCommand \"authentication not verified\"\n"
                                                    "quit\n"));
        QVERIFY2(reopened.exitCode == 0, qPrintable(reopened.err + reopened.out));
    }

    void scriptCommands()
    {
        // A property that is not PROPERTY=VALUE stops the script before anything runs.
        const Run bad = zelhost("bad.zs", QStringLiteral("new bad.zel\ntrigger CurUserPermissionInSecurytyTab flag\nquit\n"));
        QCOMPARE(bad.exitCode, 1);
        QVERIFY2(bad.err.contains("bad.zs:2: 'flag' is not PROPERTY=VALUE"), qPrintable(bad.err));
        QVERIFY(!QFile::exists(m_root + QStringLiteral("/bad.zel")));

        // edit changes what a save writes; expect label fails with what the label reads.
        const Run edit = zelhost("edit.zs", QStringLiteral("new edit.zel\nedit \"typed text\"\nsave\n"
                                                           "expect label StatusAuthenticateLabelCommand nothing\n"));
        QCOMPARE(edit.exitCode, 1);
        QVERIFY2(edit.err.contains("edit.zs:4: expected the label 'StatusAuthenticateLabelCommand' to read "
                                   "'nothing', it reads 'No authentication status'"),
                 qPrintable(edit.err));
        QCOMPARE(readFile(m_root + QStringLiteral("/edit.zel")).content, QStringLiteral("typed text"));

        // A file name typed into the host's save-as dialog: the document is saved there.
        const Run saveAs = zelhost("saveas.zs", QStringLiteral("new first.zel\nedit \"kept words\"\ntrigger SaveAs\n"
                                                               "wait dialog saveAsDialog\nanswer file second.zel\n"
                                                               "wait idle\nexpect document second.zel\nquit\n"));
        QVERIFY2(saveAs.exitCode == 0, qPrintable(saveAs.err));
        QCOMPARE(readFile(m_root + QStringLiteral("/second.zel")).content, QStringLiteral("kept words"));
    }
};

QTEST_GUILESS_MAIN(TstAuthenticationScript)
#include "tst_authenticationscript.moc"
