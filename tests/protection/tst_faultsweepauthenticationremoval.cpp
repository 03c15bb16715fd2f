// The newer authentication dialog removing a document's registered record, on a writable, a
// read-only and a department-protected document, with every host call and every request of a
// run failing in turn:
// the dialog shows the document unauthenticated only when the record is gone from the document
// and its file; otherwise the document is its file with the record as registered, no record is
// left authenticating, and pressing the button again behaves as a run without a fault.

#include <QtTest>
#include <QPushButton>
#include <QStackedWidget>

#include "authenticationsweep.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "faultsweep.h"
#include "service/currentdocrightdatahandler.h"
#include "ivdocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

class TstFaultSweepAuthenticationRemoval : public QObject, protected AuthenticationSweepFixture
{
    Q_OBJECT

private:
    // Writable and protected; read-only; protected only for the author's department by the
    // authentication itself, which its removal turns back into an open document.
    enum Kind { Writable, ReadOnly, Department };

    QString m_recordId;
    QString m_guidBefore;
    QByteArray m_fileBefore;

    QString recordOnDocument() const
    {
        const VHostDocumentData &data = m_doc->data();
        return data.evidence ? data.evidence->id : QString();
    }

    // A saved document whose record is registered, the newer dialog open on it showing it
    // authenticated.
    void prepareAuthenticated(Kind kind)
    {
        m_newer.reset();
        if (kind == Department) {
            core()->closeAll();
            const QString path = m_dir.filePath(QStringLiteral("department.zel"));
            QFile::remove(path);
            QFile::remove(m_dir.filePath(QStringLiteral("department.docx")));
            m_doc = core()->newDocument(path);
            QVERIFY(SUCCEEDED(core()->saveAs(m_doc, path, core()->openFormatCode())));
            core()->setActiveDocument(m_doc);
        } else {
            prepareDocument();
        }
        QVERIFY(runOlderDialog());
        QCOMPARE(isDocumentOfUserDepartment(m_doc->comDocument()), kind == Department);
        m_recordId = recordOnDocument();
        QVERIFY(!m_recordId.isEmpty());
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(m_recordId), int(EvidenceAuthenticated));
        QCOMPARE(differenceFromFile(m_doc), QString());
        m_guidBefore = m_doc->data().docGuid;
        m_doc->setReadOnly(kind == ReadOnly);
        m_fileBefore = fileBytes(m_doc->filePath());
        openNewerDialog();
        QVERIFY(newerButtonShown("pushButton_cancelAuth"));
    }

    // "Cancel authenticate", confirmed; true when the dialog then shows the document
    // unauthenticated. A failed run leaves the dialog open for the next press.
    bool runRemoval()
    {
        MessageWatch watch;
        if (!m_newer)
            openNewerDialog();
        QPushButton *cancel = newerButtonShown("pushButton_cancelAuth");
        if (!cancel)
            return false;
        cancel->click();
        auto *state = m_newer->findChild<QStackedWidget *>(QStringLiteral("stackedWidget_2"));
        const bool told = pages(m_newer.get())->currentIndex() == 0 && m_newer->evidenceStateShown() == EvidenceNone
                          && state->currentWidget()->objectName() == QLatin1String("page_unauthenticate");
        if (told)
            m_newer.reset();
        return told;
    }

    // After every run: the document is its file; told success, neither holds a record (after a
    // run without a fault a department document is an open one again); told failure, the document keeps the
    // registered record. No record is left authenticating; a read-only file is never written.
    void verifyRemoval(const SweepFault &fault, bool told, Kind kind)
    {
        const QString row = fault.label() + QStringLiteral(": ");
        const QString difference = differenceFromFile(m_doc);
        QVERIFY2(difference.isEmpty(), qPrintable(row + difference));
        VxEvidenceDocInstance *client = VxEvidenceDocInstance::instance();
        for (const QString &id : client->evidenceIds())
            QVERIFY2(client->evidenceState(id) != EvidenceAuthenticating, qPrintable(row + id));
        if (told) {
            QVERIFY2(recordOnDocument().isEmpty(), qPrintable(row + QStringLiteral("the record is still on the document")));
            // A run whose department lookup failed keeps the department's protection.
            if (kind == Department && fault.isClean())
                QVERIFY2(!m_doc->isProtected(), qPrintable(row + QStringLiteral("still protected for the department")));
        } else {
            QVERIFY2(recordOnDocument() == m_recordId, qPrintable(row + QStringLiteral("record %1").arg(recordOnDocument())));
            QCOMPARE(client->evidenceState(m_recordId), int(EvidenceAuthenticated));
            QVERIFY2(m_doc->data().docGuid == m_guidBefore, qPrintable(row + QStringLiteral("the protection changed")));
        }
        if (kind == ReadOnly)
            QVERIFY2(fileBytes(m_doc->filePath()) == m_fileBefore, qPrintable(row + QStringLiteral("the read-only file changed")));
    }

    static const char *kindName(Kind kind)
    {
        return kind == Writable ? "writable" : kind == ReadOnly ? "read-only" : "department";
    }

    SweepRoad removalRoad(Kind kind)
    {
        SweepRoad road;
        road.name = QStringLiteral("authentication removal, newer dialog, %1").arg(QLatin1String(kindName(kind)));
        road.prepare = [this, kind] { prepareAuthenticated(kind); };
        road.run = [this] { return runRemoval(); };
        road.verify = [this, kind](const SweepFault &fault, bool told) { verifyRemoval(fault, told, kind); };
        // A read-only document cannot be saved without its record: the removal never succeeds.
        road.refusedWithoutFault = kind == ReadOnly;
        road.services = &m_services;
        road.docGuid = [this] { return m_doc ? m_doc->data().docGuid : QString(); };
        return road;
    }

    static void documentKinds(const QList<Kind> &kinds)
    {
        QTest::addColumn<int>("kind");
        for (Kind kind : kinds)
            QTest::newRow(kindName(kind)) << int(kind);
    }

    static bool roadRunsHere(Kind kind, const char *part)
    {
        return runsHere(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(kindName(kind)), QLatin1String(part))));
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

    void hostCalls_data()
    {
        documentKinds({Writable, ReadOnly, Department});
    }

    void hostCalls()
    {
        QFETCH(int, kind);
        if (!roadRunsHere(Kind(kind), "calls"))
            QSKIP("another road's test runs this");
        FaultSweep sweep(removalRoad(Kind(kind)));
        sweep.run();
    }

    // A read-only document's removal stops before it saves: it sends no request.
    void requests_data()
    {
        documentKinds({Writable, Department});
    }

    void requests()
    {
        QFETCH(int, kind);
        if (!roadRunsHere(Kind(kind), "requests"))
            QSKIP("another road's test runs this");
        tlv::testing::setServicesTimeoutMs(kSweepServicesTimeoutMs);
        auto restore = qScopeGuard([] { tlv::testing::setServicesTimeoutMs(0); });
        FaultSweep sweep(removalRoad(Kind(kind)));
        sweep.runRequests(requestForms(3 * kSweepServicesTimeoutMs));
    }

    // A record the dialog could not take in hand stays on the document: a failed save after
    // it could not have put it back.
    void recordNotHeldStays()
    {
        if (!roadRunsHere(Writable, "calls"))
            QSKIP("another road's test runs this");
        prepareAuthenticated(Writable);
        tlv::testing::startCallRecord();
        tlv::testing::failCall(QStringLiteral("evidence"), 1, E_FAIL);
        tlv::testing::failCall(QStringLiteral("saveWithParams"), 1, E_FAIL);
        const bool told = runRemoval();
        tlv::testing::startCallRecord();
        QVERIFY(!told);
        SweepFault fault;
        fault.call = 1;
        fault.operation = QStringLiteral("evidence");
        fault.hr = E_FAIL;
        verifyRemoval(fault, false, Writable);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstFaultSweepAuthenticationRemoval test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faultsweepauthenticationremoval.moc"
