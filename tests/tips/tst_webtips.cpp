// Flat tips and the native message box: result codes per answer, text width, the failure
// messages word for word, the two prompt switches, the close-button report of the password
// tip, the authentication notice's agreement box and the unprotected save after a failed save.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "../support/showntexts.h"
#include "nativemsgbox.h"
#include "permissionpromptswitches.h"
#include "tipdriver.h"
#include "core/vxcorvaneinstance.h"
#include "deploymentfile.h"
#include "tips/vxaskdecryptdlg.h"
#include "tips/vxaskpwtoaccountencrytipdlg.h"
#include "tips/vxauthenticatenoticedlg.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "tips/vxpermissionsavefailedtipdlg.h"
#include "tips/vxpermissionsavemodifiedrightstip.h"
#include "tips/vxpermissonaccepttip.h"
#include "tips/vxpermissonnotauthtipofauther.h"
#include "tlvtesting.h"
#include "vdcinfoc.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "core/webaddresses.h"
#include "vrtrecords.h"
#include "vrtshell.h"
#include "vrtregistry.h"
#include "webtipmessages.h"
#include "widgets/userlinelinklabel.h"
#include "widgettestmain.h"

using namespace tiptest;

namespace {

// Runs the named tip and returns its result code. It blocks until the dialog is answered, so the
// caller has to arrange the answer first. The data tables below refer to tips by these names, and
// a new tip needs a branch here as well as its row there.
int showWebTip(const QString &tip)
{
    // The dialog is a temporary that lives to the end of the return expression, so it outlasts
    // exec() and is gone when the caller gets the code.
    if (tip == QLatin1String("WebTipBase"))
        return VxPermissionNewWebTipDlg(nullptr).exec();
    if (tip == QLatin1String("AskPwToAccountEncry"))
        return VxAskPwToAccountEncryTipDlg(nullptr).exec();
    if (tip == QLatin1String("NotAuthTipOfAuther"))
        return VxPermissonNotAuthTipOfAuther(nullptr).exec();
    // With all four flags false the tip has no cancel button, which is why its row in
    // resultCodes_data() has none either.
    if (tip == QLatin1String("SaveFailedOnlyOk"))
        return VxPermissionSaveFailedTipDlg(nullptr, false, false, false, false).exec();
    if (tip == QLatin1String("AuthenticateNotice"))
        return VxAuthenticateNoticeDlg(nullptr).exec();
    if (tip == QLatin1String("AcceptTip"))
        return VxPermissonAcceptTip(nullptr).exec();
    if (tip == QLatin1String("SaveModifiedRightsTip"))
        return VxPermissionSaveModifiedRightsTip(nullptr).exec();
    // The parent is a local of this block. The temporary dialog is destroyed at the end of the
    // return expression, before the parent.
    if (tip == QLatin1String("AskDecrypt")) {
        QWidget parent;
        parent.setGeometry(100, 100, 800, 600);
        return VxAskDecryptDlg(&parent).exec();
    }
    if (tip == QLatin1String("OpenFailed"))
        return showOpenFailedTip(nullptr, false);
    if (tip == QLatin1String("OpenProtectionFailed"))
        return showOpenProtectionFailedTip(nullptr, true);
    if (tip == QLatin1String("AddSpecificPersonFailed"))
        return showAddSpecificPersonFailedTip(nullptr, false);
    if (tip == QLatin1String("NativeMsgBox"))
        return showNativeMsgBox(nullptr, {QStringLiteral("Delete"), QStringLiteral("Delete the member?"), false,
                                          QStringLiteral("OK"), QStringLiteral("Cancel"), true});
    if (tip == QLatin1String("NativeMsgBoxOnlyOk"))
        return showNativeMsgBox(nullptr, {QStringLiteral("Notice"), QStringLiteral("Done."), true,
                                          QStringLiteral("OK"), QString(), false});
    // A misspelt name in a data row stops the whole run here, where a returned code might happen
    // to match an expected one. The return below only satisfies the signature.
    qFatal("unknown tip %s", qPrintable(tip));
    return -1;
}

// Returns the recorded events of that name in their recorded order. The log is shared by the
// process, so a caller that wants an exact count clears it first.
QList<VDcInfoC::Event> eventsNamed(const QString &name)
{
    QList<VDcInfoC::Event> found;
    for (const VDcInfoC::Event &event : VDcInfoC::instance()->events())
        if (event.name == name)
            found << event;
    return found;
}

// A title as the flat tip shows it: elided at the width limit in the title's own font.
QString elidedTitle(const QString &title)
{
    // The probe is never shown, and a widget normally gets its style's font only on showing.
    // ensurePolished() applies it now; without it the text could be measured in another font than
    // the one the tip draws with.
    VxPermissionNewWebTipDlg probe(nullptr);
    probe.titleLabel()->ensurePolished();
    // The limit is read at the time of the call, so the result follows the last
    // setTipTextWidthLimit(). A title that fits comes back unchanged.
    return QFontMetrics(probe.titleLabel()->font())
        .elidedText(title, Qt::ElideRight, VxCorvaneTipDlg::scaledTipTextWidthLimit());
}

} // namespace

// The tests share state that outlives each dialog: the text width limit, the two prompt switches,
// and the logs of events, records, opened addresses and saves. init() resets the limit and the
// switches; for the logs a test either clears them or counts from the size it found.
class TestWebTips : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any tip is built, so the address is in place when
    // authenticationNoticeFollowsItsBox() clicks the agreement link.
    void initTestCase()
    {
        QVERIFY(writeDeploymentFile("[web]\nevidence=https://evidence.example.test\n"));
        // With the scripted shell a clicked link lands in openedUrls(), where a test can read it.
        vrt::shell::setScripted(true);
    }

    // Runs before each test function and before each of its data rows, so no row inherits what the
    // one before it stored.
    void init()
    {
        // 310 is also the number textWidthLimit() expects at its start, before it sets limits of
        // its own.
        VxCorvaneTipDlg::setTipTextWidthLimit(310);
        // Both prompts start switched on. promptSwitches() leaves another value behind.
        writePermissionPromptSwitch(kApplyPermissionPrompt, 1);
        writePermissionPromptSwitch(kSaveModifiedPermissionPrompt, 1);
    }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("expected");
        // ok is the code expected for the OK button; the other answers need no column because they
        // share one code.
        struct Row
        {
            const char *tip;
            int ok;
            bool hasCancel;
        };
        // Cancel, the close button and Esc give 0 for every flat tip.
        const Row rows[] = {
            {"WebTipBase", 1, true},
            {"AskPwToAccountEncry", 1, true},
            {"NotAuthTipOfAuther", 0, false},
            {"SaveFailedOnlyOk", 1, false},
            {"AuthenticateNotice", 1, false},
            {"AcceptTip", 1, true},
            {"SaveModifiedRightsTip", 1, true},
            {"AskDecrypt", 1, true},
            {"OpenFailed", 1, false},
            {"OpenProtectionFailed", 1, false},
            {"AddSpecificPersonFailed", 1, false},
            {"NativeMsgBox", 1, true},
            {"NativeMsgBoxOnlyOk", 1, false},
        };
        // Each tip gives four rows, and a fifth if it has a cancel button: 13 tips, 6 of them with
        // cancel, make 58 rows.
        for (const Row &row : rows) {
            const auto add = [&](Answer answer, int expected) {
                QTest::addRow("%s %s", row.tip, answerName(answer)) << QString::fromLatin1(row.tip) << answer << expected;
            };
            // The code for OK is 1 except for NotAuthTipOfAuther, where OK gives 0 like every
            // other answer, so its callers cannot tell the answers apart by the code.
            add(Answer::Ok, row.ok);
            // Without a cancel button there is nothing to press, so the row is left out.
            if (row.hasCancel)
                add(Answer::Cancel, 0);
            add(Answer::Close, 0);
            add(Answer::Esc, 0);
            add(Answer::SystemClose, 0);
        }
    }

    void resultCodes()
    {
        QFETCH(QString, tip);
        QFETCH(Answer, answer);
        QFETCH(int, expected);
        QCOMPARE(answerModal([&] { return showWebTip(tip); }, answer), expected);
    }

    // Enter is the dialog's own key handling: it presses the default button.
    void enterPressesTheDefaultButton()
    {
        // An int and not a bool, to keep three cases apart: -1 while no dialog has been handled, 0
        // when another button is the default, 1 when it is OK.
        int pressedOk = -1;
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            // The default button is looked up by its property, so the test does not assume which
            // one it is.
            QPushButton *defaultButton = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isDefault())
                    defaultButton = button;
            QVERIFY(defaultButton);
            pressedOk = defaultButton->objectName() == QLatin1String("btnOK");
            QTest::keyClick(dialog, Qt::Key_Return);
            // If Enter did not close the dialog, done() ends exec() with a code of its own. The
            // test then fails on the comparison below and does not hang.
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->done(kStayedOpen);
        });
        const int result = VxPermissionNewWebTipDlg(nullptr).exec();
        QVERIFY(answerer.answered());
        // The expected code follows the button found above: 1 when OK is the default, 0 for any
        // other.
        QCOMPARE(result, pressedOk == 1 ? 1 : 0);
    }

    // Esc, Cancel and the close button all return 0, so the code alone cannot tell them apart.
    // Only the close button may set isClosedByCloseButton(). Each answer gets a fresh tip, so the
    // flag cannot carry over from the one before.
    void escSkipsTheCloseHook()
    {
        VxAskPwToAccountEncryTipDlg esc(nullptr);
        QCOMPARE(answerTip(&esc, Answer::Esc), 0);
        QVERIFY(!esc.isClosedByCloseButton());
        VxAskPwToAccountEncryTipDlg noThanks(nullptr);
        QCOMPARE(answerTip(&noThanks, Answer::Cancel), 0);
        QVERIFY(!noThanks.isClosedByCloseButton());
    }

    void passwordTipCloseButtonReports()
    {
        // The event log is emptied so that exactly one event can be expected below.
        VDcInfoC::instance()->clear();
        // The records are not cleared, so their present number marks where the ones sent by this
        // tip begin.
        const int before = vrt::records::read(QStringLiteral("pelmstat")).size();
        VxAskPwToAccountEncryTipDlg tip(nullptr);
        QCOMPARE(tip.cancelButton()->text(), QStringLiteral("No, thanks"));
        QCOMPARE(tip.checkBox()->text(), QStringLiteral("Do not remind again"));
        // The tip is not shown yet, so isVisible() would be false for every child. isVisibleTo()
        // tells whether the label would appear together with the tip.
        QVERIFY(!tip.contentLabel()->isVisibleTo(&tip));
        // Ticked before closing, because the report carries the state of the box: it comes back
        // below as dontremind 1.
        tip.setCheckBoxChecked(true);
        QCOMPARE(answerTip(&tip, Answer::Close), 0);
        QVERIFY(tip.isClosedByCloseButton());
        QVERIFY(tip.isCheckBoxChecked());
        const auto events = eventsNamed(QStringLiteral("tob_security_passwordtofileprotection_clickdialog"));
        // Exactly one: closing the tip must not report twice.
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().params.value(QStringLiteral("dontremind")), QStringLiteral("1"));
        QCOMPARE(events.first().params.value(QStringLiteral("action")), QStringLiteral("2"));
        const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
        QStringList sent;
        // Starts at the first new record. Records without a fields entry are passed over.
        for (int i = before; i < records.size(); ++i)
            if (records.at(i).contains(QStringLiteral("fields")))
                sent << records.at(i).value(QStringLiteral("fields")).toString();
        QCOMPARE(sent.size(), 1);
        // Only the end of the text is fixed here; whatever comes before it may vary.
        QVERIFY2(sent.first().endsWith(QStringLiteral("#@+#2#@+#7")), qPrintable(sent.first()));
    }

    // The expected texts are written out in full and not put together from parts, so any change to
    // a message, even to its spacing, has to be made here as well.
    void failureMessages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // The flag chooses the cause, and the closing advice with it: false names the server and
        // says to try later, true names the network and says to check it.
        QTest::newRow("open, server") << openFailedMessage(false)
                                      << QStringLiteral("The document had opened private document protecion,Because "
                                                        "ofserver connection exception，document can not be opened，"
                                                        "please try it later。");
        QTest::newRow("open, network") << openFailedMessage(true)
                                       << QStringLiteral("The document had opened private document protecion,Because "
                                                         "ofnetwork connection exception，document can not be opened，"
                                                         "please check you network and try。");
        QTest::newRow("protection, server")
            << openProtectionFailedMessage(false)
            << QStringLiteral("Because ofserver connection exception，can not open document protection，please try it "
                              "later。");
        QTest::newRow("protection, network")
            << openProtectionFailedMessage(true)
            << QStringLiteral("Because ofnetwork connection exception，can not open document protection，please check "
                              "you network and try。");
        QTest::newRow("specific person, server")
            << addSpecificPersonFailedMessage(false)
            << QStringLiteral("Because ofserver connection exception，can not add specifiy person，please try it later。");
        // With all three flags false the message has no opening sentence, names the server and
        // speaks of a plain save. The next row sets all three and gets the opening sentence, the
        // network and the save-as wording.
        QTest::newRow("save, plain") << saveSecurityDocFailedMessage(false, false, false)
                                     << QStringLiteral("Because ofserver connection exception，security document can not "
                                                       "be saved，please try it later。");
        QTest::newRow("save as, protected, network")
            << saveSecurityDocFailedMessage(true, true, true)
            << QStringLiteral("The document had opened private document protecion,Because ofnetwork connection "
                              "exception，can not be saved as security document，please check you network and try。");
    }

    void failureMessages()
    {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
        // The full-width comma and the ideographic full stop are checked by code point. If the
        // sources were read in a wrong encoding, both literals could be garbled alike and still
        // compare equal; this check would notice.
        QVERIFY(message.contains(QChar(0xFF0C)) && message.endsWith(QChar(0x3002)));
    }

    void failureTipShowsItsMessage()
    {
        ModalAnswerer answerer;
        QString title;
        QString text;
        // The texts are copied out while the dialog exists, since it is gone once the show
        // function returns. The click comes last because it closes the dialog.
        answerer.run([&](QWidget *dialog) {
            title = dialog->findChild<QLabel *>(QStringLiteral("labelTitle"))->text();
            text = dialog->findChild<QLabel *>(QStringLiteral("labelContent"))->text();
            QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible());
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(showOpenProtectionFailedTip(nullptr, false), 1);
        // The title label holds the shortened title when the full one is wider than the limit, so
        // the expected text goes through the same shortening.
        QCOMPARE(title, elidedTitle(QStringLiteral("Open document protection failed")));
        QCOMPARE(text, openProtectionFailedMessage(false));
    }

    // Nothing is shown here: the constructor alone has to set the texts and the buttons from its
    // flags.
    void saveFailedTipTexts()
    {
        VxPermissionSaveFailedTipDlg offer(nullptr, true, false, true, true);
        QCOMPARE(offer.okButton()->text(), QStringLiteral("Save as to normal document"));
        QVERIFY(offer.cancelButton()->isVisibleTo(&offer));
        QCOMPARE(offer.titleLabel()->text(), elidedTitle(QStringLiteral("Failed to save as security document")));
        VxPermissionSaveFailedTipDlg plain(nullptr, false, true, false, false);
        QVERIFY(plain.isOnlyOk());
        QCOMPARE(plain.titleLabel()->text(), elidedTitle(QStringLiteral("Failed to save security document")));
        // The tip's second flag arrives as the first flag of the message; the other two are false
        // on both sides.
        QCOMPARE(plain.contentLabel()->text(), saveSecurityDocFailedMessage(true, false, false));
    }

    // The prompt switches: absent reads as on; OK stores 0 with the box ticked, 1 without;
    // Cancel stores nothing.
    void promptSwitches_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("name");
        QTest::newRow("apply") << QStringLiteral("AcceptTip") << kApplyPermissionPrompt;
        QTest::newRow("save modified") << QStringLiteral("SaveModifiedRightsTip") << kSaveModifiedPermissionPrompt;
    }

    void promptSwitches()
    {
        QFETCH(QString, tip);
        QFETCH(QString, name);
        // The two switches have separate readers, so the row's name selects the one to ask.
        const auto isOn = [&] {
            return name == kApplyPermissionPrompt ? isApplyPermissionPromptOn() : isSaveModifiedPermissionPromptOn();
        };
        // Sets the box explicitly both ways, so the result does not depend on the state the tip
        // opens with. The handler is put in place before showWebTip(), which blocks.
        const auto answerWithBox = [&](bool ticked, Answer answer) {
            ModalAnswerer answerer;
            answerer.run([&](QWidget *dialog) {
                auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox"));
                QVERIFY(box->isVisible());
                box->setChecked(ticked);
                dialog->findChild<QPushButton *>(QLatin1String(answer == Answer::Ok ? "btnOK" : "btnCancel"))->click();
            });
            return showWebTip(tip);
        };
        // The place where the switches are stored. The test uses it to reach values that the
        // switch functions were not asked to write.
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common");
        // init() has just stored 1, so the value has to be removed to see how a missing one reads.
        vrt::registry::remove(key, name);
        QVERIFY(isOn());
        // Cancel with the box ticked is the telling case: if the tip stored the box on every
        // answer, the prompt would now be off.
        QCOMPARE(answerWithBox(true, Answer::Cancel), 0);
        QVERIFY(isOn());
        QCOMPARE(answerWithBox(true, Answer::Ok), 1);
        QCOMPARE(readPermissionPromptSwitch(name), 0);
        QVERIFY(!isOn());
        // The switch is off at this point, yet the tip appears, because showWebTip() builds it
        // directly. Storing 1 this way turns the prompt on again.
        QCOMPARE(answerWithBox(false, Answer::Ok), 1);
        QCOMPARE(readPermissionPromptSwitch(name), 1);
        QVERIFY(isOn());
        // A stored 7 reads as off, so being on is not a matter of any non-zero value.
        vrt::registry::setValue(key, name, 7);
        QVERIFY(!isOn());
    }

    void authenticationNoticeFollowsItsBox()
    {
        // The notice opens with OK enabled although the box is not ticked. The box governs the
        // button only from its first change on.
        VxAuthenticateNoticeDlg notice(nullptr);
        QVERIFY(notice.okButton()->isEnabled());
        QVERIFY(!notice.isCheckBoxChecked());
        QCOMPARE(notice.okButton()->text(), QStringLiteral("i know"));
        QCOMPARE(notice.agreementLink()->text(),
                 QStringLiteral("<The ZEL Office document certification service agreement>"));
        QCOMPARE(notice.contentLabel()->text(),
                 QStringLiteral("1.After authentication, the document can be opened for private protection. Log in "
                                "to my ZEL account to view or edit the document."));
        QCOMPARE(notice.findChild<QLabel *>(QStringLiteral("labelNote4"))->text(),
                 QStringLiteral("4.This feature is free now."));
        // Addresses opened by earlier tests are dropped, because the whole list is compared below.
        vrt::shell::clearOpenedUrls();
        QTest::mouseClick(notice.agreementLink(), Qt::LeftButton);
        // The host comes from the deployment file written in initTestCase(), and the path is added
        // to it. The comparison is retried for a while, so the address may arrive after the click
        // has returned.
        QTRY_COMPARE(vrt::shell::openedUrls(), QStringList{QStringLiteral("https://evidence.example.test/bc/privacy")});
        // OK starts enabled, so it is disabled by hand first. Otherwise ticking the box would
        // change nothing that could be seen.
        notice.setOkButtonEnabled(false);
        notice.checkBox()->setChecked(true);
        QVERIFY(notice.okButton()->isEnabled());
        notice.checkBox()->setChecked(false);
        QVERIFY(!notice.okButton()->isEnabled());
    }

    void textWidthLimit()
    {
        VxPermissionNewWebTipDlg tip(nullptr);
        // An empty title hides its label only; the close button beside it has to stay.
        tip.setTitleText(QString());
        QVERIFY(!tip.titleLabel()->isVisibleTo(&tip));
        QVERIFY(tip.closeButton()->isVisibleTo(&tip));
        // Sixty wide letters exceed the limit, so the label ends in an ellipsis and the tooltip
        // has to carry the whole title.
        tip.setTitleText(QString(60, QLatin1Char('M')));
        QVERIFY(tip.titleLabel()->text().endsWith(QChar(0x2026)));
        QCOMPARE(shownToolTip(tip.titleLabel()->toolTip()), QString(60, QLatin1Char('M')));
        QVERIFY(QFontMetrics(tip.titleLabel()->font()).horizontalAdvance(tip.titleLabel()->text()) <= 310);
        // A short message keeps its width, a long one wraps at the limit.
        const QFontMetrics content(tip.contentLabel()->font());
        const QString shortText = QStringLiteral("Saved.");
        tip.setContentText(shortText);
        QCOMPARE(tip.contentLabel()->minimumWidth(), content.horizontalAdvance(shortText));
        // Two runs of 40 letters with a single space between them give the text one place to wrap
        // at.
        const QString longText = QString(40, QLatin1Char('x')) + QStringLiteral(" ") + QString(40, QLatin1Char('y'));
        tip.setContentText(longText);
        // Guards the next check: if the font were so narrow that the text fitted, a width of 310
        // would prove nothing about the limit.
        QVERIFY(content.horizontalAdvance(longText) > 310);
        QCOMPARE(tip.contentLabel()->minimumWidth(), 310);
        // At the limit and one pixel past, measured with the label's own font.
        const int width = content.horizontalAdvance(shortText);
        // The limit now equals the width of the text, so the text still just fits and keeps its
        // full width. One pixel less and the limit wins: the width becomes width - 1.
        VxCorvaneTipDlg::setTipTextWidthLimit(width);
        tip.setContentText(shortText);
        QCOMPARE(tip.contentLabel()->minimumWidth(), width);
        VxCorvaneTipDlg::setTipTextWidthLimit(width - 1);
        // The text is set again after each change of the limit, so that its width is worked out
        // with the new value.
        tip.setContentText(shortText);
        QCOMPARE(tip.contentLabel()->minimumWidth(), width - 1);
    }

    // The drawn size is the minimum: the tip grows to show its texts whole, width for a long
    // button, height for a long message, never past the screen.
    void tipGrowsToFitItsTexts_data()
    {
        // wider and taller are exact expectations: false means the tip must keep its drawn size in
        // that direction, not merely that it may.
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<bool>("wider");
        QTest::addColumn<bool>("taller");
        QTest::newRow("short texts keep the drawn size") << 3 << QStringLiteral("OK") << false << false;
        QTest::newRow("long message: taller") << 60 << QStringLiteral("OK") << false << true;
        QTest::newRow("long button: wider") << 3 << QStringLiteral("Save as to an unprotected normal document") << true
                                            << false;
        // 3000 words cannot fit, so this row tests the upper bound: the tip grows but stops at the
        // height of the screen.
        QTest::newRow("endless message: as tall as the screen") << 3000 << QStringLiteral("OK") << false << true;
    }

    void tipGrowsToFitItsTexts()
    {
        QFETCH(int, words);
        QFETCH(QString, okText);
        QFETCH(bool, wider);
        QFETCH(bool, taller);

        VxPermissionNewWebTipDlg tip(nullptr);
        // Taken before any text is set, so it is the drawn size that the growth is measured
        // against.
        const QSize drawn = tip.size();
        tip.setTitleText(QStringLiteral("Notice"));
        QStringList message;
        // The words are numbered from 0, so a row with 3 gives the message "word0 word1 word2".
        for (int i = 0; i < words; ++i)
            message << QStringLiteral("word%1").arg(i);
        tip.setContentText(message.join(QLatin1Char(' ')));
        tip.setOkButtonText(okText);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));

        // The available area leaves out the space taken by task bars and the like, and the tip has
        // to stay within that.
        const QSize screen = tip.screen()->availableGeometry().size();
        // The truth of the comparison is itself compared, so growth that is not expected fails
        // just like growth that is missing.
        QCOMPARE(tip.width() > drawn.width(), wider);
        QCOMPARE(tip.height() > drawn.height(), taller);
        QVERIFY(tip.width() <= screen.width() && tip.height() <= screen.height());
        QVERIFY(tip.okButton()->width() >= tip.okButton()->fontMetrics().horizontalAdvance(okText));
        QLabel *content = tip.contentLabel();
        // The message must fit whole only while the tip is lower than the screen. At full height
        // there may be more text than room, as with the 3000 words.
        if (tip.height() < screen.height())
            QVERIFY(content->height() >= content->heightForWidth(content->width()));
    }

    void nativeMsgBoxLooks()
    {
        ModalAnswerer answerer;
        bool iconShown = false;
        bool cancelShown = true;
        QString okStyle;
        QString titleStyle;
        // Visibility and styles are read before the click, because the box and its widgets no
        // longer exist when showWebTip() returns.
        answerer.run([&](QWidget *dialog) {
            iconShown = dialog->findChild<QLabel *>(QStringLiteral("labelIcon"))->isVisible();
            cancelShown = dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible();
            okStyle = dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->styleSheet();
            titleStyle = dialog->findChild<QLabel *>(QStringLiteral("labelTitle"))->styleSheet();
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(showWebTip(QStringLiteral("NativeMsgBox")), 1);
        QVERIFY(iconShown);
        QVERIFY(cancelShown);
        // This box carries its colour in two places, the OK button and the title, and both are
        // checked.
        QVERIFY(okStyle.contains(QStringLiteral("rgba(235,94,94,255)")));
        QVERIFY(titleStyle.contains(QStringLiteral("rgba(235,94,94,255)")));
        // A new handler is set for the second box. Both flags are still true from the first one,
        // so finding them false afterwards also shows that this handler has run.
        answerer.run([&](QWidget *dialog) {
            cancelShown = dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->isVisible();
            iconShown = dialog->findChild<QLabel *>(QStringLiteral("labelIcon"))->isVisible();
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(showWebTip(QStringLiteral("NativeMsgBoxOnlyOk")), 1);
        QVERIFY(!cancelShown);
        QVERIFY(!iconShown);
        // Outside text is shown as written.
        VxPermissionNewWebTipDlg tip(nullptr);
        // QLabel's default format would recognise the markup and draw a link. With plain text the
        // tags appear as characters.
        tip.setContentText(QStringLiteral("<a href='x'>link</a>"));
        QCOMPARE(tip.contentLabel()->textFormat(), Qt::PlainText);
    }

    // Presses just inside and just outside the band that moves the window: y 61 drags it, y 63
    // does not. The pointer travels the same 20 by 20 pixels both times, so only the height of the
    // press differs.
    void dragBand()
    {
        VxPermissionNewWebTipDlg tip(nullptr);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        const QPoint start = tip.pos();
        QTest::mousePress(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(150, 61));
        // The event is built by hand so that it carries the left button as held. The global
        // position is worked out before the tip moves.
        QMouseEvent move(QEvent::MouseMove, QPoint(170, 81), tip.mapToGlobal(QPoint(170, 81)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &move);
        QTest::mouseRelease(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(170, 81));
        QCOMPARE(tip.pos(), start + QPoint(20, 20));
        // The second press is measured from where the first drag left the tip.
        const QPoint moved = tip.pos();
        QTest::mousePress(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(150, 63));
        QMouseEvent move2(QEvent::MouseMove, QPoint(170, 83), tip.mapToGlobal(QPoint(170, 83)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &move2);
        QTest::mouseRelease(&tip, Qt::LeftButton, Qt::NoModifier, QPoint(170, 83));
        QCOMPARE(tip.pos(), moved);
    }

    // OK with the copy offered saves the unprotected copy once the tip has closed.
    void saveFailedOffersTheUnprotectedCopy()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        // The slot is looked up by its signature at run time, so the test compiles whether or not
        // the instance has it. A negative index means it is absent.
        if (instance->metaObject()->indexOfSlot("onSaveAsNormalDocFromTipDlg()") < 0)
            QSKIP("the module instance has no onSaveAsNormalDocFromTipDlg() slot yet");
        // The save helper follows the running application.
        const QString appName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VHostCore::instance()->setAppName(QStringLiteral("zel"));
        // The document is made active because the save that follows OK has no other way to be told
        // which one is meant: the tip receives only flags.
        VHostDocument *doc = VHostCore::instance()->newDocument(QDir::temp().filePath(QStringLiteral("failed-save.zdoc")));
        VHostCore::instance()->setActiveDocument(doc);
        // Earlier saves stay in the log, so new ones are recognised by its growth.
        const int savesBefore = tlv::testing::saveLog().size();
        VxPermissionSaveFailedTipDlg offer(nullptr, true, false, false, true);
        // Starts as true, so the check below also fails if the handler never ran.
        bool savedWhileOpen = true;
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            // click() returns only after the button's handling is done. If the copy were saved
            // directly from there, the log would already have grown on the next statement.
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            savedWhileOpen = tlv::testing::saveLog().size() != savesBefore;
        });
        QCOMPARE(offer.exec(), 1);
        QVERIFY(!savedWhileOpen);
        // The save comes after exec() has returned, so the event loop is kept running until the
        // log grows or the wait times out.
        QTRY_VERIFY(tlv::testing::saveLog().size() > savesBefore);
        QCOMPARE(tlv::testing::saveLog().constLast().value(QStringLiteral("protected")).toBool(), false);
        // The document and the application name are taken back so that later tests do not run with
        // them.
        VHostCore::instance()->closeDocument(doc);
        QCoreApplication::setApplicationName(appName);
    }

    void saveFailedWithoutOfferSavesNothing()
    {
        const int savesBefore = tlv::testing::saveLog().size();
        // With every flag false OK still returns 1, so the code does not tell whether a copy was
        // offered.
        QCOMPARE(answerModal([] { return showSaveSecurityDocFailedTip(nullptr, false, false, false, false); },
                             Answer::Ok),
                 1);
        // A save started by OK would run only after the tip has closed, as in the test above.
        // Pending events get their turn first; without this the unchanged log would prove little.
        QCoreApplication::processEvents();
        QCOMPARE(tlv::testing::saveLog().size(), savesBefore);
    }
};

// Supplies main(). The class is declared in this .cpp file, so its moc output is included after
// it.
CORVANE_HOST_TEST_MAIN(TestWebTips)
#include "tst_webtips.moc"
