// The module instance as the stand-in host drives it: document codes (the protected count,
// the sensitive-name status check signed in and out, code 16, event 23), the security
// layer's requests with the tip chooser (quiet mode, the one bounded sign-in wait, each
// kind's answer), the refused-open road through the export, and the watermark record.

#include <dlfcn.h>

#include <QScopeGuard>
#include <QtTest>

#include "core/passworddocumentroad.h"
#include "core/vfileusingsetter.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "core/watermarkrecord.h"
#include "core/webaddresses.h"
#include "corvanetestrecords.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vcommand.h"
#include "vcommands.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostcore_p.h"
#include "vhostdocument.h"
#include "vpluginmanager.h"
#include "vrtdirs.h"
#include "vrtregistry.h"
#include "vxapplication.h"
#include "vxcommonsettings.h"
#include "vxsecdocsettings.h"
#include "vxmainwindow.h"
#include "vxstartup.h"

using testrecords::TipCatcher;

// Drives a live module instance inside a running host application and checks what comes back: the
// answer field of a record, the tip that appeared, or the lines the host's services wrote to their
// record files. Requests enter either through VHostCore::sendSecurityRequest, directly through the
// instance's filterNotify, or as side effects of opening, signing in and firing events. The
// instance, the core and the window are created once and shared, so state passes from test to test
// unless init() and cleanup() reset it. Some tests depend on their place in the sequence, above
// all those about the sign-in wait.
extern "C" HRESULT CorvaneDealDocumentOpen(IVDocument *document, const char16_t *jsonText);

namespace {

// Opens up the core's private data so that a test can read the filter and event sink lists
// themselves, instead of inferring an attachment from later behaviour.
VHostCorePrivate *host()
{
    return VHostCore::instance()->d_func();
}

// Looks up the instance that initTestCase() has made. The tests use the pointer directly, so this
// helper is of use only after that set-up has run.
VxCorvaneInstance *instance()
{
    return VxCorvaneInstance::existingInstance();
}

// Reads the counts back through the setter and picks the module's own entry. A missing entry gives
// -1, so a test that expects 0 also proves that the entry was written.
int protectedCount()
{
    return instance()->fileUsingSetter()->readCounts().value(instance()->fileUsingSetter()->entryName(), -1);
}

// Builds a request for the tip chooser, where the kind selects the tip and the text carries its
// guid, message or JSON. Most callers then put an odd negative number in the answer field, so that
// an answer nobody wrote cannot pass for a real one.
VCoreNotifyRecord tipRequest(int kind, const QString &text = QString())
{
    VCoreNotifyRecord record;
    record.code = 0x1B08;
    record.kind = kind;
    record.text = text.toStdU16String();
    return record;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and this class relies on it: the
// quiet-mode rows, the first sign-in request and the later one must stay in that order. Moving a
// test that sends kind 0 outside quiet mode ahead of them would use up the process's single wait.
class TstCorvaneNotifications : public QObject
{
    Q_OBJECT

private:
    // Created in initTestCase() and deleted by hand in cleanupTestCase(). Tests may hide it,
    // because init() shows it again before the next row.
    VxMainWindow *m_window = nullptr;
    // Holds the files of all the tests until the test object is destroyed. Files are not deleted
    // between tests, hence the mostly distinct document names.
    QTemporaryDir m_dir;

    // Creates and saves a document that the host owns; cleanup() closes it. The protection fields
    // are set only afterwards and only in memory, so the checks that run while the document is
    // created see it as unprotected. A test that needs the module to notice the protection has to
    // send another notification.
    VHostDocument *newDocument(const QString &name, bool protect = false)
    {
        VHostDocument *doc = VHostCore::instance()->newDocument(m_dir.filePath(name));
        VHostCore::instance()->save(doc);
        if (protect) {
            doc->data().docGuid = QStringLiteral("guid-") + name;
            doc->data().creatorId = 5;
        }
        return doc;
    }

private slots:
    // Brings up the parts in order: the instance first, then the core, then the window. Nothing
    // here is repeated per test, so a test that detaches or changes the shared instance has to put
    // it back.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxCorvaneInstance::instance();
        VxApplication::instance()->initCore();
        QVERIFY(instance());
        m_window = new VxMainWindow;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Every sampled record is sent.
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("infoColPercentage"), QStringLiteral("1"));
        // Writes the setting out at once, so the sampling rate is in place before the first test
        // counts usage records.
        settings.sync();
    }

    // Closes the documents while their window still exists, and only then deletes the window.
    void cleanupTestCase()
    {
        VHostCore::instance()->closeAll();
        delete m_window;
    }

    // Runs before every test and every data row. It undoes a changed mode or hidden window and
    // deletes the record files, so that expectations such as "exactly one usage record" are not
    // upset by what an earlier row wrote.
    void init()
    {
        VHostCore::instance()->setApplicationMode(0);
        m_window->show();
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
        QFile::remove(vrt::records::filePath(QStringLiteral("cloudaccount")));
        QFile::remove(vrt::records::filePath(QStringLiteral("shell-services")));
    }

    // Runs after every row, including one that stopped at a failed check. Signing out here is what
    // lets a test without a signIn() call rely on the signed-out case.
    void cleanup()
    {
        VHostCore::instance()->closeAll();
        VHostCore::instance()->signOut();
    }

    // Quiet mode first: it must not use up the one sign-in wait of the process.
    void quietModeAnswersWithoutTips_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::newRow("sign-in") << 0 << 0;
        QTest::newRow("not authorised") << 1 << 0;
        // Kind 2 is the only row here that answers 1 in quiet mode; the others answer 0, including
        // the number the chooser does not know.
        QTest::newRow("network error") << 2 << 1;
        QTest::newRow("client too old") << 3 << 0;
        QTest::newRow("custom text") << 4 << 0;
        QTest::newRow("not available") << 8 << 0;
        QTest::newRow("unknown kind 12") << 12 << 0;
    }

    // Runs each kind under both mode values. The catcher would end a tip with 7 and the answer
    // starts at -5; neither is an expected value, so a tip's result or an untouched field would
    // show up. The text is not empty, so kind 4 answers 0 here because of the mode and not for
    // want of a message.
    void quietModeAnswersWithoutTips()
    {
        QFETCH(int, kind);
        QFETCH(int, answer);
        for (int mode : {0x2, 0x4}) {
            VHostCore::instance()->setApplicationMode(mode);
            TipCatcher catcher(7, 300);
            VCoreNotifyRecord record = tipRequest(kind, QStringLiteral("guid-x"));
            record.answer = -5;
            QElapsedTimer clock;
            clock.start();
            VHostCore::instance()->sendSecurityRequest(record);
            // The limit matters for kind 0: it shows that the request returned without entering
            // the sign-in wait, which the next test still needs unused.
            QVERIFY(clock.elapsed() < 1000);
            QCOMPARE(record.answer, answer);
            QVERIFY(!catcher.shown());
        }
    }

    // The sign-in comes from a timer in the same thread, so it can only happen if the request
    // keeps the event loop running while it waits. The timer fires after 200 ms and the answer
    // must be 1 within 1500 ms, which shows that the wait ends with the sign-in.
    void firstSignInRequestWaitsForTheSignIn()
    {
        QTimer::singleShot(200, [] { VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader")); });
        TipCatcher catcher(0, 300);
        QElapsedTimer clock;
        clock.start();
        VCoreNotifyRecord record = tipRequest(0);
        VHostCore::instance()->sendSecurityRequest(record);
        QCOMPARE(record.answer, 1);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!catcher.shown());
    }

    // Depends on the test before it having used the wait, and on cleanup() having signed out
    // again. The tip must come up without a second wait, and its result, 0, replaces the -1 in the
    // answer.
    void laterSignInRequestShowsTheTipAtOnce()
    {
        QElapsedTimer clock;
        clock.start();
        TipCatcher catcher(0);
        VCoreNotifyRecord record = tipRequest(0);
        record.answer = -1;
        VHostCore::instance()->sendSecurityRequest(record);
        QVERIFY(catcher.shown());
        QCOMPARE(catcher.name(), QStringLiteral("VxPermissionLoginingTipDlg"));
        QCOMPARE(record.answer, 0);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    // Where a tip appears, the answer equals the tip's result. The rows without a tip show the
    // default of each kind, which is 1 for some and 0 for others.
    void eachKindWritesItsAnswer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("result");      // what the tip ends with
        QTest::addColumn<QString>("tipName");  // empty: no tip
        QTest::addColumn<int>("answer");
        QTest::newRow("network error") << 2 << "" << false << 1 << "NetworkErrorTip" << 1;
        QTest::newRow("client too old") << 3 << "" << false << 1 << "VxPermissonLowVersionTip" << 1;
        QTest::newRow("custom text") << 4 << "Server says no" << false << 1 << "VxPermissonCustomTip" << 1;
        // With no message there is nothing to show, and the answer is 0 although a tip would have
        // ended with 1.
        QTest::newRow("custom text empty") << 4 << "" << false << 1 << "" << 0;
        QTest::newRow("save reminder continue") << 5 << "" << false << 1 << "DocumentSaveReminder" << 1;
        QTest::newRow("save reminder hidden") << 5 << "" << true << 1 << "" << 1;
        // This request names a group but nobody is signed in, so it is answered with 1 before any
        // tip. The signed-in cases are in teamSaveRequest().
        QTest::newRow("team save signed out") << 6 << "{\"groupID\": 12}" << false << 1 << "" << 1;
        QTest::newRow("save failed") << 7 << "" << false << 0 << "VxPermissionSaveFailTip" << 0;
        // The result column is 0 here and the answer still 1, so the value comes from the
        // hidden-window branch and not from a tip.
        QTest::newRow("save failed hidden") << 7 << "" << true << 0 << "" << 1;
        QTest::newRow("not available") << 8 << "" << false << 1 << "VDocumentNotExistTipDlg" << 1;
        QTest::newRow("no permission") << 9 << "{\"NoPermissionType\": 400004}" << false << 1 << "VxNoPermissionTipDlg"
                                       << 1;
        // Text that does not parse as JSON gives no tip and the answer 1, unlike the unknown kind
        // below, which gives 0.
        QTest::newRow("no permission bad json") << 9 << "{no" << false << 0 << "" << 1;
        QTest::newRow("unknown kind") << 12 << "" << false << 1 << "" << 0;
    }

    void eachKindWritesItsAnswer()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, hidden);
        QFETCH(int, result);
        QFETCH(QString, tipName);
        QFETCH(int, answer);
        newDocument(QStringLiteral("kinds.zel"));
        if (hidden)
            m_window->hide();
        // When no tip is expected the catcher gets the short limit of 300 instead of 5000, so the
        // rows that prove an absence do not slow the run.
        TipCatcher catcher(result, tipName.isEmpty() ? 300 : 5000);
        VCoreNotifyRecord record = tipRequest(kind, text);
        // No row expects -7, so the final comparison also proves that each kind wrote an answer.
        record.answer = -7;
        VHostCore::instance()->sendSecurityRequest(record);
        QCOMPARE(catcher.shown(), !tipName.isEmpty());
        if (!tipName.isEmpty())
            QCOMPARE(catcher.name(), tipName);
        QCOMPARE(record.answer, answer);
    }

    // Each row changes one thing in an otherwise acceptable request. Answer 0 is the result of the
    // tip, and answer 1 means the request ended before a tip was shown. The number rows fix which
    // JSON values count as an id: 12 and 12.0 do, while 12.5, "12", true and -3 do not.
    void teamSaveRequest_data()
    {
        QTest::addColumn<int>("docCompany"); // -1: the document is not protected
        QTest::addColumn<QString>("json");   // %1: the team folder
        QTest::addColumn<bool>("tip");
        QTest::addColumn<int>("answer");
        // The path fragment shared by most rows. Its %1 is filled in by the test, because the team
        // folder depends on the signed-in account's cloud root.
        const QString doc = QStringLiteral("\"absFilePath\": \"%1/plan.zel\"");
        QTest::newRow("not json") << -1 << "{groupID" << false << 1;
        // Group, contact and path are all acceptable in this row, so the mismatch between 77 and
        // 5001 is the only thing that stops the tip.
        QTest::newRow("another company") << 5001 << "{\"companyID\": \"77\", " + doc + ", \"groupID\": 12, \"contactID\": 7}" << false
                                         << 1;
        QTest::newRow("same company") << 5001 << "{\"companyID\": \"5001\", " + doc + ", \"groupID\": 12}" << true
                                      << 0;
        QTest::newRow("same company as a number")
            << 5001 << "{\"companyID\": 5001, " + doc + ", \"groupID\": 12}" << true << 0;
        QTest::newRow("outside the team folder")
            << -1 << "{\"absFilePath\": \"/tmp/plan.zel\", \"groupID\": 12}" << false << 1;
        QTest::newRow("no group, no contact") << -1 << "{" + doc + "}" << false << 1;
        // No contactID is given, yet the tip appears: a valid group is enough. The reverse, a
        // contact without a group, is refused two rows further down.
        QTest::newRow("contact from the group") << -1 << "{" + doc + ", \"groupID\": 12}" << true << 0;
        QTest::newRow("own contact") << -1 << "{" + doc + ", \"groupID\": 12, \"contactID\": 7}" << true << 0;
        QTest::newRow("contact without group") << -1 << "{" + doc + ", \"contactID\": 7}" << false << 1;
        QTest::newRow("negative group") << -1 << "{" + doc + ", \"groupID\": -3, \"contactID\": 7}" << false << 1;
        QTest::newRow("group as text") << -1 << "{" + doc + ", \"groupID\": \"12\"}" << false << 1;
        QTest::newRow("group an integral real") << -1 << "{" + doc + ", \"groupID\": 12.0}" << true << 0;
        QTest::newRow("group with a fraction") << -1 << "{" + doc + ", \"groupID\": 12.5}" << false << 1;
        QTest::newRow("group a flag") << -1 << "{" + doc + ", \"groupID\": true}" << false << 1;
        // This is 2^64 - 1, one of the values a signed 64-bit integer cannot hold, so it must be
        // turned down and not wrapped to -1 or rounded.
        QTest::newRow("group past 64 bits") << -1 << "{" + doc + ", \"groupID\": 18446744073709551615}" << false << 1;
        QTest::newRow("company an integral real")
            << 5001 << "{\"companyID\": 5001.0, " + doc + ", \"groupID\": 12}" << true << 0;
        // The document's company is 1 on purpose. If true were converted to the number 1 the
        // companies would match and the tip would appear, so the row fails as soon as flags are
        // taken for numbers.
        QTest::newRow("company a flag") << 1 << "{\"companyID\": true, " + doc + ", \"groupID\": 12}" << false << 1;
    }
    // Signs in, makes the team folder below the cloud root, and sends kind 6 with a protected or
    // plain document active. The tip, its usage record and the answer have to agree: with a tip
    // there is one record and the answer is 0, without one there is no record and the answer is 1.
    void teamSaveRequest()
    {
        QFETCH(int, docCompany);
        QFETCH(QString, json);
        QFETCH(bool, tip);
        QFETCH(int, answer);
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        QVERIFY(service);
        const QString team = service->cloudRootPath() + QStringLiteral("/团队文档/sales");
        QVERIFY(QDir().mkpath(team));
        VHostDocument *doc = newDocument(QStringLiteral("team-request.zel"));
        // Protects the document by saving it in the protection format, since the company is
        // compared only for such a document. The company id is set after the save, on the open
        // document's data.
        if (docCompany >= 0) {
            QVERIFY(SUCCEEDED(VHostCore::instance()->saveAs(doc, doc->filePath(),
                                                            VHostCore::instance()->protectionFormatCode())));
            doc->data().companyId = docCompany;
        }
        VHostCore::instance()->setActiveDocument(doc);
        TipCatcher catcher(0, tip ? 5000 : 300);
        // Only texts that contain the marker go through arg(); the broken JSON and the /tmp path
        // have none, and QString::arg() prints a warning for a text without a place marker.
        VCoreNotifyRecord record = tipRequest(6, json.contains(QLatin1String("%1")) ? json.arg(team) : json);
        record.answer = -7;
        VHostCore::instance()->sendSecurityRequest(record);
        QCOMPARE(catcher.shown(), tip);
        if (tip) {
            QCOMPARE(catcher.name(), QStringLiteral("VxPermissionTeamSaveTip"));
            QVERIFY2(catcher.texts().contains(QLatin1String("plan.zel")), qPrintable(catcher.texts()));
        }
        QCOMPARE(testrecords::usageRecordsOf(13, 1).size(), tip ? 1 : 0);
        QCOMPARE(record.answer, answer);
    }

    // A refusal needs all three conditions at once: a hidden window, a quiet mode, and no company
    // account. Company "0" counts as a personal account and is refused like the signed-out case.
    // Each of the last three rows breaks one condition.
    void embeddedObjectRefusal_data()
    {
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("company"); // empty: signed out
        QTest::addColumn<bool>("refused");
        QTest::newRow("hidden, quiet, signed out") << false << 0x2 << "" << true;
        QTest::newRow("hidden, quiet, personal account") << false << 0x4 << "0" << true;
        QTest::newRow("hidden, quiet, company account") << false << 0x2 << "88" << false;
        QTest::newRow("hidden, not quiet") << false << 0 << "" << false;
        QTest::newRow("shown, quiet") << true << 0x2 << "" << false;
    }
    // Here the record's value field carries the result. An object that is not refused leaves the
    // 0x1234 put there beforehand. The refusal tip does appear in quiet mode, unlike the tips of
    // the 0x1B08 requests.
    void embeddedObjectRefusal()
    {
        QFETCH(bool, windowShown);
        QFETCH(int, mode);
        QFETCH(QString, company);
        QFETCH(bool, refused);
        if (!company.isEmpty())
            VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"), QString(), company);
        newDocument(QStringLiteral("embedding.zel"));
        if (!windowShown)
            m_window->hide();
        VHostCore::instance()->setApplicationMode(mode);
        TipCatcher catcher(0, refused ? 5000 : 300);
        VCoreNotifyRecord record;
        record.code = 0x1B01;
        record.value = 0x1234;
        VHostCore::instance()->sendSecurityRequest(record);
        QCOMPARE(catcher.shown(), refused);
        if (refused)
            QCOMPARE(catcher.name(), QStringLiteral("InsertObjectDeniedTip"));
        // The cast through int keeps the sign. In 64 bits the expected value is then -786423,
        // whereas the unsigned constant widened directly would be 4294180873 and never compare
        // equal.
        QCOMPARE(record.value, refused ? qintptr(int(0xFFF40009u)) : qintptr(0x1234));
    }

    // A sign-in comes first, so the request is about a known user who lacks the right. The tip
    // ends with 0, which replaces the -1, and showing it leaves exactly one usage record.
    void notAuthorisedShowsTheTipForTheGuid()
    {
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        TipCatcher catcher(0);
        VCoreNotifyRecord record = tipRequest(1, QStringLiteral("guid-1"));
        record.answer = -1;
        VHostCore::instance()->sendSecurityRequest(record);
        QVERIFY(catcher.shown());
        QCOMPARE(catcher.name(), QStringLiteral("VxPermissonNotAuthTipV3"));
        QCOMPARE(record.answer, 0);
        QCOMPARE(testrecords::usageRecordsOf(6, 85).size(), 1);
    }

    // The answer is the loader's handle of the library the module runs from.
    void libraryRequestNamesTheModule()
    {
        // RTLD_NOLOAD loads nothing: it returns the handle only if the library is already in the
        // process, so the check also proves that this is the library in use. It still adds a
        // reference, which the dlclose() below gives back; the handle stays comparable because the
        // module remains loaded.
        void *loaded = dlopen("libcorvane_internal.so", RTLD_LAZY | RTLD_NOLOAD);
        QVERIFY(loaded);
        dlclose(loaded);
        VCoreNotifyRecord record;
        record.code = 0x1B0F;
        record.value = 0x77;
        VHostCore::instance()->sendSecurityRequest(record);
        QCOMPARE(reinterpret_cast<void *>(record.value), loaded);
    }

    // Sends four request codes in turn, each answered through a different part of the record. The
    // first one is sent twice with the same object: signed out it must leave 99 and the handled
    // flag alone, and signed in it must write 0 and fill the user record.
    void userSaveAndStatusRequests()
    {
        // Signed out: nothing written.
        VCoreUserRecord user;
        VCoreNotifyRecord request;
        request.code = 0x1B06;
        request.value = 99;
        request.userRecord = &user;
        VHostCore::instance()->sendSecurityRequest(request);
        QCOMPARE(request.value, qintptr(99));
        QCOMPARE(user.handled, 0);

        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"), QStringLiteral("r@x"),
                                      QStringLiteral("88"), QStringLiteral("sess"));
        VHostCore::instance()->sendSecurityRequest(request);
        QCOMPARE(request.value, qintptr(0));
        QCOMPARE(user.handled, 1);
        QCOMPARE(user.isCompanyAccount, 1);
        QCOMPARE(QString::fromStdU16String(user.userId), QStringLiteral("5"));
        QCOMPARE(QString::fromStdU16String(user.sessionId), QStringLiteral("sess"));
        QCOMPARE(QString::fromStdU16String(user.companyId), QStringLiteral("88"));

        // The reply goes into a separate state record that the request only points to, so that
        // record has to outlive the call. Its state follows the instance's export-pending flag, 0
        // and then 1.
        VCoreStateRecord state;
        VCoreNotifyRecord save;
        save.code = 0x1B07;
        save.stateRecord = &state;
        VHostCore::instance()->sendSecurityRequest(save);
        QCOMPARE(state.handled, 1);
        QCOMPARE(state.state, 0);
        instance()->setFileExportPending(true);
        VHostCore::instance()->sendSecurityRequest(save);
        QCOMPARE(state.state, 1);
        // The instance outlives this test, so the flag has to be lowered again by hand.
        instance()->setFileExportPending(false);

        // Sends one "get" or "set" and returns the answer field. It starts at -1, so a "get" that
        // nobody handled cannot look like the status 0.
        auto status = [](const char *text, int value) {
            VCoreNotifyRecord record;
            record.code = 0x1B0E;
            record.value = value;
            record.answer = -1;
            record.text = QString::fromLatin1(text).toStdU16String();
            VHostCore::instance()->sendSecurityRequest(record);
            return record.answer;
        };
        QCOMPARE(status("get", 0), 0);
        status("set", 1);
        QCOMPARE(status("get", 0), 1);
        VHostDocument *doc = newDocument(QStringLiteral("status.zel"));
        VHostCore::instance()->closeDocument(doc); // code 13 resets it
        QCOMPARE(status("get", 0), 0);

        // Sign-in finished: the last active user is recorded, without the session id.
        VCoreNotifyRecord finished;
        // This code is sent by itself here, with a user already signed in; signInRoad() covers the
        // complete way through the host's sign-in.
        finished.code = 0x1B02;
        VHostCore::instance()->sendSecurityRequest(finished);
        QCOMPARE(VxCommonSettings().value(QStringLiteral("SecdocLastActiveUser")).toString(), QStringLiteral("5"));
    }

    // The host's sign-in sends "sign-in finished": the last active user is cleared for another
    // account, kept for the same one, then recorded with its time; a login type beyond the
    // suite's own account gives its usage record.
    void signInRoad_data()
    {
        // User 5 signs in for every row. Only the first row finds the same user stored, and only
        // its login type gives no usage record.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("usageSub"); // -1: none
        QTest::newRow("same account") << "5" << "zelaccount_login_type" << -1;
        QTest::newRow("another account") << "7" << "qq_login_type" << 27;
        QTest::newRow("nobody stored") << "" << "zelqrcode_login_type" << 33;
        QTest::newRow("company login") << "7" << "company_login_type" << 29;
    }

    // Checks both halves of the sign-in: what is stored at the moment the account changes, and
    // what is stored once the sign-in has finished. The login type has to be in the registry
    // before signIn() is called, because that call sends the notification that leads to the usage
    // record.
    void signInRoad()
    {
        QFETCH(QString, stored);
        QFETCH(QString, loginType);
        QFETCH(int, usageSub);
        const QString key = "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\officespace\\loginwin\\new";
        QVERIFY(vrt::registry::setValue(key, "last_login_type", loginType));
        VxCommonSettings().setValue(QStringLiteral("SecdocLastActiveUser"), stored);
        // An old time of 1 is stored first, so that a value no earlier than the start of the test
        // can only come from this sign-in.
        VxSecdocSettings().setValue(QStringLiteral("SecdocLastActiveTime"), 1u);
        QStringList seen;
        // Receiver for the connection below. The lambda writes to a local list by reference, and
        // destroying this object at the end of the test breaks the connection before later
        // sign-ins could call it.
        QObject context;
        // What the account change left before the sign-in finished.
        connect(VHostCore::instance(), &VHostCore::accountChanged, &context, [&seen] {
            seen << VxCommonSettings().value(QStringLiteral("SecdocLastActiveUser")).toString();
        });
        const uint before = static_cast<uint>(QDateTime::currentSecsSinceEpoch());
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("Five"));
        // Exactly one account change is expected. With "5" stored the list holds "5"; with "7"
        // stored it holds an empty text, because the other user was cleared before this slot ran.
        QCOMPARE(seen, QStringList{stored == QLatin1String("5") ? stored : QString()});
        QCOMPARE(VxCommonSettings().value(QStringLiteral("SecdocLastActiveUser")).toString(), QStringLiteral("5"));
        QVERIFY(VxSecdocSettings().value(QStringLiteral("SecdocLastActiveTime")).toUInt() >= before);
        // Looks at the whole range and not just the expected number, so a record filed under a
        // neighbouring login type fails too. With -1 no number matches and all seven counts must
        // be 0.
        for (int sub = 27; sub <= 33; ++sub)
            QCOMPARE(testrecords::usageRecordsOf(6, sub).size(), sub == usageSub ? 1 : 0);
        // The login type lives in the registry, which init() does not reset, so it is emptied here
        // for the sign-ins of later tests.
        vrt::registry::setValue(key, "last_login_type", QString());
    }

    // Code 14 puts the module's filter on a document and code 15 takes it off again; code 3
    // forgets the document's permission-not-open mark.
    void documentFilterAndMarkFollowTheDocument()
    {
        VHostDocument *doc = newDocument(QStringLiteral("marks.zel"));
        QList<IVCoreNotifyFilter *> &filters = doc->d_func()->filters;
        const int registered = filters.size();
        QVERIFY(registered > 0);
        // The last filter in the list is taken to be the module's. The check after code 15
        // confirms it, because exactly this pointer must be gone.
        IVCoreNotifyFilter *module = filters.last();
        // Calls filterNotify() directly, so that each code is seen by the instance alone and its
        // return value can be checked.
        auto send = [doc](int code) {
            VCoreNotifyRecord record;
            record.code = code;
            record.object = doc->comDocument();
            return instance()->filterNotify(&record);
        };
        // Removal is tested first because creating the document has already attached the filter.
        // Adding it again afterwards brings the list back to its first length, so the document can
        // close normally.
        QCOMPARE(send(VNotifyDocumentRemoved), 1);
        QCOMPARE(filters.size(), registered - 1);
        QVERIFY(!filters.contains(module));
        QCOMPARE(send(VNotifyDocumentAdded), 1);
        QCOMPARE(filters.size(), registered);

        // The mark is set by file path and read through the document, so this also shows that both
        // lead to the same entry.
        instance()->setPermissionNotOpenStatusShown(doc->filePath(), true);
        QVERIFY(instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        QCOMPARE(send(VNotifyDocumentClosed), 1);
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
    }

    // Code 10 with the record's security mark on a protected document records the last
    // active user and refreshes the offline cache; without the mark, or for a document
    // that is not protected, neither happens.
    void infoChangeOfSecurity_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<int>("securityChanged");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("protected, security changed") << true << 1 << true;
        QTest::newRow("protected, other change") << true << 0 << false;
        QTest::newRow("not protected, security changed") << false << 1 << false;
    }

    // Sets up everything that writes records first, then wipes the traces, and only then sends the
    // one notification under test. What is found afterwards can therefore only come from that
    // notification.
    void infoChangeOfSecurity()
    {
        QFETCH(bool, protect);
        QFETCH(int, securityChanged);
        QFETCH(bool, recorded);
        VxSecdocSettings().setValue(QStringLiteral("SecdocOfflinePolicy"), 1);
        VHostCore::instance()->signIn("5", "Five", QString(), "88");
        // The sign-in itself records the account.
        VxCommonSettings().remove(QStringLiteral("SecdocLastActiveUser"));
        VHostDocument *doc = newDocument(QStringLiteral("changed.zel"), protect);
        // Signing in and creating the document may already have called the cloud service; without
        // this the count of 1 or 0 would include those calls.
        QFile::remove(vrt::records::filePath(QStringLiteral("cloudaccount")));
        // The record only points to this object through its extra field, so it must stay alive
        // until filterNotify() has returned.
        VDocInfoChangeRecord change;
        change.securityChanged = securityChanged;
        VCoreNotifyRecord record;
        record.code = VNotifyDocumentInfoChanged;
        record.object = doc->comDocument();
        record.extra = &change;
        QCOMPARE(instance()->filterNotify(&record), 1);
        QCOMPARE(VxCommonSettings().value(QStringLiteral("SecdocLastActiveUser")).toString(),
                 recorded ? QStringLiteral("5") : QString());
        const QList<QStringList> calls = testrecords::cloudCalls(QStringLiteral("updateOfflineSecDocCache"));
        QCOMPARE(calls.size(), recorded ? 1 : 0);
        if (recorded)
            QCOMPARE(calls.first(), (QStringList{doc->docGuid(), "1", "5", "1"}));
        // The policy is stored in the settings and would otherwise stay switched on for the tests
        // that follow.
        VxSecdocSettings().remove(QStringLiteral("SecdocOfflinePolicy"));
    }

    // Shows that the count changes when a document is shown and not when its data changes: it is
    // still 0 after the guid was set, 1 after the first-shown code is sent again, and 0 once the
    // protected document is closed and another one opened.
    void protectedCountAfterFirstShownThenLoaded()
    {
        newDocument(QStringLiteral("plain.zel"));
        VHostDocument *secured = newDocument(QStringLiteral("secured.zel"), true);
        // Counted on codes 8 and 37 of the window, before the protection was set.
        QCOMPARE(protectedCount(), 0);
        VCoreNotifyRecord shown;
        shown.code = VNotifyDocumentFirstShown;
        shown.object = secured->comDocument();
        instance()->filterNotify(&shown);
        QCOMPARE(protectedCount(), 1);
        // The filter and the save notifier were attached on code 14.
        QVERIFY(secured->d_func()->filters.contains(instance()));
        QCOMPARE(secured->d_func()->coreNotifies.size(), 1);
        VHostCore::instance()->closeDocument(secured);
        newDocument(QStringLiteral("after.zel"));
        QCOMPARE(protectedCount(), 0);
        // Code 15 told the shell about the closed document.
        bool told = false;
        // Other documents may have been reported too, so one record with the right path is enough.
        for (const QJsonObject &record : testrecords::shellNotifications())
            told |= record.value("path").toString() == m_dir.filePath("secured.zel");
        QVERIFY(told);
    }

    // Signed out there is no cloud to ask, so the mark is there as soon as the document has been
    // created, without the event loop having to run.
    void sensitiveFileNameSignedOutMarksAtOnce()
    {
        VHostDocument *doc = newDocument(QStringLiteral("合同.zel"));
        QVERIFY(instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        // Code 8, then code 37 when the window shows it, each run the check.
        QCOMPARE(testrecords::usageRecordsOf(12, 1).size(), 2);
        QVERIFY(testrecords::cloudCalls("getFileState").isEmpty());
    }

    // Signed in, the decision waits for the cloud's answer. The document is therefore unmarked
    // right after creation, and the mark appears only once the event loop delivers that answer.
    void sensitiveFileNameSignedInAsksForTheFileState()
    {
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        const QString path = m_dir.filePath(QStringLiteral("合同-b.zel"));
        VHostDocument *doc = VHostCore::instance()->newDocument(path);
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        // One request on code 8 and one on code 37.
        const QList<QStringList> calls = testrecords::cloudCalls("getFileState");
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.first(), (QStringList{QString::number(QCoreApplication::applicationPid()),
                                             path + "|true|true"}));
        // The answer (not a team document) marks the path through a queued call.
        QTRY_VERIFY(instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
    }

    // Checks two reasons for leaving a document unmarked: it belongs to a team, or it is no longer
    // the active one when its answer arrives. Each new document causes two requests, which gives
    // the counts of 2 and 4.
    void sensitiveFileNameOfATeamDocumentStaysUnmarked()
    {
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        const QString team = service->cloudRootPath() + QStringLiteral("/团队文档/sales");
        QVERIFY(QDir().mkpath(team));
        VHostDocument *doc = VHostCore::instance()->newDocument(team + QStringLiteral("/合同.zel"));
        QTRY_COMPARE(testrecords::cloudCalls("getFileState").size(), 2);
        // A plain sensitive document after it: its answer arrives after the team one's.
        VHostDocument *other = VHostCore::instance()->newDocument(m_dir.filePath(QStringLiteral("合同-c.zel")));
        // Activates the team document again before the second document's answers are handled. Were
        // the other document still active, its answer would mark it, as in the test above.
        VHostCore::instance()->setActiveDocument(doc);
        QTRY_COMPARE(testrecords::cloudCalls("getFileState").size(), 4);
        // Nothing visible tells when a mark has not been set, so the queue is emptied instead. The
        // second pass runs calls that were posted during the first.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        // The other answer was for a document that is no longer active: dropped.
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(other->comDocument()));

        QString teamName;
        QString fileName;
        QVERIFY(splitTeamDocumentPath(team + QStringLiteral("/合同.zel"), teamName, fileName));
        QCOMPARE(teamName, QStringLiteral("sales"));
        QCOMPARE(fileName, QStringLiteral("合同.zel"));
        // The path of the team folder alone has a team but no file name and must be rejected; with
        // /合同.zel added, the same path gives "sales" and "合同.zel".
        QVERIFY(!splitTeamDocumentPath(service->cloudRootPath() + QStringLiteral("/团队文档/sales"), teamName,
                                       fileName));
    }

    // The cloud client's shorter records: three fields of a team document end the road as
    // sixteen do; two fields of another cloud file let it go on.
    void sensitiveFileNameByShortCloudRecords_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("marked");
        QTest::newRow("team document, three fields") << QStringLiteral("/团队文档/sales") << false;
        QTest::newRow("cloud file, two fields") << QStringLiteral("/notes") << true;
    }
    // Runs the same check with the cloud service set to its short records, one row for each
    // length. Both rows wait for the two requests, so the outcome is judged only after the
    // questions were asked.
    void sensitiveFileNameByShortCloudRecords()
    {
        QFETCH(QString, folder);
        QFETCH(bool, marked);
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        VCloudAccountService *service = VxApplication::instance()->cloudAccountService();
        service->setShortTeamFileState(true);
        // Puts the long records back however the test ends; a failed QVERIFY returns early, and
        // the service is shared with later tests.
        auto longForm = qScopeGuard([service] { service->setShortTeamFileState(false); });
        const QString dir = service->cloudRootPath() + folder;
        QVERIFY(QDir().mkpath(dir));
        VHostDocument *doc = VHostCore::instance()->newDocument(dir + QStringLiteral("/合同-short.zel"));
        QTRY_COMPARE(testrecords::cloudCalls("getFileState").size(), 2);
        if (marked) {
            QTRY_VERIFY(instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        } else {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QVERIFY(!instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        }
    }

    // The first two names would earn the mark, but protection or the read-only state prevents it.
    // Both documents are created plain and signed out, so the check has already marked them; the
    // mark is taken off, the state set, and the check run once more. The last document needs no
    // reset because its name is not a sensitive one.
    void protectedOrPasswordDocumentsAreNotMarked()
    {
        VHostDocument *secured = newDocument(QStringLiteral("合同-p.zel"), true);
        instance()->setPermissionNotOpenStatusShown(secured->filePath(), false);
        instance()->checkNeedShowPermissionNotOpenStatusButton(secured->filePath());
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(secured->comDocument()));
        VHostDocument *readOnly = newDocument(QStringLiteral("合同-r.zel"));
        instance()->setPermissionNotOpenStatusShown(readOnly->filePath(), false);
        readOnly->setReadOnly(true);
        instance()->checkNeedShowPermissionNotOpenStatusButton(readOnly->filePath());
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(readOnly->comDocument()));
        VHostDocument *plain = newDocument(QStringLiteral("notes.zel"));
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(plain->comDocument()));
    }

    // User 6 signs in nowhere else in this class. That matters because the expected usage record
    // is written once per user, and an earlier use of the same account would have used it up.
    void modifyPasswordDocumentIsCollectedAndNotMarked()
    {
        VHostCore::instance()->signIn(QStringLiteral("6"), QStringLiteral("pw"));
        VHostDocument *doc = newDocument(QStringLiteral("合同-pw.zel"));
        instance()->setPermissionNotOpenStatusShown(doc->filePath(), false);
        doc->data().modifyPassword = VPasswordSecret::fromText(QStringLiteral("m"));
        // Creating the document, whose name is a sensitive one, has already left usage and cloud
        // records. Both files are cleared so that the counts below belong to the password change
        // alone.
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
        QFile::remove(vrt::records::filePath(QStringLiteral("cloudaccount")));
        VDocInfoChangeRecord change;
        VCoreNotifyRecord record;
        record.code = VNotifyDocumentInfoChanged;
        record.object = doc->comDocument();
        record.extra = &change;
        instance()->filterNotify(&record);
        // Kind 1 (modify password only): the once-per-user record, and no status entry.
        QCOMPARE(testrecords::usageRecordsOf(12, 2), (QList<QStringList>{{"", "", "1"}}));
        QVERIFY(!instance()->isPermissionNotOpenStatusShown(doc->comDocument()));
        // The one file-state request is the protection guide's, not the status check's.
        QCOMPARE(testrecords::cloudCalls("getFileState").size(), 1);
    }

    // Sends the going-away code twice, with different objects. A document is none of the targets
    // the instance is attached to, so every list stays as it was. The application object removes
    // the core filter and one event sink, and leaves the collection filter in place.
    void targetGoingAwayDetachesOnlyFromItsTarget()
    {
        VHostDocument *doc = newDocument(QStringLiteral("foreign.zel"));
        QVERIFY(host()->coreFilters.contains(instance()));
        QVERIFY(host()->collectionFilters.contains(instance()));
        QVERIFY(host()->serviceFilters.contains(instance()));
        const int sinks = host()->eventSinks.size();

        VCoreNotifyRecord foreign;
        foreign.code = 16;
        foreign.object = doc->comDocument();
        instance()->filterNotify(&foreign);
        QVERIFY(host()->coreFilters.contains(instance()));
        QVERIFY(host()->collectionFilters.contains(instance()));
        QVERIFY(host()->serviceFilters.contains(instance()));
        QCOMPARE(host()->eventSinks.size(), sinks);

        VCoreNotifyRecord core;
        core.code = 16;
        core.object = VHostCore::instance()->application();
        instance()->filterNotify(&core);
        QVERIFY(!host()->coreFilters.contains(instance()));
        QCOMPARE(host()->eventSinks.size(), sinks - 1);
        QVERIFY(host()->collectionFilters.contains(instance()));
        // Attaches the instance to the core again, which the later tests need because they fire
        // events and expect the module to react.
        instance()->on_coreAppInited();
        QVERIFY(host()->coreFilters.contains(instance()));
    }

    // The start flag is what tells the two halves apart: a negative parameter leaves it set and
    // starts nothing, so the following event with 0 still finds it, triggers the command once and
    // clears it.
    void eventTwentyThreeStartsTheEncryptionWindowOnlyForANonNegativeParam()
    {
        VxStartup *startup = VxApplication::startupInfo();
        VCommand *command = m_window->commands()->command(QStringLiteral("DocumentEncryption"));
        QVERIFY(command);
        QSignalSpy triggered(command, &VCommand::triggered);
        startup->setDocEncryptStart(true);
        startup->setQuitAfterCloseDocEncrypt(false);
        VHostCore::instance()->fireEvent(23, -1);
        // Longer than the sink's 100 ms delay.
        QElapsedTimer clock;
        clock.start();
        // The condition is only elapsed time, but QTRY_VERIFY runs the event loop meanwhile, so a
        // wrongly started delay would have fired. 400 ms is four times that delay.
        QTRY_VERIFY(clock.elapsed() > 400);
        QCOMPARE(triggered.size(), 0);
        QVERIFY(startup->isDocEncryptStart());

        // Takes care of a dialog opened by the triggered command, which nobody would otherwise
        // close during the test.
        TipCatcher catcher(0, 3000);
        VHostCore::instance()->fireEvent(23, 0);
        QTRY_COMPARE(triggered.size(), 1);
        QVERIFY(!startup->isDocEncryptStart());
        QCOMPARE(testrecords::usageRecordsOf(6, 52).size(), 1);
    }

    // Quitting after the encryption closes the active document: the word processor through its
    // automation document, the other applications through the document itself.
    void quitAfterEncryptionClosesTheDocument_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("automation");
        QTest::newRow("word processor") << "zel" << true;
        QTest::newRow("presentation") << "vok" << false;
    }

    // Tells the two ways of closing apart by making one of them fail. For "zel" the automation
    // close is tried and fails, so the document is still listed; for "vok" the forced failure is
    // never met and the document is gone.
    void quitAfterEncryptionClosesTheDocument()
    {
        QFETCH(QString, app);
        QFETCH(bool, automation);
        const QString appName = QCoreApplication::applicationName();
        const QString hostApp = VHostCore::instance()->appName();
        // The application names and the forced result are global to the process. The guard
        // restores them even if a check ends the test early.
        const auto restore = qScopeGuard([appName, hostApp] {
            QCoreApplication::setApplicationName(appName);
            VHostCore::instance()->setAppName(hostApp);
            tlv::testing::resetAll();
        });
        // The name is changed both in Qt and in the host core, so that the two agree whichever of
        // them is asked.
        QCoreApplication::setApplicationName(app);
        VHostCore::instance()->setAppName(app);
        VHostDocument *doc = newDocument(QStringLiteral("quit.") + app);
        VHostCore::instance()->setActiveDocument(doc);
        // The automation close fails: the document stays open exactly when it was used.
        tlv::testing::forceNextResult("automationClose", E_FAIL);
        VxStartup *startup = VxApplication::startupInfo();
        startup->setDocEncryptStart(true);
        startup->setCanNewInstance(true);
        startup->setQuitAfterCloseDocEncrypt(true);
        // This flag is the one that closes documents, so it must not stay set for later tests that
        // fire the same event.
        const auto reset = qScopeGuard([startup] { startup->setQuitAfterCloseDocEncrypt(false); });
        TipCatcher catcher(0, 3000);
        VHostCore::instance()->fireEvent(23, 0);
        // The event is handled after a delay. The cleared start flag shows that the handler has
        // run, and only then does the document list say anything.
        QTRY_VERIFY(!startup->isDocEncryptStart());
        QCOMPARE(VHostCore::instance()->documents().contains(doc), automation);
    }

    // Follows one open through refusal, prompt, change of account and success, then a second one
    // that is cancelled. The document is first saved by its owner with rights enabled and closed,
    // so that opening it again has to read the protected file.
    void refusedOpenGoesThroughTheExport()
    {
        // A document of user 77 that user 5 may not read.
        VHostCore::instance()->signIn(QStringLiteral("77"), QStringLiteral("owner"));
        VHostDocument *doc = newDocument(QStringLiteral("owned.zel"));
        doc->data().docGuid = QStringLiteral("g-owned");
        doc->data().creatorId = 77;
        doc->data().rightsEnabled = true;
        const QString path = doc->filePath();
        QVERIFY(VHostCore::instance()->saveAs(doc, path, VHostCore::instance()->protectionFormatCode()) == S_OK);
        VHostCore::instance()->closeAll();

        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        QStringList texts;
        // Keeps the JSON for the checks below and hands the same text to the exported function.
        // The pointer from utf16() is valid only while the string lives, which covers this call.
        VHostCore::instance()->setOpenRefusedHandler([&](IVDocument *document, const QString &json) {
            texts.append(json);
            return CorvaneDealDocumentOpen(document, reinterpret_cast<const char16_t *>(json.utf16()));
        });
        // The prompt of kind 1 switches to the owner's account.
        QList<int> kinds;
        // Stands for a user who accepts: it signs in as the owner and returns true, after which
        // the open goes through. One entry in each list shows that the refusal was handled once
        // and not repeated after the change of account.
        VHostCore::instance()->setPromptHandler([&](int kind, const QString &) {
            kinds.append(kind);
            VHostCore::instance()->signIn(QStringLiteral("77"), QStringLiteral("owner"));
            return true;
        });
        // Taken after the setup and compared once the document is closed again, so a COM reference
        // kept anywhere along the refused-open road shows up as a difference.
        const long references = tlv::testing::outstandingReferences();
        QString error;
        QVERIFY2(VHostCore::instance()->openDocument(path, &error), qPrintable(error));
        QCOMPARE(kinds, QList<int>{1});
        QCOMPARE(texts.size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(texts.first().toUtf8()).object();
        // The result code is sent as an unsigned number above 2147483647, too large for toInt(),
        // so it is read and compared in 64 bits.
        QCOMPARE(sent.value("hr").toVariant().toLongLong(), 4294180882LL);
        QCOMPARE(sent.value("docguid").toString(), QStringLiteral("g-owned"));
        QCOMPARE(sent.value("remoteResp").toObject().value("code").toInt(), 40300200);
        VHostCore::instance()->closeAll();
        QCOMPARE(tlv::testing::outstandingReferences(), references);

        // The user cancels: the open stays refused.
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"));
        VHostCore::instance()->setPromptHandler([](int, const QString &) { return false; });
        QVERIFY(!VHostCore::instance()->openDocument(path, &error));
        // Both handlers belong to the shared core, and the first refers to local variables of this
        // test, so it must not remain there after the test returns.
        VHostCore::instance()->setOpenRefusedHandler(nullptr);
        VHostCore::instance()->setPromptHandler(nullptr);
    }

    // Works through four sign-ins: 41 with the watermark switched off writes nothing, 42 writes
    // the record, 42 again does not, and 43 does. A user id that was already current would not
    // count as a change.
    void watermarkRecordOncePerAccountChange()
    {
        QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
        deployment.setValue(QStringLiteral("watermark/desKey"), QStringLiteral("k3y5abcd"));
        deployment.sync();
        VxCommonSettings settings;
        settings.setValue(QStringLiteral("watermark/enabled"), false);
        settings.setValue(QStringLiteral("watermark/mode"), 3);
        settings.sync();
        const QString key = watermark::recordKeyPath();
        const QString name = watermark::recordValueName();

        VHostCore::instance()->signIn(QStringLiteral("41"), QStringLiteral("a"));
        QVERIFY(!vrt::registry::value(key, name).isValid());

        settings.setValue(QStringLiteral("watermark/enabled"), true);
        settings.sync();
        const quint32 before = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
        VHostCore::instance()->signIn(QStringLiteral("42"), QStringLiteral("b"));
        const QString stored = vrt::registry::value(key, name).toString();
        QVERIFY(!stored.isEmpty());
        const QByteArray encrypted = QByteArray::fromBase64(stored.toLatin1());
        // Decrypting with a different key may give nothing or meaningless bytes, depending on how
        // they happen to end, so either outcome is accepted. What must not happen is a record that
        // parses.
        QVERIFY(watermark::desDecrypt("t4wk7rzc", encrypted).isEmpty()
                || !watermark::parseRecord(watermark::desDecrypt("t4wk7rzc", encrypted), nullptr, nullptr, nullptr));
        QString userId;
        QString mac;
        quint32 time = 0;
        QVERIFY(watermark::parseRecord(watermark::desDecrypt("k3y5abcd", encrypted), &userId, &mac, &time));
        QCOMPARE(userId, QStringLiteral("42"));
        QCOMPARE(mac, watermark::machineMacAddress());
        // The time is stored in whole seconds and taken during the sign-in, so a span of five
        // seconds allows for a slow machine.
        QVERIFY(time >= before && time <= before + 5);

        // The same account again: nothing is written.
        vrt::registry::remove(key, name);
        // The stored value was removed just before, so even a rewrite with identical content would
        // be noticed.
        VHostCore::instance()->signIn(QStringLiteral("42"), QStringLiteral("b"));
        QVERIFY(!vrt::registry::value(key, name).isValid());
        VHostCore::instance()->signIn(QStringLiteral("43"), QStringLiteral("c"));
        QVERIFY(vrt::registry::value(key, name).isValid());
        // Nothing with the session id reaches the settings.
        const QString session = VHostCore::instance()->account().sessionId;
        // Reads the raw file behind the registry instead of single values, so the session id would
        // be found under whatever key it had been written.
        for (const QString &file : {vrt::registry::hiveFile(QStringLiteral("HKEY_CURRENT_USER"))}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(!f.readAll().contains(session.toUtf8()));
        }
    }

    // Places identical copies of the plug-in inside and outside a temporary installation folder,
    // so that only the location and the permissions can decide. An accepted library is returned as
    // a path and a refused one as an empty string.
    void pluginOutsideTheInstallationOrWritableByOthersIsRefused()
    {
        const QString built = VPluginManager::libraryFile(vrt::dirs::office(), QStringLiteral("officespace"));
        QVERIFY(!built.isEmpty());
        // The result is the canonical path, with symbolic links resolved, so it has to be compared
        // with the canonical form of the built file.
        QCOMPARE(trustedPluginLibrary(vrt::dirs::office()), QFileInfo(built).canonicalFilePath());

        QTemporaryDir office;
        QTemporaryDir outside;
        const QString inside = office.path() + QStringLiteral("/addons/officespace");
        QVERIFY(QDir().mkpath(inside));
        QVERIFY(QFile::copy(built, inside + QStringLiteral("/libofficespace.so")));
        QVERIFY(QFile::copy(built, outside.path() + QStringLiteral("/libofficespace.so")));
        const QString previous = vrt::dirs::office();
        vrt::dirs::setOffice(office.path());
        // Folder and library get fixed permissions, because the copy takes over those of the build
        // and the new folder those of the environment. The accepted case below would otherwise
        // depend on the machine.
        QFile::setPermissions(inside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile lib(inside + QStringLiteral("/libofficespace.so"));
        lib.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!trustedPluginLibrary(inside).isEmpty());
        QVERIFY(trustedPluginLibrary(outside.path()).isEmpty());
        // The text starts inside the installation, but three steps up from addons/officespace lead
        // to the parent of the office folder. The path must be resolved before it is compared.
        QVERIFY(trustedPluginLibrary(inside + QStringLiteral("/../../..")).isEmpty());
        lib.setPermissions(lib.permissions() | QFileDevice::WriteOther);
        QVERIFY(trustedPluginLibrary(inside).isEmpty());
        // Takes the write permission off the library again, so that the next refusal can only come
        // from the folder.
        lib.setPermissions(lib.permissions() & ~QFileDevice::WriteOther);
        QFile::setPermissions(inside, QFile::permissions(inside) | QFileDevice::WriteOther);
        QVERIFY(trustedPluginLibrary(inside).isEmpty());
        // The office folder is a process-wide setting, and the next test loads the real plug-in
        // from it.
        vrt::dirs::setOffice(previous);
    }

    // Covers the folder chosen for several kinds, where kind 5 with the flag set gives none, and
    // then loads the plug-in twice. Both calls succeed but only one record is written, so the
    // second call does not run the entry again.
    void addonsFoldersAndPluginLoading()
    {
        QVERIFY(addonsFolder(5, true).isEmpty());
        QVERIFY(addonsFolder(4, false).endsWith(QStringLiteral("/addons")));
        QVERIFY(addonsFolder(2, false).endsWith(QStringLiteral("/zel/addons/pool/win-i386")));
        // The stand-in's plug-in lies in the installation folder: it loads and its entry runs.
        QVERIFY(loadCloudClientPlugin());
        QCOMPARE(vrt::records::read(QStringLiteral("officespace")).size(), 1);
        QVERIFY(loadCloudClientPlugin());
        QCOMPARE(vrt::records::read(QStringLiteral("officespace")).size(), 1);
    }
};

// The application object is made before the test object and so outlives it, along with the
// temporary folder the test holds. The name "zel" is set before any test runs; the quit test
// changes it for a while and restores it.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    TstCorvaneNotifications test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanenotifications.moc"
