// The personal-rights page commands and their response hosts against the stand-in
// services: each task answered once and with its own answer, the personal groups and
// members for both kinds of personal page, the group search's time-out, failures and
// faults answered with the failure texts, refused arguments answered by nothing, and the
// rights checks before the save commands.

#include <QAbstractButton>
#include <QCheckBox>
#include <QJsonArray>

#include "applicationfixture.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/vgetrightsresphost.h"
#include "dialogs/advanced/vgetusersresphost.h"
#include "dialogs/advanced/vsearchgroupsresphost.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "modalanswerer.h"
#include "tips/permissionpromptswitches.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtdirs.h"
#include "webviewfixture.h"
#include "widgettestmain.h"

using namespace webviewtest;

namespace {

// Chooses between the module's own personal pages (1) and the server's page (0). The tests set it
// before they build a view, and init() returns it to 0 before each row. The choice also decides
// the key of the user id in member answers: "userid" for the own pages, "id" for the server's.
void setOwnPersonalPages(bool own)
{
    VxCorvaneSettings settings;
    settings.setValue(QStringLiteral("old_permissionpage_personal"), own ? 1 : 0);
}

// Writes the arguments as one line without extra blanks, in the form the page would pass to
// execCommand.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonValue parsed(const QString &text)
{
    // Text that is no JSON object, such as "null" or "(none)", gives an undefined value. Its
    // toObject() is empty, so callers can go on reading keys without a test of their own.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonValue::Undefined);
}

// The user ids of a member answer's list, in order; "null" when the list is null.
QStringList memberIds(const QString &answer, const char *key)
{
    // Three results have to be told apart: a null list gives the one entry "null", an empty list
    // gives no entry, and a missing key gives no entry either, because an undefined value is not
    // null. Where no entry is expected, answeredOnce is what shows that an answer came at all.
    // Going through QVariant lets the ids 20003 and "20003" compare as equal.
    const QJsonValue members = parsed(answer).toObject().value(QStringLiteral("members"));
    if (members.isNull())
        return {QStringLiteral("null")};
    QStringList ids;
    for (const QJsonValue &entry : members.toArray())
        ids << entry.toObject().value(QLatin1String(key)).toVariant().toString();
    return ids;
}

QStringList groupIds(const QString &answer)
{
    // Unlike memberIds, this reads ids as strings without conversion. A group with a numeric id
    // therefore shows up as an empty entry, which the "numeric ids" row of joinedGroups expects.
    QStringList ids;
    for (const QJsonValue &entry : parsed(answer).toObject().value(QStringLiteral("groups")).toArray())
        ids << entry.toObject().value(QStringLiteral("groupid")).toString();
    return ids;
}

} // namespace

// The tests send commands through the page's bridge object and read the answers back from the
// page, where a wrapper counts them for each task. The usual course is loadCounted, send, answerOf
// and then answeredOnce, so a second or misdirected answer is noticed as well as a missing one.
// Some tests call the bridge or a response host directly, where no page is needed. Settings,
// faults and the signed-in account are shared by all tests; init() sets them back before each one.
class TestPersonalRights : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;

    QString server() { return m_services.process().baseUrl(); }

    QJsonArray logged(const QString &path)
    {
        // Tests compare the size of this list with fixed numbers such as 1, although other rows
        // request the same path. They rely on the reset in init() for that.
        QJsonArray found;
        for (const QJsonValue &entry : m_services.process().requestLog())
            if (entry.toObject().value(QStringLiteral("path")).toString() == path)
                found.append(entry);
        return found;
    }

    // A personal view on the fixture page, every callback counted per task.
    bool loadCounted(VxPersonalRightsWebView *view)
    {
        // The counting has to be in place before the first command is sent, or an early answer
        // would go uncounted. False means that either the load or the wrapping failed.
        return load(view, server() + QStringLiteral("/newdlg/index.html")) && countAnswers(view);
    }

    // The page now shown, its callbacks counted.
    bool countAnswers(VxPersonalRightsWebView *view)
    {
        // The script replaces window.callback with a function that raises the task's count and
        // then calls the former one, so the page still stores its answers. It returns false if the
        // page is already wrapped, which would count each answer twice, or if there is no callback
        // to wrap. A reload brings a new window and needs another call.
        if (!hasBridge(view))
            return false;
        // Wrapped once, and only the fixture's own callback.
        return view->evaluateJavaScript(QStringLiteral(
                   "(function () { if (window.answerCounts || typeof window.callback !== 'function') return false;"
                   " window.answerCounts = {}; var answer = window.callback;"
                   " window.callback = function (t, p) { answerCounts[t] = (answerCounts[t] || 0) + 1; answer(t, p); };"
                   " return true; })()"))
            .toBool();
    }

    // The command as the page sends it, through the personal bridge object.
    QVariant send(VxPersonalRightsWebView *view, const QString &command, const QString &args)
    {
        // Both values are turned into script literals, so JSON with quotes arrives as written. The
        // result is what execCommand returned at once: true for a started task, false for refused
        // arguments. The answer itself comes later through the page's callback.
        return view->evaluateJavaScript(QStringLiteral("zelJsObject.execCommand(%1, %2)")
                                            .arg(scriptStringLiteral(command), scriptStringLiteral(args)));
    }

    // The answer of the task; "(none)" when none came in time.
    QString answerOf(VxPersonalRightsWebView *view, const QString &taskId, int timeoutMs = 15000)
    {
        QJsonValue answer;
        // Not reaching the answer in time is itself the result "(none)".
        static_cast<void>(QTest::qWaitFor(
            [&] {
                // An answer is present as soon as its key exists, even if its text is empty.
                // "(none)" thus means that nothing came in time, while "null" is a real answer
                // that reports a failure.
                answer = pageState(view).value(QStringLiteral("answers")).toObject().value(taskId);
                return !answer.isUndefined();
            },
            timeoutMs));
        return answer.isUndefined() ? QStringLiteral("(none)") : answer.toString();
    }

    int answerCount(VxPersonalRightsWebView *view, const QString &taskId)
    {
        // A task without an answer has no entry, and the script gives 0 for it. Calling this needs
        // a page wrapped by countAnswers, since answerCounts does not exist otherwise.
        return view->evaluateJavaScript(QStringLiteral("answerCounts[%1] || 0").arg(scriptStringLiteral(taskId))).toInt();
    }

    // No second answer of the task arrives.
    bool answeredOnce(VxPersonalRightsWebView *view, const QString &taskId)
    {
        // Waits half a second for a second answer and then asks for a count of exactly 1, so a
        // task that was not answered at all fails too. A passing check takes the full 500 ms,
        // since it has to wait for something that does not come.
        return !QTest::qWaitFor([&] { return answerCount(view, taskId) > 1; }, 500) && answerCount(view, taskId) == 1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.start());
    }

    // Qt Test calls this before each test and each data row, so nothing a row changes reaches the
    // next one, even if it stopped halfway. The control state is reset before the sign-in, so a
    // fault left over from the row before cannot hit it. Tests that need another account than
    // petra sign in again themselves.
    void init()
    {
        setOwnPersonalPages(false);
        VSearchGroupsRespHost::setTimeoutMs(VSearchGroupsRespHost::kDefaultTimeoutMs);
        QVERIFY(m_services.process().resetControl());
        QVERIFY(m_services.signIn(QStringLiteral("petra.personal")));
    }

    // Two rights fetches at once: each task gets the rights of its own document, once,
    // whichever fetch ends first.
    void rightsAnswerTheirOwnDocument()
    {
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        // The delay of 700 ms applies to kPlan's path alone, so the fetch started second can
        // finish first. If answers were handed out in order of arrival, task 1 would get the
        // rights of kContract.
        QVERIFY(m_services.process().addFault(QJsonObject{
            {"path", QStringLiteral("/api/v3/docs/%1/rights").arg(QLatin1String(applyfixture::kPlan))},
            {"delay_ms", 700}}));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        const QString plan = compact({{"taskid", "1"}, {"docguid", QLatin1String(applyfixture::kPlan)}});
        const QString contract = compact({{"taskid", "2"}, {"docguid", QLatin1String(applyfixture::kContract)}});
        QCOMPARE(send(&view, QStringLiteral("asycGetDocRights"), plan), QVariant(true));
        QCOMPARE(send(&view, QStringLiteral("asycGetDocRights"), contract), QVariant(true));
        // Each document guid in an answer must match the one its task asked for. The counts are
        // checked after both answers are in, when a mix-up would show as two answers for one task
        // and none for the other.
        const QJsonObject first = parsed(answerOf(&view, QStringLiteral("1"))).toObject();
        const QJsonObject second = parsed(answerOf(&view, QStringLiteral("2"))).toObject();
        QCOMPARE(first.value(QStringLiteral("docguid")).toString(), QLatin1String(applyfixture::kPlan));
        QCOMPARE(second.value(QStringLiteral("docguid")).toString(), QLatin1String(applyfixture::kContract));
        QVERIFY(first.value(QStringLiteral("docrights")).isArray());
        QVERIFY(answeredOnce(&view, QStringLiteral("1")));
        QVERIFY(answeredOnce(&view, QStringLiteral("2")));
        // The answer text is compact.
        QVERIFY(!answerOf(&view, QStringLiteral("1")).contains(QStringLiteral("\": ")));
        QVERIFY(!answerOf(&view, QStringLiteral("1")).contains(QLatin1Char('\n')));
    }

    // The rights host answers only with rights that carry their list, and once: an object
    // without "docrights" answers null; rights arriving again for the answered task (two
    // fetches of one document ending together) change nothing.
    void rightsHostTakesOnlyARightsListOnce()
    {
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        const QString guid = QLatin1String(applyfixture::kPlan);
        // The host is made by hand and fed directly, which allows an order of arrivals that the
        // services would not produce reliably. It is held in a QPointer because it may delete
        // itself once it has answered.
        QPointer<VGetRightsRespHost> host = new VGetRightsRespHost(&view, QStringLiteral("8"), guid);
        Json::Value listless(Json::objectValue);
        listless["docguid"] = guid.toStdString();
        host->onRightsArrived(guid, listless);
        Json::Value rights = listless;
        rights["docrights"] = Json::Value(Json::arrayValue);
        // The host has answered by now and must still exist for the second call, so its deletion
        // has to wait for the event loop. The second arrival does carry a list, and without a
        // guard it would replace "null" or raise the count to 2.
        QVERIFY(host);
        host->onRightsArrived(guid, rights);
        QCOMPARE(answerOf(&view, QStringLiteral("8")), QStringLiteral("null"));
        QVERIFY(answeredOnce(&view, QStringLiteral("8")));
    }

    // Each way for the fetch to fail ends in the same answer, the text "null": an error status, a
    // body that cannot be parsed, an empty one and a lost connection.
    void failedRightsFetchAnswersNull_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << QJsonObject{{"status", 500}};
        QTest::newRow("malformed body") << QJsonObject{{"status", 200}, {"body", "malformed"}};
        QTest::newRow("empty body") << QJsonObject{{"status", 200}, {"body", "empty"}};
        QTest::newRow("dropped") << QJsonObject{{"drop", true}};
    }
    void failedRightsFetchAnswersNull()
    {
        QFETCH(QJsonObject, fault);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        const QString path = QStringLiteral("/api/v3/docs/%1/rights").arg(QLatin1String(applyfixture::kPlan));
        // The rows give just the kind of fault; the path is added here because it depends on the
        // document. The limit in the arguments is an extra item that must not lead to a refusal.
        fault.insert(QStringLiteral("path"), path);
        QVERIFY(m_services.process().addFault(fault));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        QCOMPARE(send(&view, QStringLiteral("asycGetDocRights"),
                      compact({{"taskid", "7"}, {"docguid", QLatin1String(applyfixture::kPlan)}, {"limit", 10}})),
                 QVariant(true));
        QCOMPARE(answerOf(&view, QStringLiteral("7"), 40000), QStringLiteral("null"));
        QVERIFY(answeredOnce(&view, QStringLiteral("7")));
    }

    // Only the groups of no company are listed, with or without a search; company groups
    // and unusable replies give an empty list.
    void joinedGroups_data()
    {
        // An empty search text asks /api/groups and any other text asks /api/groups/search, so
        // each fault names the path its row really uses. The rows for alice show that company
        // groups are left out in both cases: her list stays empty although no fault is set.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QStringList>("groups");
        const QJsonObject none;
        QTest::newRow("personal account") << "petra.personal" << QString() << none << QStringList{"3003"};
        QTest::newRow("company groups only") << "alice.owner" << QString() << none << QStringList();
        QTest::newRow("search") << "petra.personal" << QStringLiteral("book") << none << QStringList{"3003"};
        QTest::newRow("search, no match") << "petra.personal" << QStringLiteral("launch") << none << QStringList();
        QTest::newRow("search, company group") << "alice.owner" << QStringLiteral("Review") << none << QStringList();
        QTest::newRow("groups, server error")
            << "petra.personal" << QString() << QJsonObject{{"path", "/api/groups"}, {"status", 500}} << QStringList();
        QTest::newRow("groups, malformed")
            << "petra.personal" << QString()
            << QJsonObject{{"path", "/api/groups"}, {"status", 200}, {"body", "malformed"}} << QStringList();
        QTest::newRow("search, server error")
            << "petra.personal" << QStringLiteral("book")
            << QJsonObject{{"path", "/api/groups/search"}, {"status", 500}} << QStringList();
        QTest::newRow("search, dropped") << "petra.personal" << QStringLiteral("book")
                                         << QJsonObject{{"path", "/api/groups/search"}, {"drop", true}} << QStringList();
        QTest::newRow("search, empty body")
            << "petra.personal" << QStringLiteral("book")
            << QJsonObject{{"path", "/api/groups/search"}, {"status", 200}, {"body", "empty"}} << QStringList();
        // With numeric ids the group is still listed, but its "groupid" is not a string. The
        // expected list therefore holds one empty text and is not an empty list.
        QTest::newRow("numeric ids") << "petra.personal" << QString()
                                     << QJsonObject{{"path", "/api/groups"}, {"numeric_ids", true}}
                                     << QStringList{QString()};
    }
    void joinedGroups()
    {
        QFETCH(QString, account);
        QFETCH(QString, search);
        QFETCH(QJsonObject, fault);
        QFETCH(QStringList, groups);
        QVERIFY(m_services.signIn(account));
        if (!fault.isEmpty())
            QVERIFY(m_services.process().addFault(fault));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        QCOMPARE(send(&view, QStringLiteral("asycGetJoinGroups"),
                      compact({{"taskid", "3"}, {"search", search}, {"limit", 10}, {"offset", 0}})),
                 QVariant(true));
        // The check for an array comes first because groupIds also returns nothing for "(none)" or
        // "null". Without it, the rows that expect no groups would pass on a missing answer.
        const QString answer = answerOf(&view, QStringLiteral("3"));
        QVERIFY2(parsed(answer).toObject().value(QStringLiteral("groups")).isArray(), qPrintable(answer));
        QCOMPARE(groupIds(answer), groups);
        QVERIFY(answeredOnce(&view, QStringLiteral("3")));
    }

    // A group search still running at its time-out is answered with an empty list, once.
    void groupSearchTimesOut()
    {
        // First the default of 5000 ms is confirmed, then the limit is lowered to 400 ms to keep
        // the test short. The value belongs to the class and not to one host, so it applies to
        // hosts created later, and init() sets it back.
        QCOMPARE(VSearchGroupsRespHost::timeoutMs(), 5000);
        VSearchGroupsRespHost::setTimeoutMs(400);
        QVERIFY(m_services.process().addFault(QJsonObject{{"path", "/api/groups/search"}, {"delay_ms", 8000}}));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(send(&view, QStringLiteral("asycGetJoinGroups"),
                      compact({{"taskid", "4"}, {"search", "book"}, {"limit", 10}, {"offset", 0}})),
                 QVariant(true));
        // The services hold their reply for 8000 ms and the wait allows 6000, so an answer in this
        // window must come from the host's own timer. Its text is compared exactly, as the empty
        // list is a fixed answer here.
        QCOMPARE(answerOf(&view, QStringLiteral("4"), 6000), QStringLiteral("{\"groups\":[]}"));
        QVERIFY(clock.elapsed() < 8000);
        QVERIFY(answeredOnce(&view, QStringLiteral("4")));
        // The host has to remove itself after the time-out. QTRY_VERIFY gives a deferred deletion
        // the turns of the event loop it needs.
        QTRY_VERIFY(view.findChildren<VSearchGroupsRespHost *>().isEmpty());
    }

    // The page reloaded while its group search runs: the new page's task ids start again, and
    // the old page's answer must not reach the new page's task of the same number.
    void answerOfAReloadedPageIsDropped()
    {
        // The delay of 800 ms keeps the search running while the page is reloaded. Both pages use
        // task id "1", so the number alone cannot tell the old answer from the new one.
        QVERIFY(m_services.process().addFault(QJsonObject{{"path", "/api/groups/search"}, {"delay_ms", 800}}));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        QCOMPARE(send(&view, QStringLiteral("asycGetJoinGroups"),
                      compact({{"taskid", "1"}, {"search", "book"}, {"limit", 10}, {"offset", 0}})),
                 QVariant(true));
        // The QPointer turns null when the host of the old search is deleted, which later marks
        // the moment when its answer can no longer come.
        QPointer<VSearchGroupsRespHost> pending = view.findChild<VSearchGroupsRespHost *>();
        QVERIFY(pending);
        QSignalSpy loaded(&view, &QWebView::loadFinished);
        view.reloadPage();
        QVERIFY(loaded.wait(15000));
        // Confirms that the reload made a new window without the old counters. If the old page
        // were still there, countAnswers would refuse to wrap it again, and the test would prove
        // nothing about a reload.
        QVERIFY(view.evaluateJavaScript(QStringLiteral("window.answerCounts === undefined")).toBool());
        QVERIFY(countAnswers(&view));
        // The new page's own task 1: a search in the member cache, answered at once.
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "1"}, {"search", "sam"}, {"fromserver", false}})),
                 QVariant(true));
        // The old search must be over before the answer is judged; checked earlier, its late reply
        // could still arrive unnoticed. After that, an answer with "members" belongs to the new
        // task, since the group search would have brought "groups", and a count of 1 shows that
        // nothing was added.
        QTRY_VERIFY_WITH_TIMEOUT(pending.isNull(), 15000);
        const QString answer = answerOf(&view, QStringLiteral("1"));
        QVERIFY2(parsed(answer).toObject().contains(QStringLiteral("members")), qPrintable(answer));
        QVERIFY(answeredOnce(&view, QStringLiteral("1")));
    }

    // All users of the personal groups, the account itself left out, for both page kinds;
    // the list becomes the cache the local search looks in.
    void allUsersAndLocalSearch_data()
    {
        // The rows fix what the local search compares. On the server's page a name is matched with
        // its case, so "Sam" finds 20003 and "sam O" does not, while the account name matches in
        // capitals too. The own pages also look at nickname, e-mail and phone. "Petra" finds
        // nobody because the signed-in account is not in the list, and no match is answered with a
        // null list rather than an empty one.
        QTest::addColumn<bool>("ownPages");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("server page, name") << false << "id" << QStringLiteral("Sam") << QStringList{"20003"};
        QTest::newRow("server page, name case") << false << "id" << QStringLiteral("sam O") << QStringList{"null"};
        QTest::newRow("server page, account") << false << "id" << QStringLiteral("SAM.SOLO") << QStringList{"20003"};
        QTest::newRow("own pages, nickname") << true << "userid" << QStringLiteral("Oko") << QStringList{"20003"};
        QTest::newRow("own pages, e-mail") << true << "userid" << QStringLiteral("SAM@mail.corvane.test")
                                           << QStringList{"20003"};
        QTest::newRow("own pages, phone") << true << "userid" << QStringLiteral("13700020003")
                                          << QStringList{"20003"};
        QTest::newRow("own pages, no match") << true << "userid" << QStringLiteral("Petra") << QStringList{"null"};
    }
    void allUsersAndLocalSearch()
    {
        QFETCH(bool, ownPages);
        QFETCH(QString, idKey);
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        setOwnPersonalPages(ownPages);
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        // An empty search with fromserver set fetches all users and fills the cache. The local
        // search below asks with fromserver off and would have nothing to look in without this
        // step.
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "5"}, {"search", ""}, {"fromserver", true}})),
                 QVariant(true));
        const QString all = answerOf(&view, QStringLiteral("5"));
        QCOMPARE(memberIds(all, idKey.toLatin1().constData()), QStringList{"20003"});
        QVERIFY(answeredOnce(&view, QStringLiteral("5")));
        // Only the personal group's members were asked for.
        QCOMPARE(logged(QStringLiteral("/api/v3/groups/3003/members")).size(), 1);
        // On the own pages the members are full account records, so the nickname is checked as
        // well as the id.
        if (ownPages) {
            const QJsonObject record = parsed(all).toObject().value("members").toArray().first().toObject();
            QCOMPARE(record.value(QStringLiteral("nickname")).toString(), QStringLiteral("Sam Okoro"));
        }

        // The second task uses a new id, so its answer and its count cannot be confused with those
        // of the fetch above.
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "6"}, {"search", search}, {"fromserver", false}})),
                 QVariant(true));
        QCOMPARE(memberIds(answerOf(&view, QStringLiteral("6")), idKey.toLatin1().constData()), found);
        QVERIFY(answeredOnce(&view, QStringLiteral("6")));
    }

    // A failed groups request gives an empty list, a failed members request a null one, once,
    // and nothing is left in the search cache.
    void allUsersFaults_data()
    {
        // The stage that fails decides the answer. If the groups request fails there are no groups
        // to ask, and the list is empty; if a group's members request fails, the list is null.
        // Both kinds of page are used, and the fault for members is set on group 3003, the one
        // personal group of the account.
        QTest::addColumn<bool>("ownPages");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QStringList>("ids");
        const QString members = QStringLiteral("/api/v3/groups/3003/members");
        QTest::newRow("groups, server error")
            << false << QJsonObject{{"path", "/api/groups"}, {"status", 500}} << QStringList();
        QTest::newRow("groups, malformed")
            << true << QJsonObject{{"path", "/api/groups"}, {"status", 200}, {"body", "malformed"}} << QStringList();
        QTest::newRow("groups, dropped") << false << QJsonObject{{"path", "/api/groups"}, {"drop", true}} << QStringList();
        QTest::newRow("groups, past the time-out")
            << false << QJsonObject{{"path", "/api/groups"}, {"delay_ms", 14000}} << QStringList();
        QTest::newRow("members, server error")
            << false << QJsonObject{{"path", members}, {"status", 500}} << QStringList{"null"};
        QTest::newRow("members, empty body")
            << true << QJsonObject{{"path", members}, {"status", 200}, {"body", "empty"}} << QStringList{"null"};
        QTest::newRow("members, dropped") << true << QJsonObject{{"path", members}, {"drop", true}} << QStringList{"null"};
    }
    void allUsersFaults()
    {
        QFETCH(bool, ownPages);
        QFETCH(QJsonObject, fault);
        QFETCH(QStringList, ids);
        setOwnPersonalPages(ownPages);
        QVERIFY(m_services.process().addFault(fault));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "9"}, {"search", ""}, {"fromserver", true}})),
                 QVariant(true));
        // The wait of 40 seconds is longer than any limit under test, so it does not decide the
        // result. The delayed row holds its reply for 14 seconds, and a time below 13 shows that
        // the request was given up before.
        const QString answer = answerOf(&view, QStringLiteral("9"), 40000);
        QCOMPARE(memberIds(answer, ownPages ? "userid" : "id"), ids);
        // A delayed reply is given up at the transfer limit, before the services answer.
        QVERIFY(clock.elapsed() < 13000);
        QVERIFY(answeredOnce(&view, QStringLiteral("9")));
        QTRY_VERIFY(view.findChildren<VGetUsersRespHost *>().isEmpty());
        // "Sam" would find 20003 if the failed fetch had left a list in the cache, or if one from
        // an earlier row had survived. The null list shows that there is nothing to search.
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "10"}, {"search", "Sam"}, {"fromserver", false}})),
                 QVariant(true));
        QCOMPARE(memberIds(answerOf(&view, QStringLiteral("10")), ownPages ? "userid" : "id"), QStringList{"null"});
    }

    // One group's members: on the server's page as the service lists them (the account
    // included), on the module's own pages the account records of the others.
    void groupMembers_data()
    {
        // The two kinds of page differ in who is listed: the server's page includes the signed-in
        // account 20001, the own pages leave it out. The own pages also request an account record
        // for each member, and one refused record turns the whole list into null instead of a
        // shorter list. Numeric ids in the reply must work there too.
        QTest::addColumn<bool>("ownPages");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QStringList>("ids");
        const QJsonObject none;
        const QString path = QStringLiteral("/api/v3/groups/3003/members");
        QTest::newRow("server page") << false << none << QStringList{"20001", "20003"};
        QTest::newRow("own pages") << true << none << QStringList{"20003"};
        QTest::newRow("server page, server error")
            << false << QJsonObject{{"path", path}, {"status", 500}} << QStringList{"null"};
        QTest::newRow("own pages, malformed")
            << true << QJsonObject{{"path", path}, {"status", 200}, {"body", "malformed"}} << QStringList{"null"};
        QTest::newRow("own pages, record refused")
            << true << QJsonObject{{"path", "/api/user/20003"}, {"status", 500}} << QStringList{"null"};
        QTest::newRow("own pages, numeric ids")
            << true << QJsonObject{{"path", path}, {"numeric_ids", true}} << QStringList{"20003"};
    }
    void groupMembers()
    {
        QFETCH(bool, ownPages);
        QFETCH(QJsonObject, fault);
        QFETCH(QStringList, ids);
        setOwnPersonalPages(ownPages);
        if (!fault.isEmpty())
            QVERIFY(m_services.process().addFault(fault));
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        // The user id key read below follows the page kind, as the answer does. With the wrong
        // key, each member would give an empty text and the comparison would fail.
        QCOMPARE(send(&view, QStringLiteral("asycGetGroupMembers"), compact({{"taskid", "8"}, {"groupid", "3003"}})),
                 QVariant(true));
        const QString answer = answerOf(&view, QStringLiteral("8"));
        QCOMPARE(memberIds(answer, ownPages ? "userid" : "id"), ids);
        QVERIFY(answeredOnce(&view, QStringLiteral("8")));
        // The request asks for all members: no paging items.
        const QJsonArray requests = logged(QStringLiteral("/api/v3/groups/3003/members"));
        // Exactly one request with an empty query shows that the list is neither fetched in pages
        // nor cut by a limit.
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().toObject().value(QStringLiteral("query")).toString().isEmpty());
    }

    // Two account searches at once: each task gets its own account, or the fixed empty
    // answer when nothing was found.
    void serverSearchesAnswerTheirOwnTask()
    {
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        // Four searches are started before any answer is read, so their replies can overlap. Two
        // find an account, by e-mail and by phone number, one finds nobody, and the text of the
        // last is neither an address nor a number. The ids 11 to 14 must each receive the result
        // of their own text.
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "11"}, {"search", "sam@mail.corvane.test"}, {"fromserver", true}})),
                 QVariant(true));
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "12"}, {"search", "13800000002"}, {"fromserver", true}})),
                 QVariant(true));
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "13"}, {"search", "nobody@nowhere.test"}, {"fromserver", true}})),
                 QVariant(true));
        QCOMPARE(send(&view, QStringLiteral("asycGetUsers"),
                      compact({{"taskid", "14"}, {"search", "no address"}, {"fromserver", true}})),
                 QVariant(true));
        QCOMPARE(memberIds(answerOf(&view, QStringLiteral("11")), "userid"), QStringList{"20003"});
        QCOMPARE(memberIds(answerOf(&view, QStringLiteral("12")), "userid"), QStringList{"10002"});
        // The fixed answer has a blank after the colon, unlike the compact answers of other
        // commands, and the page gets exactly this text. "Nobody found" is thus an empty list,
        // where the local search answers null.
        QCOMPARE(answerOf(&view, QStringLiteral("13")), QStringLiteral("{\"members\": []}"));
        QCOMPARE(answerOf(&view, QStringLiteral("14")), QStringLiteral("{\"members\": []}"));
        const QJsonObject record =
            parsed(answerOf(&view, QStringLiteral("11"))).toObject().value("members").toArray().first().toObject();
        QCOMPARE(record.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        for (const char *task : {"11", "12", "13", "14"})
            QVERIFY2(answeredOnce(&view, QLatin1String(task)), task);
    }

    // Arguments that fail the tests start nothing and are never answered.
    void refusedArguments_data()
    {
        // Each row breaks one rule for the arguments: they must be a JSON object, the needed keys
        // must be there, ids must be strings and numbers must be numbers. The last rows have the
        // right types but characters that do not belong in an id: a path, a query or script text
        // would otherwise end up in the request address or in the callback.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::newRow("rights, not JSON") << "asycGetDocRights" << QStringLiteral("taskid=1");
        QTest::newRow("rights, no guid") << "asycGetDocRights" << compact({{"taskid", "1"}});
        QTest::newRow("rights, number id") << "asycGetDocRights" << compact({{"taskid", 1}, {"docguid", "x"}});
        QTest::newRow("groups, limit as text")
            << "asycGetJoinGroups" << compact({{"taskid", "1"}, {"search", ""}, {"limit", "10"}, {"offset", 0}});
        QTest::newRow("groups, no offset") << "asycGetJoinGroups" << compact({{"taskid", "1"}, {"search", ""}, {"limit", 10}});
        QTest::newRow("users, no fromserver") << "asycGetUsers" << compact({{"taskid", "1"}, {"search", ""}});
        QTest::newRow("users, array") << "asycGetUsers" << QStringLiteral("[1]");
        QTest::newRow("members, number group") << "asycGetGroupMembers" << compact({{"taskid", "1"}, {"groupid", 3003}});
        QTest::newRow("members, path in id") << "asycGetGroupMembers"
                                             << compact({{"taskid", "1"}, {"groupid", "../3003"}});
        QTest::newRow("members, query in id") << "asycGetGroupMembers"
                                              << compact({{"taskid", "1"}, {"groupid", "3003?offset=1"}});
        QTest::newRow("members, script task") << "asycGetGroupMembers"
                                              << compact({{"taskid", "1\");x=(\""}, {"groupid", "3003"}});
    }
    void refusedArguments()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        // The size is taken after the page has loaded, because the load itself adds entries to the
        // log. From here on the entire log must stay as it is, whatever the path, so a request of
        // any kind counts as a failure.
        const int before = m_services.process().requestLog().size();
        QCOMPARE(send(&view, command, args), QVariant(false));
        // Waits for an answer to any task, not just the one in the arguments, since a task id that
        // was read wrongly could appear under another key.
        QVERIFY(!QTest::qWaitFor([&] { return !pageState(&view).value("answers").toObject().isEmpty(); }, 500));
        QCOMPARE(m_services.process().requestLog().size(), before);
    }

    // A search text goes into the address encoded, never as further query items.
    void searchTextIsEncoded()
    {
        VxPersonalRightsWebView view;
        QVERIFY(loadCounted(&view));
        // Unencoded, this text would break apart: searchname would be "a", a second searchname
        // would be "b", and everything from # on would be cut off as a fragment. The services have
        // to see one item with the whole text.
        QCOMPARE(send(&view, QStringLiteral("asycGetJoinGroups"),
                      compact({{"taskid", "9"}, {"search", "a&searchname=b#c"}, {"limit", 1}, {"offset", 0}})),
                 QVariant(true));
        // The answer does not matter here. Waiting for it makes sure that the request is in the
        // log before it is read.
        answerOf(&view, QStringLiteral("9"));
        const QJsonArray requests = logged(QStringLiteral("/api/groups/search"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().toObject().value("params").toObject().value("searchname").toString(),
                 QStringLiteral("a&searchname=b#c"));
    }

    // The commands only the owner handles reach it unchanged; an empty name reaches nobody.
    void otherCommandsGoToTheOwner()
    {
        // No page is loaded; the bridge object is called directly, as the test concerns the way
        // from the bridge to the owner. The owner's return value must come back as the result of
        // execCommand. The empty name gives an invalid QVariant and must be missing from the
        // recorded list, which therefore holds two entries in call order.
        RecordingOwner owner;
        owner.commandAnswer = QStringLiteral("from owner");
        VxPersonalRightsWebView view;
        view.setNotify(&owner);
        VxPersonalRightsJsObject *bridge = view.personalJsObject();
        QCOMPARE(bridge->execCommand(QString(), QStringLiteral("x")), QVariant());
        QCOMPARE(bridge->execCommand(QStringLiteral("retRightsData"), QStringLiteral("{\"a\":1}")),
                 QVariant(QStringLiteral("from owner")));
        QCOMPARE(bridge->execCommand(QStringLiteral("cmdGetRightPrincipal"), QStringLiteral("y")),
                 QVariant(QStringLiteral("from owner")));
        const QList<QPair<QString, QString>> expected{{"retRightsData", "{\"a\":1}"}, {"cmdGetRightPrincipal", "y"}};
        QCOMPARE(owner.commands, expected);
    }

    // The owner's confirmation before a save, once per file, with its own usage records.
    void saveDocRightsConfirms_data()
    {
        // Each row has a file name of its own because a file is asked about once per process; with
        // a shared name, the later rows would get no tip to answer. The result is 1 to go on with
        // the save and 0 to stop, and each way out of the tip leaves its own usage record.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("record");
        QTest::newRow("OK") << "personal-ok.docx" << "btnOK" << false << 1 << "8,18";
        QTest::newRow("OK, no more reminders") << "personal-tick.docx" << "btnOK" << true << 1 << "8,20";
        QTest::newRow("cancel") << "personal-cancel.docx" << "btnCancel" << false << 0 << "8,19";
    }
    void saveDocRightsConfirms()
    {
        QFETCH(QString, file);
        QFETCH(QString, press);
        QFETCH(bool, tick);
        QFETCH(int, answer);
        QFETCH(QString, record);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        writePermissionPromptSwitch(kApplyPermissionPrompt, 1);
        VHostDocument *doc = VHostCore::instance()->newDocument(vrt::dirs::root() + QLatin1Char('/') + file);
        VHostCore::instance()->setActiveDocument(doc);
        VxPersonalRightsWebView view;
        const int before = usageCount();
        // The answerer has to be set up before the command, since execCommand does not return
        // until the tip is closed. Inside, the box is ticked before the button is pressed, because
        // the press ends the tip and its state is read from then on.
        ModalAnswerer answerer;
        answerer.run([&](QWidget *tip) {
            if (QCheckBox *box = tip->findChild<QCheckBox *>())
                box->setChecked(tick);
            if (QAbstractButton *button = tip->findChild<QAbstractButton *>(press))
                button->click();
        });
        QCOMPARE(view.personalJsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()), QVariant(answer));
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        // One record is expected, counted from the value taken before the command, so earlier
        // usage in this process does not matter.
        QCOMPARE(usageSince(before), QStringList{record});
        // The same file asks no more in this process.
        ModalAnswerer second;
        // The second answerer would press OK if a tip appeared. It has 300 ms, and the wait of 400
        // ms outlasts it, so it must end without having answered. The result is 1 even in the row
        // that was cancelled before: the question is put once, and a later save of that file goes
        // ahead.
        second.setTimeout(300);
        second.pressName(QStringLiteral("btnOK"));
        QCOMPARE(view.personalJsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()), QVariant(1));
        QVERIFY(!QTest::qWaitFor([&] { return second.answered(); }, 400));
        // Turns the prompt on again, whatever the ticked box did to the switch, since the setting
        // outlives this test.
        writePermissionPromptSwitch(kApplyPermissionPrompt, 1);
    }

    // An account without the manage right is refused the rights save and without the
    // save-as right the unprotected copy: no tip, no close, no copy.
    void saveCommandsCheckTheRights_data()
    {
        // The rows share the bit 0x01 and differ by one further bit each: 0x10 permits the copy
        // and 0x40 the rights save. Neither of the two includes the other, so "save as" still
        // refuses the rights save and "manage" still refuses the copy.
        QTest::addColumn<unsigned>("rights");
        QTest::addColumn<int>("saveRights");
        QTest::addColumn<bool>("copyAllowed");
        QTest::newRow("read only") << 0x01u << 0 << false;
        QTest::newRow("save as") << 0x11u << 0 << true;
        QTest::newRow("manage") << 0x41u << 1 << false;
    }
    void saveCommandsCheckTheRights()
    {
        QFETCH(unsigned, rights);
        QFETCH(int, saveRights);
        QFETCH(bool, copyAllowed);
        // The application name belongs to the process, so it is kept here and put back at the end
        // for the tests that follow.
        const QString app = QCoreApplication::applicationName();
        // No application that saves: the copy itself is not made here.
        QCoreApplication::setApplicationName(QStringLiteral("pdf"));
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        m_services.openDocument(QLatin1String(applyfixture::kPlan), rights);
        // With the prompt off, the permitted rights save returns 1 straight away. A tip would
        // block the call, as nothing in this test answers one.
        writePermissionPromptSwitch(kApplyPermissionPrompt, 0);
        RecordingOwner owner;
        VxPersonalRightsWebView view;
        view.setNotify(&owner);
        const int before = usageCount();
        QCOMPARE(view.personalJsObject()->execCommand(QStringLiteral("saveDocRights"), QVariant()), QVariant(saveRights));
        const QVariant copy = view.personalJsObject()->execCommand(QStringLiteral("SaveAsNormalDoc"), QVariant());
        // The two outcomes differ by type: a refused copy returns false, a permitted one an
        // invalid QVariant. Only the permitted one closes the dialog, which reaches the owner as
        // one reject, and adds a usage record. The refused one must leave neither.
        QCOMPARE(copy, copyAllowed ? QVariant() : QVariant(false));
        QCOMPARE(owner.rejects, copyAllowed ? 1 : 0);
        QCOMPARE(usageSince(before), copyAllowed ? QStringList{"3,26"} : QStringList());
        // Both commands are handled by the bridge itself and must not be passed on to the owner,
        // unlike those in otherCommandsGoToTheOwner.
        QVERIFY(owner.commands.isEmpty());
        QCoreApplication::setApplicationName(app);
    }
};

CORVANE_HOST_TEST_MAIN(TestPersonalRights)
#include "tst_personalrights.moc"
