// Sign-in-aware tips and the login guide, driven through the stand-in account: a sign-in
// closes them with 1, a cancelled sign-in or a lost connection with 0, a sign-out not at all.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "classictipmessages.h"
#include "core/vxcorvaneutils.h"
#include "tipdriver.h"
#include "tips/vxauthorizationtipdlg.h"
#include "tips/vxloginguidedlg.h"
#include "tips/vxpermissionloginingtipdlg.h"
#include "tips/vxpermissionsavefailtip.h"
#include "tips/vxpermissoncustomtip.h"
#include "tips/vxpermissonlowversiontip.h"
#include "vhittestevent.h"
#include "vhostcore.h"
#include "vrtrecords.h"
#include "widgettestmain.h"

using namespace tiptest;

namespace {

// Runs sign-in-aware tips modally and checks the result each returns. A blocking exec() leaves no
// room for test code after it, so the steps to take are handed to a ModalAnswerer beforehand and
// run while the tip is up. For the data-driven cases a row names the tip, the host event and the
// expected result; showLoginAwareTip() opens the tip and raise() plays the event from inside the
// answerer's callback. The host is one shared instance, so init() clears its account and
// connection state before each case.
enum class HostEvent { SignIn, SignInElsewhere, SignInCancelled, Disconnected, SignOut };

// Blocks until the tip is closed and returns its result, so an answerer has to be set up before
// the call. The names have to match those in the data rows.
int showLoginAwareTip(const QString &tip)
{
    if (tip == QLatin1String("LoginingTip"))
        return VxPermissionLoginingTipDlg(nullptr).exec();
    if (tip == QLatin1String("SaveFailTip"))
        return VxPermissionSaveFailTip(nullptr, true).exec();
    if (tip == QLatin1String("LowVersionTip"))
        return VxPermissonLowVersionTip(nullptr).exec();
    if (tip == QLatin1String("CustomTip"))
        return VxPermissonCustomTip(nullptr, QStringLiteral("Sign in to go on")).exec();
    if (tip == QLatin1String("SaveFailedReloginTip"))
        return showSaveFailedReloginTip(nullptr);
    if (tip == QLatin1String("LoginGuide"))
        return VxLoginGuideDlg(nullptr, QString()).exec();
    // A misspelt row ends the whole run here instead of passing as some result; the return only
    // gives this path a value.
    qFatal("unknown tip %s", qPrintable(tip));
    return -1;
}

// Makes the host report `event` while the tip is up. The sign-in and its cancellation go
// through the host's sign-in prompt opened by the tip's own button.
void raise(QWidget *tip, HostEvent event, const char *loginButton)
{
    VHostCore *core = VHostCore::instance();
    switch (event) {
    // These three events reach the host directly, without touching the tip or its button.
    case HostEvent::SignInElsewhere:
        core->signIn(QStringLiteral("2001"), QStringLiteral("Elsewhere"));
        return;
    case HostEvent::Disconnected:
        core->setLocalNetworkDisconnected(true);
        return;
    case HostEvent::SignOut:
        core->signOut();
        return;
    case HostEvent::SignIn:
    case HostEvent::SignInCancelled:
        break;
    }
    // The steps below answer the prompt, so they depend on click() returning while the prompt is
    // still to be answered.
    tip->findChild<QAbstractButton *>(QLatin1String(loginButton))->click();
    // Waits for a modal window other than the tip. A failure here leaves only raise(), so the
    // caller has to check for it.
    QTRY_VERIFY(ModalAnswerer::activeModal() && ModalAnswerer::activeModal() != tip);
    QWidget *prompt = ModalAnswerer::activeModal();
    if (event == HostEvent::SignInCancelled) {
        QVERIFY(ModalAnswerer::pressNow(QStringLiteral("btnCancel")));
        return;
    }
    prompt->findChild<QLineEdit *>(QStringLiteral("lineUserId"))->setText(QStringLiteral("1001"));
    QVERIFY(ModalAnswerer::pressNow(QStringLiteral("btnSignIn")));
}

} // namespace

// Lets the enum travel through addColumn() and QFETCH; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(HostEvent)

class TestLoginTips : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. Without it, the account 2001 left by a
    // "signed in elsewhere" row would still be signed in for the next one.
    void init()
    {
        VHostCore::instance()->signOut();
        VHostCore::instance()->setLocalNetworkDisconnected(false);
    }

    // Expected is the tip's own result, or kStayedOpen when the event must leave it up. The first
    // loop makes 15 rows, five tips by three events.
    void closesOnHostEvents_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<HostEvent>("event");
        QTest::addColumn<int>("expected");
        const char *awareTips[] = {"LoginingTip", "SaveFailTip", "LowVersionTip", "CustomTip",
                                   "SaveFailedReloginTip"};
        for (const char *tip : awareTips) {
            const QString name = QString::fromLatin1(tip);
            QTest::addRow("%s signed in elsewhere", tip) << name << HostEvent::SignInElsewhere << 1;
            QTest::addRow("%s disconnected", tip) << name << HostEvent::Disconnected << 0;
            QTest::addRow("%s signed out", tip) << name << HostEvent::SignOut << kStayedOpen;
        }
        // Through the tip's own sign-in button.
        for (const char *tip : {"LoginingTip", "SaveFailTip", "SaveFailedReloginTip"}) {
            // LowVersionTip and CustomTip are not in this list, so they are checked only against
            // events from outside.
            const QString name = QString::fromLatin1(tip);
            QTest::addRow("%s signed in", tip) << name << HostEvent::SignIn << 1;
            QTest::addRow("%s sign-in cancelled", tip) << name << HostEvent::SignInCancelled << 0;
        }
        QTest::newRow("LoginGuide signed in") << QStringLiteral("LoginGuide") << HostEvent::SignIn << 1;
        QTest::newRow("LoginGuide signed in elsewhere") << QStringLiteral("LoginGuide") << HostEvent::SignInElsewhere << 1;
        // The guide follows only the sign-in; a cancelled prompt leaves it up.
        QTest::newRow("LoginGuide sign-in cancelled") << QStringLiteral("LoginGuide") << HostEvent::SignInCancelled
                                                      << kStayedOpen;
        QTest::newRow("LoginGuide signed out") << QStringLiteral("LoginGuide") << HostEvent::SignOut << kStayedOpen;
    }

    // Example: for "SaveFailTip signed out", account 3001 signs in, the tip opens, the callback
    // signs out, finds the tip still visible and closes it, and kStayedOpen is compared in place
    // of the result.
    void closesOnHostEvents()
    {
        QFETCH(QString, tip);
        QFETCH(HostEvent, event);
        QFETCH(int, expected);
        // init() has signed out, so a sign-out needs an account first.
        if (event == HostEvent::SignOut)
            VHostCore::instance()->signIn(QStringLiteral("3001"), QStringLiteral("Before"));
        const char *loginButton = tip == QLatin1String("LoginGuide") ? "btnLogin" : "btnOK";
        // Tells a tip closed by the event from one the test closed itself: btnClose gives a result
        // too, 0 for the login guide, which would look like a cancelled sign-in.
        bool stayedOpen = false;
        ModalAnswerer answerer;
        answerer.setDialogName(tip == QLatin1String("SaveFailedReloginTip") ? QStringLiteral("SaveFailedReloginTip")
                                                                             : QString());
        // Only registers the callback; it runs once exec() further down has brought the tip up.
        answerer.run([&](QWidget *dialog) {
            raise(dialog, event, loginButton);
            // A failed check inside raise() returns from that function alone, so stop here before
            // reading the tip's state.
            if (QTest::currentTestFailed())
                return;
            // The host's account signals reach the tip directly: it has reacted by now.
            if (!dialog->isVisible())
                return;
            stayedOpen = true;
            // The tip has to be closed by hand, or exec() would never return.
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnClose"))->click();
        });
        const int result = showLoginAwareTip(tip);
        // Checked before the result, which means little if the callback never met its dialog.
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(stayedOpen ? kStayedOpen : result, expected);
    }

    // An account already signed in: the guide's button closes it with 1 and no prompt comes.
    void loginGuideWhenAlreadySignedIn()
    {
        VHostCore::instance()->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        // Records from earlier tests may still be in the list, so only those from this index on
        // are searched below.
        const int before = vrt::records::read(QStringLiteral("pelmstat")).size();
        bool promptSeen = false;
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnLogin"))->click();
            // Looked up right after the click, while the callback still runs; a modal window other
            // than the guide would be the prompt.
            promptSeen = ModalAnswerer::activeModal() && ModalAnswerer::activeModal() != dialog;
        });
        QCOMPARE(VxLoginGuideDlg(nullptr, QString()).exec(), 1);
        QVERIFY(!promptSeen);
        // The usage record (6, 63) went to the usage-statistics library.
        const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
        bool found = false;
        for (int i = before; i < records.size(); ++i)
            found = found || records.at(i).value(QStringLiteral("fields")).toString().endsWith(QStringLiteral("#@+#6#@+#63"));
        QVERIFY(found);
    }

    void loginGuideAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("cancel") << QStringLiteral("btnCancel") << 0;
        QTest::newRow("close") << QStringLiteral("btnClose") << 0;
    }

    // Each row also tries Esc on a fresh guide, which has to give 0 like the two buttons.
    void loginGuideAnswers()
    {
        QFETCH(QString, button);
        QFETCH(int, expected);
        ModalAnswerer answerer;
        answerer.pressName(button);
        QCOMPARE(VxLoginGuideDlg(nullptr, QString()).exec(), expected);
        QVERIFY(answerer.answered());
        QCOMPARE(answerModal([] { return VxLoginGuideDlg(nullptr, QString()).exec(); }, Answer::Esc), 0);
    }

    void loginGuideMessageAndTitle()
    {
        VxLoginGuideDlg plain(nullptr, QString());
        QCOMPARE(plain.messageLabel()->text(),
                 QStringLiteral("If you have not logged in, you can login successfully to convert the account to the "
                                "encrypted document."));
        VxLoginGuideDlg custom(nullptr, QStringLiteral("<i>Sign in first</i>"));
        QCOMPARE(custom.messageLabel()->text(), QStringLiteral("<i>Sign in first</i>"));
        // Plain text keeps the tags of a caller's message visible as characters instead of turning
        // them into italics.
        QCOMPARE(custom.messageLabel()->textFormat(), Qt::PlainText);
        custom.show();
        // The hit tests below use positions and the title bar's height, which are settled only
        // once the window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&custom));
        QWidget *title = custom.findChild<QWidget *>(QStringLiteral("titleBar"));
        QCOMPARE(VHitTestEvent::query(title, QPoint(5, 5)), VHitTestEvent::HitCaption);
        // The same height as the point above, but on the very left edge: it no longer counts as
        // caption.
        QCOMPARE(VHitTestEvent::query(title, QPoint(0, 5)), 0);
        // 20 pixels below the title bar, asked of the dialog itself: the body is not a caption
        // either.
        QCOMPARE(VHitTestEvent::query(&custom, QPoint(5, title->height() + 20)), 0);
    }

    // The button is found by its text, so a changed label fails this test. Pressing it gives 1,
    // Esc gives 0.
    void authorizationTip()
    {
        ModalAnswerer answerer;
        answerer.pressText(QStringLiteral("I know"));
        QCOMPARE(VxAuthorizationTipDlg(nullptr).exec(), 1);
        QVERIFY(answerer.answered());
        QCOMPARE(answerModal([] { return VxAuthorizationTipDlg(nullptr).exec(); }, Answer::Esc), 0);
    }
};

// The test class is declared in this .cpp, so its moc output has to be included after it.
CORVANE_HOST_TEST_MAIN(TestLoginTips)
#include "tst_logintips.moc"
