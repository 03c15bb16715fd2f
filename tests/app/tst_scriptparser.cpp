// The script language: which lines are accepted, how they split, and how bad lines are reported.

#include <QtTest>

#include "scriptparser.h"

// Checks the script parser at four levels: a single line, a whole text, a number and a file on
// disk. The two line tables feed the same parseLine() call, one expecting a command with its
// words, the other an exact message and no command. Further tests pass several lines at once to
// see that skipped lines still count towards the line numbers and that one bad line discards the
// script. No script is run here, so arguments are compared as text, and numbers among them stay in
// the form they were typed.
class TestScriptParser : public QObject
{
    Q_OBJECT

private slots:
    // QtTest ties a test slot to the slot of the same name with _data appended: it fills the table
    // first, then runs the test once per row. Renaming one without the other leaves QFETCH with
    // nothing to fetch.
    void acceptedLines_data();
    void acceptedLines();
    void rejectedLines_data();
    void rejectedLines();
    void scriptReportsFileAndLine();
    void scriptSkipsCommentsAndBlankLines();
    void numbers_data();
    void numbers();
    void missingFile();
};

// Each row gives a line, the command expected from it and the words after the command. The column
// names and types must match the QFETCH calls in acceptedLines().
void TestScriptParser::acceptedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("args");

    QTest::newRow("open") << "open doc.zdoc" << "open" << QStringList{"doc.zdoc"};
    QTest::newRow("quoted path") << "open \"my doc.zdoc\"" << "open" << QStringList{"my doc.zdoc"};
    // Quotes group words and are then dropped: "o p" comes out as one argument with its space, so
    // the line has three arguments, not four.
    QTest::newRow("open with passwords") << "open doc.zdoc \"o p\" m" << "open" << QStringList{"doc.zdoc", "o p", "m"};
    // Spaces at both ends are trimmed, and a command without arguments gives an empty list, not a
    // list holding one empty string.
    QTest::newRow("indented") << "   signout   " << "signout" << QStringList{};
    QTest::newRow("signin") << "signin ada@example.com" << "signin" << QStringList{"ada@example.com"};
    QTest::newRow("trigger") << "trigger VxCorvaneSecurityCommand" << "trigger" << QStringList{"VxCorvaneSecurityCommand"};
    QTest::newRow("answer text") << "answer text \"Save As\"" << "answer" << QStringList{"text", "Save As"};
    QTest::newRow("answer name") << "answer name btnOk" << "answer" << QStringList{"name", "btnOk"};
    QTest::newRow("answer link") << "answer link accountDecrypt" << "answer" << QStringList{"link", "accountDecrypt"};
    QTest::newRow("answer page") << "answer page \"#btnOk\"" << "answer" << QStringList{"page", "#btnOk"};
    QTest::newRow("answer file") << "answer file \"out/my copy.zel\"" << "answer" << QStringList{"file", "out/my copy.zel"};
    // Quotes may enclose the whole PROPERTY=VALUE word, and the space inside stays part of the
    // value. An empty value is allowed, so c= passes; an empty name is not, as
    // rejectedLines_data() shows.
    QTest::newRow("trigger with properties") << "trigger Cmd a=true \"b=two words\" c=" << "trigger"
                                             << QStringList{"Cmd", "a=true", "b=two words", "c="};
    QTest::newRow("edit") << "edit \"new text\"" << "edit" << QStringList{"new text"};
    QTest::newRow("expect label") << "expect label Cmd \"document tampered\"" << "expect"
                                  << QStringList{"label", "Cmd", "document tampered"};
    QTest::newRow("saveas") << "saveas out.zdoc" << "saveas" << QStringList{"out.zdoc"};
    // The format must be a number but is handed on as typed: the argument stays the text 0x12 and
    // is not turned into 18.
    QTest::newRow("saveas format") << "saveas out.zdoc 0x12" << "saveas" << QStringList{"out.zdoc", "0x12"};
    QTest::newRow("retrysaveas") << "retrysaveas AccountEncyption \"my copy.docx\" 12" << "retrysaveas"
                                 << QStringList{"AccountEncyption", "my copy.docx", "12"};
    QTest::newRow("screenshot") << "screenshot shots/a.png" << "screenshot" << QStringList{"shots/a.png"};
    // The first word after wait selects its form: a number is a time, while a word such as dialog
    // or rows decides which arguments may follow.
    QTest::newRow("wait ms") << "wait 250" << "wait" << QStringList{"250"};
    QTest::newRow("wait dialog") << "wait dialog" << "wait" << QStringList{"dialog"};
    QTest::newRow("wait dialog named") << "wait dialog DlgTip" << "wait" << QStringList{"dialog", "DlgTip"};
    QTest::newRow("wait idle") << "wait idle" << "wait" << QStringList{"idle"};
    QTest::newRow("wait button") << "wait button pushButton_copyDNA" << "wait" << QStringList{"button", "pushButton_copyDNA"};
    QTest::newRow("wait page") << "wait page \"#rightTable tr\"" << "wait" << QStringList{"page", "#rightTable tr"};
    QTest::newRow("wait shown") << "wait shown applyResultToast" << "wait" << QStringList{"shown", "applyResultToast"};
    QTest::newRow("wait text") << "wait text grantedFriends \"has permissions objects\"" << "wait"
                               << QStringList{"text", "grantedFriends", "has permissions objects"};
    QTest::newRow("wait file") << "wait file marks/changed" << "wait" << QStringList{"file", "marks/changed"};
    QTest::newRow("wait rows") << "wait rows memberTree 0x10" << "wait" << QStringList{"rows", "memberTree", "0x10"};
    QTest::newRow("type") << "type memberSearchLineEdit \"u42@bench\"" << "type" << QStringList{"memberSearchLineEdit", "u42@bench"};
    // With page as its first word, type takes three arguments instead of two. The same count
    // without page is refused, as in "type field a b".
    QTest::newRow("type page") << "type page .search-input a@b" << "type" << QStringList{"page", ".search-input", "a@b"};
    QTest::newRow("expect result") << "expect result 0xFFF40009" << "expect" << QStringList{"result", "0xFFF40009"};
    // The word none passes through unchanged; the parser does not turn it into an empty account
    // name.
    QTest::newRow("expect user none") << "expect user none" << "expect" << QStringList{"user", "none"};
    QTest::newRow("expect protected") << "expect protected" << "expect" << QStringList{"protected"};
    QTest::newRow("quit code") << "quit 3" << "quit" << QStringList{"3"};
    // Without JSON the list holds just the function name. No empty second argument is added,
    // unlike the empty third one a save call gets.
    QTest::newRow("call without text") << "call CorvaneDealDocumentOpen" << "call" << QStringList{"CorvaneDealDocumentOpen"};
    // The JSON tail is kept as typed: quotes and spaces included.
    QTest::newRow("call open json")
        << "call CorvaneDealDocumentOpen {\"hr\": -786414, \"docguid\": \"a b\"}"
        << "call" << QStringList{"CorvaneDealDocumentOpen", "{\"hr\": -786414, \"docguid\": \"a b\"}"};
    // Text that is not JSON is accepted for this function and kept unchanged, whereas the server
    // answer of a save call must be JSON.
    QTest::newRow("call open bad json kept")
        << "call CorvaneDealDocumentOpen {not json" << "call" << QStringList{"CorvaneDealDocumentOpen", "{not json"};
    // A save call yields three arguments even when the line has no server answer; the third is
    // then empty. Code reading args can so tell no answer from a JSON null, which arrives as the
    // text null.
    QTest::newRow("call save without answer")
        << "call CorvaneDealDocumentSave {\"srcFilePath\": \"/x\"}"
        << "call" << QStringList{"CorvaneDealDocumentSave", "{\"srcFilePath\": \"/x\"}", ""};
    // Two JSON values follow each other, so the parser has to find where the first one ends; the
    // two spaces between belong to neither. The é tests that cut: it is one QChar but two bytes in
    // UTF-8, so an end counted in bytes and applied to the QString would lie one too far.
    QTest::newRow("call save with answer")
        << "call CorvaneDealDocumentSave {\"srcFilePath\": \"/é\"}  {\"code\": 400004, \"msg\": \"no\"}"
        << "call" << QStringList{"CorvaneDealDocumentSave", "{\"srcFilePath\": \"/é\"}", "{\"code\": 400004, \"msg\": \"no\"}"};
    QTest::newRow("call save null answer")
        << "call CorvaneDealDocumentSave {} null" << "call" << QStringList{"CorvaneDealDocumentSave", "{}", "null"};
    // The answer need not be an object: a bare number counts as JSON too and is kept as text.
    QTest::newRow("call save scalar answer")
        << "call CorvaneDealDocumentSave {} 42" << "call" << QStringList{"CorvaneDealDocumentSave", "{}", "42"};
    QTest::newRow("call wechat")
        << "call CorvaneDealWechatPermissionDlg {\"type\": 2, \"text\": \"t\"}"
        << "call" << QStringList{"CorvaneDealWechatPermissionDlg", "{\"type\": 2, \"text\": \"t\"}"};
}

void TestScriptParser::acceptedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QStringList, args);
    ScriptLine line;
    QString message;
    QVERIFY2(ScriptParser::parseLine(text, &line, &message), qPrintable(message));
    QCOMPARE(line.command, command);
    QCOMPARE(line.args, args);
}

// Messages are compared as a whole, so rewording a usage text in the parser means changing the
// rows here as well.
void TestScriptParser::rejectedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown") << "frobnicate now" << "unknown command 'frobnicate'";
    // Command names are not folded to lower case, so Open is as unknown as frobnicate.
    QTest::newRow("case matters") << "Open a.zdoc" << "unknown command 'Open'";
    QTest::newRow("open without path") << "open" << "usage: open PATH [PASSWORD [MODIFY_PASSWORD]]";
    QTest::newRow("open with four words") << "open a b c d" << "usage: open PATH [PASSWORD [MODIFY_PASSWORD]]";
    QTest::newRow("save with argument") << "save now" << "usage: save";
    QTest::newRow("answer how") << "answer label OK" << "usage: answer text BUTTON_TEXT | answer name OBJECT_NAME | answer link OBJECT_NAME | answer page SELECTOR | answer file PATH";
    QTest::newRow("answer without value") << "answer text" << "usage: answer text BUTTON_TEXT | answer name OBJECT_NAME | answer link OBJECT_NAME | answer page SELECTOR | answer file PATH";
    QTest::newRow("trigger bare property") << "trigger Cmd flag" << "'flag' is not PROPERTY=VALUE";
    // An equals sign alone is not enough. In =true nothing stands before it, so the property has
    // no name; in c= the name is c and the line passes.
    QTest::newRow("trigger nameless property") << "trigger Cmd =true" << "'=true' is not PROPERTY=VALUE";
    QTest::newRow("edit without text") << "edit" << "usage: edit TEXT";
    QTest::newRow("expect label without text") << "expect label Cmd" << "usage: expect label COMMAND TEXT";
    // Format codes are checked while parsing, so a script with a bad one is refused before any of
    // its lines can run.
    QTest::newRow("saveas bad format") << "saveas a.zdoc doc" << "format code 'doc' is not a number";
    QTest::newRow("retrysaveas without path") << "retrysaveas AccountEncyption" << "usage: retrysaveas COMMAND PATH [FORMAT]";
    QTest::newRow("retrysaveas bad format") << "retrysaveas Cmd a.zdoc doc" << "format code 'doc' is not a number";
    QTest::newRow("wait word") << "wait forever" << "wait time 'forever' is not a number";
    // -5 is a number, so it passes the check that stops "forever" and fails on its range, with a
    // message of its own. Row counts go through the same two steps.
    QTest::newRow("wait negative") << "wait -5" << "wait time must not be negative";
    QTest::newRow("wait nodialog extra") << "wait nodialog x" << "usage: wait nodialog | wait idle";
    QTest::newRow("wait page without selector") << "wait page" << "usage: wait page SELECTOR";
    QTest::newRow("wait dialog two names") << "wait dialog a b" << "usage: wait dialog [NAME]";
    QTest::newRow("wait shown without name") << "wait shown" << "usage: wait shown NAME";
    QTest::newRow("wait text without text") << "wait text grantedFriends" << "usage: wait text NAME TEXT";
    QTest::newRow("wait file without path") << "wait file" << "usage: wait file PATH";
    QTest::newRow("wait rows without count") << "wait rows memberTree" << "usage: wait rows VIEW COUNT";
    QTest::newRow("wait rows word") << "wait rows memberTree many" << "row count 'many' is not a number";
    QTest::newRow("wait rows negative") << "wait rows memberTree -1" << "row count must not be negative";
    QTest::newRow("type without text") << "type memberSearchLineEdit" << "usage: type NAME TEXT | type page SELECTOR TEXT";
    QTest::newRow("type three words") << "type field a b" << "usage: type NAME TEXT | type page SELECTOR TEXT";
    QTest::newRow("timeout word") << "timeout long" << "time-out 'long' is not a number";
    QTest::newRow("expect what")
        << "expect colour red"
        << "usage: expect result CODE | dialog NAME | nodialog | file PATH | document PATH|none | user ACCOUNT|none | protected | unprotected | label COMMAND TEXT";
    // The first word is known and the surplus one is the error, so the usage is the short one for
    // forms without an argument. An unknown first word gets the long list.
    QTest::newRow("expect protected extra") << "expect protected yes" << "usage: expect nodialog | protected | unprotected";
    QTest::newRow("expect result word") << "expect result ok" << "result code 'ok' is not a number";
    QTest::newRow("quit word") << "quit now" << "exit code 'now' is not a number";
    QTest::newRow("call nothing") << "call" << "usage: call FUNCTION [JSON]";
    // Function names are checked while parsing, so a misspelt one does not wait until the line
    // runs.
    QTest::newRow("call unknown") << "call CorvaneDealSomething {}" << "unknown function 'CorvaneDealSomething'";
    // The JSON is well formed, yet the call is refused because type is missing. The accepted row
    // for this function leaves out context, so that key is optional.
    QTest::newRow("call wechat without type")
        << "call CorvaneDealWechatPermissionDlg {\"text\": \"t\"}"
        << "CorvaneDealWechatPermissionDlg takes {\"type\": N, \"text\": \"...\", \"context\": true|false}";
    QTest::newRow("call save bad answer")
        << "call CorvaneDealDocumentSave {} {oops" << "the server answer '{oops' is not JSON";
}

void TestScriptParser::rejectedLines()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    ScriptLine line;
    QString actual;
    QVERIFY(!ScriptParser::parseLine(text, &line, &actual));
    QCOMPARE(actual, message);
    // On failure the line holds no command, even where the command word itself was valid, as in
    // "save now".
    QVERIFY(line.command.isEmpty());
}

void TestScriptParser::scriptReportsFileAndLine()
{
    Script script;
    QString error;
    // Lines count from 1 with blank and comment lines included: open is 2, saveas 4, the indented
    // comment 5, screenshot 6 and frobnicate 7. Three good lines precede the bad one, so an empty
    // result shows that they were dropped.
    const QString text = QStringLiteral("# tour\nopen a.zdoc\n\nsaveas b.zdoc\n  # indented comment\nscreenshot s.png\nfrobnicate\nquit\n");
    QVERIFY(!ScriptParser::parse(text, QStringLiteral("script.txt"), &script, &error));
    QCOMPARE(error, QStringLiteral("script.txt:7: unknown command 'frobnicate'"));
    // Nothing of a script with a bad line is kept to run.
    QVERIFY(script.lines.isEmpty());
}

void TestScriptParser::scriptSkipsCommentsAndBlankLines()
{
    Script script;
    QString error;
    // Windows line ends, a comment behind a tab and a last line without a line end. A carriage
    // return left in place would make the word "save\r" and fail the comparison below. The kept
    // lines are 2, 5 and 6 of the text.
    const QString text = QStringLiteral("# first\r\nopen a.zdoc\r\n\r\n\t# second\r\nsave\r\nquit");
    QVERIFY2(ScriptParser::parse(text, QStringLiteral("s.zs"), &script, &error), qPrintable(error));
    QCOMPARE(script.fileName, QStringLiteral("s.zs"));
    QCOMPARE(script.lines.size(), 3);
    QCOMPARE(script.lines.at(0).number, 2);
    QCOMPARE(script.lines.at(0).args, QStringList{"a.zdoc"});
    QCOMPARE(script.lines.at(1).number, 5);
    QCOMPARE(script.lines.at(1).command, QStringLiteral("save"));
    QCOMPARE(script.lines.at(2).number, 6);
}

void TestScriptParser::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    QTest::newRow("decimal") << "250" << true << qint64(250);
    // 0xFFF40009 is 4294180873, too large for a signed 32-bit integer. It must stay positive in
    // the qint64 and not wrap to a negative value.
    QTest::newRow("hex") << "0xFFF40009" << true << qint64(0xFFF40009);
    QTest::newRow("negative") << "-786414" << true << qint64(-786414);
    QTest::newRow("word") << "ten" << false << qint64(0);
    // Empty text is an error, not zero.
    QTest::newRow("empty") << "" << false << qint64(0);
}

void TestScriptParser::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    qint64 actual = 0;
    // The value is compared for valid rows alone; what toNumber() leaves in actual after a failure
    // is not laid down here.
    QCOMPARE(ScriptParser::toNumber(text, &actual), valid);
    if (valid)
        QCOMPARE(actual, value);
}

void TestScriptParser::missingFile()
{
    Script script;
    QString error;
    QVERIFY(!ScriptParser::parseFile(QStringLiteral("/nonexistent/tour.zs"), &script, &error));
    // Just the start of the message is compared, so any text after it is left open.
    QVERIFY2(error.startsWith(QStringLiteral("/nonexistent/tour.zs: cannot read the script")), qPrintable(error));
}

// Runs on a QCoreApplication, so these tests need no display. A test that creates a widget would
// need QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestScriptParser)
#include "tst_scriptparser.moc"
