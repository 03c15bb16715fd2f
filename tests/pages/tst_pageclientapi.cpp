// The pages' client API: task ids, the forms of the commands it sends, refused tasks that the
// page answers itself, answers through window.callback, usage records, message boxes, and a
// page without the bridge.

#include <QTest>

#include "pagedriver.h"
#include "widgettestmain.h"

using namespace pagetest;

namespace {

// A page that starts no task of its own at load: the rights list of an unprotected document.
const QString kPage = QStringLiteral("rightlist.html");

// Starts one asynchronous call whose call-back appends its text to window.answers.
QString startCall(const QString &call)
{
    // The replacement runs on the finished text, so the CB inside call becomes the function. An
    // existing window.answers is kept, which lets several calls of one test collect their answers
    // in one array, in the order they arrive.
    return QStringLiteral("window.answers = window.answers || []; clientApi.%1;").arg(call).replace(
        QStringLiteral("CB"), QStringLiteral("function (t) { window.answers.push(t); }"));
}

} // namespace

// Each test function builds its own PageDriver, so task ids start at 1 again and the bridge's logs
// are empty. What a call gets back is decided by the bridge's answers, which therefore have to be
// set before the call is made.
class TestPageClientApi : public QObject
{
    Q_OBJECT

private slots:
    void commandFormsAndTaskIds()
    {
        PageDriver page;
        QVERIFY(page.load(kPage));
        // Drops whatever the page sent while loading, so that indexes 0 to 3 below belong to the
        // four calls made here.
        page.bridge().commands.clear();
        page.eval(startCall(QStringLiteral("asycGetDocRights('g-1', 2147483647, 0, CB)")));
        page.eval(startCall(QStringLiteral("asycGetUsers('li', true, CB)")));
        page.eval(startCall(QStringLiteral("asycGetJoinGroups('', 2147483647, 0, CB)")));
        page.eval(startCall(QStringLiteral("addRemoveUserOrGroup('{\"a\":1}', CB)")));
        const QList<SentCommand> &sent = page.bridge().commands;
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent.at(0).name, QStringLiteral("asycGetDocRights"));
        // The arguments are compared as text, so the order of the keys counts too, and it differs
        // between commands. Numbers stay bare, while the task id is a quoted string.
        QCOMPARE(sent.at(0).args, QStringLiteral("{\"docguid\":\"g-1\",\"limit\":2147483647,\"offset\":0,\"taskid\":\"1\"}"));
        QCOMPARE(sent.at(1).name, QStringLiteral("asycGetUsers"));
        QCOMPARE(sent.at(1).args, QStringLiteral("{\"taskid\":\"2\",\"search\":\"li\",\"fromserver\":true}"));
        QCOMPARE(sent.at(2).name, QStringLiteral("asycGetJoinGroups"));
        QCOMPARE(sent.at(2).args,
                 QStringLiteral("{\"limit\":2147483647,\"offset\":0,\"taskid\":\"3\",\"search\":\"\"}"));
        QCOMPARE(sent.at(3).name, QStringLiteral("addRemoveUserOrGroup"));
        // The data argument is itself JSON text and stays a string inside the outer object, hence
        // the escaped quotes.
        QCOMPARE(sent.at(3).args, QStringLiteral("{\"data\":\"{\\\"a\\\":1}\",\"taskid\":\"4\"}"));
        // After four calls taskCount equals the last id given out, 4, and getTaskID gives the next
        // one, 5, as text.
        QCOMPARE(page.evalInt(QStringLiteral("clientApi.taskCount")), 4);
        QCOMPARE(page.evalText(QStringLiteral("clientApi.getTaskID()")), QStringLiteral("5"));
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }

    void refusedTaskAnsweredOnceWithEmptyText_data()
    {
        // A refusal of false is handed to the page as the answer of the command. An invalid
        // QVariant means that no answer is set at all, so the page sees undefined.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariant>("refusal");
        QTest::newRow("rights, false") << QStringLiteral("asycGetDocRights('g', 1, 0, CB)") << QVariant(false);
        QTest::newRow("users, false") << QStringLiteral("asycGetUsers('', false, CB)") << QVariant(false);
        QTest::newRow("groups, false") << QStringLiteral("asycGetJoinGroups('', 1, 0, CB)") << QVariant(false);
        // No owner took the command: no answer will come either.
        QTest::newRow("users, nothing") << QStringLiteral("asycGetUsers('', false, CB)") << QVariant();
    }

    void refusedTaskAnsweredOnceWithEmptyText()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, refusal);
        PageDriver page;
        QVERIFY(page.load(kPage));
        // The text before the bracket is the command name: "asycGetUsers('', false, CB)" gives
        // "asycGetUsers", the key under which the bridge looks for its answer.
        const QString command = call.left(call.indexOf(QLatin1Char('(')));
        if (refusal.isValid())
            page.bridge().answers.insert(command, refusal);
        // Taken before the call, so the measured span can include extra time but cannot come out
        // shorter than the page's own delay.
        page.eval(QStringLiteral("window.startedAt = Date.now();"));
        // The call-back registered for task 1 is wrapped to note the time before it passes the
        // text on. Call and wrapping share one script, so no timer of the page can run between
        // them and use the unwrapped call-back.
        page.eval(startCall(call) + QStringLiteral("window.answeredAt = 0; (function(){ var cb = clientApi.callbackMap['1'];"
                                                   " clientApi.callbackMap['1'] = function (t) { window.answeredAt = Date.now(); cb(t); }; })();"));
        // Never within the call itself.
        QCOMPARE(page.evalInt(QStringLiteral("window.answers.length")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(page.evalInt(QStringLiteral("window.answers.length")), 1, pageWaitMs(5000));
        QCOMPARE(page.evalText(QStringLiteral("window.answers[0]")), QString());
        // Both times come from the page's clock in whole milliseconds. The lower bound shows that
        // the answer was delayed and not given right after the call.
        QVERIFY(page.evalInt(QStringLiteral("window.answeredAt - window.startedAt")) >= 9);
        // A late answer of the module for the same task finds no call-back.
        page.answerTask(QStringLiteral("1"), QStringLiteral("{\"members\":[]}"));
        // Leaves time for a second answer to arrive; without the wait, the count would be compared
        // before a delayed one could show up.
        QTest::qWait(60);
        QCOMPARE(page.evalInt(QStringLiteral("window.answers.length")), 1);
    }

    void acceptedTaskWaitsForTheModule()
    {
        PageDriver page;
        QVERIFY(page.load(kPage));
        page.bridge().answers.insert(QStringLiteral("asycGetUsers"), true);
        // False does not make the page answer this task itself, unlike the three list commands:
        // the count is still 0 after the wait, and the answer sent for task 2 further down still
        // finds its call-back.
        page.bridge().answers.insert(QStringLiteral("addRemoveUserOrGroup"), false);
        page.eval(startCall(QStringLiteral("asycGetUsers('', false, CB)")));
        page.eval(startCall(QStringLiteral("addRemoveUserOrGroup('{}', CB)")));
        QTest::qWait(100);
        QCOMPARE(page.evalInt(QStringLiteral("window.answers.length")), 0);
        // Base64 of the percent-encoded UTF-8 text, decoded by the page.
        page.answerTask(QStringLiteral("1"), QStringLiteral("{\"a\":\"ü\"}"));
        // A repeated answer for a finished task must be dropped. If it got through, answers[1]
        // would hold "again" and not the text of task 2.
        page.answerTask(QStringLiteral("1"), QStringLiteral("{\"a\":\"again\"}"));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("window.answers.length")), 1);
        QCOMPARE(page.evalText(QStringLiteral("window.answers[0]")), QStringLiteral("{\"a\":\"ü\"}"));
        page.answerTask(QStringLiteral("2"), QStringLiteral("{\"submit\":false}"));
        PAGE_TRY_COMPARE(page.evalInt(QStringLiteral("window.answers.length")), 2);
        QCOMPARE(page.evalText(QStringLiteral("window.answers[1]")), QStringLiteral("{\"submit\":false}"));
    }

    void usageRecordTexts()
    {
        PageDriver page;
        QVERIFY(page.load(kPage));
        // Usage records sent during the load would otherwise stand in front of the three expected
        // ones.
        page.bridge().commands.clear();
        // Covers a missing third number and a zero one: the first call must give "8,3" without a
        // trailing comma, and the last must keep its 0 as "6,68,0".
        page.eval(QStringLiteral("clientApi.sendColInfo(8, 3); clientApi.sendColInfo(6, 68, 2); clientApi.sendColInfo(6, 68, 0);"));
        QCOMPARE(page.bridge().usage(), (QStringList{"8,3", "6,68,2", "6,68,0"}));
    }

    void messageBoxes_data()
    {
        // The answer column is what the bridge returns for the box, and result is the word the
        // page makes of it: 1 becomes "submit", 0 "cancel" and -1 "other".
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("onlyOk");
        QTest::addColumn<QString>("cancelText");
        // Without cancelBtn the box has only its OK button, and the cancel text is sent empty.
        QTest::newRow("warn ok only") << QStringLiteral("message.warn('w')") << 1 << "submit" << QStringLiteral("温馨提示")
                                      << true << QString();
        QTest::newRow("warn cancel, OK") << QStringLiteral("message.warn('w', {cancelBtn: true})") << 1 << "submit"
                                         << QStringLiteral("温馨提示") << false << QStringLiteral("取消");
        QTest::newRow("warn cancel, Cancel") << QStringLiteral("message.warn('w', {cancelBtn: true})") << 0 << "cancel"
                                             << QStringLiteral("温馨提示") << false << QStringLiteral("取消");
        QTest::newRow("refused") << QStringLiteral("message.warn('w', {cancelBtn: true})") << -1 << "other"
                                 << QStringLiteral("温馨提示") << false << QStringLiteral("取消");
        // The same cancelBtn option that gives warn a second button has no effect here, so onlyOk
        // stays true.
        QTest::newRow("success ignores options") << QStringLiteral("message.success('w', {cancelBtn: true})") << 1
                                                 << "submit" << QStringLiteral("提示") << true << QString();
        // The answer is translated even when the box offers only OK: 0 still gives "cancel".
        QTest::newRow("custom") << QStringLiteral("message.custom({content: 'w', title: 'T'})") << 0 << "cancel"
                                << QStringLiteral("T") << true << QString();
    }

    void messageBoxes()
    {
        QFETCH(QString, call);
        QFETCH(int, answer);
        QFETCH(QString, result);
        QFETCH(QString, title);
        QFETCH(bool, onlyOk);
        QFETCH(QString, cancelText);
        PageDriver page;
        QVERIFY(page.load(kPage));
        // One answer for one box. A second box would be answered with 1 by default and then be
        // caught by the size check below.
        page.bridge().boxAnswers = {answer};
        // The bridge answers within the call, so the script already returns the final word and
        // nothing has to be waited for.
        QCOMPARE(page.evalText(call), result);
        QCOMPARE(page.bridge().boxes.size(), 1);
        const MessageBox &box = page.bridge().boxes.first();
        QCOMPARE(box.title, title);
        QCOMPARE(box.message, QStringLiteral("w"));
        QCOMPARE(box.onlyOk, onlyOk);
        QCOMPARE(box.okText, QStringLiteral("确定"));
        QCOMPARE(box.cancelText, cancelText);
    }

    void withoutBridge()
    {
        // With false the window never gets zelJsObject, so each clientApi call below has to manage
        // without a native side.
        PageDriver page(false);
        QVERIFY(page.load(kPage));
        QVERIFY(!page.evalBool(QStringLiteral("clientApi.isValid()")));
        QCOMPARE(page.evalText(QStringLiteral("clientApi.getParamData()")), QString());
        // The page supplies -1 itself here, the same value that the "refused" row of messageBoxes
        // turns into "other".
        QCOMPARE(page.evalInt(QStringLiteral("clientApi.nativeMsgbox('t', 'm', true, 'ok', '')")), -1);
        // String() converts inside the page, so a real false can be told from undefined; read as a
        // bool, both would be false.
        QCOMPARE(page.evalText(QStringLiteral("String(clientApi.triggerAutoEncrypt(true))")), QStringLiteral("false"));
        QCOMPARE(page.evalText(QStringLiteral("String(clientApi.triggerWechatPermission())")), QStringLiteral("false"));
        // Without a bridge the call neither takes a task id nor runs its call-back, not even with
        // empty text as for a refused task. startCall still creates window.answers, so its length
        // can be read.
        page.eval(startCall(QStringLiteral("asycGetUsers('', false, CB)")));
        QTest::qWait(60);
        QCOMPARE(page.evalInt(QStringLiteral("window.answers.length")), 0);
        QCOMPARE(page.evalInt(QStringLiteral("clientApi.taskCount")), 0);
        // The page itself still comes up: the everyone row of an empty list.
        QCOMPARE(page.evalInt(QStringLiteral("$('#rightTable tbody tr').length")), 1);
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }

    void utilities()
    {
        PageDriver page;
        QVERIFY(page.load(kPage));
        // True when each element of the second list is in the first, in whatever order. [2, 5]
        // fails against [1, 2] because of the 5, and an empty second list passes.
        QVERIFY(page.evalBool(QStringLiteral("_.includeAll([1, 2, 3], [3, 1])")));
        QVERIFY(!page.evalBool(QStringLiteral("_.includeAll([1, 2], [2, 5])")));
        QVERIFY(page.evalBool(QStringLiteral("_.includeAll([1], [])")));
        // The event 'y' has no subscriber, so its 8 must not reach the handler of 'x' and the list
        // stays [7].
        page.eval(QStringLiteral("window.got = []; $.sub('x', function (d) { window.got.push(d); }); $.pub('x', 7); $.pub('y', 8);"));
        QCOMPARE(page.evalText(QStringLiteral("JSON.stringify(window.got)")), QStringLiteral("[7]"));
        // Check box markup: classes, state, data written as JSON and escaped.
        page.eval(QStringLiteral("$('body').append(genCheckbox('user', {id: 'cb1', checked: true, disabled: true,"
                                 " data: {title: 'a\"<b>'}}));"));
        QCOMPARE(page.evalText(QStringLiteral("$('#cb1').parent().attr('class')")), QStringLiteral("checkbox checkbox checkbox-user"));
        QVERIFY(page.evalBool(QStringLiteral("$('#cb1').prop('checked') && $('#cb1').prop('disabled')")));
        // The title a"<b> is first written as JSON, which adds outer quotes and a backslash, and
        // then escaped for HTML. Reading the attribute undoes only the HTML step, so the JSON
        // quotes remain.
        QCOMPARE(page.evalText(QStringLiteral("$('#cb1').attr('data-title')")), QStringLiteral("\"a\\\"<b>\""));
        QCOMPARE(page.evalText(QStringLiteral("$('label[for=cb1]').length + ''")), QStringLiteral("1"));
    }

    void pagesLoadWithoutScriptErrors_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("rights list") << QStringLiteral("rightlist.html");
        QTest::newRow("PDF rights list") << QStringLiteral("rightlist_pdf.html");
        QTest::newRow("target selector") << QStringLiteral("targetselector.html");
    }

    void pagesLoadWithoutScriptErrors()
    {
        QFETCH(QString, file);
        PageDriver page;
        // A true result only means that the page loaded and its ready handlers ran. Script errors
        // do not change it; they turn up in the console messages checked at the end.
        QVERIFY(page.load(file));
        QCOMPARE(page.evalText(QStringLiteral("document.title")), QStringLiteral("文档安全权限列表"));
        // typeof binds tighter than +, so the text is "function" twice followed by the version of
        // the _ library.
        QCOMPARE(page.evalText(QStringLiteral("typeof jQuery + typeof _ + _.VERSION")), QStringLiteral("functionfunction1.8.3"));
        QVERIFY(page.evalText(QStringLiteral("jQuery.fn.jquery")).startsWith(QLatin1String("3.")));
        if (file == QLatin1String("targetselector.html"))
            QCOMPARE(page.evalText(QStringLiteral("typeof jQuery.fn.asBreadcrumbs")), QStringLiteral("function"));
        // Every picture of the style sheet is in the resources.
        const QStringList missing = page.evalText(QStringLiteral(
            "(function(){ var out = []; var rules = []; for (var s = 0; s < document.styleSheets.length; ++s) {"
            " var r = document.styleSheets[s].cssRules || []; for (var i = 0; i < r.length; ++i) rules.push(r[i]); }"
            " for (var j = 0; j < rules.length; ++j) { var m = /url\\(([^)]+)\\)/.exec(rules[j].cssText || '');"
            " if (m) { var x = new XMLHttpRequest(); try { x.open('GET', m[1].replace(/['\"]/g, ''), false); x.send();"
            " if (!x.responseText && !(x.response && x.response.length)) out.push(m[1]); } catch (e) { out.push(m[1]); } } }"
            " return out.join(','); })()")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The script takes the first url() of each style rule and requests it synchronously; an
        // empty reply or an exception puts it on the list. Splitting must skip empty parts,
        // because a run without missing pictures returns "", which would otherwise give a list of
        // one empty string.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
        QVERIFY2(page.consoleMessages().isEmpty(), qPrintable(page.consoleMessages().join('\n')));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestPageClientApi)
#include "tst_pageclientapi.moc"
