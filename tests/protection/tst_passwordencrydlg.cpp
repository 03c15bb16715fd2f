// The password-encryption dialog of each application on stand-in documents: the input
// rules and where the focus ends, the unchanged state of a document's passwords (never read
// back into the fields), what Apply writes and when it refuses to close, the removal of all
// passwords, the host's encryption-type dialog, the conversion to account protection and the
// usage events.

#include <QtTest>
#include <QtWidgets>

#include "ivdocument.h"
#include "modalanswerer.h"
#include "passworddialogdriver.h"
#include "tlvtesting.h"
#include "vdcinfoc.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vzelstyle.h"

namespace {

// These texts are compared whole with the labels of the dialog, so a change of wording there has
// to be made here too.
const QString kLengthMessage =
    QStringLiteral("The encryption algorithm you chose requires a password of 15 characters or shorter.");
const QString kMismatch = QStringLiteral("Two password inconsistencies");
const QString kEmpty = QStringLiteral("Please enter open/edit file password");

// The name must exist in the dialog: findChild returns null otherwise, and the callers use the
// result at once. The search also goes through nested children.
QLineEdit *field(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QLatin1String(name));
}

QString labelText(QWidget *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name))->text();
}

// A real mouse click, which a disabled button would ignore. It returns only after Apply has run,
// including any modal question Apply asks, so a ModalAnswerer has to be set up before this call.
void apply(QWidget *dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButton_apply")), Qt::LeftButton);
}

// The links are labels without a click() of their own, so a press and a release are sent to the
// middle of the widget.
void clickLink(QWidget *dialog, const char *name)
{
    QTest::mouseClick(dialog->findChild<QLabel *>(QLatin1String(name)), Qt::LeftButton);
}

// Returns the action numbers in the order they were recorded since init() cleared the log. An
// event without an action would read as 0, the same number the encryption-type test looks for.
QList<int> passwordDialogActions()
{
    QList<int> actions;
    for (const VDcInfoC::Event &e : VDcInfoC::instance()->events()) {
        if (e.name == QLatin1String("tob_security_passworddialog"))
            actions << e.params.value(QStringLiteral("action")).toInt();
    }
    return actions;
}

} // namespace

// A test makes the active document with document(), builds the dialog of the application, lets
// show() finish the page, then types and clicks, and checks both the dialog and the document data.
// The host core, the forced results and the event log are shared by the whole process, so init()
// and cleanup() reset them around each test. Answerers for modal windows are created before the
// click that opens the window.
class TstPasswordEncryDlg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The count of outstanding references at the start of a test; cleanup() expects to find the
    // same number again.
    long m_references = 0;

    VHostCore *core() { return VHostCore::instance(); }

    // A saved, active document of the application with the given passwords.
    VHostDocument *document(const QString &app, const QString &openPassword = QString(),
                            const QString &modifyPassword = QString(), const QString &hint = QString())
    {
        // Qt and the host core each hold an application name, and both have to match the dialog
        // that the test opens.
        core()->setAppName(app);
        QCoreApplication::setApplicationName(app);
        // The random part keeps the documents of different rows apart, as they all share one
        // directory.
        const QString path = m_dir.filePath(QStringLiteral("%1-%2.doc").arg(app).arg(qrand()));
        VHostDocument *doc = core()->newDocument(path);
        // An empty text has to give a secret that is not set; the rows for documents without
        // passwords rely on that.
        doc->data().openPassword = VPasswordSecret::fromText(openPassword);
        doc->data().modifyPassword = VPasswordSecret::fromText(modifyPassword);
        doc->data().passwordHint = hint;
        // QVERIFY cannot be used in a function that returns a value, and no test makes sense
        // without the document, so the whole program stops.
        if (FAILED(core()->save(doc)))
            qFatal("cannot save the test document");
        // The dialogs are given no document, so the one to work on has to be made the active one
        // before a dialog is built.
        core()->setActiveDocument(doc);
        return doc;
    }

    // Shown, with its queued page set-up done.
    static void show(QDialog *dialog)
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Runs the queued set-up. Without it a test would type into a page that has not read the
        // document yet, and the placeholders would be checked too early.
        QCoreApplication::processEvents();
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
        // usageEventsAndFirstLook compares the complete list of actions, so events of earlier
        // tests must be gone.
        VDcInfoC::instance()->clear();
        core()->signIn("1001", "Owner", QString(), QString());
        // Taken last, when the reset and the sign-in are done, so that the number covers only what
        // the test itself adds.
        m_references = tlv::testing::outstandingReferences();
    }

    void cleanup()
    {
        tlv::testing::resetAll();
        core()->reset();
        // Compared after both resets and after the test's local dialogs are destroyed; a reference
        // that is still held then was never given back.
        QCOMPARE(tlv::testing::outstandingReferences(), m_references);
    }

    void cleanupTestCase()
    {
        // The order matters: first the worker threads finish, then the events they may have posted
        // are handled, and then the objects marked with deleteLater() go. processEvents() alone
        // does not delete those when no event loop is running.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The rules of Apply, per application: the messages of both rows, the field that keeps
    // the focus, and whether the dialog closed.
    void inputRules_data()
    {
        QTest::addColumn<QString>("app");
        // The open password the document has before the dialog is built; its modify password is
        // never set in this test.
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("openAgain");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("modifyAgain");
        // row1 is the message under the open password and row2 the one under the modify password;
        // empty means no message and no error picture.
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        // The object name of the field that must hold the focus after Apply; empty means the focus
        // is not checked.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("accepted");
        // Sixteen letters, one more than the rule allows; p15 drops the last one and is the
        // longest password that passes.
        const QString p16 = QStringLiteral("abcdefghijklmnop");
        const QString p15 = p16.left(15);
        QTest::newRow("zel 16 refused") << "zel" << "" << p16 << p16 << "" << "" << kLengthMessage << "" << "edPassword" << false;
        QTest::newRow("zel 15 passes") << "zel" << "" << p15 << p15 << "" << "" << "" << "" << "" << true;
        // The open password "ab" is fine by itself, but the refused modify password must keep it
        // off the document as well.
        QTest::newRow("zel modify 16 refused") << "zel" << "" << "ab" << "ab" << p16 << p16 << "" << kLengthMessage
                                               << "edWritePassword" << false;
        QTest::newRow("ux 16 refused") << "ux" << "" << p16 << p16 << "" << "" << kLengthMessage << "" << "edPassword" << false;
        QTest::newRow("vok 16 passes") << "vok" << "" << p16 << p16 << "" << "" << "" << "" << "" << true;
        // 16 + 14 gives 30 characters, twice the limit of the other two applications.
        QTest::newRow("vok 30 passes") << "vok" << "" << p16 + p16.left(14) << p16 + p16.left(14) << "" << "" << ""
                                       << "" << "" << true;
        QTest::newRow("nothing for a document without passwords")
            << "zel" << "" << "" << "" << "" << "" << kEmpty << "" << "edPassword" << false;
        // The confirmations differ in case only, so the comparison has to respect case. Both rows
        // report, and the focus ends in the second one.
        QTest::newRow("both confirmations differ") << "zel" << "" << "one" << "oNe" << "two" << "twO" << kMismatch
                                                   << kMismatch << "edConfirmWritePassword" << false;
        // An empty password against the confirmation "x" is a mismatch; the message about an empty
        // dialog is for the case where nothing at all was typed.
        QTest::newRow("confirmation without password")
            << "zel" << "" << "" << "x" << "" << "" << kMismatch << "" << "edConfirmPassword" << false;
        // Breaks two rules at once, 16 characters and a different confirmation; only the length
        // may be reported.
        QTest::newRow("length rule before the confirmation")
            << "zel" << "" << p16 << "other" << "" << "" << kLengthMessage << "" << "edPassword" << false;
        // The same empty input as in the row for a document without passwords, but here it means
        // that "old" stays, so Apply closes the dialog.
        QTest::newRow("nothing typed for a document with a password")
            << "zel" << "old" << "" << "" << "" << "" << "" << "" << "" << true;
    }

    void inputRules()
    {
        QFETCH(QString, app);
        QFETCH(QString, existing);
        QFETCH(QString, open);
        QFETCH(QString, openAgain);
        QFETCH(QString, modify);
        QFETCH(QString, modifyAgain);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        QFETCH(QString, focus);
        QFETCH(bool, accepted);
        VHostDocument *doc = document(app, existing);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        // Typing an empty text must not count as clearing the field: the last row types nothing
        // and expects its old password to survive.
        typeInto(dialog.get(), "edPassword", open);
        typeInto(dialog.get(), "edConfirmPassword", openAgain);
        typeInto(dialog.get(), "edWritePassword", modify);
        typeInto(dialog.get(), "edConfirmWritePassword", modifyAgain);
        apply(dialog.get());

        QCOMPARE(labelText(dialog.get(), "label_12"), row1);
        QCOMPARE(labelText(dialog.get(), "label_17"), row2);
        // isVisibleTo() tells whether the picture would show if the dialog did, so the check also
        // holds for accepted rows, where the dialog is already hidden.
        QCOMPARE(dialog->findChild<QLabel *>("label_error_pic")->isVisibleTo(dialog.get()), !row1.isEmpty());
        QCOMPARE(dialog->findChild<QLabel *>("label_error_pic_2")->isVisibleTo(dialog.get()), !row2.isEmpty());
        QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
        QCOMPARE(dialog->isVisible(), !accepted);
        if (!focus.isEmpty()) {
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QLineEdit *focused = dialog->findChild<QLineEdit *>(focus);
            // The whole text is selected, so the next key replaces the refused input. For an empty
            // field both sides are empty and the check still holds.
            QCOMPARE(focused->selectedText(), focused->text());
        }
        // Refused input writes nothing; accepted input is on the document.
        if (accepted && !open.isEmpty())
            QVERIFY(doc->data().openPassword.matches(open));
        else if (existing.isEmpty())
            QVERIFY(!doc->data().openPassword.isSet());
        else
            QVERIFY(doc->data().openPassword.matches(existing));
        // Expected for each row, so pressing Apply is recorded even when the input is refused.
        QVERIFY(passwordDialogActions().contains(3));
    }

    // A document's passwords are never put into the fields: they stay empty and say
    // "Unchanged", the hint shows; Apply without typing keeps both passwords, and typing
    // only a new modify password changes that one alone.
    void passwordsAreNotReadBack_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("vok") << "vok";
        QTest::newRow("ux") << "ux";
    }

    void passwordsAreNotReadBack()
    {
        QFETCH(QString, app);
        VHostDocument *doc = document(app, "Op3n", "M0dify", "the usual");
        {
            // The inner scope destroys this dialog before the second one is built on the same
            // document.
            auto dialog = passwordDialog(app);
            show(dialog.get());
            for (const char *name : {"edPassword", "edConfirmPassword", "edWritePassword", "edConfirmWritePassword"}) {
                // The text has to be empty although a password is set; only the placeholder says
                // that there is one.
                QCOMPARE(field(dialog.get(), name)->text(), QString());
                QCOMPARE(field(dialog.get(), name)->placeholderText(), QStringLiteral("Unchanged"));
            }
            QCOMPARE(field(dialog.get(), "edPasswordHint")->text(), QStringLiteral("the usual"));
            apply(dialog.get());
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        QVERIFY(doc->data().openPassword.matches("Op3n"));
        QVERIFY(doc->data().modifyPassword.matches("M0dify"));
        QCOMPARE(doc->data().passwordHint, QStringLiteral("the usual"));

        auto dialog = passwordDialog(app);
        show(dialog.get());
        typeInto(dialog.get(), "edWritePassword", "n3w");
        typeInto(dialog.get(), "edConfirmWritePassword", "n3w");
        // Each password has its own unchanged state: typing a modify password ends it for that
        // field and leaves the open password's alone.
        QCOMPARE(field(dialog.get(), "edPassword")->placeholderText(), QStringLiteral("Unchanged"));
        QCOMPARE(field(dialog.get(), "edWritePassword")->placeholderText(), QStringLiteral("No password"));
        apply(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(doc->data().openPassword.matches("Op3n"));
        QVERIFY(doc->data().modifyPassword.matches("n3w"));
    }

    // Clearing every password of a document that has them asks first: Cancel keeps the
    // dialog and the passwords, Remove takes both and the hint. Removing one of two asks nothing.
    void removingAllPasswordsAsks_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("vok") << "vok";
        QTest::newRow("ux") << "ux";
    }

    void removingAllPasswordsAsks()
    {
        QFETCH(QString, app);
        VHostDocument *doc = document(app, "Op3n", "M0dify", "hint");
        auto dialog = passwordDialog(app);
        show(dialog.get());
        for (const char *name : {"edPassword", "edWritePassword"}) {
            field(dialog.get(), name)->setFocus();
            // The fields are already empty, so no text changes here; the key press itself has to
            // be taken as the wish to remove the password.
            QTest::keyClick(field(dialog.get(), name), Qt::Key_Backspace);
        }
        QCOMPARE(field(dialog.get(), "edPassword")->placeholderText(), QStringLiteral("No password"));

        // The question runs inside the click on Apply, so its answer has to be waiting before
        // apply() is called.
        ModalAnswerer cancel;
        cancel.setDialogName(QStringLiteral("RemovePasswordsConfirm"));
        cancel.pressName(QStringLiteral("btnCancel"));
        apply(dialog.get());
        QVERIFY2(cancel.answered(), qPrintable(cancel.error()));
        QVERIFY(dialog->isVisible());
        QVERIFY(doc->data().openPassword.matches("Op3n"));
        QVERIFY(doc->data().modifyPassword.matches("M0dify"));

        ModalAnswerer remove;
        remove.setDialogName(QStringLiteral("RemovePasswordsConfirm"));
        remove.pressName(QStringLiteral("btnOK"));
        // Nothing is typed again after Cancel. The question can only come a second time if the
        // dialog still remembers that both passwords were cleared.
        apply(dialog.get());
        QVERIFY2(remove.answered(), qPrintable(remove.error()));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!doc->data().openPassword.isSet());
        QVERIFY(!doc->data().modifyPassword.isSet());
        QCOMPARE(doc->data().passwordHint, QString());
    }

    // Only the open password is cleared while the modify password stays, so some protection
    // remains and Apply must close without a question.
    void removingOnePasswordDoesNotAsk()
    {
        VHostDocument *doc = document("zel", "Op3n", "M0dify");
        auto dialog = passwordDialog("zel");
        show(dialog.get());
        typeInto(dialog.get(), "edPassword", "x");
        // Typing "x" and deleting it leaves the field as empty as it was, but it has been edited
        // now and counts as cleared, not as unchanged.
        QTest::keyClick(field(dialog.get(), "edPassword"), Qt::Key_Backspace);
        ModalAnswerer none;
        // Here the answerer is expected to fail: a short wait is enough to show that no window
        // came.
        none.setTimeout(300);
        none.pressName(QStringLiteral("btnOK"));
        apply(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The error appears when the 300 ms are over. QTRY_VERIFY keeps events running meanwhile
        // and waits up to five seconds by default, well beyond that.
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());
        QVERIFY(!doc->data().openPassword.isSet());
        QVERIFY(doc->data().modifyPassword.matches("M0dify"));
    }

    // A write the host refuses keeps the dialog open with a notice; nothing counts as done.
    void failedWriteKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("vok") << "vok";
        QTest::newRow("ux") << "ux";
    }

    void failedWriteKeepsTheDialog()
    {
        QFETCH(QString, app);
        VHostDocument *doc = document(app);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        typeInto(dialog.get(), "edPassword", "pw");
        typeInto(dialog.get(), "edConfirmPassword", "pw");
        // Forced once the page is set up, right before Apply, and for one call only: the second
        // Apply below has to succeed.
        tlv::testing::forceNextResult("setOpenPassword", E_ACCESSDENIED);
        ModalAnswerer notice;
        notice.setDialogName(QStringLiteral("PasswordWriteFailedTip"));
        notice.pressName(QStringLiteral("btnOK"));
        apply(dialog.get());
        QVERIFY2(notice.answered(), qPrintable(notice.error()));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != QDialog::Accepted);
        QVERIFY(!doc->data().openPassword.isSet());
        // Nothing is typed again, so this also shows that the fields kept "pw" through the
        // refusal.
        apply(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(doc->data().openPassword.matches("pw"));
    }

    // A password the fields never show still has to suit the algorithm: a kept password longer
    // than 15 characters is refused under the compatible type as a typed one is.
    void keptPasswordsFollowTheLengthRule_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("keptOpen");
        QTest::addColumn<QString>("keptModify");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("modify");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        const QString p16 = QStringLiteral("abcdefghijklmnop");
        // The message belongs in the first row although only the second was typed in: the kept
        // open password is the one that is too long.
        QTest::newRow("zel kept open 16, new modify") << "zel" << p16 << "" << "" << "mo" << kLengthMessage << "";
        QTest::newRow("ux kept modify 16, new open") << "ux" << "" << p16 << "op" << "" << "" << kLengthMessage;
        // The 16-character password gives way to one of 15, so the old length no longer matters.
        QTest::newRow("zel kept open 16 replaced") << "zel" << p16 << "" << p16.left(15) << "" << "" << "";
        QTest::newRow("vok has no rule") << "vok" << p16 << "" << "" << "mo" << "" << "";
    }

    void keptPasswordsFollowTheLengthRule()
    {
        QFETCH(QString, app);
        QFETCH(QString, keptOpen);
        QFETCH(QString, keptModify);
        QFETCH(QString, open);
        QFETCH(QString, modify);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        VHostDocument *doc = document(app, keptOpen, keptModify);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        typeInto(dialog.get(), "edPassword", open);
        // Password and confirmation get the same text, which leaves the length as the only rule
        // that can refuse a row.
        typeInto(dialog.get(), "edConfirmPassword", open);
        typeInto(dialog.get(), "edWritePassword", modify);
        typeInto(dialog.get(), "edConfirmWritePassword", modify);
        apply(dialog.get());
        QCOMPARE(labelText(dialog.get(), "label_12"), row1);
        QCOMPARE(labelText(dialog.get(), "label_17"), row2);
        const bool refused = !row1.isEmpty() || !row2.isEmpty();
        QCOMPARE(dialog->result() == QDialog::Accepted, !refused);
        if (refused) {
            // After a refusal both passwords must be as they were, so the new "mo" or "op" is not
            // written either. An empty kept value means that no password may be set.
            QVERIFY(keptOpen.isEmpty() ? !doc->data().openPassword.isSet() : doc->data().openPassword.matches(keptOpen));
            QVERIFY(keptModify.isEmpty() ? !doc->data().modifyPassword.isSet()
                                         : doc->data().modifyPassword.matches(keptModify));
        } else {
            // An empty field keeps the old password: the vok row still has its 16 characters,
            // while the replaced one has the 15 typed.
            QVERIFY(doc->data().openPassword.matches(open.isEmpty() ? keptOpen : open));
        }
    }

    // The host refusing the encryption type is a failed write: the notice, the dialog stays,
    // and no password goes on under a type the host did not take.
    void refusedEncryptionTypeIsAFailedWrite_data()
    {
        QTest::addColumn<QString>("app");
        QTest::newRow("zel") << "zel";
        QTest::newRow("ux") << "ux";
    }

    void refusedEncryptionTypeIsAFailedWrite()
    {
        QFETCH(QString, app);
        VHostDocument *doc = document(app);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        typeInto(dialog.get(), "edPassword", "pw");
        typeInto(dialog.get(), "edConfirmPassword", "pw");
        // Only the type is refused and the password write itself is not made to fail, so an unset
        // open password shows that Apply stopped before it.
        tlv::testing::forceNextResult("setEncryptionOptions", E_ACCESSDENIED);
        ModalAnswerer notice;
        notice.setDialogName(QStringLiteral("PasswordWriteFailedTip"));
        notice.pressName(QStringLiteral("btnOK"));
        apply(dialog.get());
        QVERIFY2(notice.answered(), qPrintable(notice.error()));
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->result() != QDialog::Accepted);
        QVERIFY(!doc->data().openPassword.isSet());
    }

    // The host's encryption-type dialog: a confirmed 256-bit type lifts the 15-character
    // rule and is what Apply writes; a cancelled one changes nothing.
    void encryptionTypeDialog_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("zel confirmed") << "zel" << true;
        QTest::newRow("zel cancelled") << "zel" << false;
        QTest::newRow("ux confirmed") << "ux" << true;
        QTest::newRow("vok confirmed") << "vok" << true;
    }

    void encryptionTypeDialog()
    {
        QFETCH(QString, app);
        QFETCH(bool, confirm);
        VHostDocument *doc = document(app);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        ModalAnswerer host;
        host.setDialogName(QStringLiteral("EncryptionTypeDialog"));
        host.run([confirm](QWidget *w) {
            // Rows count from 0, so this is the third entry; the checks below expect it to be AES
            // with a 256-bit key.
            w->findChild<QListWidget *>(QStringLiteral("listTypes"))->setCurrentRow(2);
            w->findChild<QPushButton *>(confirm ? QStringLiteral("buttonOk") : QStringLiteral("buttonCancel"))->click();
        });
        clickLink(dialog.get(), "label_advance");
        QVERIFY2(host.answered(), qPrintable(host.error()));
        // Recorded for opening the host's dialog, whether it is then confirmed or cancelled.
        QVERIFY(passwordDialogActions().contains(0));
        // Twenty letters, over the limit of 15. For zel and ux it passes only if the new type was
        // taken over; vok has no such limit, so its row shows only that the type is written.
        const QString p20 = QStringLiteral("abcdefghijklmnopqrst");
        typeInto(dialog.get(), "edPassword", p20);
        typeInto(dialog.get(), "edConfirmPassword", p20);
        apply(dialog.get());
        QCOMPARE(dialog->result() == QDialog::Accepted, confirm);
        if (confirm) {
            QCOMPARE(doc->data().encryption.keyLength, 256);
            QCOMPARE(doc->data().encryption.algorithm, QStringLiteral("AES"));
            QVERIFY(doc->data().openPassword.matches(p20));
        } else {
            QCOMPARE(labelText(dialog.get(), "label_12"), kLengthMessage);
            // Choosing a type and then cancelling must leave no trace on the document, and neither
            // may the refused Apply.
            QVERIFY(!doc->data().encryption.isSet());
        }
    }

    // The host's dialog runner failing: "advance" shows nothing and keeps the type.
    void advanceWithoutTheHostDialog()
    {
        document("zel");
        auto dialog = std::make_unique<VxZelPasswordEncryDlg>(nullptr);
        show(dialog.get());
        // Forced after the page is set up, so the failure hits the click on the link and not the
        // loading.
        tlv::testing::forceNextResult("runDialog", E_FAIL);
        ModalAnswerer none;
        none.setTimeout(300);
        none.closeWindow();
        clickLink(dialog.get(), "label_advance");
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());
        // Zero is the value of a type that was never chosen; the failed dialog must not put
        // anything else there.
        QCOMPARE(dialog->options().keyLength, 0);
        QVERIFY(!dialog->options().optionsChosen);
    }

    // Without the automation application when the page is set up, nothing is loaded: no
    // unchanged state, no password service, so "advance" has nothing to run on.
    void setUpWithoutTheAutomationApplication()
    {
        VHostDocument *doc = document("zel", "Op3n");
        // Forced before the dialog exists, because the set-up of the page is what asks for the
        // application.
        tlv::testing::forceNextResult("application", E_FAIL);
        auto dialog = std::make_unique<VxZelPasswordEncryDlg>(nullptr);
        show(dialog.get());
        // Neither "Unchanged" nor "No password": the page does not know the document's state and
        // must not claim one.
        QCOMPARE(field(dialog.get(), "edPassword")->placeholderText(), QString());
        QVERIFY(!dialog->options().passwordService);
        ModalAnswerer none;
        none.setTimeout(300);
        none.closeWindow();
        clickLink(dialog.get(), "label_advance");
        QTRY_VERIFY(!none.error().isEmpty());
        QVERIFY(!none.answered());
        // The document keeps its password although the page knows nothing about it.
        QVERIFY(doc->data().openPassword.matches("Op3n"));
    }

    // The spreadsheet keeps the workbook's yes/no option when the type changes.
    void spreadsheetKeepsItsPropertiesOption()
    {
        VHostDocument *doc = document("ux");
        // The document starts with a 128-bit key and the option on, so both the change of the type
        // and the keeping of the option can be seen.
        doc->data().encryption = VEncryptionOptions{"Standard Cryptographic Provider", "AES", 128, true};
        auto dialog = std::make_unique<VxUxPasswordEncryDlg>(nullptr);
        show(dialog.get());
        ModalAnswerer host;
        host.setDialogName(QStringLiteral("EncryptionTypeDialog"));
        host.run([](QWidget *w) {
            w->findChild<QListWidget *>(QStringLiteral("listTypes"))->setCurrentRow(2);
            // Switched off on purpose: the host's dialog now answers no, and the document must
            // still say yes after Apply.
            w->findChild<QCheckBox *>(QStringLiteral("checkEncryptProperties"))->setChecked(false);
            w->findChild<QPushButton *>(QStringLiteral("buttonOk"))->click();
        });
        clickLink(dialog.get(), "label_advance");
        QVERIFY2(host.answered(), qPrintable(host.error()));
        // The choice is held in the dialog's options first; only Apply below carries it to the
        // document.
        QCOMPARE(dialog->options().keyLength, 256);
        QVERIFY(dialog->options().optionsChosen);
        typeInto(dialog.get(), "edPassword", "pw");
        typeInto(dialog.get(), "edConfirmPassword", "pw");
        apply(dialog.get());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(doc->data().encryption.keyLength, 256);
        QVERIFY(doc->data().encryption.encryptProperties);
    }

    // Converting: the account-protection dialog stands in for this one, which waits out of
    // sight; cancelled, it comes back where it was; protected, it closes; a file export
    // asked for inside reaches this dialog's signal.
    void conversion_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("protect");
        QTest::newRow("zel cancelled") << "zel" << false;
        QTest::newRow("zel protected") << "zel" << true;
        QTest::newRow("vok protected") << "vok" << true;
        QTest::newRow("ux cancelled") << "ux" << false;
    }

    void conversion()
    {
        QFETCH(QString, app);
        QFETCH(bool, protect);
        VHostDocument *doc = document(app);
        auto dialog = passwordDialog(app);
        show(dialog.get());
        dialog->move(120, 90);
        // Read back and not taken as 120, 90, since the window system may place the window a
        // little differently.
        const QPoint where = dialog->pos();
        // Input that is not applied yet; it has to be there again when the conversion is
        // cancelled.
        typeInto(dialog.get(), "edPassword", "typed");
        QSignalSpy exports(dialog.get(), &VxPasswordEncryDlg::fileExport);
        QPoint whileConverting;
        ModalAnswerer v3;
        v3.setDialogName(QStringLiteral("CorvaneDlgV3"));
        v3.run([&](QWidget *w) {
            // Taken while the other dialog is open, the only time when this one is away from its
            // place.
            whileConverting = dialog->pos();
            // The window is known here only as a QWidget, so its signal is emitted by name through
            // the meta-object.
            QMetaObject::invokeMethod(w, "fileExport");
            if (protect)
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
            // Clicked in both cases: without the protect button before it, this click is the
            // cancel.
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("pushButton_close")), Qt::LeftButton);
        });
        clickLink(dialog.get(), "label_convert2privatedoc");
        QVERIFY2(v3.answered(), qPrintable(v3.error()));
        // A point far beyond any screen; the waiting dialog is moved there.
        QCOMPARE(whileConverting, QPoint(100000, 100000));
        QCOMPARE(exports.count(), 1);
        QCOMPARE(doc->isProtected(), protect);
        QCOMPARE(dialog->isVisible(), !protect);
        // Closing after a conversion is not an accepted Apply, so the result must not say Accepted
        // in either case.
        QVERIFY(dialog->result() != QDialog::Accepted);
        if (!protect) {
            QCOMPARE(dialog->pos(), where);
            QCOMPARE(field(dialog.get(), "edPassword")->text(), QStringLiteral("typed"));
        }
    }

    // A protected document: the tip only warns, and the conversion link is gone.
    void protectedDocumentOffersNoConversion()
    {
        VHostDocument *doc = document("zel");
        // Saved over its own path in the protection format, which makes it a protected document
        // before the dialog looks at it.
        QVERIFY(SUCCEEDED(core()->saveAs(doc, doc->filePath(), core()->protectionFormatCode())));
        auto dialog = passwordDialog("zel");
        show(dialog.get());
        QVERIFY(!dialog->findChild<QLabel *>("label_convert2privatedoc")->isVisible());
        QVERIFY(!dialog->findChild<QLabel *>("label_16")->isVisible());
        const QString tip = labelText(dialog.get(), "label_tip");
        QVERIFY(tip.contains(QStringLiteral("Please keep the password properly")));
        QVERIFY(!tip.contains(QStringLiteral("Worried about")));
    }

    // A hardware-encrypted document: the page stays empty (no unchanged state either).
    void hardwareEncryptedPageStaysEmpty()
    {
        VHostDocument *doc = document("zel", "Op3n");
        // Set before the dialog is built, since the page reads the document while it is set up.
        doc->comDocument()->setHardwareEncrypt(1);
        auto dialog = passwordDialog("zel");
        show(dialog.get());
        // The document does have the password "Op3n", so an empty placeholder shows that the page
        // was not filled at all.
        QCOMPARE(field(dialog.get(), "edPassword")->placeholderText(), QString());
    }

    // Shown, closed by its button: actions 4 then 2; the errors start hidden and empty.
    void usageEventsAndFirstLook()
    {
        document("zel");
        auto dialog = passwordDialog("zel");
        // Set before show(), so that the source is known when the first event is recorded.
        dialog->setEntrySource(2);
        show(dialog.get());
        QCOMPARE(labelText(dialog.get(), "label_17"), QString());
        QVERIFY(!dialog->findChild<QLabel *>("label_error_pic_2")->isVisibleTo(dialog.get()));
        QTest::mouseClick(dialog->findChild<QPushButton *>("pushButton_close"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        // The whole list is compared, so a further event or another order fails too: 4 comes from
        // showing the dialog and 2 from closing it.
        QCOMPARE(passwordDialogActions(), (QList<int>{4, 2}));
        const VDcInfoC::Event last = VDcInfoC::instance()->events().last();
        // The number 2 given above arrives in the event as text.
        QCOMPARE(last.params.value("sourceofentry"), QStringLiteral("2"));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    // Declared after the application object and therefore destroyed before it.
    TstPasswordEncryDlg test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_passwordencrydlg.moc"
