// The host's encryption-type dialog (20519) behind IVAppDialogHost: what it accepts as its
// subject, its result object, and the chosen type that the password service reports until
// a password or the automation interface writes it.

#include <QtTest>
#include <QtWidgets>

#include "core/comref.h"
#include "ivappdialoghost.h"
#include "ivappdocuments.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "modalanswerer.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

// A test makes a document, fetches its password service, lets run open the dialog while choose
// answers it from inside the modal loop, then compares what the service reports with what the
// document holds. init and cleanup bracket each test with a count of outstanding COM references,
// so a reference leaked by the dialog, its result or the service fails the test that leaked it.
class TstEncryptionTypeDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The count taken by init once everything is reset; cleanup expects to come back to exactly
    // this number.
    long m_references = 0;

    VHostCore *core() { return VHostCore::instance(); }

    // The result of the query is dropped, so a failure shows as an empty reference; refusals
    // checks for that, while run uses the host directly.
    ComRef<IVAppDialogHost> dialogHost()
    {
        ComRef<IVAppDialogHost> host;
        queryInterface(core()->application(), host.put());
        return host;
    }

    ComRef<IVDocumentPasswords> passwordsOf(VHostDocument *doc)
    {
        ComRef<IVDocumentPasswords> passwords;
        doc->comDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(passwords.put()));
        return passwords;
    }

    // The path is the same in each test, which works because init resets the core before the next
    // document is made.
    VHostDocument *newDocument()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("type.docx")));
        core()->setActiveDocument(doc);
        return doc;
    }

    // Runs the dialog on passwords and answers it with step; the result's code, -1 without one.
    int run(IVDocumentPasswords *passwords, const std::function<void(QWidget *)> &step, HRESULT *hr)
    {
        // Has to be armed before runDialog, which does not return until the modal dialog is
        // closed; without an answer waiting, the test would hang there.
        ModalAnswerer answerer;
        answerer.setDialogName(QStringLiteral("EncryptionTypeDialog"));
        answerer.run(step);
        ComRef<IUnknown> result;
        *hr = dialogHost()->runDialog(vdialog::EncryptionType, passwords, 0, 0, 0, result.put());
        // No result object, or one without the result interface, gives -1, which cannot be
        // mistaken for 0 (cancelled) or 1 (confirmed). The references held here are released on
        // return, well before cleanup counts.
        ComRef<IVHostDialogResult> answer;
        if (!result || FAILED(queryInterface(result.get(), answer.put())))
            return -1;
        return answer->resultCode();
    }

    // Row and check box are set even when the dialog is then cancelled, so a cancelled choice that
    // leaked through would be visible. The tests rely on row 1 being AES with 128 bits and row 2
    // AES with 256. The click comes last because it ends the dialog.
    static void choose(QWidget *dialog, int row, bool properties, bool confirm)
    {
        dialog->findChild<QListWidget *>(QStringLiteral("listTypes"))->setCurrentRow(row);
        dialog->findChild<QCheckBox *>(QStringLiteral("checkEncryptProperties"))->setChecked(properties);
        dialog->findChild<QPushButton *>(confirm ? QStringLiteral("buttonOk") : QStringLiteral("buttonCancel"))->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
    }

    void init()
    {
        core()->reset();
        tlv::testing::resetAll();
        // Counted after both resets, so leftovers of an earlier test do not enter the baseline.
        m_references = tlv::testing::outstandingReferences();
    }

    void cleanup()
    {
        // The core lets go of its documents before the comparison; the test's own references went
        // out of scope when its function returned.
        core()->reset();
        tlv::testing::resetAll();
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }

    // Another dialog number, a subject that is no open document's password service, a
    // missing out parameter and a forced failure run nothing.
    void refusals()
    {
        VHostDocument *doc = newDocument();
        ComRef<IVDocumentPasswords> passwords = passwordsOf(doc);
        ComRef<IVAppDialogHost> host = dialogHost();
        QVERIFY(host);
        ComRef<IUnknown> result;
        // One below the encryption dialog's number, with an otherwise valid subject, so the number
        // alone causes the refusal.
        QCOMPARE(host->runDialog(20518, passwords.get(), 0, 0, 0, result.put()), E_INVALIDARG);
        QVERIFY(!result);
        // A live COM object that is not a password service: being non-null is not enough for a
        // subject.
        QCOMPARE(host->runDialog(vdialog::EncryptionType, core()->application(), 0, 0, 0, result.put()), E_INVALIDARG);
        QCOMPARE(host->runDialog(vdialog::EncryptionType, nullptr, 0, 0, 0, result.put()), E_INVALIDARG);
        QCOMPARE(host->runDialog(vdialog::EncryptionType, passwords.get(), 0, 0, 0, nullptr), E_POINTER);
        // The arguments of the next call are valid, so E_FAIL can come only from the forced
        // result.
        tlv::testing::forceNextResult("runDialog", E_FAIL);
        QCOMPARE(host->runDialog(vdialog::EncryptionType, passwords.get(), 0, 0, 0, result.put()), E_FAIL);
        QVERIFY(!result);
        // No answerer is armed in this test, so a call that did open the dialog would block
        // instead of reaching this line.
        QVERIFY(!ModalAnswerer::activeModal());
    }

    // Confirmed: result 1, the service reports the chosen type while the document keeps its
    // own; the next password written through the service brings the type with it.
    void confirmedTypeWaitsForThePassword()
    {
        VHostDocument *doc = newDocument();
        ComRef<IVDocumentPasswords> passwords = passwordsOf(doc);
        // Starts as a failure, so the S_OK compared below must have been written by run.
        HRESULT hr = E_FAIL;
        QCOMPARE(run(passwords.get(), [](QWidget *w) { choose(w, 2, true, true); }, &hr), 1);
        QCOMPARE(hr, S_OK);
        // The choice is still pending: the service already reports 256 bits while the document has
        // no encryption set.
        QVERIFY(!doc->data().encryption.isSet());
        ComRef<IVPasswordEncryptionInfo> info;
        QCOMPARE(passwords->encryptionOptions(info.put()), S_OK);
        QCOMPARE(info->keyLength(), 256);
        QCOMPARE(info->encryptProperties(), 1);
        BSTR algorithm = nullptr;
        info->algorithmName(&algorithm);
        QCOMPARE(tlv::fromBstr(algorithm), QStringLiteral("AES"));
        // The string is handed over to the caller, who has to free it.
        SysFreeString(algorithm);

        BSTR text = tlv::allocBstr(QStringLiteral("pw"));
        QCOMPARE(passwords->setOpenPassword(text), S_OK);
        SysFreeString(text);
        // Writing the open password is what moves the pending 256 bits and the properties flag
        // into the document.
        QCOMPARE(doc->data().encryption.keyLength, 256);
        QVERIFY(doc->data().encryption.encryptProperties);
    }

    // Cancelled: result 0 and no type; the list starts on the document's current type.
    void cancelledAndPreselected()
    {
        VHostDocument *doc = newDocument();
        // Matches row 1 of the list, which is what preselected must turn out to be.
        doc->data().encryption = VEncryptionOptions{"Standard Cryptographic Provider", "AES", 128, false};
        ComRef<IVDocumentPasswords> passwords = passwordsOf(doc);
        // Stays -1 if the step never runs, and currentRow gives -1 for a list without a selection,
        // so both cases fail the comparison with 1.
        int preselected = -1;
        HRESULT hr = E_FAIL;
        QCOMPARE(run(passwords.get(),
                     [&](QWidget *w) {
                         // Read before choose moves the selection to row 2.
                         preselected = w->findChild<QListWidget *>(QStringLiteral("listTypes"))->currentRow();
                         choose(w, 2, false, false);
                     },
                     &hr),
                 0);
        QCOMPARE(hr, S_OK);
        QCOMPARE(preselected, 1);
        ComRef<IVPasswordEncryptionInfo> info;
        QCOMPARE(passwords->encryptionOptions(info.put()), S_OK);
        // Row 2 would have reported 256; 128 shows that the cancelled choice left nothing pending.
        QCOMPARE(info->keyLength(), 128);
    }

    // Writing a type through the automation interface replaces the pending choice.
    void automationWriteDropsTheChoice()
    {
        VHostDocument *doc = newDocument();
        ComRef<IVDocumentPasswords> passwords = passwordsOf(doc);
        HRESULT hr = E_FAIL;
        // Leaves 256 bits pending, so the 128 written below cannot be confused with the dialog's
        // choice.
        QCOMPARE(run(passwords.get(), [](QWidget *w) { choose(w, 2, false, true); }, &hr), 1);
        ComRef<IVZelApiDocument> api;
        QVERIFY(SUCCEEDED(queryInterface(doc->comDocument(), api.put())));
        VARIANT no;
        VariantInit(&no);
        no.vt = VT_BOOL;
        no.boolVal = VARIANT_FALSE;
        BSTR provider = tlv::allocBstr(QStringLiteral("Standard Cryptographic Provider"));
        BSTR algorithm = tlv::allocBstr(QStringLiteral("AES"));
        // The last argument is the properties flag, passed as a VARIANT by address.
        QCOMPARE(api->setEncryptionOptions(provider, algorithm, 128, &no), S_OK);
        SysFreeString(provider);
        SysFreeString(algorithm);
        BSTR text = tlv::allocBstr(QStringLiteral("pw"));
        // A password write would carry a pending type into the document, as the confirmed case
        // shows with the open password. Ending at 128 proves that the automation write discarded
        // the 256 and that the modify password does not bring it back.
        passwords->setModifyPassword(text);
        SysFreeString(text);
        QCOMPARE(doc->data().encryption.keyLength, 128);
    }
};

int main(int argc, char **argv)
{
    // Called while no application object exists yet; keep it ahead of the constructor on the next
    // line.
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstEncryptionTypeDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_encryptiontypedialog.moc"
