// The rights-list page: loading the document's rights, the rows and their check boxes, Apply
// with its debounce and the list it hands back, add/remove through the target selector, the
// module's events, the header entries and the PDF variant.

#include <QJsonArray>
#include <QTest>

#include <json/value.h>

#include "dialogs/advanced/personalreplies.h"

#include "pagedriver.h"
#include "widgettestmain.h"

using namespace pagetest;

namespace {

// Plays the module's part against the real page: a bridge with prepared answers records each
// command the page sends, and answerTask delivers the results that come later. Tests click in the
// page, then compare its rows, the recorded commands and the list handed back by Apply. The page
// numbers its tasks in sequence, the rights fetch being 1 where there is one, so each later answer
// has to use the next number. Most tests begin with loadProtected and work on its three rows.
const QString kPage = QStringLiteral("rightlist.html");
const QString kPdfPage = QStringLiteral("rightlist_pdf.html");

// Ids go in as strings, while the list handed back by Apply carries them as bare numbers. The
// title doubles as the account name.
QJsonObject entry(const QString &id, int type, const QString &title, const QJsonArray &rights)
{
    return QJsonObject{{"principalid", id}, {"principaltype", type}, {"principaltitle", title},
                       {"principalaccount", title}, {"operationids", rights}};
}

// The signed-in user, without operation ids: the page itself supplies the full set when it builds
// a request or the applied list.
QJsonObject owner()
{
    return QJsonObject{{"principalid", "10001"}, {"principaltype", 2}, {"principaltitle", "Alice Marsh"}};
}

// The rights of a protected document as the module answers them.
QJsonObject loadedRights()
{
    // The order is mixed on purpose for the sorting check: the team comes first, everyone last and
    // the signed-in user in between, so the row order 0,10002,30 cannot simply be the order of
    // arrival.
    return QJsonObject{{"docrights", QJsonArray{entry("30", 3, "Team Sigma", {3, 4}), entry("10001", 2, "Alice Marsh", {2, 3, 4, 5, 6, 7}),
                                                entry("10002", 2, "Bob Stone", {3, 6}), entry("0", 4, "everyone", {3})}}};
}

// The docguid is what makes the page fetch rights. Without it the page starts from the user alone
// and sends no asycGetDocRights.
QJsonObject protectedParams()
{
    return QJsonObject{{"docguid", "guid-1"}, {"userinfo", owner()}};
}

// The rows' principal ids in order.
QString rowIds(PageDriver &page)
{
    // Reads the table itself, so the result reflects the order on screen. An empty table gives an
    // empty string.
    return page.evalText(QStringLiteral("$('#rightTable tbody tr').map(function () { return $(this).attr('data-principalid'); }).get().join(',')"));
}

// The checked right ids of row `row` (0 first); the row's select-all box counts as 0.
QString rowRights(PageDriver &page, int row)
{
    // The ids come in column order, not numeric order: a full row of the standard page reads
    // 3,4,6,7,5,0. A partly set select-all box is not checked and so does not appear here.
    return page.evalText(QStringLiteral("$('#rightTable tbody tr').eq(%1).find('input:checked').map(function () {"
                                        " return $(this).attr('data-right'); }).get().join(',')").arg(row));
}

QString boxSelector(int row, const QString &right)
{
    // nth-child counts from 1 while the callers count rows from 0, so row 1 becomes
    // tr:nth-child(2).
    return QStringLiteral("#rightTable tbody tr:nth-child(%1) input[data-right=\"%2\"]").arg(row + 1).arg(right);
}

QString headerSelector(const QString &right)
{
    return QStringLiteral("#rightTable thead input[data-right=\"%1\"]").arg(right);
}

// The loaded page of a protected document with the rights above.
bool loadProtected(PageDriver &page, const QString &file = kPage)
{
    // The answers have to be in place before the load, because the page asks for the rights while
    // it starts up. The true returned here only accepts the request; the rights themselves follow
    // through answerTask.
    page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
    // Apply goes on to hand back the list with the answer 1; with 0 or no answer it stops.
    page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
    // The command itself gives no value. The selector's result arrives later as the answer to its
    // task.
    page.bridge().answers.insert(QStringLiteral("addRemoveUserOrGroup"), QVariant());
    if (!page.load(file, protectedParams()))
        return false;
    // Exactly one fetch has to be out, or the answer to task 1 below would not fit the page's
    // numbering.
    if (page.bridge().sent(QStringLiteral("asycGetDocRights")).size() != 1)
        return false;
    page.answerTask(QStringLiteral("1"), loadedRights());
    // Four entries are answered but three rows are awaited, since the signed-in user gets no row.
    return QTest::qWaitFor([&] { return page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")) == 3; }, pageWaitMs(5000));
}

QJsonObject lastRetData(PageDriver &page)
{
    // With nothing handed back this is an empty object, so a caller's comparison fails instead of
    // last() being called on an empty list. Tests with very large ids look at the raw text,
    // because parsing can turn such numbers into doubles.
    return page.bridge().retData.isEmpty() ? QJsonObject()
                                           : QJsonDocument::fromJson(page.bridge().retData.last().toUtf8()).object();
}

} // namespace

class TestRightListPage : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheDocumentsRights()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        const QJsonObject request = page.bridge().sent(QStringLiteral("asycGetDocRights")).first().json();
        QCOMPARE(request.value("docguid").toString(), QStringLiteral("guid-1"));
        QCOMPARE(request.value("taskid").toString(), QStringLiteral("1"));
        // The module is told what was loaded, as it came.
        const QList<SentCommand> loaded = page.bridge().sent(QStringLiteral("notifyLoadedDocRights"));
        QCOMPARE(loaded.size(), 1);
        // The notification still holds the signed-in user and the server's order, although the
        // table below shows neither.
        QCOMPARE(loaded.first().json(), loadedRights());
        // Everyone first with its rights, then users before teams; the signed-in user left out.
        QCOMPARE(rowIds(page), QStringLiteral("0,10002,30"));
        // The loaded title of this entry was "everyone"; the page shows its own name for the row
        // instead.
        QCOMPARE(page.evalText(QStringLiteral("$('#rightTable tbody tr').eq(0).find('.name').text()")), QStringLiteral("ZEL个人用户"));
        QCOMPARE(rowRights(page, 0), QStringLiteral("3"));
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,6"));
        QCOMPARE(rowRights(page, 2), QStringLiteral("3,4"));
        // Columns in the dictionary's order; the read header is checked, edit partly.
        QCOMPARE(page.evalText(QStringLiteral("$('#rightTable thead .right-name').map(function(){return $(this).text();}).get().join(',')")),
                 QStringLiteral("阅读,编辑,复制,打印,另存,全部权限"));
        // A header sums up its column: right 3 is set in all three rows, 4 only in the team's row,
        // and 7 in none, which gives checked, indeterminate and neither.
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(headerSelector("3"))));
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('indeterminate')").arg(headerSelector("4"))));
        QVERIFY(page.evalBool(QStringLiteral("!$('%1').prop('checked') && !$('%1').prop('indeterminate')").arg(headerSelector("7"))));
        // Filling the table sets boxes too, and that must not count as an edit by the user.
        QVERIFY(!page.evalBool(QStringLiteral("rightsListPage.isChanged()")));
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }

    // The answers fail at different stages: no text at all, text that does not parse, valid JSON
    // that is no object, and an object lacking the expected list. The page has to treat them
    // alike.
    void failedLoadWarnsAndApplyDoesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty (refused)") << QString();
        QTest::newRow("not JSON") << QStringLiteral("{docrights");
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("without docrights") << QStringLiteral("{\"rights\":[]}");
    }

    void failedLoadWarnsAndApplyDoesNothing()
    {
        QFETCH(QString, answer);
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        // A save would be confirmed if it were asked for, so the empty results at the end show
        // that the page itself held back.
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
        QVERIFY(page.load(kPage, protectedParams()));
        page.answerTask(QStringLiteral("1"), answer);
        PAGE_TRY_COMPARE(page.bridge().boxMessages(), QStringList{QStringLiteral("数据加载失败")});
        QCOMPARE(page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")), 0);
        QVERIFY(page.bridge().sent(QStringLiteral("notifyLoadedDocRights")).isEmpty());
        page.click(QStringLiteral("#btnApply"));
        // Apply acts 200 ms after the click, so a shorter wait would prove nothing about a missing
        // save.
        QTest::qWait(300);
        QVERIFY(page.bridge().sent(QStringLiteral("saveDocRights")).isEmpty());
        QVERIFY(page.bridge().retData.isEmpty());
    }

    void onlyTheSignedInUser()
    {
        // An unprotected document: the start list holds only the user.
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
        // Here the parameters are the user's own entry, not an object with a userinfo member, and
        // they carry no document id.
        QVERIFY(page.load(kPage, QJsonObject{{"principalid", "10001"}, {"principaltitle", "Alice Marsh"}}));
        QVERIFY(page.bridge().sent(QStringLiteral("asycGetDocRights")).isEmpty());
        // The page adds the everyone row by itself, with no right set.
        QCOMPARE(rowIds(page), QStringLiteral("0"));
        QCOMPARE(rowRights(page, 0), QString());
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        QCOMPARE(page.bridge().usage().first(), QStringLiteral("3,3"));
        // The user first with every right (no template right without a document id); the
        // everyone entry without rights is dropped; ids are numbers.
        QCOMPARE(page.bridge().retData.last(),
                 QStringLiteral("{\"docrights\":[{\"principalid\":10001,\"principaltype\":2,\"principalaccount\":\"Alice Marsh\","
                                "\"principaltitle\":\"Alice Marsh\",\"operationids\":[2,3,4,5,6,7]}],\"docName\":\"\"}"));
    }

    // The steps build on one another: each expected value follows from the state the step before
    // it left, so they cannot be reordered singly.
    void checkBoxRules()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        // Unchecking read clears the row; checking copy on a row without read checks read.
        page.click(boxSelector(1, "3"));
        // Bob Stone's row started with 3,6. Taking away 3 removes 6 as well, since no right stands
        // without read.
        QCOMPARE(rowRights(page, 1), QString());
        page.click(boxSelector(1, "6"));
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,6"));
        QVERIFY(page.evalBool(QStringLiteral("rightsListPage.isChanged()")));
        // Unchecking read clears the whole row, select-all included.
        page.click(boxSelector(1, "0"));
        // Select-all is itself a box with the id 0 and is listed last. Save as, 5, comes after
        // print, 7, because of the column order.
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,4,6,7,5,0"));
        page.click(boxSelector(1, "3"));
        QCOMPARE(rowRights(page, 1), QString());
        // rowRights cannot see a partly set box, so the cleared select-all needs this check of its
        // own.
        QVERIFY(!page.evalBool(QStringLiteral("$('%1').prop('indeterminate')").arg(boxSelector(1, "0"))));
        // A click on the cell beside a box clicks the box.
        page.eval(QStringLiteral("$('#rightTable tbody tr').eq(1).find('td').eq(4).trigger('click')"));
        // Cells count from 0 with the name first, so cell 4 is the print column, 7. Read is
        // brought along as with a click on the box itself.
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,7"));
        // Two of the row's five rights are set, which leaves select-all in between.
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('indeterminate')").arg(boxSelector(1, "0"))));
        // The print header checks print (and so read) on every row.
        page.click(headerSelector("7"));
        // The rows keep their other rights, so only 3 and 7 are tested: the team's row still has 4
        // and reads 3,4,7, while the others read 3,7.
        for (int row = 0; row < 3; ++row)
            QVERIFY2(rowRights(page, row).startsWith(QLatin1String("3")) && rowRights(page, row).contains(QLatin1String("7")),
                     qPrintable(rowRights(page, row)));
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(headerSelector("7"))));
        // Unchecking the read header clears every row.
        page.click(headerSelector("3"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(rowRights(page, row), QString());
        // The header select-all gives every row every right.
        page.click(headerSelector("0"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(rowRights(page, row), QStringLiteral("3,4,6,7,5,0"));
        // The header box has to end up checked and not merely partly set, as every row is now
        // full.
        QVERIFY(page.evalBool(QStringLiteral("$('%1').prop('checked')").arg(headerSelector("0"))));
    }

    // Whether a click checks or unchecks depends on the loaded rows. Read is set everywhere, so
    // its header unchecks; print is set nowhere, so its header checks; Bob Stone has copy but not
    // save as.
    void clickUsageRecords_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QStringList>("records");
        QTest::newRow("header read unchecked") << headerSelector("3") << QStringList{"8,24"};
        QTest::newRow("header print checked") << headerSelector("7") << QStringList{"8,29"};
        QTest::newRow("header select-all") << headerSelector("0") << QStringList{"8,33"};
        QTest::newRow("row copy unchecked") << boxSelector(1, "6") << QStringList{"8,40"};
        QTest::newRow("row save as checked") << boxSelector(1, "5") << QStringList{"8,43"};
        QTest::newRow("row select-all") << boxSelector(0, "0") << QStringList{"8,45"};
    }

    void clickUsageRecords()
    {
        QFETCH(QString, selector);
        QFETCH(QStringList, records);
        PageDriver page;
        QVERIFY(loadProtected(page));
        // Drops what was recorded during loading, so the comparison sees the one click alone.
        page.bridge().commands.clear();
        page.click(selector);
        // The whole list is compared: boxes that change as a consequence add no record. The print
        // header sets three boxes and still leaves just "8,29".
        QCOMPARE(page.bridge().usage(), records);
    }

    void applySavesTheRowsWithTheUserFirst()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        // Prepares both extremes: Bob Stone's row gets every right, and the everyone row loses its
        // only one.
        page.click(boxSelector(1, "0"));
        page.click(boxSelector(0, "3"));
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        QCOMPARE(page.bridge().sent(QStringLiteral("saveDocRights")).size(), 1);
        const QJsonArray rights = lastRetData(page).value("docrights").toArray();
        QCOMPARE(lastRetData(page).value("docName").toString(), QString());
        // The user with every right and the template right; everyone, without rights, dropped;
        // the full row carries the template right 0.
        QCOMPARE(rights.size(), 3);
        QCOMPARE(rights.at(0).toObject().value("principalid").toInt(), 10001);
        // The trailing 0 appears because the document has an id; the same user on a document
        // without one ends at 7.
        QCOMPARE(rights.at(0).toObject().value("operationids").toArray(), (QJsonArray{2, 3, 4, 5, 6, 7, 0}));
        QCOMPARE(rights.at(1).toObject().value("principalid").toInt(), 10002);
        QCOMPARE(rights.at(1).toObject().value("operationids").toArray(), (QJsonArray{3, 4, 6, 7, 5, 0}));
        // The whole entry is compared, which also shows the id "30" turned into the number 30 and
        // the rights of the untouched row kept as loaded.
        QCOMPARE(rights.at(2).toObject(), (QJsonObject{{"principalid", 30}, {"principaltype", 3}, {"principalaccount", "Team Sigma"},
                                                       {"principaltitle", "Team Sigma"}, {"operationids", QJsonArray{3, 4}}}));
        // A completed Apply makes the present rows the new starting point, so the page no longer
        // reports a change.
        QVERIFY(!page.evalBool(QStringLiteral("rightsListPage.isChanged()")));
    }

    void applyDebounce()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        // Two clicks within 200 ms save once, 200 ms after the first.
        const qint64 clicked = page.bridge().elapsedMs();
        page.click(QStringLiteral("#btnApply"));
        page.click(QStringLiteral("#btnApply"));
        QVERIFY(page.bridge().sent(QStringLiteral("saveDocRights")).isEmpty());
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        // The limit is 190 and not 200 to allow for a timer that fires a little early.
        QVERIFY(page.bridge().sent(QStringLiteral("saveDocRights")).first().atMs - clicked >= 190);
        // Longer than the delay, so a second save started by the second click would have shown up
        // by now.
        QTest::qWait(300);
        QCOMPARE(page.bridge().sent(QStringLiteral("saveDocRights")).size(), 1);
        QCOMPARE(page.bridge().retData.size(), 1);
        // A click after that time is a new save.
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 2);
    }

    // An invalid QVariant stands for a bridge that returns nothing. It has to stop Apply just like
    // an explicit 0.
    void applyStopsWhenTheSaveIsNotConfirmed_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::newRow("cancelled") << QVariant(0);
        QTest::newRow("no answer") << QVariant();
    }

    void applyStopsWhenTheSaveIsNotConfirmed()
    {
        QFETCH(QVariant, answer);
        PageDriver page;
        QVERIFY(loadProtected(page));
        // Replaces the confirming answer that loadProtected set, and does so before the click that
        // reads it.
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), answer);
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("saveDocRights")).size(), 1);
        // The command is recorded before the page has dealt with its answer. The pause gives the
        // page time to hand back a list if it wrongly went on.
        QTest::qWait(50);
        QVERIFY(page.bridge().retData.isEmpty());
        QCOMPARE(page.bridge().accepts, 0);
    }

    // Follows an id and a title through the page in both directions, on screen and in the list
    // handed back.
    void largeIdsAndMarkupReachTheModuleUnchanged()
    {
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
        QVERIFY(page.load(kPage, protectedParams()));
        // Inserted as markup, this title would create an image whose failing load sets window.hit.
        // Shown as text it does nothing, and its quotes also test the JSON written by Apply.
        const QString title = QStringLiteral("<img src=x onerror=\"window.hit=1\">\"Q\"");
        page.answerTask(QStringLiteral("1"), QJsonObject{{"docrights", QJsonArray{entry("9007199254740993", 2, title, {3})}}});
        PAGE_TRY_COMPARE(rowIds(page), QStringLiteral("0,9007199254740993"));
        QCOMPARE(page.evalText(QStringLiteral("$('#rightTable tbody tr').eq(1).find('.name').text()")), title);
        QCOMPARE(page.evalText(QStringLiteral("String(window.hit)")), QStringLiteral("undefined"));
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        // The id is 2^53 + 1, which a double rounds to 9007199254740992. The text is searched with
        // the colon before and the comma after, so a quoted or shortened number does not match.
        QVERIFY2(page.bridge().retData.last().contains(QLatin1String("\"principalid\":9007199254740993,")),
                 qPrintable(page.bridge().retData.last()));
        // Only the quotes are escaped, as JSON requires; the angle brackets come back as they
        // were.
        QVERIFY(page.bridge().retData.last().contains(QLatin1String("\"principaltitle\":\"<img src=x onerror=\\\"window.hit=1\\\">\\\"Q\\\"\"")));
    }

    // The module's answer of the rights fetch gives ids as the server wrote them, also those
    // a JavaScript number cannot hold; they reach the rows and the saved list digit for digit.
    void serverIdsBeyondDoublesReachTheRows_data()
    {
        // The limits are those of the types on the way: 2^53 + 1 for a double, 2^63 - 1 for a
        // signed and 2^64 - 1 for an unsigned 64-bit integer. The small id checks that ordinary
        // numbers take the same path.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2^53 + 1") << QStringLiteral("9007199254740993") << QStringLiteral("9007199254740993");
        QTest::newRow("largest signed") << QStringLiteral("9223372036854775807") << QStringLiteral("9223372036854775807");
        QTest::newRow("beyond signed") << QStringLiteral("18446744073709551615") << QStringLiteral("18446744073709551615");
        QTest::newRow("small") << QStringLiteral("10002") << QStringLiteral("10002");
    }

    void serverIdsBeyondDoublesReachTheRows()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        Json::Value entry(Json::objectValue);
        // The largest id does not fit a signed 64-bit integer, where toLongLong would fail and
        // return 0. Of the rows here only that one begins with 18, so the prefix is enough to
        // choose the unsigned type.
        entry["principalid"] = written.startsWith(QLatin1String("18"))
                                   ? Json::Value(Json::UInt64(written.toULongLong()))
                                   : Json::Value(Json::Int64(written.toLongLong()));
        entry["principaltype"] = 2;
        entry["principaltitle"] = "Far";
        entry["operationids"] = Json::Value(Json::arrayValue);
        entry["operationids"].append(3);
        entry["operationids"].append(4);
        Json::Value rights(Json::objectValue);
        rights["docrights"].append(entry);
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
        QVERIFY(page.load(kPage, protectedParams()));
        // The answer text is made by rightsAnswer from a JsonCpp value, so this covers that
        // conversion and the page together.
        page.answerTask(QStringLiteral("1"), personalreplies::rightsAnswer(rights));
        PAGE_TRY_COMPARE(rowIds(page), QStringLiteral("0,") + expected);
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        QVERIFY2(page.bridge().retData.last().contains(QStringLiteral("\"principalid\":%1,").arg(expected)),
                 qPrintable(page.bridge().retData.last()));
    }

    void templateEntriesWarn()
    {
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        QVERIFY(page.load(kPage, protectedParams()));
        page.answerTask(QStringLiteral("1"), QJsonObject{{"docrights", QJsonArray{entry("5", 5, "T1", {3}), entry("6", 5, "T2", {3})}}});
        // One warning for each entry of type 5, not one for the whole load. The entries still get
        // their rows.
        PAGE_TRY_COMPARE(page.bridge().boxMessages(), (QStringList{"数据加载失败(type=5)", "数据加载失败(type=5)"}));
        QCOMPARE(rowIds(page), QStringLiteral("0,5,6"));
    }

    // Follows the task numbers through a whole session: 1 for the load, 2 to 4 for the selector
    // and 5 for the fetch that ends it.
    void addRemoveThroughTheTargetSelector()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        // An edit made before the selector opens, so the request can be told apart from the loaded
        // rights: Bob Stone goes from 3,6 to 3,6,7.
        page.click(boxSelector(1, "7"));
        page.bridge().commands.clear();
        page.click(QStringLiteral("#btnAddRemove"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 1);
        QCOMPARE(page.bridge().usage(), QStringList{"8,1"});
        const QJsonObject request = page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).first().json();
        QCOMPARE(request.value("taskid").toString(), QStringLiteral("2"));
        // The data member is JSON text inside the JSON of the request, so it is parsed a second
        // time.
        const QJsonObject data = QJsonDocument::fromJson(request.value("data").toString().toUtf8()).object();
        QCOMPARE(data.value("userinfo").toObject().value("operationids").toArray(), (QJsonArray{2, 3, 4, 5, 6, 7, 0}));
        QCOMPARE(data.value("append").toArray(), QJsonArray());
        QCOMPARE(data.value("removed").toArray(), QJsonArray());
        const QJsonArray rows = data.value("docrights").toArray();
        // The signed-in user is not among the rows and travels separately as userinfo.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).toObject().value("principalid").toString(), QStringLiteral("10002"));
        QCOMPARE(rows.at(1).toObject().value("operationids").toArray(), (QJsonArray{3, 6, 7}));

        // Not submitted: the table stays as it was.
        page.answerTask(QStringLiteral("2"), QStringLiteral("{\"submit\": false}"));
        QTest::qWait(50);
        QCOMPARE(rowIds(page), QStringLiteral("0,10002,30"));
        // The edit from before the selector was opened survives a cancelled selection.
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,6,7"));

        // Submitted: the table and the document state follow the answer.
        page.click(QStringLiteral("#btnAddRemove"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 2);
        // The keys join type and id, so "3-30" is the team with the id 30. Bob Stone is missing
        // from docrights without being named in removed.
        QJsonObject answer{{"submit", true}, {"append", QJsonArray{"2-10005"}}, {"removed", QJsonArray{"3-30"}},
                           {"docrights", QJsonArray{entry("0", 4, "ZEL个人用户", {}), entry("10005", 2, "Carol", {3, 4, 6, 7})}}};
        page.answerTask(QStringLiteral("3"), answer);
        // Bob Stone's row is gone as well: the rows come from docrights, not from the append and
        // removed lists.
        PAGE_TRY_COMPARE(rowIds(page), QStringLiteral("0,10005"));
        QCOMPARE(rowRights(page, 1), QStringLiteral("3,4,6,7"));
        QVERIFY(page.evalBool(QStringLiteral("rightsListPage.isChanged()")));
        page.click(QStringLiteral("#btnAddRemove"));
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 3);
        const QJsonObject again = QJsonDocument::fromJson(
            page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).last().json().value("data").toString().toUtf8()).object();
        // The page keeps both lists from the last submitted answer and passes them on when the
        // selector opens again.
        QCOMPARE(again.value("append").toArray(), QJsonArray{"2-10005"});
        QCOMPARE(again.value("removed").toArray(), QJsonArray{"3-30"});

        // An empty list in the answer loads the document's rights again.
        page.answerTask(QStringLiteral("4"), QJsonObject{{"submit", true}, {"docrights", QJsonArray()}});
        // The commands were cleared after the first load, so this single fetch is the new one.
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("asycGetDocRights")).size(), 1);
        QCOMPARE(page.bridge().sent(QStringLiteral("asycGetDocRights")).first().json().value("taskid").toString(), QStringLiteral("5"));
    }

    // Rows are shown as the check-box rules leave them: a right of the everyone row brings
    // read along, another row without read keeps nothing, and the everyone row stays first,
    // whether the rows come from the document or from the target selector.
    void rowsAreNormalisedWhenShown_data()
    {
        QTest::addColumn<bool>("fromSelector");
        QTest::addColumn<QJsonArray>("everyone");
        QTest::addColumn<QJsonArray>("other");
        QTest::addColumn<QString>("everyoneShown");
        QTest::addColumn<QString>("otherShown");
        QTest::addColumn<QString>("saved"); // principal ids of the applied list after the user
        // Runs the same cases through both sources. With edit alone, the everyone row becomes 3,4
        // and is saved, while Bob Stone's row becomes empty and is dropped, leaving "0".
        for (bool fromSelector : {false, true}) {
            const QString from = fromSelector ? QStringLiteral("selector, ") : QStringLiteral("loaded, ");
            QTest::newRow(qPrintable(from + "edit without read"))
                << fromSelector << QJsonArray{4} << QJsonArray{4} << "3,4" << "" << "0";
            QTest::newRow(qPrintable(from + "read and edit")) << fromSelector << QJsonArray{3} << QJsonArray{3, 4}
                                                              << "3" << "3,4" << "0,10002";
            QTest::newRow(qPrintable(from + "copy and print without read"))
                << fromSelector << QJsonArray{6, 7} << QJsonArray{6, 7} << "3,6,7" << "" << "0";
            QTest::newRow(qPrintable(from + "nothing")) << fromSelector << QJsonArray{} << QJsonArray{5}
                                                        << "" << "" << "";
        }
    }

    void rowsAreNormalisedWhenShown()
    {
        QFETCH(bool, fromSelector);
        QFETCH(QJsonArray, everyone);
        QFETCH(QJsonArray, other);
        QFETCH(QString, everyoneShown);
        QFETCH(QString, otherShown);
        QFETCH(QString, saved);
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        page.bridge().answers.insert(QStringLiteral("saveDocRights"), 1);
        page.bridge().answers.insert(QStringLiteral("addRemoveUserOrGroup"), QVariant());
        QVERIFY(page.load(kPage, protectedParams()));
        const QJsonObject bob = entry("10002", 2, "Bob Stone", other);
        const QJsonObject all = entry("0", 4, "ZEL个人用户", everyone);
        if (!fromSelector) {
            // Everyone comes last in the answer, so the page has to move it to the top.
            page.answerTask(QStringLiteral("1"), QJsonObject{{"docrights", QJsonArray{bob, all}}});
        } else {
            // The selector can be answered only after a first load. That answer leaves everyone
            // out, and the page adds the row itself.
            page.answerTask(QStringLiteral("1"), QJsonObject{{"docrights", QJsonArray{entry("10002", 2, "Bob Stone", {3})}}});
            PAGE_TRY_COMPARE(rowIds(page), QStringLiteral("0,10002"));
            page.click(QStringLiteral("#btnAddRemove"));
            PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 1);
            // The selector lists the user first, then by type.
            page.answerTask(QStringLiteral("2"),
                            QJsonObject{{"submit", true},
                                        {"docrights", QJsonArray{entry("10001", 2, "Alice Marsh", {2, 3, 4, 5, 6, 7, 0}), all, bob}}});
            PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")), 3);
        }
        PAGE_TRY_COMPARE(rowIds(page).section(QLatin1Char(','), 0, 0), QStringLiteral("0"));
        // The selector's answer brings the signed-in user's own entry, which gets a row between
        // everyone and Bob Stone. A loaded document leaves it out.
        const int bobRow = fromSelector ? 2 : 1;
        QCOMPARE(rowRights(page, 0), everyoneShown);
        QCOMPARE(rowRights(page, bobRow), otherShown);
        // Showing the rows is no change of the user's.
        QCOMPARE(page.evalBool(QStringLiteral("rightsListPage.isChanged()")), fromSelector);
        page.click(QStringLiteral("#btnApply"));
        PAGE_TRY_COMPARE(page.bridge().accepts, 1);
        QStringList ids;
        const QJsonArray list = lastRetData(page).value("docrights").toArray();
        // Entry 0 is the signed-in user. The expected lists have no 10001, so the user is not
        // saved twice even when the selector gave a row for them.
        for (int i = 1; i < list.size(); ++i)
            ids << QString::number(list.at(i).toObject().value("principalid").toVariant().toLongLong());
        QCOMPARE(ids.join(QLatin1Char(',')), saved);
    }

    void moduleEvents()
    {
        PageDriver page;
        QVERIFY(loadProtected(page));
        page.eval(QStringLiteral("onNativeNotify('ClosePermissionDlg', '')"));
        // Leaves time for a delayed reaction; without the wait, the check for no command could
        // pass too early.
        QTest::qWait(300);
        QVERIFY(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).isEmpty());
        page.eval(QStringLiteral("onNativeNotify('SimulatedClickEditUser', '')"));
        // The event works like a click on the add/remove button, and the request may follow with a
        // delay.
        PAGE_TRY_COMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 1);
    }

    void headerEntries_data()
    {
        QTest::addColumn<QJsonObject>("params");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<bool>("wechat");
        QTest::addColumn<bool>("autoEncrypt");
        QJsonObject plain = protectedParams();
        QTest::newRow("protected") << plain << true << true << false;
        QJsonObject hidden = plain;
        // The three switches are set together, so this row checks their combined effect and does
        // not show which one removes which entry.
        hidden.insert("HideCancelPermission", true);
        hidden.insert("OnlyAddPermission", true);
        hidden.insert("autoEncrypt", true);
        QTest::newRow("hidden, automatic") << hidden << false << false << true;
        // Without a document id there is no protection to cancel, so that entry stays hidden even
        // though no switch asks for it.
        QTest::newRow("unprotected") << QJsonObject{{"userinfo", owner()}} << false << true << false;
    }

    void headerEntries()
    {
        QFETCH(QJsonObject, params);
        QFETCH(bool, cancelShown);
        QFETCH(bool, wechat);
        QFETCH(bool, autoEncrypt);
        PageDriver page;
        page.bridge().answers.insert(QStringLiteral("asycGetDocRights"), true);
        QVERIFY(page.load(kPage, params));
        // An unprotected document sends no fetch, so there is no task 1 to answer.
        if (params.contains("docguid"))
            page.answerTask(QStringLiteral("1"), loadedRights());
        // The number of rows depends on the case, three for the loaded rights and one without a
        // document, so any row will do as the sign that the table is drawn.
        PAGE_TRY_VERIFY(page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")) > 0);
        QCOMPARE(page.evalText(QStringLiteral("$('.header-text').text()")), QStringLiteral("操作完成后，仅列表中被授权的对象才有权限操作文档"));
        // This entry is tested for visibility, the other two for being in the page at all.
        QCOMPARE(page.evalBool(QStringLiteral("$('.cancel-permission').is(':visible')")), cancelShown);
        QCOMPARE(page.evalBool(QStringLiteral("$('.wechat-entry').length > 0")), wechat);
        QCOMPARE(page.evalBool(QStringLiteral("$('.auto-encrypt').length > 0")), autoEncrypt);
        if (wechat) {
            page.click(QStringLiteral(".wechat-link"));
            QCOMPARE(page.bridge().sent(QStringLiteral("triggerWechatPermission")).size(), 1);
        }
        if (cancelShown) {
            // The tip of a user with the save-as right links to the plain copy.
            page.eval(QStringLiteral("$('.cancel-permission').trigger('mouseenter')"));
            QCOMPARE(page.evalText(QStringLiteral("$('.tooltips .cancel-tip').text()")), QStringLiteral("如需取消账号权限，请 另存为普通文档"));
            page.click(QStringLiteral(".tooltips .save-as-normal"));
            QCOMPARE(page.bridge().sent(QStringLiteral("SaveAsNormalDoc")).size(), 1);
        }
        if (autoEncrypt) {
            page.click(QStringLiteral(".auto-encrypt .switch"));
            page.click(QStringLiteral(".auto-encrypt .switch"));
            const QList<SentCommand> sent = page.bridge().sent(QStringLiteral("triggerAutoEncrypt"));
            // The switch starts on: the first click sends false, the second true, and it ends on
            // again.
            QCOMPARE(sent.size(), 2);
            QCOMPARE(sent.at(0).args, QStringLiteral("false"));
            QCOMPARE(sent.at(1).args, QStringLiteral("true"));
            QVERIFY(page.evalBool(QStringLiteral("$('.auto-encrypt .switch').hasClass('icon-switch-normal-on')")));
        }
    }

    void pdfPage()
    {
        PageDriver page;
        QVERIFY(loadProtected(page, kPdfPage));
        // The four extra columns have the ids 10 to 13, and there is no save-as column.
        QCOMPARE(page.evalText(QStringLiteral("$('#rightTable thead .right-name').map(function(){return $(this).text();}).get().join(',')")),
                 QStringLiteral("阅读,编辑,复制,打印,注释,页面,转换,表单,全部权限"));
        QCOMPARE(page.evalInt(QStringLiteral("$('#rightTable thead .icon-info').length")), 4);
        QCOMPARE(page.evalInt(QStringLiteral("$('.wechat-entry, .auto-encrypt').length")), 0);
        page.bridge().commands.clear();
        page.click(headerSelector("10"));
        page.click(boxSelector(1, "4"));
        // The two clicks leave a single record between them, unlike the standard page, where each
        // kind of click has a record of its own.
        QCOMPARE(page.bridge().usage(), QStringList{"3,2"});
        // Events are ignored; add/remove and Apply act at once.
        page.eval(QStringLiteral("onNativeNotify('SimulatedClickEditUser', '')"));
        QTest::qWait(300);
        QVERIFY(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).isEmpty());
        page.click(QStringLiteral("#btnAddRemove"));
        // Compared without waiting, as this page sends the request within the click.
        QCOMPARE(page.bridge().sent(QStringLiteral("addRemoveUserOrGroup")).size(), 1);
        QCOMPARE(page.bridge().usage().last(), QStringLiteral("2,1"));
        page.click(QStringLiteral("#btnApply"));
        // Also without waiting: Apply has no 200 ms delay on this page.
        QCOMPARE(page.bridge().accepts, 1);
        const QJsonArray rights = lastRetData(page).value("docrights").toArray();
        // The user's full set still includes 5, although the table has no column for it.
        QCOMPARE(rights.at(0).toObject().value("operationids").toArray(), (QJsonArray{2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 0}));
        // Entry 1 is everyone, which had read and gained 10 from the header click. The edit box
        // clicked above belongs to Bob Stone's row.
        QCOMPARE(rights.at(1).toObject().value("operationids").toArray(), (QJsonArray{3, 10}));
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestRightListPage)
#include "tst_rightlistpage.moc"
