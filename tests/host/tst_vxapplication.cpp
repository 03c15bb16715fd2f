// The application object: the core application appears only when ready, with one signal;
// the cloud-account service reports the core's account and answers calls by slot name.

#include <QtTest>

#include <QLineEdit>
#include <QPushButton>

#include "ivapplication.h"
#include "vcloudaccountservice.h"
#include "vhostcore.h"
#include "vxapplication.h"
#include "vxsignindialog.h"

namespace {

// Target for the service's answers. The service finds onAnswer by its name as text, so renaming it
// compiles but the calls below no longer reach it. Answers are kept in order of arrival, and the
// tests index them by that order.
class Receiver : public QObject
{
    Q_OBJECT
public slots:
    void onAnswer(bool ok, QString requestId, VRpcResponse response)
    {
        answers.append({ok, requestId, response});
    }

public:
    struct Answer
    {
        bool ok;
        QString requestId;
        VRpcResponse response;
    };
    QList<Answer> answers;
};

// Answers the next sign-in dialog with the given account.
void signInWhenAsked(const QString &userId)
{
    // Must be called before the code that opens the dialog: the modal dialog blocks its caller,
    // and the zero timer fires inside the dialog's own event loop. The id is captured by value
    // because the lambda runs after this function has returned.
    QTimer::singleShot(0, [userId] {
        auto *dialog = qobject_cast<VxSignInDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // The fields are found by object name, so these strings must match the names set in the
        // dialog.
        dialog->findChild<QLineEdit *>("lineUserId")->setText(userId);
        dialog->findChild<QLineEdit *>("lineUserName")->setText("Grace");
        dialog->findChild<QPushButton *>("btnSignIn")->click();
    });
}

} // namespace

// Exercises one application object and one core through their whole life, so the order of the
// slots matters. QtTest runs them as declared: the first test sees the state before initCore() and
// brings the core up, and the later ones use that core and its account service. Tests that sign in
// sign out again at their end, since the account is shared and the next test expects to start
// signed out.
class TstVxApplication : public QObject
{
    Q_OBJECT

private slots:
    void coreAppearsWhenReady()
    {
        auto *app = VxApplication::instance();
        QVERIFY(app);
        // These four checks can hold only before the first initCore() in the process, so no
        // earlier test may start the core.
        QVERIFY(!VxApplication::coreApplication());
        QVERIFY(!VxApplication::isCoreAppInited());
        QVERIFY(!app->cloudAccountService());

        QSignalSpy ready(app, &VxApplication::coreAppInited);
        app->initCore();
        QCOMPARE(ready.count(), 1);
        QCOMPARE(VxApplication::coreApplication(), VHostCore::instance()->application());
        QVERIFY(VxApplication::isCoreAppInited());
        QVERIFY(app->cloudAccountService());

        // A second call must not announce the core again: the count stays at 1.
        app->initCore();
        QCOMPARE(ready.count(), 1);
    }

    void serviceReportsTheCoresAccount()
    {
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        QSignalSpy changed(service, &VCloudAccountService::userInfoChange);
        QSignalSpy appChanged(VxApplication::instance(), &VxApplication::userInfoChanged);

        VZELUserInfo info;
        // Filled in beforehand to show that userInfo() clears old values when nobody is signed in,
        // and does not merely leave the object alone.
        info.setUserId("stale");
        service->userInfo(&info);
        QVERIFY(!info.logined());
        QVERIFY(info.userId().isEmpty());

        VHostCore::instance()->signIn("42", "Ada", "ada@example.org", "7", "sid-1");
        QCOMPARE(changed.count(), 1);
        // The signal's argument carries the new state: 1 after signing in, 0 after signing out.
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        QCOMPARE(appChanged.count(), 1);
        service->userInfo(&info);
        QVERIFY(info.logined());
        QCOMPARE(info.userId(), QString("42"));
        QCOMPARE(info.userName(), QString("Ada"));
        QCOMPARE(info.companyID(), QString("7"));
        QCOMPARE(info.sessionId(), QString("sid-1"));

        VHostCore::instance()->signOut();
        QCOMPARE(changed.last().at(0).toInt(), 0);
        service->userInfo(&info);
        QVERIFY(!info.logined());
    }

    void callsAnswerLaterThroughTheNamedSlot()
    {
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        VHostCore::instance()->signIn("42", "Ada", QString(), "7");
        Receiver receiver;
        // The returned id is the only link between a call and its answer, as one receiver may have
        // several calls open.
        const QString id = service->call("getCompanyId", {}, &receiver, "onAnswer");
        QVERIFY(!id.isEmpty());
        QVERIFY(receiver.answers.isEmpty()); // never inside call()
        // Runs the event loop until the answer arrives or the wait times out; a plain compare
        // would see an empty list.
        QTRY_COMPARE(receiver.answers.size(), 1);
        QVERIFY(receiver.answers.at(0).ok);
        QCOMPARE(receiver.answers.at(0).requestId, id);
        // The id the directory knows, then the key of the member list: two different parts.
        QCOMPARE(receiver.answers.at(0).response.value("companyID", ""), QString("7:company-7"));

        const QString state = service->call("getFileState", {"1", "/tmp/a.zdoc|true|true"}, &receiver, "onAnswer");
        QTRY_COMPARE(receiver.answers.size(), 2);
        QCOMPARE(receiver.answers.at(1).requestId, state);
        QCOMPARE(receiver.answers.at(1).response.value("logined", ""), QString("true"));
        // The sign-in state is reported even though the answer has no entry for this local path.
        QVERIFY(!receiver.answers.at(1).response.contains("/tmp/a.zdoc"));

        // A file of a team folder: a team document whose record names the group in field 15.
        const QString teamFile = service->cloudRootPath() + QStringLiteral("/团队文档/3001/plan.zdoc");
        const QString team = service->call("getFileState", {"1", teamFile + "|true|true"}, &receiver, "onAnswer");
        QTRY_COMPARE(receiver.answers.size(), 3);
        QCOMPARE(receiver.answers.at(2).requestId, team);
        // The answer is keyed by the full path that was asked for, and its value is one line of
        // fields separated by '|'. split() keeps empty fields, so the positions hold even when
        // some are blank: 16 parts means indexes 0 to 15, and the group id is the last.
        const QStringList fields = receiver.answers.at(2).response.value(teamFile, "").split('|');
        QCOMPARE(fields.size(), 16);
        QVERIFY(fields.at(2).startsWith(QStringLiteral("团队文档")));
        QCOMPARE(fields.at(15), QStringLiteral("3001"));

        // Answered from the web services, which this test does not start.
        service->call("getGroupIdList", {}, &receiver, "onAnswer");
        QTRY_COMPARE(receiver.answers.size(), 4);
        // A failed request still gets its answer, with ok false, so a caller is not left waiting.
        QVERIFY(!receiver.answers.at(3).ok);
        VHostCore::instance()->signOut();
    }

    void cancelledCallsAndGoneReceiversGetNoAnswer()
    {
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        Receiver receiver;
        // Cancelling works right after the call because the answer is never delivered inside
        // call() itself.
        service->cancel(service->call("getCompanyId", {}, &receiver, "onAnswer"));
        auto *gone = new Receiver;
        service->call("getCompanyId", {}, gone, "onAnswer");
        // Deleted before the event loop runs again, so its answer is still pending when the
        // receiver goes.
        delete gone;
        // Sent last on purpose. The wait below ends with the first answer to arrive, and comparing
        // its id with this one shows that the cancelled call did not produce it.
        const QString last = service->call("getCompanyId", {}, &receiver, "onAnswer");
        QTRY_COMPARE(receiver.answers.size(), 1);
        QCOMPARE(receiver.answers.at(0).requestId, last);
    }

    void accountPromptSignsIn()
    {
        IVApplication *app = VxApplication::coreApplication();
        IVDocSecurityService *security = nullptr;
        // Each successful query hands over a reference that the test must release; the account
        // service is reached through the security service, not directly from the application.
        QCOMPARE(queryInterface(app, &security), S_OK);
        IVAccountService *account = nullptr;
        QCOMPARE(queryInterface(security, &account), S_OK);

        // Has to be queued first, because prompt() does not return until the dialog is closed.
        signInWhenAsked("1001");
        // Starts at -1 so that a prompt that leaves it untouched differs from both results, 0 and
        // 1.
        int acted = -1;
        QVERIFY(SUCCEEDED(account->prompt(1, &acted, u"Please sign in")));
        QCOMPARE(acted, 1);
        QCOMPARE(VHostCore::instance()->account().userId, QString("1001"));
        QCOMPARE(VHostCore::instance()->account().userName, QString("Grace"));

        account->Release();
        security->Release();
        VHostCore::instance()->signOut();
    }

    // Signed in, the prompts of kinds 1, 3, 4 and 8 raise the security layer's tip of that
    // kind with the text; kind 1 signed out is the sign-in.
    void accountPromptRaisesTheTipOfItsKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("signedIn");
        // -1 marks a row in which no tip may be raised.
        QTest::addColumn<int>("tipKind");
        QTest::newRow("not authorised") << 1 << true << 1;
        QTest::newRow("client too old") << 3 << true << 3;
        QTest::newRow("message") << 4 << true << 4;
        QTest::newRow("document not available") << 8 << true << 8;
        QTest::newRow("signed out: sign-in") << 1 << false << -1;
    }

    void accountPromptRaisesTheTipOfItsKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, signedIn);
        QFETCH(int, tipKind);
        // Plays the part of the user interface for one notification code: it notes the tip's kind
        // and text and answers it with 1. Other codes return 0 and are not noted, so they cannot
        // disturb the exact comparisons below.
        struct TipFilter : IVCoreNotifyFilter
        {
            int filterNotify(VCoreNotifyRecord *record) override
            {
                if (record->code != 0x1B08)
                    return 0;
                kinds.append(record->kind);
                texts.append(QString::fromStdU16String(record->text));
                record->answer = 1;
                return 1;
            }
            QList<int> kinds;
            QStringList texts;
        } filter;
        IVApplication *app = VxApplication::coreApplication();
        IVDocSecurityService *security = nullptr;
        QCOMPARE(queryInterface(app, &security), S_OK);
        QCOMPARE(security->registerNotifyFilter(&filter), S_OK);
        IVAccountService *account = nullptr;
        QCOMPARE(queryInterface(security, &account), S_OK);
        if (signedIn)
            VHostCore::instance()->signIn("1001", "Grace");
        else
            QTimer::singleShot(0, [] {
                // Waits for the dialog, since it need not be up yet when the timer fires;
                // cancelling it lets the blocked prompt() return.
                QTRY_VERIFY(qobject_cast<VxSignInDialog *>(QApplication::activeModalWidget()));
                QApplication::activeModalWidget()->findChild<QPushButton *>("btnCancel")->click();
            });

        int acted = -1;
        QVERIFY(SUCCEEDED(account->prompt(kind, &acted, u"guid-1")));
        // Signed out, kind 1 opens the sign-in dialog in place of a tip. It was cancelled, so
        // acted is 0 and the filter has seen nothing.
        if (tipKind < 0) {
            QVERIFY(filter.kinds.isEmpty());
            QCOMPARE(acted, 0);
        } else {
            QCOMPARE(filter.kinds, QList<int>{tipKind});
            QCOMPARE(filter.texts, QStringList{"guid-1"});
            QCOMPARE(acted, 1);
        }
        // The filter lives on the stack and was registered by address, so it must be taken out
        // before this function returns.
        security->unregisterNotifyFilter(&filter);
        account->Release();
        security->Release();
        VHostCore::instance()->signOut();
    }

    void signInDialogRefusesAnEmptyOrNonNumericId()
    {
        VxSignInDialog dialog;
        QLineEdit *id = dialog.findChild<QLineEdit *>("lineUserId");
        QPushButton *button = dialog.findChild<QPushButton *>("btnSignIn");
        QVERIFY(!button->isEnabled());
        QTest::keyClicks(id, "ab");
        QVERIFY(id->text().isEmpty()); // letters are refused
        // Calls accept() directly, past the disabled button, to show that the dialog itself
        // refuses an empty id.
        dialog.accept();
        QVERIFY(!VHostCore::instance()->account().loggedIn);
        QTest::keyClicks(id, "77");
        QVERIFY(button->isEnabled());
    }

    void showSignInDoesNotWait()
    {
        // Returns before the dialog is closed, unlike prompt(). That is why the test can look for
        // the dialog and cancel it from here without a timer.
        VxApplication::instance()->cloudAccountService()->showSignIn(1, QString(), QString());
        QTRY_VERIFY(qobject_cast<VxSignInDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<VxSignInDialog *>(QApplication::activeModalWidget());
        dialog->findChild<QPushButton *>("btnCancel")->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!VHostCore::instance()->account().loggedIn);
    }
};

int main(int argc, char **argv)
{
    // A main of its own, because the tests need VxApplication where QTEST_MAIN would create a
    // plain QApplication.
    VxApplication app(argc, argv);
    TstVxApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxapplication.moc"
