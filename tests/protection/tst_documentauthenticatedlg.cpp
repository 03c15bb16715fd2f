// The document-authentication dialog against the stand-in evidence service: a protected
// document is authenticated and its DNA shown, an edit shows as tampering, cancelling
// removes the record, and a failure at any step leaves the document as it was.

#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "core/vxfalaipcserviceinstance.h"
#include "authenticationsweep.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/evidencerequests.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdcinfoc.h"
#include "vdocumentdata.h"
#include "vdocumentenvelope.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "widgets/clouduserinfo.h"
#include "widgets/vxaccountinfowidget.h"
#include "zelservicesprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <httplib.h>

namespace {

// Gives the text behind the document's DNA, for hashing in the test and comparing with what the
// dialog shows. It is empty if the call fails.
QString evidenceDataOf(VHostDocument *doc)
{
    BSTR text = nullptr;
    if (FAILED(doc->comDocument()->securityDocument()->evidenceData(&text)))
        return QString();
    const QString data = tlv::fromBstr(text);
    // Converted before SysFreeString, after which the BSTR must not be read.
    SysFreeString(text);
    return data;
}

// Principal ids and rights of the document, in order.
QStringList principalsOf(VHostDocument *doc)
{
    QStringList out;
    // Reads the rights through the document's COM interface, the view that other code gets, and
    // not through the host's own data as the overload below does. Comparing the two results
    // therefore also checks that both views agree.
    IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
    // Starts at zero, so a failed count call that leaves it alone gives an empty list.
    int count = 0;
    rights->principalCount(&count);
    for (int i = 0; i < count; ++i) {
        IVDocumentPrincipal *p = nullptr;
        if (SUCCEEDED(rights->principalAt(i, &p)) && p) {
            // The id is a UTF-16 string, which the cast lets Qt read as it is. The format has to
            // stay the same as in the other overload, or the comparison of file and open document
            // fails for every principal.
            out << QStringLiteral("%1:%2:%3")
                       .arg(QString::fromUtf16(reinterpret_cast<const ushort *>(p->id())))
                       .arg(p->type())
                       .arg(p->rights());
            // Each principal is handed out with a reference that is given back here, after its id,
            // type and rights have been read into the string.
            p->Release();
        }
    }
    return out;
}

// Takes a parsed file, so that what was written to disk can be compared with the open document.
QStringList principalsOf(const VHostDocumentData &data)
{
    QStringList out;
    for (const VPrincipalPtr &p : data.principals)
        out << QStringLiteral("%1:%2:%3").arg(p->id).arg(p->type).arg(p->rights);
    return out;
}

// The document as its file on disk holds it.
VHostDocumentData fileOf(VHostDocument *doc)
{
    // Stays as constructed when the file cannot be opened, and the comparison with the open
    // document then has to show it.
    VHostDocumentData data;
    QFile file(doc->filePath());
    QString error;
    if (file.open(QIODevice::ReadOnly))
        VDocumentEnvelope::read(file.readAll(), &data, &error);
    return data;
}

} // namespace

// The service process and directory live as long as the class, and init() signs the author in
// again before each test function and data row. Most tests follow one pattern: make a document,
// load() a dialog, runFrom() a button, then compare dialog, document and shared evidence records.
class TstDocumentAuthenticateDlg : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // Saves a new document in the protection format and makes it active, or returns null if the
    // save fails. The dialog gets no document from the tests, so the active one is what it works
    // on.
    VHostDocument *protectedDocument(const QString &name, const QString &content)
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        doc->setContent(content);
        if (FAILED(core()->saveAs(doc, m_dir.filePath(name), core()->protectionFormatCode())))
            return nullptr;
        core()->setActiveDocument(doc);
        return doc;
    }

    // The tests tell the pages apart by index: 0 is the information page, 1 the authenticating
    // page and 2 the page shown after a failed service request.
    static QStackedWidget *pages(QDialog *dialog)
    {
        return dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    }

    // Shows the dialog and waits for it to read the document's state.
    static void load(VxZelAuthenticateDlg *dialog)
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The dialog reads the state through the event loop after it is shown, so events are
        // processed for a moment before a test looks at it.
        QTest::qWait(50);
    }

    // Presses a button and waits for the run to leave the authenticating page.
    static void runFrom(VxZelAuthenticateDlg *dialog, const char *button)
    {
        QPushButton *b = dialog->findChild<QPushButton *>(QLatin1String(button));
        // A hidden button would mean that the dialog is in another state than the test expects, so
        // this stops before the click.
        QVERIFY(b && b->isVisible());
        // If the click opens a confirmation, it does not return until that has been answered. A
        // test that expects one must therefore set up its ModalAnswerer before calling this.
        QTest::mouseClick(b, Qt::LeftButton);
        // Page 0 passes this check at once, so it counts on the click having switched to page 1
        // before returning. The run may end on page 0, after success or a failed save, or on page
        // 2.
        QTRY_VERIFY_WITH_TIMEOUT(pages(dialog)->currentIndex() != 1, 15000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName("zel");
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        VxApplication::instance()->initCore();
        // The address is known only once the service process is running, so this follows start().
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void init()
    {
        // QtTest calls init() before each data row as well as each test function, so a row does
        // not depend on the sign-in of the one before.
        signInAuthor(m_services, m_dir.path());
    }

    // The account row shows the account record's round picture and name; signed out, the
    // signed-out picture and "Unlogined".
    void accountRowShowsTheAccountPicture()
    {
        // Signed in as the host's sign-in does it: with the picture the answer names.
        httplib::Client client = m_services.client();
        client.set_read_timeout(10);
        auto answer = client.Post("/api/signin", R"({"account":"alice.owner"})", "application/json");
        // The first condition covers a request that got no answer at all, the second an answer
        // that refuses the sign-in.
        QVERIFY(answer && answer->status == 200);
        const QJsonObject signedIn = QJsonDocument::fromJson(QByteArray::fromStdString(answer->body)).object();
        // A missing member gives an empty string at the end of this chain instead of an error, and
        // the check below then fails on it.
        const QString address = signedIn.value("user").toObject().value("pic").toString();
        QVERIFY(address.contains(QStringLiteral("/avatars/10001.png?t=")));
        core()->signIn("10001", "alice.owner", QString(), "5001", signedIn.value("sessionid").toString(), address);
        CloudUserInfo record;
        // The picture arrives some time after the sign-in, so the record is read again until it
        // has a path. The last read leaves that path in the record for the checks that follow.
        QTRY_VERIFY_WITH_TIMEOUT(!VxFalaipcServiceInstance::instance()->userInfo(&record)->avatarPath.isEmpty(), 10000);
        const QImage file(record.avatarPath);
        QVERIFY(!file.isNull());
        // The title bars' account widget paints the same picture.
        QCOMPARE(VxAccountInfoWidget(nullptr).avatarPath(), record.avatarPath);
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        const QLabel *picture = dialog.findChild<QLabel *>("loginUserPic");
        const QImage shown = picture->pixmap()->toImage();
        QCOMPARE(shown.size(), QSize(16, 16));
        // The corners lie outside the circle; a point at its top, above the initials, has the
        // picture's colour.
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
        // The sample point is given as a fraction of the file's size so that it matches the one in
        // the small picture: 16 / 2 is 8 and 16 / 6 is 2 in whole numbers, hence (8, 2).
        const QColor expected = file.pixelColor(file.width() / 2, file.height() / 6);
        const QColor seen = shown.pixelColor(8, 2);
        // Scaling blends neighbouring pixels, so the colours need not be equal. The differences of
        // the three channels are added up and may reach 59 in total.
        QVERIFY2(qAbs(seen.red() - expected.red()) + qAbs(seen.green() - expected.green())
                         + qAbs(seen.blue() - expected.blue()) < 60,
                 qPrintable(seen.name() + " " + expected.name()));
        // The eleven characters of "alice.owner" are too long for the row, which keeps the first
        // nine and adds three dots.
        QCOMPARE(dialog.findChild<QLabel *>("loginUserName")->text(), QString("alice.own..."));

        core()->signOut();
        // The dialog stays open during the sign-out and has to follow it by itself, possibly a few
        // events later, so the text is polled.
        QTRY_COMPARE(dialog.findChild<QLabel *>("loginUserName")->text(), QString("Unlogined"));
        QVERIFY(picture->pixmap()->toImage() != shown);
    }

    // Telemetry knows the states 0 to 3: a document whose evidence the service did not confirm
    // is reported as unauthenticated when the dialog opens, and the close tells the change
    // from that same state.
    void notVerifiedIsReportedAsUnauthenticated_data()
    {
        QTest::addColumn<QString>("button"); // pressed before closing, or empty
        QTest::addColumn<QStringList>("reported");
        // Each entry is the event name without its prefix, then the evidence state and, if the
        // event has one, the change. The opening event is expected to have none.
        QTest::newRow("closed as it opened")
            << QString() << QStringList{"oppendialog=0", "closedialog=0 change 0"};
        QTest::newRow("authenticated") << "pushButton_reAuth"
                                       << QStringList{"oppendialog=0", "closedialog=1 change 1"};
        // Removing the record counts as no change, because the state at opening was already
        // reported as 0. Telling the change from the real not-verified state would give another
        // value.
        QTest::newRow("authentication removed")
            << "pushButton_cancelAuth" << QStringList{"oppendialog=0", "closedialog=0 change 0"};
    }

    void notVerifiedIsReportedAsUnauthenticated()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, reported);
        VHostDocument *doc = protectedDocument("unconfirmed.zel", "text");
        const QString id = QStringLiteral("ZAunconfirmed");
        // The record is put straight into the document's data, with an id the service has not
        // issued, so no run is needed to reach the state.
        doc->data().evidence = VEvidence{id, QStringLiteral("2026-12-05T09:07:00Z")};
        // The shared list must know the same id as not verified, since the dialog looks the state
        // up there by the document's evidence id.
        VxEvidenceDocInstance::instance()->setEvidenceInfo(
            id, VxEvidenceDocInfo{QString(), QString(), QStringLiteral("10001"), int(EvidenceNotVerified), false});
        // Cleared after the set-up and before the dialog is made, so that the events read at the
        // end come from this dialog.
        VDcInfoC::instance()->clear();
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        QTRY_COMPARE(dialog.evidenceStateShown(), int(EvidenceNotVerified));
        if (button == "pushButton_reAuth") {
            runFrom(&dialog, "pushButton_reAuth");
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        } else if (button == "pushButton_cancelAuth") {
            // Set up before the click because the confirmation is modal: the click returns after
            // it has been closed.
            ModalAnswerer confirm;
            confirm.setDialogName("closeAuthenticationTip");
            confirm.pressName("btnOK");
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_cancelAuth"), Qt::LeftButton);
            QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceNone));
        }
        // Closing is what sends the second event, so the events are collected after this.
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_close"), Qt::LeftButton);
        QStringList seen;
        const QString prefix = QStringLiteral("tob_security_authentication_");
        for (const VDcInfoC::Event &e : VDcInfoC::instance()->events()) {
            // Skips events of other features, and events of this dialog that carry no evidence
            // state, such as plain clicks would be.
            if (!e.name.startsWith(prefix) || !e.params.contains("doc_evidence_state"))
                continue;
            // With the state 1 and the change 1, the event
            // "tob_security_authentication_closedialog" becomes "closedialog=1 change 1".
            QString entry = e.name.mid(prefix.size()) + '=' + e.params.value("doc_evidence_state");
            if (e.params.contains("change_status"))
                entry += " change " + e.params.value("change_status");
            seen << entry;
        }
        // Compares the whole list, so an extra, missing or reordered event fails too.
        QCOMPARE(seen, reported);
    }

    void authenticateTamperAndCancel()
    {
        VHostDocument *doc = protectedDocument("contract.zel", "first draft");
        QVERIFY(doc);
        {
            VxZelAuthenticateDlg dialog(nullptr);
            load(&dialog);
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceNone));
            runFrom(&dialog, "pushButton_auth");
            QCOMPARE(pages(&dialog)->currentIndex(), 0);
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
            // Hashed from the document itself, so the record and the label are both checked
            // against the content and not just against each other.
            const QString dna = sm3Hex(evidenceDataOf(doc).toUtf8());
            QCOMPARE(dialog.evidenceShown().fileHash, dna);
            QCOMPARE(dialog.findChild<QLabel *>("label_documentDNA")->text(), "Document DNA:" + dna);
            QVERIFY(dialog.findChild<QLabel *>("label_tipOrTime")->text().contains(dialog.evidenceShown().authTime));
            QVERIFY(!dialog.evidenceShown().authTime.isEmpty());
            const QString id = evidenceIdOfDocument(doc->comDocument());
            QVERIFY(!id.isEmpty());
            QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(id), int(EvidenceAuthenticated));
            QVERIFY(dialog.findChild<QPushButton *>("pushButton_copyDNA")->isVisible());
        }

        // An edit after the registration shows as tampering.
        doc->setContent("first draft, changed");
        // The edit has to be saved before the evidence is looked up again, so that the check
        // concerns a saved document that differs from the registered one.
        QVERIFY(SUCCEEDED(core()->save(doc)));
        // Brings the shared record up to date before the next dialog opens. The dialog is then
        // expected to show tampering as soon as it has loaded.
        VxEvidenceDocInstance::instance()->updateEvidenceOfDocument(doc->comDocument());
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceTampered));
        QVERIFY(dialog.findChild<QPushButton *>("pushButton_reAuth")->isVisible());
        // The DNA of a tampered document no longer describes its content, so it is not offered for
        // copying, in contrast to the authenticated state above.
        QVERIFY(!dialog.findChild<QPushButton *>("pushButton_copyDNA")->isVisible());

        // Cancelling removes the record and saves the document without it.
        QPushButton *cancel = dialog.findChild<QPushButton *>("pushButton_cancelAuth");
        QVERIFY(cancel->isVisible());
        ModalAnswerer confirm;
        confirm.setDialogName("closeAuthenticationTip");
        confirm.pressName("btnOK");
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY2(confirm.answered(), qPrintable(confirm.error()));
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceNone));
        // Checked on the document as well as in the dialog, since the dialog could show "none"
        // while the document still carried the record.
        QVERIFY(!doc->comDocument()->securityDocument()->hasEvidence());
        QCOMPARE(pages(&dialog)->currentIndex(), 0);
    }

    void failedCancelSaveKeepsTheAuthentication()
    {
        VHostDocument *doc = protectedDocument("cancelfails.zel", "text");
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        runFrom(&dialog, "pushButton_auth");
        const QString id = evidenceIdOfDocument(doc->comDocument());
        QVERIFY(!id.isEmpty());
        // Set after the run has made its own save, so the next one, which belongs to the
        // cancelling, is the one that fails.
        tlv::testing::forceNextResult("saveWithParams", E_FAIL);
        ModalAnswerer confirm;
        confirm.setDialogName("closeAuthenticationTip");
        confirm.pressName("btnOK");
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_cancelAuth"), Qt::LeftButton);
        QVERIFY(confirm.answered());
        // The record must be back in the document under the same id. The dialog and the shared
        // list are checked as well, because each could have dropped it before the save failed.
        QCOMPARE(evidenceIdOfDocument(doc->comDocument()), id);
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(id), int(EvidenceAuthenticated));
    }

    void declinedCancelKeepsTheAuthentication()
    {
        VHostDocument *doc = protectedDocument("kept.zel", "text");
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        runFrom(&dialog, "pushButton_auth");
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        ModalAnswerer decline;
        decline.setDialogName("closeAuthenticationTip");
        // Declining must stop before anything is removed, so the document, and not just the
        // dialog, is asked for its evidence below.
        decline.pressName("btnCancel");
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_cancelAuth"), Qt::LeftButton);
        QVERIFY(decline.answered());
        QVERIFY(doc->comDocument()->securityDocument()->hasEvidence());
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
    }

    void unprotectedDocumentIsProtectedForTheDepartment()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath("open.zel"));
        // Saved in the open format, so the document starts without protection and authenticating
        // it has to ask about protecting it first.
        QVERIFY(SUCCEEDED(core()->saveAs(doc, m_dir.filePath("open.zel"), core()->openFormatCode())));
        core()->setActiveDocument(doc);
        QCOMPARE(doc->comDocument()->securityDocument()->protectionCount(), 0);
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);

        // Declined: nothing happens.
        ModalAnswerer decline;
        decline.setDialogName("departmentProtectionTip");
        decline.pressName("btnCancel");
        // A plain click instead of runFrom(), because declining is expected to start no run and
        // there is nothing to wait for.
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton_auth"), Qt::LeftButton);
        QVERIFY2(decline.answered(), qPrintable(decline.error()));
        QCOMPARE(pages(&dialog)->currentIndex(), 0);
        QCOMPARE(doc->comDocument()->securityDocument()->protectionCount(), 0);
        // The question comes before any evidence request, so declining it must leave no trace of
        // the file routes in the service's log.
        for (const QJsonValue &entry : m_services.requestLog())
            QVERIFY(!entry.toObject().value("path").toString().startsWith("/bc/zel/file/"));

        ModalAnswerer accept;
        accept.setDialogName("departmentProtectionTip");
        accept.pressName("btnOK");
        runFrom(&dialog, "pushButton_auth");
        QVERIFY(accept.answered());
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        QVERIFY(doc->comDocument()->securityDocument()->protectionCount() != 0);
        // Being protected is not enough: the protection has to be the one for the signed-in user's
        // department that the question offered.
        QVERIFY(isDocumentOfUserDepartment(doc->comDocument()));
    }

    void staleNumberIsNeverSentAgain()
    {
        VHostDocument *doc = protectedDocument("again.zel", "text");
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        runFrom(&dialog, "pushButton_auth");
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        const QString id = evidenceIdOfDocument(doc->comDocument());
        // The log's length now is the index of the second run's first request, so the loop below
        // leaves out the first run's legitimate registration.
        const int logged = m_services.requestLog().size();

        QVERIFY(m_services.addFault(QJsonObject{{"path", "/bc/zel/file/exchange/authno/10001/0"}, {"status", 503}}));
        // Called by name because runFrom() needs the button to be visible, and the document is
        // already authenticated here.
        QMetaObject::invokeMethod(&dialog, "onAuthBtn");
        QTRY_VERIFY_WITH_TIMEOUT(pages(&dialog)->currentIndex() == 2, 15000);
        const QJsonArray log = m_services.requestLog();
        // The exchange failed, so no new number exists and a registration could only carry the old
        // one. The exchange route itself begins with "/bc/zel/file/exchange/" and does not match
        // the prefix.
        for (int i = logged; i < log.size(); ++i)
            QVERIFY2(!log.at(i).toObject().value("path").toString().startsWith("/bc/zel/file/auth"),
                     "the earlier auth number was registered again");
        // The failed second run must leave the first authentication in place, both in the document
        // and in the shared list.
        QCOMPARE(evidenceIdOfDocument(doc->comDocument()), id);
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(id), int(EvidenceAuthenticated));
    }

    void failureLeavesTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("before");
        const QString exchange = "/bc/zel/file/exchange/authno/10001/0";
        const QString registration = "/bc/zel/file/auth/";
        // Three starting states with three failing steps give nine rows, such as "save, tampered".
        // The empty path stands for the host's save.
        for (const QString &before : {QStringLiteral("protected"), QStringLiteral("tampered"),
                                      QStringLiteral("unprotected")}) {
            QTest::addRow("exchange, %s", qPrintable(before)) << exchange << before;
            QTest::addRow("save, %s", qPrintable(before)) << QString() << before;
            QTest::addRow("register, %s", qPrintable(before)) << registration << before;
        }
    }

    void failureLeavesTheDocumentAsItWas()
    {
        QFETCH(QString, path);
        QFETCH(QString, before);
        const QString registration = "/bc/zel/file/auth/";
        VHostDocument *doc = nullptr;
        if (before == "unprotected") {
            doc = core()->newDocument(m_dir.filePath("fault.zel"));
            QVERIFY(SUCCEEDED(core()->saveAs(doc, m_dir.filePath("fault.zel"), core()->openFormatCode())));
            core()->setActiveDocument(doc);
        } else {
            doc = protectedDocument("fault.zel", "text");
        }
        // Reaches tampering the way a user would: a successful run, then an edit that is saved,
        // then a new look at the evidence. It comes before the fault is set, so this run is not
        // hit by it.
        if (before == "tampered") {
            VxZelAuthenticateDlg first(nullptr);
            load(&first);
            runFrom(&first, "pushButton_auth");
            QCOMPARE(first.evidenceStateShown(), int(EvidenceAuthenticated));
            doc->setContent("text, changed");
            QVERIFY(SUCCEEDED(core()->save(doc)));
            VxEvidenceDocInstance::instance()->updateEvidenceOfDocument(doc->comDocument());
        }
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        // Read after the set-up is complete. The id is empty except for the tampered document,
        // which still carries its first record.
        const QString idBefore = evidenceIdOfDocument(doc->comDocument());
        const QStringList principalsBefore = principalsOf(doc);
        const int protectionBefore = sec->protectionCount();

        // No path: the host's save fails instead.
        if (path.isEmpty())
            tlv::testing::forceNextResult("saveWithParams", E_FAIL);
        else
            QVERIFY(m_services.addFault(QJsonObject{{"path", path}, {"status", 503}}));
        // Ready in every row, although just the unprotected document should bring up the question.
        // Whether it was answered is compared with that further down, so an unexpected question
        // fails the test.
        ModalAnswerer department;
        department.setDialogName("departmentProtectionTip");
        department.pressName("btnOK");
        VxZelAuthenticateDlg dialog(nullptr);
        load(&dialog);
        QCOMPARE(dialog.evidenceStateShown(), before == "tampered" ? int(EvidenceTampered) : int(EvidenceNone));
        // A document with a record offers to authenticate again, while one without offers the
        // first authentication. runFrom() fails if the expected button is hidden.
        runFrom(&dialog, before == "tampered" ? "pushButton_reAuth" : "pushButton_auth");
        QCOMPARE(department.answered(), before == "unprotected");
        // A failed save goes back to the information page without a message.
        QCOMPARE(pages(&dialog)->currentIndex(), path.isEmpty() ? 0 : 2);
        // The open document is what its file holds.
        const VHostDocumentData file = fileOf(doc);
        QCOMPARE(file.evidence ? file.evidence->id : QString(), evidenceIdOfDocument(doc->comDocument()));
        QCOMPARE(principalsOf(file), principalsOf(doc));
        // The protection must agree between file and memory, so a rollback that undid it in just
        // one of the two is caught here.
        QCOMPARE(file.isProtected(), sec->protectionCount() != 0);
        // Registration is the one step in these rows that comes after the save. The others fail
        // before anything new is on disk.
        const bool savedUnregistered = path == registration;
        if (savedUnregistered) {
            // The registration failed after the save: the saved record and protection are
            // kept, and the record shows as not verified.
            const QString kept = evidenceIdOfDocument(doc->comDocument());
            QVERIFY(!kept.isEmpty() && kept != idBefore);
            QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(kept), int(EvidenceNotVerified));
            QVERIFY(sec->protectionCount() != 0);
            // The unprotected document is left out because the run has just given it department
            // protection, which is kept and changes its principals.
            if (before != "unprotected")
                QCOMPARE(principalsOf(doc), principalsBefore);
        } else {
            // With nothing saved, the run has to undo all it did in memory: the record, the
            // principals and, for an unprotected document, the new protection.
            QCOMPARE(evidenceIdOfDocument(doc->comDocument()), idBefore);
            QCOMPARE(principalsOf(doc), principalsBefore);
            QCOMPARE(sec->protectionCount(), protectionBefore);
        }
        // The failed run's number is not kept as a record.
        for (const QString &id : VxEvidenceDocInstance::instance()->evidenceIds())
            QVERIFY2(VxEvidenceDocInstance::instance()->evidenceState(id) != EvidenceAuthenticating, qPrintable(id));

        // The link goes back to the information page; the next run exchanges a fresh number.
        dialog.onReflashLinkClicked();
        QCOMPARE(pages(&dialog)->currentIndex(), 0);
        if (savedUnregistered)
            QCOMPARE(dialog.evidenceStateShown(), int(EvidenceNotVerified));
        // An unprotected document whose exchange or save failed is still unprotected, so the
        // question comes up again. In the other rows this one has nothing to answer.
        ModalAnswerer again;
        again.setDialogName("departmentProtectionTip");
        again.pressName("btnOK");
        // After a failed registration the document carries a record, so even one that started
        // without any now offers to authenticate again.
        runFrom(&dialog, before == "tampered" || savedUnregistered ? "pushButton_reAuth" : "pushButton_auth");
        QCOMPARE(dialog.evidenceStateShown(), int(EvidenceAuthenticated));
        // The fault has been used up, so this run succeeds, and its record must have a new id
        // rather than the tampered document's old one.
        QVERIFY(evidenceIdOfDocument(doc->comDocument()) != idBefore);
    }
};

// Creates a VxApplication because initTestCase() calls initCore() on its instance, which the plain
// QApplication made by QTEST_MAIN could not offer.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstDocumentAuthenticateDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentauthenticatedlg.moc"
