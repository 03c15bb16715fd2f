// Both document authentication dialogs with every host call of a run failing in turn: the
// user is told it worked only when the record is registered, the open document keeps what its
// file holds, no record stays authenticating, and the next run succeeds.

#include <QtTest>
#include <QPushButton>
#include <QStackedWidget>

#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/evidencerequests.h"
#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "authenticationsweep.h"
#include "faultsweep.h"
#include "service/currentdocrightdatahandler.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

class TstFaultSweepAuthentication : public QObject, protected AuthenticationSweepFixture
{
    Q_OBJECT

private:
    QByteArray m_readOnlyBytes;

    // A saved protected document of a few principals, open read-only: an authentication
    // saves its copy beside it.
    void prepareReadOnlyDocument()
    {
        prepareDocument();
        QFile::remove(copyPath());
        m_doc->setReadOnly(true);
        m_readOnlyBytes = fileBytes(m_doc->filePath());
    }

    QString copyPath() const { return m_dir.filePath(QStringLiteral("sweep.docx")); }

    // The read-only document is still its untouched file; told success: the copy carries a
    // registered record.
    void verifyReadOnlyRun(const SweepFault &fault, bool told)
    {
        const QString row = fault.label() + QStringLiteral(": ");
        QVERIFY2(QFileInfo(m_doc->filePath()) == QFileInfo(m_dir.filePath(QStringLiteral("sweep.zel"))),
                 qPrintable(row + m_doc->filePath()));
        QVERIFY2(fileBytes(m_doc->filePath()) == m_readOnlyBytes, qPrintable(row + QStringLiteral("the file changed")));
        verifyRun(fault, false);
        if (!told)
            return;
        VHostDocumentData copy;
        const QString unread = readDocumentFile(copyPath(), &copy);
        QVERIFY2(unread.isEmpty(), qPrintable(row + unread));
        QVERIFY2(copy.evidence && copy.isProtected(), qPrintable(row + QStringLiteral("the copy has no record")));
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(copy.evidence->id), int(EvidenceAuthenticated));
    }

    // After every run: the document is its file, and no record is left authenticating.
    void verifyRun(const SweepFault &fault, bool told)
    {
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(fault.label() + QStringLiteral(": ") + difference));
        VxEvidenceDocInstance *client = VxEvidenceDocInstance::instance();
        for (const QString &id : client->evidenceIds())
            QVERIFY2(client->evidenceState(id) != EvidenceAuthenticating, qPrintable(fault.label() + QStringLiteral(": ") + id));
        if (told) {
            const QString id = evidenceIdOfDocument(m_doc->comDocument());
            QVERIFY2(!id.isEmpty(), qPrintable(fault.label() + QStringLiteral(": no record on the document")));
            QCOMPARE(client->evidenceState(id), int(EvidenceAuthenticated));
        }
    }

    // The newer dialog's run from whichever of its buttons starts one; a run without an open
    // dialog (the retry after a failed one) opens it first.
    bool runNewerDialog()
    {
        MessageWatch watch;
        if (!m_newer)
            openNewerDialog();
        auto close = qScopeGuard([this] { m_newer.reset(); });
        QPushButton *start = newerStartButton();
        if (!start)
            return false;
        start->click();
        if (!QTest::qWaitFor([&] { return pages(m_newer.get())->currentIndex() != 1; }, 15000))
            return false;
        return pages(m_newer.get())->currentIndex() != 2 && m_newer->evidenceStateShown() == EvidenceAuthenticated;
    }

    // The "newer" column: a row for each dialog.
    static void bothDialogs()
    {
        QTest::addColumn<bool>("newer");
        QTest::newRow("older dialog") << false;
        QTest::newRow("newer dialog") << true;
    }

    // One dialog's run over a writable or read-only document, the newer dialog opened in the
    // prepare or in the run, and the checks after every run. An authentication changes nobody's
    // rights on the server.
    SweepRoad dialogRoad(bool newer, bool readOnly, bool openInPrepare)
    {
        SweepRoad road;
        road.prepare = [this, newer, readOnly, openInPrepare] {
            if (readOnly)
                prepareReadOnlyDocument();
            else
                prepareDocument();
            if (newer && openInPrepare)
                openNewerDialog();
        };
        road.run = [this, newer] { return newer ? runNewerDialog() : runOlderDialog(); };
        road.verify = [this, readOnly](const SweepFault &fault, bool told) {
            if (readOnly)
                verifyReadOnlyRun(fault, told);
            else
                verifyRun(fault, told);
        };
        road.services = &m_services;
        road.docGuid = [this] { return m_doc ? m_doc->data().docGuid : QString(); };
        road.serverMayChange = [] { return QStringList(); };
        return road;
    }

    // One dialog's authentication with each host call failing in turn.
    void sweepDialog(bool newer, bool readOnly)
    {
        SweepRoad road = dialogRoad(newer, readOnly, newer);
        road.name = QStringLiteral("authentication, %1 dialog%2")
                        .arg(newer ? QStringLiteral("newer") : QStringLiteral("older"),
                             readOnly ? QStringLiteral(", read-only") : QString());
        FaultSweep sweep(road);
        sweep.run();
    }

private slots:
    void initTestCase()
    {
        startSignedIn();
    }

    void cleanupTestCase()
    {
        stop();
    }

    void writableDocument_data()
    {
        bothDialogs();
    }

    void writableDocument()
    {
        QFETCH(bool, newer);
        if (!runsHere(newer ? "newer" : "older"))
            QSKIP("another road's test runs this");
        sweepDialog(newer, false);
    }

    void readOnlyDocument_data()
    {
        bothDialogs();
    }

    void readOnlyDocument()
    {
        QFETCH(bool, newer);
        if (!runsHere("read-only"))
            QSKIP("another road's test runs this");
        sweepDialog(newer, true);
    }

    // The evidence service failing the registration or its read-back of a read-only
    // document's copy: the failure page, the document its file, no record left
    // authenticating; then "refresh" in the same dialog authenticates the copy.
    void readOnlyRegistrationFails_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QJsonObject>("fault");
        const QJsonObject forms[] = {QJsonObject{{"status", 500}}, QJsonObject{{"drop", true}},
                                     QJsonObject{{"body", "malformed"}}, QJsonObject{{"body", "empty"}}};
        const char *formNames[] = {"500", "cut off", "malformed", "empty"};
        for (bool newer : {false, true}) {
            const char *dialog = newer ? "newer" : "older";
            for (int i = 0; i < 4; ++i) {
                QJsonObject fault = forms[i];
                fault.insert(QStringLiteral("path"), QStringLiteral("/bc/zel/file/auth/*"));
                QTest::addRow("%s, register %s", dialog, formNames[i]) << newer << fault;
            }
            QTest::addRow("%s, read back 500", dialog)
                << newer << QJsonObject{{"path", "/bc/zel/file/search/*"}, {"status", 500}};
        }
    }

    void readOnlyRegistrationFails()
    {
        QFETCH(bool, newer);
        QFETCH(QJsonObject, fault);
        if (!runsHere("read-only"))
            QSKIP("another road's test runs this");
        SweepFault row;
        row.call = 1;
        row.operation = QString::fromLatin1(QTest::currentDataTag());
        row.hr = E_FAIL;
        prepareReadOnlyDocument();
        QVERIFY(m_services.resetControl());
        QVERIFY(m_services.addFault(fault));
        auto reset = qScopeGuard([this] { m_services.resetControl(); });
        if (newer) {
            MessageWatch watch;
            VxZelAuthenticateDlg dialog(nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            auto *start = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_auth"));
            QTRY_VERIFY(start->isVisible());
            start->click();
            QTRY_VERIFY_WITH_TIMEOUT(pages(&dialog)->currentIndex() != 1, 15000);
            QCOMPARE(pages(&dialog)->currentIndex(), 2);
            verifyReadOnlyRun(row, false);
            QVERIFY(m_services.resetControl());
            QMetaObject::invokeMethod(&dialog, "onReflashLinkClicked");
            QTRY_VERIFY(start->isVisible());
            start->click();
            QTRY_VERIFY_WITH_TIMEOUT(pages(&dialog)->currentIndex() != 1, 15000);
            QCOMPARE(pages(&dialog)->currentIndex(), 0);
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        } else {
            OlderDialogRun run;
            VxDocAuthenticateDlg &dialog = run.dialog();
            QTRY_VERIFY_WITH_TIMEOUT(run.endings() > 0, 15000);
            QVERIFY2(!run.closed(), "the dialog closed without a word");
            QCOMPARE(pages(&dialog)->currentWidget()->objectName(), QStringLiteral("authenticateFailedPage"));
            verifyReadOnlyRun(row, false);
            QVERIFY(m_services.resetControl());
            QMetaObject::invokeMethod(&dialog, "onRefreshLinkClicked");
            QTRY_VERIFY_WITH_TIMEOUT(run.endings() > 1, 15000);
            QVERIFY2(!run.closed(), "the retry closed the dialog without a word");
            QCOMPARE(pages(&dialog)->currentWidget()->objectName(), QStringLiteral("authenticateSuccessPage"));
            QCOMPARE(dialog.authenticateState(), int(EvidenceAuthenticated));
        }
        verifyReadOnlyRun(SweepFault(), true);
    }

    // A run whose rights snapshot fails changes nothing, even when a later step fails too.
    void failedSnapshotChangesNothing_data()
    {
        bothDialogs();
    }

    void failedSnapshotChangesNothing()
    {
        QFETCH(bool, newer);
        if (!runsHere("older"))
            QSKIP("another road's test runs this");
        // An unprotected document: the run protects it for the department before the save.
        core()->closeAll();
        const QString path = m_dir.filePath(QStringLiteral("plain.zel"));
        QFile::remove(path);
        m_doc = core()->newDocument(path);
        QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, core()->openFormatCode())));
        core()->setActiveDocument(m_doc);
        tlv::testing::forceNextResult("snapshot", E_FAIL);
        tlv::testing::forceNextResult("saveWithParams", E_FAIL);
        const bool told = newer ? runNewerDialog() : runOlderDialog();
        QVERIFY(!told);
        SweepFault fault;
        fault.call = 1;
        fault.operation = QStringLiteral("snapshot");
        fault.hr = E_FAIL;
        verifyRun(fault, false);
        QVERIFY(!m_doc->isProtected());
    }

    void writableRequests_data()
    {
        bothDialogs();
    }

    void writableRequests()
    {
        QFETCH(bool, newer);
        if (!runsHere(newer ? "newer-requests" : "older-requests"))
            QSKIP("another road's test runs this");
        sweepDialogRequests(newer, false);
    }

    void newerDialogLoadingRequests()
    {
        if (!runsHere("newer-loading-requests"))
            QSKIP("another road's test runs this");
        sweepDialogRequests(true, false, true);
    }

    void readOnlyRequests_data()
    {
        bothDialogs();
    }

    void readOnlyRequests()
    {
        QFETCH(bool, newer);
        if (!runsHere(newer ? "read-only-newer-requests" : "read-only-older-requests"))
            QSKIP("another road's test runs this");
        sweepDialogRequests(newer, true);
    }

private:
    // One dialog's run with each request of its clean run answered in each way a server fails;
    // an unanswered request ends at a short time-out, the module's and the host's alike.
    // The newer dialog opened in the run also answers the requests of its loading badly.
    void sweepDialogRequests(bool newer, bool readOnly, bool openInRun = false)
    {
        SweepRoad road = dialogRoad(newer, readOnly, !openInRun);
        road.name = QStringLiteral("authentication requests, %1 dialog%2%3")
                        .arg(newer ? QStringLiteral("newer") : QStringLiteral("older"),
                             openInRun ? QStringLiteral(" opened in the run") : QString(),
                             readOnly ? QStringLiteral(", read-only") : QString());
        road.verify = [this, readOnly, runChecks = road.verify](const SweepFault &fault, bool told) {
            runChecks(fault, told);
            if (QTest::currentTestFailed())
                return;
            // The auth number, the registration and its read-back are all needed: one of them
            // unanswered or refused is never told success (the other forms are answers).
            const bool evidenceFailed = fault.operation.contains(QLatin1String(" /bc/zel/file/"))
                                        && fault.form != QLatin1String("other forms");
            QVERIFY2(!(told && evidenceFailed), qPrintable(fault.label() + QStringLiteral(": told success")));
            const QString saved = readOnly ? copyPath() : m_doc->filePath();
            if (told)
                verifyRegistered(fault, saved);
            else if (!fault.isClean())
                verifyNotShownAuthenticated(fault, saved);
        };
        // The read-back names the run's auth number.
        road.requestIds = [] { return VxEvidenceDocInstance::instance()->evidenceIds(); };
        // The host's requests, the module's rights fetch and its evidence requests.
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        VxCorvaneMemberService *members = moduleservices::memberService();
        QVERIFY(members);
        members->setRightsTimeoutMs(kSweepServicesTimeoutMs);
        setEvidenceRequestTimeoutSeconds(1);
        auto restore = qScopeGuard([members] {
            tlv::testing::setServicesTimeoutMs(0);
            members->setRightsTimeoutMs(VxCorvaneMemberService::kRightsTimeoutMs);
            setEvidenceRequestTimeoutSeconds(0);
        });
        FaultSweep sweep(road);
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }

    // Told success: the evidence service holds the file's record, the DNA of the file's
    // content registered by the signed-in account for the file's protection.
    void verifyRegistered(const SweepFault &fault, const QString &path)
    {
        const QString row = fault.label() + QStringLiteral(": ");
        VHostDocumentData saved;
        const QString unread = readDocumentFile(path, &saved);
        QVERIFY2(unread.isEmpty(), qPrintable(row + unread));
        QVERIFY2(saved.evidence, qPrintable(row + QStringLiteral("the file has no record")));
        const QJsonObject registered = m_services.registeredEvidence(saved.evidence->id);
        QVERIFY2(!registered.isEmpty(), qPrintable(row + QStringLiteral("the service has no registration of ") + saved.evidence->id));
        QCOMPARE(registered.value(QStringLiteral("fileHash")).toString(), sm3Hex(saved.evidenceText().toUtf8()));
        QCOMPARE(registered.value(QStringLiteral("securityFileID")).toString(), saved.docGuid);
        QCOMPARE(registered.value(QStringLiteral("zelUserId")).toVariant().toString(), QStringLiteral("10001"));
    }

    // Told failure: a record the failed run saved is not taken for authenticated (the run
    // starts from a file without one).
    void verifyNotShownAuthenticated(const SweepFault &fault, const QString &path)
    {
        VHostDocumentData saved;
        if (!QFileInfo::exists(path) || !readDocumentFile(path, &saved).isEmpty() || !saved.evidence)
            return;
        QVERIFY2(VxEvidenceDocInstance::instance()->evidenceState(saved.evidence->id) != EvidenceAuthenticated,
                 qPrintable(fault.label() + QStringLiteral(": told failure, the record ") + saved.evidence->id
                            + QStringLiteral(" shown authenticated")));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstFaultSweepAuthentication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepauthentication.moc"
