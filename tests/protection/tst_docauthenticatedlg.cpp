// The first-generation authentication dialog against the stand-in evidence service: a run
// registers the document's DNA and shows it split after its 36th digit, a run over an earlier
// authentication replaces its record, a failure at each step leaves the document and its
// rights as they were, the refresh link runs again with a fresh number, and pictures of each
// page at the display factor of the run.

#include <QtTest>

#include "galleryoutput.h"

#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/evidencerequests.h"
#include "dialogs/protection/vxdocauthenticatedlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "dialogs/protection/vxzelauthenticatedlg.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vdocumentenvelope.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

namespace {

// Returns the text that the document's DNA is computed from, so a test can hash it with sm3Hex and
// check the dialog's figure independently of the dialog. A failed call gives an empty string.
QString evidenceDataOf(VHostDocument *doc)
{
    BSTR text = nullptr;
    if (FAILED(doc->comDocument()->securityDocument()->evidenceData(&text)))
        return QString();
    // The text is taken into a QString first, because the BSTR belongs to the caller and is gone
    // after SysFreeString.
    const QString data = tlv::fromBstr(text);
    SysFreeString(text);
    return data;
}

// Flattens each principal to "id:type:rights" in stored order, so that comparing two lists catches
// an added, removed or reordered principal as well as a changed right.
QStringList principalsOf(VHostDocument *doc)
{
    QStringList out;
    for (const VPrincipalPtr &p : doc->data().principals)
        out << QStringLiteral("%1:%2:%3").arg(p->id).arg(p->type).arg(p->rights);
    return out;
}

// Uses the same format as the overload for an open document, so the two results can be compared
// directly.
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
    // If the file cannot be opened, the data stays as constructed here, and the comparisons with
    // the open document then have to show the difference.
    VHostDocumentData data;
    QFile file(doc->filePath());
    QString error;
    if (file.open(QIODevice::ReadOnly))
        VDocumentEnvelope::read(file.readAll(), &data, &error);
    return data;
}

// The word processor's own preparation of the copy to authenticate.
struct WordProcessorCopy
{
    // This dialog is not shown. It is there to lend its prepareAuthenticateCopy to the dialog
    // under test.
    VxZelAuthenticateDlg hooks{nullptr};
    // Counts preparations, so a test can check that one run prepares the copy exactly once.
    int calls = 0;

    // The returned function captures this object by pointer, so the object must outlive the dialog
    // that holds the function. The tests declare it before the dialog, which makes it the later of
    // the two to be destroyed.
    VxDocAuthenticateDlg::CopyPreparation preparation()
    {
        return [this](IVDocument *doc) {
            ++calls;
            // The scope object lives until the return value has been computed, so it covers the
            // whole preparation.
            HideEncryptButtonScope quiet;
            return hooks.prepareAuthenticateCopy(doc);
        };
    }
};

} // namespace

// The service process and the temporary directory are shared by the whole class, while init()
// resets the service and the host core before each test function and data row. Each test then
// makes its own document, copy preparation and dialog.
class TstDocAuthenticateDlg : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;

    VHostCore *core() { return VHostCore::instance(); }

    // Creates a document, saves it in the protection format and makes it the active one. Returns
    // null if the save fails. Data rows that pass the same name write to the same path again.
    VHostDocument *protectedDocument(const QString &name, const QString &content)
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(name));
        doc->setContent(content);
        if (FAILED(core()->saveAs(doc, m_dir.filePath(name), core()->protectionFormatCode())))
            return nullptr;
        // The dialogs under test are constructed without a document, so the one to authenticate
        // has to be the active document before a run starts.
        core()->setActiveDocument(doc);
        return doc;
    }

    template <typename T>
    static T *child(QWidget *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    static QWidget *currentPage(QWidget *dialog)
    {
        return child<QStackedWidget>(dialog, "stackedWidget")->currentWidget();
    }

    // Runs the dialog the way its owner does and waits for the run to end on a page.
    static void run(VxDocAuthenticateDlg *dialog)
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The spy has to exist before the run is started, or the signal that ends the run could be
        // missed.
        QSignalSpy ended(dialog, &VxDocAuthenticateDlg::sendAuthenticateState);
        // Queued, so the slot starts inside the event loop of the wait below. QSignalSpy::wait()
        // counts just the signals that arrive while it waits, so a run that ended within a direct
        // call would time out there.
        QMetaObject::invokeMethod(dialog, "onRunCheckDocAuthenticate", Qt::QueuedConnection);
        QVERIFY(ended.wait(20000));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(ended.first().first().toInt(), dialog->authenticateState());
        // The close button is hidden while a run is going on, so its being visible is part of the
        // run having ended.
        QVERIFY(child<QPushButton>(dialog, "bntClose")->isVisible());
    }

    void savePicture(QWidget *dialog, const QString &name)
    {
        QDir out;
        QVERIFY(openGalleryFolder(&out, QStringLiteral("protection")));
        const QString file = out.filePath(QStringLiteral("docauthenticatedlg-%1.png").arg(name));
        // The picture is written before the texts are checked, so it is there to look at when the
        // check for clipped texts fails.
        QVERIFY2(dialog->grab().save(file), qPrintable(file));
        const QStringList cut = TextFit::clippedTexts(dialog);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName("zel");
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        VxApplication::instance()->initCore();
        // The base URL is asked for after the service process has started, and set before any test
        // sends a request.
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void init()
    {
        QVERIFY(m_services.resetControl());
        core()->reset();
        const QString session = m_services.signIn("alice.owner");
        QVERIFY(!session.isEmpty());
        // The user id is the one in the exchange route that the failure tests block,
        // "/bc/zel/file/exchange/authno/10001/0". Changing one means changing the other.
        core()->signIn("10001", "alice.owner", QString(), "5001", session);
    }

    void splitsTheDnaAfterItsHalfAndFour_data()
    {
        QTest::addColumn<QString>("dna");
        QTest::addColumn<QString>("shown");
        // Sixteen digits four times make 64. Half of that plus four is 36, so the first line holds
        // 36 digits and the second 28. "abc" is shorter than its split position, so it stays whole
        // and is still followed by the line break.
        const QString dna = QStringLiteral("0123456789abcdef").repeated(4);
        QTest::newRow("64 digits") << dna << dna.left(36) + "\n" + dna.mid(36);
        QTest::newRow("short") << "abc" << "abc\n";
        QTest::newRow("empty") << "" << "\n";
    }
    void splitsTheDnaAfterItsHalfAndFour()
    {
        QFETCH(QString, dna);
        QFETCH(QString, shown);
        QCOMPARE(splitDnaForDisplay(dna), shown);
    }

    void authenticatesAndShowsTheRecord()
    {
        VHostDocument *doc = protectedDocument("contract.zel", "first draft");
        QVERIFY(doc);
        WordProcessorCopy copy;
        // Declared outside the block because the first record's id is needed after the first
        // dialog has been destroyed, to check that the second run replaces it.
        QString id;
        {
            VxDocAuthenticateDlg dialog(nullptr, nullptr);
            dialog.setCopyPreparation(copy.preparation());
            run(&dialog);
            QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticateSuccessPage"));
            QCOMPARE(dialog.authenticateState(), int(EvidenceAuthenticated));
            QCOMPARE(copy.calls, 1);
            // Hashed from the document after the run, so it covers the content as the run left it
            // rather than a value the dialog hands out.
            const QString dna = sm3Hex(evidenceDataOf(doc).toUtf8());
            QCOMPARE(dialog.evidenceInfo().fileHash, dna);
            QCOMPARE(dna.size(), 64);
            QCOMPARE(child<QLabel>(&dialog, "authenticateDNA")->text(), dna.left(36) + "\n" + dna.mid(36));
            QCOMPARE(child<QLabel>(&dialog, "authenticateName")->text(), QStringLiteral("contract.zel"));
            QVERIFY(!dialog.evidenceInfo().authTime.isEmpty());
            QCOMPARE(child<QLabel>(&dialog, "authenticateTime")->text(), dialog.evidenceInfo().authTime);
            id = evidenceIdOfDocument(doc->comDocument());
            QVERIFY(!id.isEmpty());
            QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(id), int(EvidenceAuthenticated));
            // The copy carries the digits without the line break.
            dialog.onCopyDNA();
            QCOMPARE(QGuiApplication::clipboard()->text(), dna);
            savePicture(&dialog, "success");
        }
        // A saved, unchanged document: the service confirms it.
        VxEvidenceDocInstance::instance()->updateEvidenceOfDocument(doc->comDocument());
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(id), int(EvidenceAuthenticated));

        // Again over the earlier authentication: the earlier record goes, the new one holds.
        doc->setContent("second draft");
        // The new content has not been saved by the test, so the run itself has to bring it into
        // the record. The hash check at the end would fail if the first draft were still the one
        // registered.
        VxDocAuthenticateDlg again(nullptr, nullptr);
        again.setCopyPreparation(copy.preparation());
        run(&again);
        QCOMPARE(again.authenticateState(), int(EvidenceAuthenticated));
        const QString newId = evidenceIdOfDocument(doc->comDocument());
        QVERIFY(newId != id);
        // A different id in the document is not enough: the replaced record must also leave the
        // shared list of evidence records.
        QVERIFY(!VxEvidenceDocInstance::instance()->evidenceIds().contains(id));
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(newId), int(EvidenceAuthenticated));
        QCOMPARE(again.evidenceInfo().fileHash, sm3Hex(evidenceDataOf(doc).toUtf8()));
    }

    void failureLeavesTheDocumentAsItWas_data()
    {
        QTest::addColumn<QString>("path"); // the service route that fails; empty: the save
        QTest::addColumn<bool>("earlier"); // authenticated before the run
        const QString exchange = "/bc/zel/file/exchange/authno/10001/0";
        const QString registration = "/bc/zel/file/auth/";
        const QString search = "/bc/zel/file/search/*";
        // Four failing steps with two starting points give eight rows, from "exchange, first" to
        // "search, authenticated before". The empty path stands for the save, which is made to
        // fail in the host instead of the service.
        for (bool earlier : {false, true}) {
            const char *tag = earlier ? "authenticated before" : "first";
            QTest::addRow("exchange, %s", tag) << exchange << earlier;
            QTest::addRow("save, %s", tag) << QString() << earlier;
            QTest::addRow("register, %s", tag) << registration << earlier;
            QTest::addRow("search, %s", tag) << search << earlier;
        }
    }
    void failureLeavesTheDocumentAsItWas()
    {
        QFETCH(QString, path);
        QFETCH(bool, earlier);
        VHostDocument *doc = protectedDocument("fault.zel", "text");
        QVERIFY(doc);
        WordProcessorCopy copy;
        // This run comes before any fault is set, so it succeeds and leaves a confirmed record for
        // the failing run to replace.
        if (earlier) {
            VxDocAuthenticateDlg first(nullptr, nullptr);
            first.setCopyPreparation(copy.preparation());
            run(&first);
            QCOMPARE(first.authenticateState(), int(EvidenceAuthenticated));
        }
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        // The state to compare with is read after the optional first run and before the fault is
        // set. Without a first run this id is empty.
        const QString idBefore = evidenceIdOfDocument(doc->comDocument());
        const QStringList principalsBefore = principalsOf(doc);
        const int stateBefore = earlier ? int(EvidenceAuthenticated) : int(EvidenceNone);
        // Registration and search come after the save in a run, so a failure there finds a new
        // record already in the file. Exchange and save failures come before that, and the old
        // state must survive them.
        const bool savedUnregistered = path.startsWith(QLatin1String("/bc/zel/file/auth/"))
                                       || path.startsWith(QLatin1String("/bc/zel/file/search/"));

        // The fault is set after the set-up saves and the optional first run, so that the run
        // under test is the one that meets it.
        if (path.isEmpty())
            tlv::testing::forceNextResult("saveWithParams", E_FAIL);
        else
            QVERIFY(m_services.addFault(QJsonObject{{"path", path}, {"status", 503}}));
        {
            VxDocAuthenticateDlg dialog(nullptr, nullptr);
            dialog.setCopyPreparation(copy.preparation());
            if (path.isEmpty()) {
                // A failed preparation closes the dialog at once, with no page and no signal.
                QSignalSpy ended(&dialog, &VxDocAuthenticateDlg::sendAuthenticateState);
                // Queued so that it runs inside exec(). Called directly, it would try to close the
                // dialog before exec() had started, and exec() would then wait with nothing left
                // to end it.
                QMetaObject::invokeMethod(&dialog, "onRunCheckDocAuthenticate", Qt::QueuedConnection);
                // The value 1 is QDialog::Accepted: the failed preparation closes the dialog
                // without counting as a rejection.
                QCOMPARE(dialog.exec(), 1);
                QCOMPARE(ended.count(), 0);
            } else {
                run(&dialog);
                QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticateFailedPage"));
            }
            // For example, "register, first" ends as not verified, "exchange, first" stays at no
            // evidence, and "exchange, authenticated before" stays authenticated.
            QCOMPARE(dialog.authenticateState(), savedUnregistered ? int(EvidenceNotVerified) : stateBefore);
        }
        // The open document is what its file holds.
        const VHostDocumentData file = fileOf(doc);
        // A file without evidence is mapped to an empty string, which equals the empty id of an
        // open document without a record.
        QCOMPARE(file.evidence ? file.evidence->id : QString(), evidenceIdOfDocument(doc->comDocument()));
        QCOMPARE(principalsOf(file), principalsOf(doc));
        // Holds for every row, including those where the save went through: whatever rights the
        // run changes for the authenticated copy must not stay in the document.
        QCOMPARE(principalsOf(doc), principalsBefore);
        if (savedUnregistered) {
            // The registration failed after the save: the saved record is kept, not verified.
            const QString kept = evidenceIdOfDocument(doc->comDocument());
            QVERIFY(!kept.isEmpty() && kept != idBefore);
            QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(kept), int(EvidenceNotVerified));
            // The second condition lets the rows without an earlier run pass, as they have no old
            // record that could have been removed.
            QVERIFY(!VxEvidenceDocInstance::instance()->evidenceIds().contains(idBefore) || idBefore.isEmpty());
        } else {
            QCOMPARE(evidenceIdOfDocument(doc->comDocument()), idBefore);
            QCOMPARE(sec->hasEvidence() != 0, earlier);
            if (earlier)
                QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(idBefore), int(EvidenceAuthenticated));
        }
        // Once the dialog is gone, no record is left authenticating.
        for (const QString &id : VxEvidenceDocInstance::instance()->evidenceIds())
            QVERIFY2(VxEvidenceDocInstance::instance()->evidenceState(id) != EvidenceAuthenticating, qPrintable(id));
    }

    void refreshLinkRunsAgainWithAFreshNumber()
    {
        VHostDocument *doc = protectedDocument("retry.zel", "text");
        QVERIFY(doc);
        WordProcessorCopy copy;
        // The fault is not taken away before the second run, which is expected to succeed. The
        // test therefore relies on a fault being used up by one request.
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/bc/zel/file/auth/"}, {"status", 503}}));
        VxDocAuthenticateDlg dialog(nullptr, nullptr);
        dialog.setCopyPreparation(copy.preparation());
        run(&dialog);
        QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticateFailedPage"));
        savePicture(&dialog, "network");
        // The log already holds the first run's requests, so the exchanges are counted now and the
        // test looks at the increase.
        const int exchangesBefore = [&] {
            int n = 0;
            for (const QJsonValue &entry : m_services.requestLog())
                n += entry.toObject().value("path").toString().startsWith("/bc/zel/file/exchange/") ? 1 : 0;
            return n;
        }();

        QSignalSpy ended(&dialog, &VxDocAuthenticateDlg::sendAuthenticateState);
        // Called directly, so the page and the hidden close button can be checked right after it,
        // before the event loop lets the run go on.
        dialog.onRefreshLinkClicked();
        QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticatingPage"));
        QVERIFY(!child<QPushButton>(&dialog, "bntClose")->isVisible());
        savePicture(&dialog, "authenticating");
        QVERIFY(ended.wait(20000));
        QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticateSuccessPage"));
        int exchanges = 0;
        for (const QJsonValue &entry : m_services.requestLog())
            exchanges += entry.toObject().value("path").toString().startsWith("/bc/zel/file/exchange/") ? 1 : 0;
        // Exactly one more exchange proves that the second run asked for a new number instead of
        // registering the one from the failed run.
        QCOMPARE(exchanges, exchangesBefore + 1);
        QCOMPARE(VxEvidenceDocInstance::instance()->evidenceState(evidenceIdOfDocument(doc->comDocument())),
                 int(EvidenceAuthenticated));
    }

    void longNameIsElidedInTheMiddle()
    {
        // Four times 26 characters plus "end.zel" make 111, far more than the label can hold, so
        // the text has to be elided.
        const QString name = QStringLiteral("a-very-long-document-name-").repeated(4) + QStringLiteral("end.zel");
        QVERIFY(protectedDocument(name, "text"));
        WordProcessorCopy copy;
        VxDocAuthenticateDlg dialog(nullptr, nullptr);
        dialog.setCopyPreparation(copy.preparation());
        run(&dialog);
        QLabel *label = child<QLabel>(&dialog, "authenticateName");
        QCOMPARE(label->width(), int(VZELStyle::dpiScaled(328)));
        // U+2026 is the ellipsis character. Together with the unchanged start and end, it shows
        // that the cut is in the middle, so the file extension stays readable.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().startsWith("a-very"));
        QVERIFY(label->text().endsWith("end.zel"));
        QCOMPARE(label->toolTip(), name);
    }

    void withoutADocumentTheDialogCanBeClosed()
    {
        core()->closeAll();
        VxDocAuthenticateDlg dialog(nullptr, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Called directly because no run can start and no ending signal is awaited. The page stays
        // on authenticating, so the visible close button is the way out.
        dialog.onCheckDocAuthenticate();
        QCOMPARE(currentPage(&dialog)->objectName(), QStringLiteral("authenticatingPage"));
        QVERIFY(child<QPushButton>(&dialog, "bntClose")->isVisible());
        // Escape leaves it open; the close button rejects it.
        QTimer::singleShot(0, &dialog, [&] {
            // This runs once exec() has started its event loop. It cannot be written after exec(),
            // which does not return until the dialog is closed.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
            QTest::mouseClick(child<QPushButton>(&dialog, "bntClose"), Qt::LeftButton);
        });
        // The value 0 is QDialog::Rejected. Returning at all shows that the click on the close
        // button worked after Escape had been ignored.
        QCOMPARE(dialog.exec(), 0);
    }
};

// Written out instead of using QTEST_MAIN, which would create a plain QApplication, while
// initTestCase() needs a VxApplication instance.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstDocAuthenticateDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_docauthenticatedlg.moc"
