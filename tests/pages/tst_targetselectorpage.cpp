// The target selector: contacts and teams with their pages, searches and empty states,
// choosing and removing principals with the 100 limit and the rights the user may withdraw,
// clearing the list, and the result of OK and Cancel.

#include <QJsonArray>
#include <QTest>

#include <json/value.h>

#include "dialogs/advanced/personalreplies.h"
#include "pagedriver.h"
#include "widgettestmain.h"

using namespace pagetest;

namespace {

const QString kPage = QStringLiteral("targetselector.html");

// The title also serves as the account. Without rights the "operationids" key is left out
// altogether, so the page gets a missing value and not an empty array.
QJsonObject principal(const QString &id, int type, const QString &title, const QJsonArray &rights = QJsonArray())
{
    QJsonObject p{{"principalid", id}, {"principaltype", type}, {"principaltitle", title}, {"principalaccount", title}};
    if (!rights.isEmpty())
        p.insert("operationids", rights);
    return p;
}

// The order of the rights matters: QJsonArray compares element by element, and the expected
// results below keep this order with some entries taken out.
QJsonObject user()
{
    return QJsonObject{{"principalid", "10001"}, {"principaltype", 2}, {"principaltitle", "Alice Marsh"},
                       {"operationids", QJsonArray{2, 3, 4, 5, 6, 7, 0}}};
}

// The account is the name in lower case, so a row that falls back to it can be told from one that
// shows the nickname: "Carol <b>" gives "carol <b>".
QJsonObject member(const QString &id, const QString &name, const QString &phone = QString(), const QString &mail = QString())
{
    return QJsonObject{{"userid", id}, {"nickname", name}, {"pic", ""}, {"phonenumber", phone}, {"email", mail},
                       {"account", name.toLower()}};
}

// Ids run on from firstId, so members(3) holds 20000, 20001 and 20002. Equal arguments give equal
// ids, which contactPages uses to answer with members the page already has.
QJsonObject members(int count, int firstId = 20000)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(member(QString::number(firstId + i), QStringLiteral("Member %1").arg(firstId + i)));
    return QJsonObject{{"members", list}};
}

// The page with the given rights list, the contacts task started; the bridge accepts tasks.
bool open(PageDriver &page, const QJsonArray &docrights, const QJsonArray &removed = QJsonArray())
{
    // The answers have to be in place before the load, because the page sends its first task while
    // it starts.
    for (const char *name : {"asycGetUsers", "asycGetJoinGroups"})
        page.bridge().answers.insert(QString::fromLatin1(name), true);
    QJsonObject params{{"userinfo", user()}, {"docrights", docrights}};
    if (!removed.isEmpty())
        params.insert("removed", removed);
    if (!page.load(kPage, params))
        return false;
    // Returns a bool because QVERIFY can't be used here: it leaves the function with a plain
    // return. Callers wrap the call in QVERIFY and then answer task "1", the id this first request
    // carries.
    return QTest::qWaitFor([&] { return page.bridge().sent(QStringLiteral("asycGetUsers")).size() == 1; }, pageWaitMs(5000));
}

// Task ids are made by the page, so later answers read them from the request. At least one such
// command must have been sent, since last() needs a non-empty list; callers wait for the request
// first.
QString lastTask(PageDriver &page, const QString &command)
{
    return page.bridge().sent(command).last().json().value("taskid").toString();
}

// The keys of the rows of a chosen panel ("#panelAdded", "#panelAll").
QString panelKeys(PageDriver &page, const QString &panel)
{
    // Keys have the form type-id, such as "2-10002", and come in the order shown. An empty panel
    // gives an empty string.
    return page.evalText(QStringLiteral("$('%1 .chosen-item').map(function(){return $(this).attr('data-key');}).get().join(',')").arg(panel));
}

// The attribute value stands in double quotes so that the selector can be put inside the single
// quotes of $('%1') as well as passed to click().
QString listBox(const QString &key)
{
    return QStringLiteral(".tabs-pane .list-item[data-key=\"%1\"] input").arg(key);
}

// On a timeout the empty object makes the caller's comparisons fail, where last() on an empty list
// would not be allowed. An earlier applyPermissionEdit would satisfy the wait at once, so each
// test calls this once per page.
QJsonObject okResult(PageDriver &page)
{
    page.click(QStringLiteral("#btnOk"));
    if (!QTest::qWaitFor([&] { return !page.bridge().sent(QStringLiteral("applyPermissionEdit")).isEmpty(); }, 5000))
        return QJsonObject();
    return page.bridge().sent(QStringLiteral("applyPermissionEdit")).last().json();
}

// The types come mixed, 4, 2, 3, 2, so an expected list of 4-0, 2-10001, 2-10002, 3-30 shows that
// the page groups by type and keeps the given order within one type.
const QJsonArray kStart{principal("0", 4, "ZEL个人用户", {3}), principal("10001", 2, "Alice Marsh", {2, 3, 4, 5, 6, 7, 0}),
                        principal("30", 3, "Team Sigma", {3, 4}), principal("10002", 2, "Bob Stone", {3, 6})};

} // namespace

// Each test creates its own PageDriver and checks two sides of it: what the page shows, through
// eval, and what it sent, through bridge(). Tests clear bridge().commands midway so that counts
// and usage records cover just the steps that follow. localStorage is the one state that passes
// from page to page.
class TestTargetSelectorPage : public QObject
{
    Q_OBJECT

private slots:
    void startListsContactsAndTheChosen()
    {
        PageDriver page;
        QVERIFY(open(page, kStart));
        QCOMPARE(page.bridge().usage().first(), QStringLiteral("8,2"));
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).first().json(),
                 (QJsonObject{{"taskid", "1"}, {"search", ""}, {"fromserver", false}}));
        // The task has not been answered yet, so the list still shows its loading text.
        QCOMPARE(page.evalText(QStringLiteral("$('#userList .load-tips').text()")), QStringLiteral("正在加载数据，请稍候..."));
        // Added first (none yet), every part by type 4, 2, 3.
        QCOMPARE(panelKeys(page, "#panelAdded"), QString());
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("4-0,2-10001,2-10002,3-30"));
        QCOMPARE(page.evalText(QStringLiteral("$('#panelAll .count').text()")), QStringLiteral("(4)"));
        // No remove button for everyone and the user.
        QCOMPARE(page.evalText(QStringLiteral("$('#panelAll .chosen-item').map(function(){return $(this).find('.remove').length;}).get().join('')")),
                 QStringLiteral("0011"));

        QJsonObject answer = members(0);
        answer.insert("members", QJsonArray{member("10001", "Alice Marsh", "13800000000"), member("10002", "Bob Stone", QString(), "bob@x.org"),
                                            member("10003", "Carol <b>", QString(), QString())});
        // The rows keep the order of the answer, so the indexes below are 0 for Alice, 1 for Bob
        // and 2 for Carol.
        page.answerTask(QStringLiteral("1"), answer);
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 3);
        // The user has no check box; a chosen contact is checked and highlighted.
        QCOMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').eq(0).find('input').length")), 0);
        // prop() reads the live state of the box; the attribute would tell only how it was
        // created.
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-10002"))));
        QVERIFY(page.evalBool(QStringLiteral("$('#userList .list-item').eq(1).hasClass('checked')")));
        QVERIFY(!page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-10003"))));
        // Phone, else e-mail, else account; titles shown as text.
        QCOMPARE(page.evalText(QStringLiteral("$('#userList .second').map(function(){return $(this).text();}).get().join('|')")),
                 QStringLiteral("13800000000|bob@x.org|carol <b>"));
        QCOMPARE(page.evalText(QStringLiteral("$('#userList .name').eq(2).text()")), QStringLiteral("Carol <b>"));
        // Messages on the console fail the test, and their text becomes the failure message.
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }

    // Account records give their "userid" as a number; the module's member answer brings
    // ids past 2^53 to the list, the chosen keys and the result digit for digit.
    void memberIdsBeyondDoublesStayWhole()
    {
        PageDriver page;
        QVERIFY(open(page, kStart));
        Json::Value record(Json::objectValue);
        // 9007199254740993 is 2^53 + 1, which a double can't hold: it would round to ...992. One
        // pass through a JavaScript number or a QJsonValue double would therefore change the last
        // digit of the key.
        record["userid"] = Json::Int64(9007199254740993LL);
        record["nickname"] = "Far Member";
        record["pic"] = "";
        record["phonenumber"] = "";
        record["email"] = "";
        record["account"] = "far";
        Json::Value list(Json::arrayValue);
        list.append(record);
        // The answer is built by the program's own membersAnswer() because the number has to
        // become text there. The member() helper would hide that step, as its ids are strings from
        // the start.
        page.answerTask(QStringLiteral("1"), personalreplies::membersAnswer(list));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 1);
        QCOMPARE(page.evalText(QStringLiteral("$('#userList .list-item').attr('data-key')")), QStringLiteral("2-9007199254740993"));
        page.click(listBox(QStringLiteral("2-9007199254740993")));
        PAGE_TRY_COMPARE(panelKeys(page, "#panelAdded"), QStringLiteral("2-9007199254740993"));
        const QJsonObject result = okResult(page);
        QCOMPARE(result.value("append").toArray(), QJsonArray{QStringLiteral("2-9007199254740993")});
    }

    void okGivesAddedPrincipalsTheUsersRightsLessManageAndSaveAs()
    {
        PageDriver page;
        QVERIFY(open(page, kStart));
        page.answerTask(QStringLiteral("1"), members(3));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 3);
        page.click(listBox("2-20001"));
        // The team tab: its usage record and one page of every team.
        page.click(QStringLiteral(".tabs-item:nth-child(2)"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).size(), 1);
        QVERIFY(page.bridge().usage().contains(QStringLiteral("8,3")));
        const QJsonObject groupsRequest = page.bridge().sent(QStringLiteral("asycGetJoinGroups")).first().json();
        QCOMPARE(groupsRequest.value("limit").toDouble(), 2147483647.0);
        QCOMPARE(groupsRequest.value("search").toString(), QString());
        // The team arrives as groupid, name and helper. The checks below find them again as the
        // key 3-31, the principal's title and the tooltip of the row.
        page.answerTask(lastTask(page, "asycGetJoinGroups"),
                        QJsonObject{{"groups", QJsonArray{QJsonObject{{"groupid", "31"}, {"name", "Team Tau"}, {"helper", "5 members"}}}}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#groupList .list-item').length")), 1);
        QCOMPARE(page.evalText(QStringLiteral("$('#groupList .list-item').attr('title')")), QStringLiteral("5 members"));
        // The click goes to the name and not to the check box, so this also covers choosing by the
        // rest of the row.
        page.eval(QStringLiteral("$('#groupList .list-item .name').trigger('click')"));
        QCOMPARE(panelKeys(page, "#panelAdded"), QStringLiteral("2-20001,3-31"));
        // The added principals form the first part, 2-20001 and 3-31, and those from kStart
        // follow. Each part is sorted by type on its own, which is why 3-31 stands before 4-0.
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("2-20001,3-31,4-0,2-10001,2-10002,3-30"));

        // Drops the records of the start and of the tab change, so that the usage compared below
        // is just what OK writes.
        page.bridge().commands.clear();
        const QJsonObject result = okResult(page);
        QCOMPARE(page.bridge().usage(), (QStringList{"6,68,2", "8,14"}));
        QCOMPARE(result.value("submit").toBool(), true);
        QCOMPARE(result.value("append").toArray(), (QJsonArray{"2-20001", "3-31"}));
        QCOMPARE(result.value("removed").toArray(), QJsonArray());
        // The result has another order than the panel: here added and earlier principals are
        // merged by type, with the added one first within a type. So 2-20001 comes before 2-10002,
        // and 3-31 before 3-30.
        const QJsonArray rights = result.value("docrights").toArray();
        QStringList order;
        for (const QJsonValue &p : rights)
            order << QStringLiteral("%1-%2").arg(p.toObject().value("principaltype").toInt()).arg(p.toObject().value("principalid").toString());
        // The user first, then by type; added principals get the user's rights without 2 and 5.
        QCOMPARE(order.join(','), QStringLiteral("2-10001,4-0,2-20001,2-10002,3-31,3-30"));
        // Indexes follow the order just checked: 1 is 4-0, 2 is 2-20001, 3 is 2-10002 and 4 is
        // 3-31. The user's rights 2, 3, 4, 5, 6, 7, 0 without 2 and 5 leave 3, 4, 6, 7, 0.
        QCOMPARE(rights.at(2).toObject().value("operationids").toArray(), (QJsonArray{3, 4, 6, 7, 0}));
        QCOMPARE(rights.at(4).toObject().value("operationids").toArray(), (QJsonArray{3, 4, 6, 7, 0}));
        QCOMPARE(rights.at(4).toObject().value("principaltitle").toString(), QStringLiteral("Team Tau"));
        // Principals that were there from the start keep the rights they came with, Bob 3 and 6,
        // and are not given the user's.
        QCOMPARE(rights.at(3).toObject().value("operationids").toArray(), (QJsonArray{3, 6}));
        QCOMPARE(rights.at(1).toObject().value("operationids").toArray(), (QJsonArray{3}));
    }

    void hundredAndFirstPrincipalIsRefused()
    {
        QJsonArray start;
        // Ids 30000 to 30099 stay clear of the 20000 and 20001 in the contact list, so a click
        // there is a new principal and not one already chosen. The user is not among the hundred.
        for (int i = 0; i < 100; ++i)
            start.append(principal(QString::number(30000 + i), 2, QStringLiteral("P%1").arg(i), {3}));
        PageDriver page;
        QVERIFY(open(page, start));
        page.answerTask(QStringLiteral("1"), members(2));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 2);
        page.click(listBox("2-20000"));
        QCOMPARE(page.bridge().boxMessages(), QStringList{QStringLiteral("授权对象总数不能超过 100，建议使用团队授权。")});
        // The browser has checked the box by the time the page refuses, so the page has to uncheck
        // it again; otherwise list and panel would disagree.
        QVERIFY(!page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-20000"))));
        QCOMPARE(page.evalText(QStringLiteral("$('#panelAll .count').text()")), QStringLiteral("(100)"));
        // One removed makes room for one.
        page.eval(QStringLiteral("$('#panelAll .chosen-item').eq(0).find('.remove').trigger('click')"));
        page.click(listBox("2-20000"));
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-20000"))));
        // 100 less one plus one is 100 again, so exactly 100 principals are allowed. The box count
        // below stays at 1, which shows that the second click brought no new message.
        QCOMPARE(page.evalText(QStringLiteral("$('#panelAll .count').text()")), QStringLiteral("(100)"));
        QCOMPARE(page.bridge().boxes.size(), 1);
    }

    void removeAndAddAgain()
    {
        PageDriver page;
        // The page can start with removals from before. 2-10009 must outlast everything done to
        // Bob and still be in the final result.
        QVERIFY(open(page, kStart, QJsonArray{"2-10009"}));
        page.answerTask(QStringLiteral("1"), QJsonObject{{"members", QJsonArray{member("10002", "Bob Stone")}}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 1);
        page.bridge().commands.clear();
        // The remove button: the usage record, the id among the removed, the list box cleared.
        page.eval(QStringLiteral("$('#panelAll .chosen-item[data-key=\"2-10002\"] .remove').trigger('click')"));
        QCOMPARE(page.bridge().usage(), QStringList{"3,8"});
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("4-0,2-10001,3-30"));
        QVERIFY(!page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-10002"))));
        // Read from the page's own object, as the panels don't show removed principals. The new
        // removal goes behind the one handed in.
        QCOMPARE(page.evalText(QStringLiteral("JSON.stringify(targetSelectorPage.selectedList.removed)")),
                 QStringLiteral("[\"2-10009\",\"2-10002\"]"));
        // Checked again: out of the removed list, once in the chosen list.
        page.click(listBox("2-10002"));
        // Bob comes back as an added principal, so he moves to the front part of the panel,
        // although he was in the rights list at the start. The result accordingly names him in
        // "append".
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("2-10002,4-0,2-10001,3-30"));
        const QJsonObject result = okResult(page);
        QCOMPARE(result.value("removed").toArray(), QJsonArray{"2-10009"});
        QCOMPARE(result.value("append").toArray(), QJsonArray{"2-10002"});
        // Four, as in kStart: removing and adding Bob again leaves neither a gap nor a second
        // entry.
        QCOMPARE(result.value("docrights").toArray().size(), 4);
    }

    void principalsTheUserMayNotWithdraw()
    {
        // Bob holds the manage right, which the user lacks here: he cannot be taken away.
        QJsonObject limited = user();
        // insert() replaces the full rights from user(). Right 2, which Bob holds, is missing
        // here, while Dan's only right, 3, is present.
        limited.insert("operationids", QJsonArray{3, 4});
        PageDriver page;
        // open() always passes the full user(), so its steps are repeated here with the limited
        // one.
        for (const char *name : {"asycGetUsers", "asycGetJoinGroups"})
            page.bridge().answers.insert(QString::fromLatin1(name), true);
        QVERIFY(page.load(kPage, QJsonObject{{"userinfo", limited}, {"docrights", QJsonArray{principal("10002", 2, "Bob", {2, 3}),
                                                                                            principal("10004", 2, "Dan", {3})}}}));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 1);
        QCOMPARE(page.evalText(QStringLiteral("$('#panelAll .chosen-item').map(function(){return $(this).find('.remove').length;}).get().join('')")),
                 QStringLiteral("01"));
        page.answerTask(QStringLiteral("1"), QJsonObject{{"members", QJsonArray{member("10002", "Bob"), member("10004", "Dan")}}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 2);
        // Unchecking in the list is a second way to remove a principal, so the missing remove
        // button alone is not enough: the page has to refuse here too, and check the box again.
        page.click(listBox("2-10002"));
        QCOMPARE(page.bridge().boxMessages(), QStringList{QStringLiteral("您无权限取消该用户。")});
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(listBox("2-10002"))));
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("2-10002,2-10004"));
        page.click(listBox("2-10004"));
        QCOMPARE(panelKeys(page, "#panelAll"), QStringLiteral("2-10002"));
    }

    void clearList_data()
    {
        // "left" is what the panel holds afterwards. After OK these are everyone and the user, the
        // same two that have no remove button. The first usage record is common to both rows, and
        // the second depends on the answer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("OK") << 1 << QStringLiteral("4-0,2-10001") << QStringList{"8,6", "3,24"};
        QTest::newRow("Cancel") << 0 << QStringLiteral("4-0,2-10001,2-10002,3-30") << QStringList{"8,6", "3,25"};
    }

    void clearList()
    {
        QFETCH(int, answer);
        QFETCH(QString, left);
        QFETCH(QStringList, records);
        PageDriver page;
        QVERIFY(open(page, kStart));
        page.bridge().commands.clear();
        // Must be set before the click, because the page asks while it handles the click and the
        // answer has to be ready by then.
        page.bridge().boxAnswers = {answer};
        page.click(QStringLiteral("#clearList"));
        QCOMPARE(page.bridge().boxes.size(), 1);
        QCOMPARE(page.bridge().boxes.first().message, QStringLiteral("权限清空后将不可恢复，请确认是否清空？"));
        // A box with only an OK button would give the user no way to keep the list.
        QVERIFY(!page.bridge().boxes.first().onlyOk);
        QCOMPARE(panelKeys(page, "#panelAll"), left);
        QCOMPARE(page.bridge().usage(), records);
    }

    void cancelAndDebounce()
    {
        PageDriver page;
        QVERIFY(open(page, kStart));
        page.bridge().commands.clear();
        page.click(QStringLiteral("#btnCancel"));
        // The second click follows at once and must have no effect: one command and one usage
        // record for both.
        page.click(QStringLiteral("#btnCancel"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("applyPermissionEdit")).size(), 1);
        // The raw text is compared, so a cancelled dialog sends no rights, added or removed
        // principals along.
        QCOMPARE(page.bridge().sent(QStringLiteral("applyPermissionEdit")).first().args, QStringLiteral("{\"submit\":false}"));
        QCOMPARE(page.bridge().usage(), QStringList{"8,15"});
        // The comparison above succeeds as soon as one command is there. This wait gives a late
        // second one time to show up before the count is taken again.
        QTest::qWait(300);
        QCOMPARE(page.bridge().sent(QStringLiteral("applyPermissionEdit")).size(), 1);
    }

    void contactPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("asksMore");
        // The two rows lie on either side of the page size: 20 members may be followed by more,
        // while 19 show that the list is complete.
        QTest::newRow("20: a full page") << 20 << true;
        QTest::newRow("19: the last page") << 19 << false;
    }

    void contactPages()
    {
        QFETCH(int, count);
        QFETCH(bool, asksMore);
        PageDriver page;
        QVERIFY(open(page, QJsonArray()));
        page.answerTask(QStringLiteral("1"), members(count));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), count);
        // The handler is triggered by hand as well, so the test doesn't depend on when the browser
        // reports the scrolling.
        page.eval(QStringLiteral("var l = $('#userList'); l.scrollTop(l[0].scrollHeight); l.trigger('scroll');"));
        // A fixed wait, because the 19 row expects that nothing happens: waiting for a count of 1
        // would succeed at once and prove nothing.
        QTest::qWait(100);
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), asksMore ? 2 : 1);
        if (!asksMore)
            return;
        const QJsonObject next = page.bridge().sent(QStringLiteral("asycGetUsers")).last().json();
        QCOMPARE(next.value("search").toString(), QString());
        QCOMPARE(next.value("fromserver").toBool(), false);
        // The module answers the whole list again: the new members are appended, none twice,
        // and a page without new members ends the list.
        QJsonArray again = members(20).value("members").toArray();
        // members(20) repeats the ids 20000 to 20019 already listed, and 29999 is the only new
        // one. The list must grow to 21 rows, not 41.
        again.append(member("29999", "Zed"));
        page.answerTask(lastTask(page, "asycGetUsers"), QJsonObject{{"members", again}});
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .list-item').length")), 21);
    }

    void contactSearches()
    {
        PageDriver page;
        QVERIFY(open(page, QJsonArray()));
        // A null list has to be taken as an empty one. With no search text the page then says that
        // there are no contacts, without offering a server search.
        page.answerTask(QStringLiteral("1"), QStringLiteral("{\"members\":null}"));
        PAGE_TRY_VERIFY(page.evalText(QStringLiteral("$('#userList').text()")).startsWith(QStringLiteral("暂无任何成员")));
        page.bridge().commands.clear();
        // Typing: one search 200 ms after the last keystroke, not from the server.
        page.eval(QStringLiteral("$('#tabUser .search-input').val('li').trigger('input').trigger('input')"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 1);
        // Longer than the 200 ms delay, so a second search started by the other input event would
        // have been sent by now.
        QTest::qWait(250);
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 1);
        // One record for two input events: contacts are recorded per search, unlike the team
        // search, which records each keystroke.
        QCOMPARE(page.bridge().usage(), QStringList{"3,6"});
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).last().json().value("search").toString(), QStringLiteral("li"));
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).last().json().value("fromserver").toBool(), false);
        page.answerTask(lastTask(page, "asycGetUsers"), QStringLiteral("{\"members\":null}"));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#userList .search-server-user').length")), 1);
        QVERIFY(page.evalText(QStringLiteral("$('#userList').text()")).startsWith(QStringLiteral("联系人列表未查找到相关账号")));
        // The server check of the same text.
        page.click(QStringLiteral("#userList .search-server-user"));
        // Two requests since the commands were cleared: the local search and this one.
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).size(), 2);
        QCOMPARE(page.bridge().usage().last(), QStringLiteral("3,22"));
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetUsers")).last().json().value("fromserver").toBool(), true);
        page.answerTask(lastTask(page, "asycGetUsers"), QStringLiteral("{\"members\": []}"));
        // The whole text is compared, so the link to the server search must be gone once the
        // server has found nothing.
        PAGE_TRY_COMPARE(page.evalText(QStringLiteral("$('#userList').text()")), QStringLiteral("账号不存在，请重新输入"));
    }

    void teams()
    {
        PageDriver page;
        QVERIFY(open(page, QJsonArray()));
        page.click(QStringLiteral(".tabs-item:nth-child(2)"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).size(), 1);
        // An empty answer that is not even JSON counts as having no teams.
        page.answerTask(lastTask(page, "asycGetJoinGroups"), QString());
        PAGE_TRY_COMPARE(page.evalText(QStringLiteral("$('#groupList').text()")), QStringLiteral("您还没有团队好友，创建团队>"));
        page.bridge().commands.clear();
        page.click(QStringLiteral("#groupList .create-group"));
        QCOMPARE(page.bridge().sent(QStringLiteral("triggerUserManager")).size(), 1);
        QCOMPARE(page.bridge().usage(), QStringList{"8,12"});
        // Every keystroke is recorded; the list reloads once, 200 ms after the last.
        page.eval(QStringLiteral("$('#tabGroup .search-input').val('x').trigger('input').trigger('input')"));
        // mid(1) skips the "8,12" left by the click on the create link, as the commands were not
        // cleared in between.
        QCOMPARE(page.bridge().usage().mid(1), (QStringList{"8,11", "8,11"}));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).size(), 1);
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).last().json().value("search").toString(), QStringLiteral("x"));
        page.answerTask(lastTask(page, "asycGetJoinGroups"), QStringLiteral("{\"groups\":[]}"));
        PAGE_TRY_COMPARE(page.evalText(QStringLiteral("$('#groupList').text()")), QStringLiteral("团队不存在，请重新输入"));
        // The links above the tabs.
        page.bridge().commands.clear();
        page.click(QStringLiteral("#refreshList"));
        // Refreshing reloads the list of the open tab, here the teams, and sends the request
        // during the click, so no waiting is needed.
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetJoinGroups")).size(), 1);
        page.click(QStringLiteral("#userManager"));
        QCOMPARE(page.bridge().sent(QStringLiteral("triggerUserManager")).size(), 1);
        QCOMPARE(page.bridge().usage(), (QStringList{"8,5", "8,4"}));
    }

    void permissionTipShowsOnce()
    {
        {
            // localStorage outlives a page, and this test itself leaves the key set at its end, so
            // a later run would start without the tip. Removing the key takes a loaded page, and
            // the page under test must load afterwards because it looks at the key when it starts.
            PageDriver earlier;
            QVERIFY(open(earlier, QJsonArray()));
            earlier.eval(QStringLiteral("localStorage.removeItem('hidePermissionTips')"));
        }
        PageDriver page;
        QVERIFY(open(page, QJsonArray()));
        QCOMPARE(page.evalInt(QStringLiteral("$('.permission-tips').length")), 1);
        QCOMPARE(page.evalText(QStringLiteral("$('.permission-tips').text()")), QStringLiteral("提示：通过“团队”可快速为同团队的用户授权"));
        // Closing the tip must also give its space to the list, so the height is taken while the
        // tip is still there.
        const int before = page.evalInt(QStringLiteral("$('#userList').height()"));
        page.click(QStringLiteral(".permission-tips .close"));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('.permission-tips').length")), 0);
        QVERIFY(page.evalInt(QStringLiteral("$('#userList').height()")) > before);
        QCOMPARE(page.evalText(QStringLiteral("localStorage.getItem('hidePermissionTips')")), QStringLiteral("1"));
        // A new page and not a reload of the old one, so only the stored key can keep the tip
        // away.
        PageDriver again;
        QVERIFY(open(again, QJsonArray()));
        QCOMPARE(again.evalInt(QStringLiteral("$('.permission-tips').length")), 0);
    }
};

// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same translation unit.
CORVANE_WIDGET_TEST_MAIN(TestTargetSelectorPage)
#include "tst_targetselectorpage.moc"
