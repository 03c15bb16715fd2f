// The script runner against real modal dialogs: answers, screenshots, waits and failures.

#include <QtTest>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebView>

#include "scripthost.h"
#include "scriptrunner.h"

namespace {

// A host whose commands open modal dialogs the way the module's commands do.
class DialogHost : public ScriptHost
{
public:
    // What the host was asked to do and how its dialogs ended, in order. A dialog command adds its
    // result after exec() returns, so a nested dialog is logged before the one that opened it.
    QStringList log;
    // Size of the message box once shown; screenshotShowsTheDialog() compares the saved image with
    // it.
    QSize dialogSize;
    // Empty while nobody is signed in, which a script writes as none. The document path below
    // follows the same rule.
    QString account;
    QString document;
    QWidget window;

    // A fixed size lets the screenshot test tell this window from the message box.
    DialogHost() { window.resize(300, 200); }

    // One status label, whose class translates its texts.
    bool commandText(const QString &id, QString *text) const override
    {
        // For any other id, false is returned and text stays untouched.
        if (id != QLatin1String("Label"))
            return false;
        *text = labelText;
        return true;
    }
    // Gives the context in which the label's texts are translated. It must equal the string
    // LabelTranslator compares with, or "Ready" finds no translation.
    QString commandClass(const QString &id) const override
    {
        return id == QLatin1String("Label") ? QStringLiteral("LabelCommand") : QString();
    }
    // Tests overwrite this before the run to show the label in another language.
    QString labelText = QStringLiteral("Ready");
    // The names dialog's status before and after its names arrive.
    QStringList namesStatus{QStringLiteral("Loading"), QStringLiteral("Names: 3")};

    // The path is stored as it arrives. The runner has made it absolute by then, which is why the
    // "wrong document" row expects the full path in its message.
    bool openDocument(const QString &path, QString *) override { document = path; log << "open"; return true; }
    bool newDocument(const QString &path, QString *) override { document = path; return true; }
    bool save(QString *) override { log << "save"; return true; }
    bool saveAs(const QString &path, int format, QString *) override
    {
        document = path;
        // The format is logged in decimal, whatever form the script used.
        log << QStringLiteral("saveas %1").arg(format);
        return true;
    }
    bool retrySaveAs(const QString &command, const QString &path, int format, QString *) override
    {
        document = path;
        log << QStringLiteral("retrysaveas %1 %2").arg(command).arg(format);
        return true;
    }
    bool closeDocument(QString *) override { document.clear(); return true; }
    bool signIn(const QString &a, QString *) override { account = a; return true; }
    bool signOut(QString *) override { account.clear(); return true; }
    // This host has no document object; the "expect document" lines get by with
    // activeDocumentPath().
    IVDocument *activeDocument() const override { return nullptr; }
    QString activeDocumentPath() const override { return document; }
    QString signedInAccount() const override { return account; }
    // The method is const, so window is const in here, while callers need a widget they can act
    // on; hence the cast.
    QWidget *mainWindow() const override { return const_cast<QWidget *>(&window); }

    // Runs the command named by id. The dialog branches block in exec() until their dialog closes,
    // so the runner has to carry out the following script lines from inside that nested event
    // loop. The dialogs live on the stack and are gone when the call returns. An unknown id fills
    // error and gives false.
    bool triggerCommand(const QString &id, QString *error) override
    {
        if (id == QLatin1String("box")) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Keep the file?"),
                            QMessageBox::Yes | QMessageBox::No, &window);
            box.setObjectName(QStringLiteral("MsgBox"));
            // Object names are what "answer name" looks for, and failure messages print them in
            // brackets, as in 'Yes' (btnYes).
            box.button(QMessageBox::No)->setObjectName(QStringLiteral("btnNo"));
            box.button(QMessageBox::Yes)->setObjectName(QStringLiteral("btnYes"));
            // Shown before exec() because the size is settled by showing, and exec() does not
            // return until the box is closed.
            box.show();
            dialogSize = box.size();
            const int answer = box.exec();
            // A result that is neither button, such as the 0 that reject() leaves, is logged as
            // dismissed. failureClosesOpenDialogs() relies on this to tell a box closed by the
            // runner from one that was answered.
            log << (answer == QMessageBox::Yes ? "yes" : answer == QMessageBox::No ? "no" : "dismissed");
            return true;
        }
        if (id == QLatin1String("wizard")) {
            QDialog first(&window);
            first.setObjectName(QStringLiteral("DlgFirst"));
            auto *layout = new QVBoxLayout(&first);
            // The ampersand marks the mnemonic; the script answers with plain "Next", so the
            // runner has to compare without it.
            auto *next = new QPushButton(QStringLiteral("&Next"), &first);
            auto *done = new QPushButton(QStringLiteral("Done"), &first);
            layout->addWidget(next);
            layout->addWidget(done);
            // Opens the second dialog from inside the click on the first, so two exec() loops are
            // nested. "second accepted" is logged when the inner one ends; the first dialog is
            // then on top again and can be answered.
            QObject::connect(next, &QPushButton::clicked, &first, [this, &first] {
                QDialog second(&first);
                second.setObjectName(QStringLiteral("DlgSecond"));
                auto *close = new QPushButton(QStringLiteral("Close"), &second);
                close->setObjectName(QStringLiteral("btnClose"));
                QObject::connect(close, &QPushButton::clicked, &second, &QDialog::accept);
                log << (second.exec() == QDialog::Accepted ? "second accepted" : "second rejected");
            });
            QObject::connect(done, &QPushButton::clicked, &first, &QDialog::accept);
            log << (first.exec() == QDialog::Accepted ? "first accepted" : "first rejected");
            return true;
        }
        if (id == QLatin1String("page")) {
            // A page whose script adds its content a while after the page has loaded.
            QDialog dialog(&window);
            dialog.setObjectName(QStringLiteral("DlgPage"));
            auto *layout = new QVBoxLayout(&dialog);
            auto *view = new QWebView(&dialog);
            auto *done = new QPushButton(QStringLiteral("Done"), &dialog);
            done->setObjectName(QStringLiteral("btnDone"));
            layout->addWidget(view);
            layout->addWidget(done);
            // The input handler appends the last character of the field at each input event.
            // Typing a'b one key at a time collects a, then ', then b; setting the whole value
            // with a single event would collect just b. The paragraph "late" is added by a 300 ms
            // timer, so it is missing when the page has just loaded.
            view->setHtml(QStringLiteral("<html><body><p id='first'>first</p><input id='field'>"
                                         "<script>document.getElementById('field').addEventListener('input', function () {"
                                         " document.body.setAttribute('data-typed', (document.body.getAttribute('data-typed') || '')"
                                         " + this.value.slice(-1)); });"
                                         " setTimeout(function () {"
                                         " var p = document.createElement('p'); p.id = 'late';"
                                         " p.onclick = function () { document.body.setAttribute('data-clicked', 'yes'); };"
                                         " document.body.appendChild(p); }, 300);</script></body></html>"));
            // The page is questioned when Done is clicked, while the view still exists. The
            // entries come in a fixed order: whether "late" is there, then its click, then the
            // typed text.
            QObject::connect(done, &QPushButton::clicked, &dialog, [this, view, &dialog] {
                const bool late = view->page()->mainFrame()->evaluateJavaScript(
                                          QStringLiteral("document.getElementById('late') !== null")).toBool();
                log << (late ? "late shown" : "late missing");
                if (view->page()->mainFrame()->evaluateJavaScript(
                        QStringLiteral("document.body.getAttribute('data-clicked') === 'yes'")).toBool())
                    log << "late clicked";
                const QString typed =
                    view->page()->mainFrame()->evaluateJavaScript(QStringLiteral("document.body.getAttribute('data-typed')")).toString();
                // Without an input event the attribute was not set and reads as empty text, so a
                // script that types nothing gets no entry.
                if (!typed.isEmpty())
                    log << "typed " + typed;
                dialog.accept();
            });
            dialog.exec();
            return true;
        }
        if (id == QLatin1String("names")) {
            // A list the typed text narrows (edits only, as a search field does) and a toast
            // over the dialog once something was typed.
            QDialog dialog(&window);
            dialog.setObjectName(QStringLiteral("DlgNames"));
            auto *layout = new QVBoxLayout(&dialog);
            auto *edit = new QLineEdit(&dialog);
            edit->setObjectName(QStringLiteral("lineName"));
            auto *list = new QListWidget(&dialog);
            list->setObjectName(QStringLiteral("listNames"));
            auto *done = new QPushButton(QStringLiteral("Done"), &dialog);
            done->setObjectName(QStringLiteral("btnDone"));
            layout->addWidget(edit);
            layout->addWidget(list);
            layout->addWidget(done);
            // value() gives an empty string for an index out of range, so a test that sets a
            // shorter list does not crash here.
            auto *status = new QLabel(namesStatus.value(0), &dialog);
            status->setObjectName(QStringLiteral("labelStatus"));
            layout->addWidget(status);
            // A window of its own, but shown with show() and so not modal: the names dialog stays
            // the active modal one. As its child, the toast is deleted with it.
            auto *toast = new QDialog(&dialog, Qt::Dialog | Qt::FramelessWindowHint);
            toast->setObjectName(QStringLiteral("toast"));
            // The names arrive a while after the dialog shows, as a member list's do.
            QTimer::singleShot(200, list, [this, list, status] {
                list->addItems({"ada", "bob", "bea"});
                status->setText(namesStatus.value(1));
            });
            // textEdited fires on user input and not on setText(), so the runner has to send real
            // key presses. The filter covers the rows present at that moment; names that arrive
            // later show unfiltered, which is why a script should wait for the rows before typing.
            QObject::connect(edit, &QLineEdit::textEdited, list, [list, toast](const QString &text) {
                for (int row = 0; row < list->count(); ++row)
                    list->item(row)->setHidden(!list->item(row)->text().startsWith(text));
                QTimer::singleShot(200, toast, &QWidget::show);
            });
            QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
            dialog.exec();
            log << QStringLiteral("typed %1").arg(edit->text());
            return true;
        }
        *error = QStringLiteral("no command '%1'").arg(id);
        return false;
    }
};

// A script that does not parse is a mistake in the test itself, so the program aborts with the
// parser's message. QVERIFY cannot be used here, as it returns without a value.
Script parse(const QString &text)
{
    Script script;
    QString error;
    if (!ScriptParser::parse(text, QStringLiteral("s.zs"), &script, &error))
        qFatal("%s", qPrintable(error));
    return script;
}

} // namespace

class TestScriptRunner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void answersModalDialog_data();
    void answersModalDialog();
    void screenshotShowsTheDialog();
    void nestedDialogs();
    void failures_data();
    void failures();
    void failureClosesOpenDialogs();
    void quitStopsWithItsCode();
    void retrySaveAsArguments();
    void expectations_data();
    void expectations();
    void waitTakesItsTime();
    void waitsForPageContent();
    void clicksPageElement();
    void labelInEitherLanguage();
    void typesAndWaitsForRowsAndToast();
    void waitsForAShownWindowWithoutDialog();
    void waitsForATextThatArrives();
    void waitsForAFileAnotherProcessWrites();

private:
    bool run(DialogHost &host, const QString &text, int *exitCode, QString *error);
    // One directory for the whole test object, so files written by one test are there for the
    // next. The "missing file" row needs a name that no other script writes.
    QTemporaryDir m_dir;
};

void TestScriptRunner::init()
{
    // QtTest calls init() before every test function and every data row. Relative paths in the
    // scripts resolve against this directory.
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
}

// Runs a script to its end and hands back exit code and error text. False means the runner did not
// finish in time; both outputs then keep their old values, so callers check the result first.
bool TestScriptRunner::run(DialogHost &host, const QString &text, int *exitCode, QString *error)
{
    // The second argument is null, which makes "call" lines fail with "no module is loaded".
    ScriptRunner runner(&host, nullptr);
    runner.setDefaultTimeout(3000);
    QSignalSpy finished(&runner, &ScriptRunner::finished);
    runner.start(parse(text));
    // wait() looks for a signal that arrives after it was called. The runner must therefore emit
    // finished() from the event loop, not within start(), even if the first line fails at once.
    if (!finished.wait(20000))
        return false;
    *exitCode = finished.at(0).at(0).toInt();
    *error = runner.errorText();
    return true;
}

void TestScriptRunner::answersModalDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("choice");
    QTest::newRow("text, mnemonic removed") << "answer text No" << "no";
    QTest::newRow("text") << "answer text Yes" << "yes";
    QTest::newRow("object name") << "answer name btnNo" << "no";
    QTest::newRow("object name yes") << "answer name btnYes" << "yes";
}

void TestScriptRunner::answersModalDialog()
{
    QFETCH(QString, answer);
    QFETCH(QString, choice);
    DialogHost host;
    int code = -1;
    QString error;
    // The trigger line is still blocked in exec() when the answer runs. "wait idle" lets it
    // return, so that the box is gone and the choice is logged before the script ends.
    QVERIFY(run(host, QStringLiteral("trigger box\n%1\nwait idle\nexpect nodialog\n").arg(answer), &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QCOMPARE(host.log, QStringList{choice});
}

void TestScriptRunner::screenshotShowsTheDialog()
{
    DialogHost host;
    int code = -1;
    QString error;
    // The directory shots does not exist in the temporary directory beforehand, so the screenshot
    // line also has to create it.
    QVERIFY(run(host, QStringLiteral("trigger box\nwait dialog MsgBox\nscreenshot shots/box.png\nanswer text Yes\n"), &code,
                &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QImage shot(m_dir.filePath(QStringLiteral("shots/box.png")));
    QVERIFY(!shot.isNull());
    // The dialog, not the main window behind it.
    QCOMPARE(shot.size(), host.dialogSize);
    QVERIFY(shot.size() != host.window.size());
}

void TestScriptRunner::nestedDialogs()
{
    DialogHost host;
    int code = -1;
    QString error;
    // After btnClose the first dialog has to be waited for again: it becomes the active modal one
    // only when the inner exec() has ended.
    const QString script = QStringLiteral("trigger wizard\n"
                                          "wait dialog DlgFirst\n"
                                          "answer text Next\n"
                                          "wait dialog DlgSecond\n"
                                          "expect dialog DlgSecond\n"
                                          "answer name btnClose\n"
                                          "wait dialog DlgFirst\n"
                                          "answer text Done\n"
                                          "wait idle\n");
    QVERIFY(run(host, script, &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QCOMPARE(host.log, (QStringList{"second accepted", "first accepted"}));
}

void TestScriptRunner::failures_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("answer without dialog")
        << "timeout 50\nanswer text OK\n" << "s.zs:2: no modal dialog to answer within 50 ms";
    QTest::newRow("answer missing button")
        << "trigger box\nwait dialog\ntimeout 50\nanswer text Maybe\n"
        << "s.zs:4: no enabled button with text 'Maybe' in 'Question' (MsgBox) with buttons 'Yes' (btnYes), "
           "'No' (btnNo) within 50 ms";
    QTest::newRow("wait for a dialog that never comes")
        << "timeout 50\nwait dialog DlgNever\n" << "s.zs:2: no modal dialog 'DlgNever' within 50 ms";
    QTest::newRow("host refuses") << "# c\ntrigger frobnicate\n" << "s.zs:2: no command 'frobnicate'";
    QTest::newRow("call without module") << "call CorvaneDealDocumentOpen {}" << "s.zs:1: no module is loaded";
    QTest::newRow("expect result before a call") << "expect result 0" << "s.zs:1: no call has run yet";
    QTest::newRow("dialog left open at the end")
        << "timeout 50\ntrigger box\nwait dialog\n"
        << "s.zs:3: line 2 was still running at the end of the script with 'Question' (MsgBox) with buttons "
           "'Yes' (btnYes), 'No' (btnNo) open";
}

void TestScriptRunner::failures()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    DialogHost host;
    int code = -1;
    QString actual;
    QVERIFY(run(host, script, &code, &actual));
    QCOMPARE(actual, error);
    QCOMPARE(code, 1);
    // After a failure no dialog may stay open, as it would be on top when the next row's script
    // runs.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestScriptRunner::failureClosesOpenDialogs()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host, QStringLiteral("trigger box\nwait dialog\nexpect nodialog\nsave\n"), &code, &error));
    QVERIFY2(error.startsWith(QStringLiteral("s.zs:3: expected no dialog, found 'Question'")), qPrintable(error));
    // The dialog was dismissed so the command returned; the line after the failure never ran.
    QTRY_COMPARE(host.log, QStringList{"dismissed"});
}

void TestScriptRunner::quitStopsWithItsCode()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host, QStringLiteral("save\nquit 4\nsave\n"), &code, &error));
    // A quit with a code other than 0 is no failure: the code is passed on and the error text
    // stays empty.
    QCOMPARE(code, 4);
    QCOMPARE(error, QString());
    QCOMPARE(host.log, QStringList{"save"});
}

// The command, the absolute path and the format (-1: the document's own) reach the host.
void TestScriptRunner::retrySaveAsArguments()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host, QStringLiteral("retrysaveas Cmd c.zdoc\nretrysaveas Other d.zdoc 0x12\n"), &code, &error));
    QCOMPARE(error, QString());
    // 0x12 is 1 * 16 + 2 = 18, and the host logs it in decimal.
    QCOMPARE(host.log, (QStringList{"retrysaveas Cmd -1", "retrysaveas Other 18"}));
    QCOMPARE(host.document, QDir::current().absoluteFilePath(QStringLiteral("d.zdoc")));
}

void TestScriptRunner::expectations_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("error");
    QTest::newRow("user") << "signin ada\nexpect user ada\nsignout\nexpect user none\n" << "";
    QTest::newRow("wrong user") << "signin ada\nexpect user bob\n" << "s.zs:2: expected account 'bob', found 'ada'";
    QTest::newRow("document") << "open a.zdoc\nexpect document a.zdoc\nclose\nexpect document none\n" << "";
    // %1 is filled in by expectations(), since the directory is not known until the test runs.
    QTest::newRow("wrong document") << "open a.zdoc\nexpect document none\n" << "s.zs:2: expected active document '', found '%1/a.zdoc'";
    QTest::newRow("file") << "screenshot w.png\nexpect file w.png\n" << "";
    QTest::newRow("missing file") << "expect file nothing.png\n" << "s.zs:1: expected a non-empty file %1/nothing.png";
    QTest::newRow("saveas format") << "saveas b.zdoc 18\nexpect document b.zdoc\n" << "";
}

void TestScriptRunner::expectations()
{
    QFETCH(QString, script);
    QFETCH(QString, error);
    // arg() warns when a text has no place marker, so the other rows are left alone. currentPath()
    // is used, not m_dir.path(), because the runner resolves names against the current directory,
    // and the two can differ by a symbolic link.
    if (error.contains(QLatin1String("%1")))
        error = error.arg(QDir::currentPath());
    DialogHost host;
    int code = -1;
    QString actual;
    QVERIFY(run(host, script, &code, &actual));
    QCOMPARE(actual, error);
    QCOMPARE(code, error.isEmpty() ? 0 : 1);
}

void TestScriptRunner::waitTakesItsTime()
{
    DialogHost host;
    int code = -1;
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run(host, QStringLiteral("wait 120\nsave\n"), &code, &error));
    // Just a lower bound: the clock also covers the set-up of the runner, and a busy machine may
    // add more.
    QVERIFY(clock.elapsed() >= 120);
    QCOMPARE(code, 0);
    QCOMPARE(host.log, QStringList{"save"});
}

// wait page ends once the page's script has added the element, not when the page is up.
void TestScriptRunner::waitsForPageContent()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host, QStringLiteral("trigger page\nwait dialog DlgPage\nwait page p#late\nanswer name btnDone\nwait idle\n"),
                &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QCOMPARE(host.log, QStringList{"late shown"});

    // A selector nothing matches (or that is no selector at all) fails the line at its time-out.
    for (const QString &selector : {QStringLiteral("#never"), QStringLiteral("p[")}) {
        DialogHost other;
        QVERIFY(run(other, QStringLiteral("timeout 500\ntrigger page\nwait dialog DlgPage\nwait page %1\n").arg(selector),
                    &code, &error));
        QCOMPARE(code, 1);
        QVERIFY2(error.startsWith(QStringLiteral("s.zs:4: no page element '%1' within 500 ms; on top: ").arg(selector)),
                 qPrintable(error));
    }
}

// answer page clicks the element once the page's script has added it, and its handler runs;
// type page types into a field of the page.
void TestScriptRunner::clicksPageElement()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host, QStringLiteral("trigger page\nwait dialog DlgPage\nanswer page p#late\nanswer name btnDone\nwait idle\n"),
                &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    // The script has no "wait page" line: answer itself has to wait for the paragraph that comes
    // 300 ms after loading.
    QCOMPARE(host.log, (QStringList{"late shown", "late clicked"}));

    // type page: each character with its input event, quotes and all as typed text.
    DialogHost typing;
    // The double quotes belong to the script and are dropped; the single quote reaches the field.
    // It would end a JavaScript string in single quotes if it were put into one unescaped.
    QVERIFY(run(typing, QStringLiteral("trigger page\nwait dialog DlgPage\ntype page input#field \"a'b\"\nwait page p#late\nanswer name btnDone\nwait idle\n"),
                &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QCOMPARE(typing.log, (QStringList{"late shown", "typed a'b"}));

    DialogHost other;
    QVERIFY(run(other, QStringLiteral("timeout 500\ntrigger page\nwait dialog DlgPage\nanswer page #never\n"), &code, &error));
    QCOMPARE(code, 1);
    QVERIFY2(error.startsWith(QStringLiteral("s.zs:4: no page element '#never' in ")), qPrintable(error));
}

namespace {

// The label command's texts in another language.
class LabelTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one, so the QVERIFY on it would fail.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means no translation here, and Qt then falls back to the source text.
        // "Busy" takes this path, so it cannot match the translated label.
        return qstrcmp(context, "LabelCommand") == 0 && qstrcmp(source, "Ready") == 0 ? QStringLiteral("就绪") : QString();
    }
};

} // namespace

// expect label takes the label's text or its translation in the context of the command's class.
void TestScriptRunner::labelInEitherLanguage()
{
    int code = -1;
    QString error;
    DialogHost english;
    QVERIFY(run(english, QStringLiteral("expect label Label Ready\n"), &code, &error));
    QCOMPARE(code, 0);

    LabelTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    DialogHost chinese;
    chinese.labelText = QStringLiteral("就绪");
    QVERIFY(run(chinese, QStringLiteral("expect label Label Ready\n"), &code, &error));
    // Kept because the next run overwrites code. The comparison waits until the translator has
    // been removed, since a failing QCOMPARE leaves the function at once.
    const int translatedCode = code;
    DialogHost other;
    other.labelText = QStringLiteral("就绪");
    QVERIFY(run(other, QStringLiteral("expect label Label Busy\n"), &code, &error));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translatedCode, 0);
    QCOMPARE(code, 1);
    QCOMPARE(error, QStringLiteral("s.zs:1: expected the label 'Label' to read 'Busy', it reads '就绪'"));
}

// type sends key presses (the field's edit signal fires), wait rows counts what a view shows
// and wait shown finds a toast in a window of its own over the dialog.
void TestScriptRunner::typesAndWaitsForRowsAndToast()
{
    DialogHost host;
    int code = -1;
    QString error;
    QVERIFY(run(host,
                QStringLiteral("trigger names\nwait dialog DlgNames\nwait rows listNames 3\ntype lineName b\n"
                               "wait shown toast\ntype lineName e\nwait rows listNames 1\nanswer name btnDone\nwait idle\n"),
                &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    QCOMPARE(host.log, QStringList{"typed be"});

    struct Case
    {
        QString script;
        QString error;
    };
    // The rows case allows 500 ms so that the names, due after 200 ms, have arrived and the count
    // in the message is 3. Nothing is typed in the toast case, so no toast is ever due. The dialog
    // has no title, hence the '' before its name.
    const Case cases[] = {
        {"timeout 500\ntrigger names\nwait dialog DlgNames\nwait rows listNames 2\n",
         "s.zs:4: the view 'listNames' shows 3 rows within 500 ms, not 2"},
        {"timeout 100\ntrigger names\nwait dialog DlgNames\nwait rows listOther 0\n",
         "s.zs:4: the view 'listOther' is not shown within 100 ms, not 0"},
        {"timeout 300\ntrigger names\nwait dialog DlgNames\nwait shown toast\n",
         "s.zs:4: no shown widget 'toast' within 300 ms; on top: '' (DlgNames) with buttons 'Done' (btnDone)"},
        {"timeout 100\ntrigger names\nwait dialog DlgNames\ntype lineOther x\n",
         "s.zs:4: no editable field 'lineOther' in '' (DlgNames) with buttons 'Done' (btnDone) within 100 ms"},
    };
    for (const Case &c : cases) {
        DialogHost other;
        QVERIFY(run(other, c.script, &code, &error));
        QCOMPARE(error, c.error);
        QCOMPARE(code, 1);
    }
}

// Without a modal dialog, wait shown finds a window of its own (a balloon over the main
// window) once it shows, by its object name or a widget it holds; a hidden one is not shown.
void TestScriptRunner::waitsForAShownWindowWithoutDialog()
{
    QWidget balloon;
    balloon.setObjectName(QStringLiteral("balloon"));
    // Declared after its parent, the label is destroyed first and takes itself off the balloon,
    // which then does not try to delete it.
    QLabel text(QStringLiteral("Protected"), &balloon);
    text.setObjectName(QStringLiteral("balloonText"));
    QTimer::singleShot(200, &balloon, [&balloon] { balloon.show(); });
    DialogHost host;
    int code = -1;
    QString error;
    // The first line finds the balloon through the label inside it, the second by its own name.
    QVERIFY(run(host, QStringLiteral("wait shown balloonText\nwait shown balloon\n"), &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);

    balloon.hide();
    DialogHost other;
    QVERIFY(run(other, QStringLiteral("timeout 100\nwait shown balloon\n"), &code, &error));
    QCOMPARE(code, 1);
    QCOMPARE(error, QStringLiteral("s.zs:2: no shown widget 'balloon' within 100 ms; no modal dialog, nor a shown window holding it"));
}

namespace {

// The names dialog's texts in another language.
class StatusTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The context is QDialog, the class of the names dialog, and not QLabel, the class of the
        // widget that shows the text. The translation must come from there for the wait to match.
        return qstrcmp(context, "QDialog") == 0 && qstrcmp(source, "Names:") == 0 ? QStringLiteral("名字：") : QString();
    }
};

} // namespace

// wait text holds the script until a label reads what arrives later, in either language.
void TestScriptRunner::waitsForATextThatArrives()
{
    const QString script =
        QStringLiteral("trigger names\nwait dialog DlgNames\nwait text labelStatus Names:\nanswer name btnDone\nwait idle\n");
    int code = -1;
    QString error;
    DialogHost english;
    QVERIFY(run(english, script, &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);

    StatusTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    DialogHost chinese;
    // The translated "名字：" is likewise found within "名字：3".
    chinese.namesStatus = QStringList{QStringLiteral("加载中"), QStringLiteral("名字：3")};
    QVERIFY(run(chinese, script, &code, &error));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);

    DialogHost never;
    // The text stays the same when the names arrive, so the wait runs out and the message reports
    // what the label reads at the end.
    never.namesStatus = QStringList{QStringLiteral("Loading"), QStringLiteral("Loading")};
    QVERIFY(run(never, QStringLiteral("timeout 500\ntrigger names\nwait dialog DlgNames\nwait text labelStatus Names:\n"),
                &code, &error));
    QCOMPARE(code, 1);
    QCOMPARE(error, QStringLiteral("s.zs:4: the widget 'labelStatus' reads 'Loading' within 500 ms, not 'Names:'"));
}

// wait file holds the script until the file is there: a test acting while the script runs
// says it has done so.
void TestScriptRunner::waitsForAFileAnotherProcessWrites()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rights-changed"));
    DialogHost host;
    int code = -1;
    QString error;
    // The file is created but nothing is written to it: "wait file" is content with a file that
    // exists, while "expect file" asks for a non-empty one. The path is captured by value for the
    // later call.
    QTimer::singleShot(300, [path] {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run(host, QStringLiteral("timeout 20000\nwait file %1\n").arg(path), &code, &error));
    QCOMPARE(error, QString());
    QCOMPARE(code, 0);
    // Somewhat less than the 300 ms of the timer, as Qt's default timers may fire a little early.
    // A wait that did not hold the script would end far sooner.
    QVERIFY(clock.elapsed() >= 250);

    DialogHost other;
    QVERIFY(run(other, QStringLiteral("timeout 100\nwait file %1\n").arg(dir.filePath(QStringLiteral("never"))),
                &code, &error));
    QCOMPARE(error, QStringLiteral("s.zs:2: no file %1 within 100 ms").arg(dir.filePath(QStringLiteral("never"))));
    QCOMPARE(code, 1);
}

// Creates a QApplication, which the widgets, dialogs and web views here need.
QTEST_MAIN(TestScriptRunner)
#include "tst_scriptrunner.moc"
