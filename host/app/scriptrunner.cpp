/*
 * Runs a parsed script line by line on the Qt event loop. The next line is posted through a zero
 * timer, so it can start inside the nested loop of a modal dialog that an earlier line opened and
 * that still blocks that line. Actions that may block are recorded in a list while they run. A
 * watch timer sees a new modal dialog appear and lets the script go on, so later lines can answer
 * it. Lines that wait poll a condition until it holds or the timeout passes. The first failure, a
 * quit line or the end of the script finishes the run once and closes the dialogs left open.
 */
#include "scriptrunner.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QListView>
#include <QTreeView>
#include <QKeyEvent>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <json/json.h>

#include "corvanemodule.h"
#include "dialogbuttons.h"
#include "ivsecuritydocument.h"
#include "scripthost.h"

namespace {

// Period of both the dialog watch and the wait polling. With a timeout of 1000 ms a condition is
// tested about 50 times before the line fails.
constexpr int kPollMs = 20;

// True when a web page inside the widget holds an element the CSS selector matches. The
// frames are reached through their meta-object, so the host needs no web library of its own.
bool pageHolds(QWidget *widget, const QString &selector)
{
    // Callers pass the active modal dialog as it is, so no dialog simply reads as "not there yet"
    // and the wait goes on.
    if (!widget)
        return false;
    // The selector goes in as a JSON string, never as script text.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact));
    // A JSON document holds an array or an object at its top, hence the array around the selector:
    // #ok goes in as ["#ok"] and the script reads s[0]. An invalid selector makes querySelector
    // throw, and the catch turns that into "no match", so such a line ends by its timeout.
    const QString probe = QStringLiteral("(function (s) { try { return document.querySelector(s[0]) !== null; }"
                                         " catch (e) { return false; } })(%1)")
                              .arg(quoted);
    const QList<QObject *> objects = widget->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (!object->inherits("QWebFrame"))
            continue;
        QVariant found;
        // A failed invocation leaves the variant invalid, which also reads as false, so the search
        // moves on to the next frame.
        if (QMetaObject::invokeMethod(object, "evaluateJavaScript", Q_RETURN_ARG(QVariant, found), Q_ARG(QString, probe))
            && found.toBool())
            return true;
    }
    return false;
}

// Runs the action on the first element the CSS selector matches in a web page inside the
// widget; false when no page holds one. The action is script text over the element `e` and the
// text `t`; the selector and the text go in as JSON strings, never as script text.
bool pageAct(QWidget *widget, const QString &selector, const QString &action, const QString &text = QString())
{
    if (!widget)
        return false;
    // One array carries both strings, s[0] the selector and s[1] the text, so quotes and line
    // breaks in either are escaped by the JSON writer.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{selector, text}).toJson(QJsonDocument::Compact));
    // The two-argument form of arg() below fills both places in one pass, so a "%1" or "%2" inside
    // the selector or the typed text stays as written.
    const QString click = QStringLiteral("(function (s) { try { var e = document.querySelector(s[0]), t = s[1];"
                                         " if (!e) return false; %1; return true; }"
                                         " catch (x) { return false; } })(%2)")
                              .arg(action, quoted);
    const QList<QObject *> objects = widget->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (!object->inherits("QWebFrame"))
            continue;
        // The action runs the page's own handlers, which may close the dialog and destroy the
        // frame before the call returns.
        QPointer<QObject> frame = object;
        QVariant clicked;
        if (QMetaObject::invokeMethod(object, "evaluateJavaScript", Q_RETURN_ARG(QVariant, clicked), Q_ARG(QString, click))
            && clicked.toBool())
            return true;
        // With the frame gone the rest of the list may point at destroyed objects too, so the loop
        // must not touch it any more.
        if (!frame)
            return false;
    }
    return false;
}

// The English text as the interface shows it in the context of that class; empty without one,
// so that one script runs in both languages.
QString translated(const QString &context, const QString &text)
{
    if (context.isEmpty())
        return QString();
    // Qt gives back the source text when the context has no translation for it. Callers therefore
    // compare the result with what they passed in.
    return QCoreApplication::translate(context.toLatin1().constData(), text.toUtf8().constData());
}

// A user's click on the element: its handlers run.
bool pageClick(QWidget *widget, const QString &selector)
{
    return pageAct(widget, selector, QStringLiteral("e.click()"));
}

// Typing into the page's field: focus, then each character added with its input event, as the
// page sees key presses.
bool pageType(QWidget *widget, const QString &selector, const QString &text)
{
    // Text is added to what the field already holds. Typing "cd" into a field with "ab" makes it
    // "abc", then "abcd", with one input event after each step. No key events are sent, so a page
    // that listens for those alone does not react.
    return pageAct(widget, selector,
                   QStringLiteral("e.focus(); for (var i = 0; i < t.length; ++i) { e.value += t.charAt(i);"
                                  " var v = document.createEvent('Event'); v.initEvent('input', true, true);"
                                  " e.dispatchEvent(v); }"),
                   text);
}

// The widget of that object name or class the modal dialog on top shows, itself or in a window
// it owns (a toast over it); null when none is visible.
template<typename T>
T *shownInModal(const QString &name)
{
    QWidget *modal = DialogButtons::activeModal();
    if (!modal)
        return nullptr;
    // The search covers all descendants, and a window owned by the dialog is one of them, so a
    // toast is found as well as the dialog's own fields.
    const QList<T *> widgets = modal->findChildren<T *>();
    for (T *widget : widgets) {
        // The class name is compared exactly: a widget of a derived class is not found under the
        // name of its base class. The first visible match in child order wins.
        if (widget->isVisible() && (widget->objectName() == name || QLatin1String(widget->metaObject()->className()) == name))
            return widget;
    }
    return nullptr;
}

// Without a modal dialog: the widget of that name or class a shown top-level window holds or is
// (a balloon over the main window).
QWidget *shownInWindows(const QString &name)
{
    const auto matches = [&name](const QWidget *widget) {
        return widget->isVisible()
               && (widget->objectName() == name || QLatin1String(widget->metaObject()->className()) == name);
    };
    // Qt lists hidden top-level windows as well, so these are skipped together with everything in
    // them.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (matches(window))
            return window;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (matches(widget))
                return widget;
        }
    }
    return nullptr;
}

// The text a label or button shows; empty for other widgets.
QString widgetText(const QWidget *widget)
{
    // The text comes back raw, with the ampersand that marks a shortcut. For a button made as
    // "&Save" the script has to write "&Save" too.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return QString();
}

// Whether the widget's text starts with TEXT, or with TEXT as translated in the context of the
// widget's class or of one of its parents' (where its texts are made), so that one script runs
// in both languages.
bool textStartsWith(const QWidget *widget, const QString &text)
{
    const QString shown = widgetText(widget);
    if (shown.startsWith(text))
        return true;
    // The translation context is the class that made the text, and that is seldom the label
    // itself. For a label built by its dialog the class QLabel gives nothing, while the walk up
    // reaches the dialog's class and finds the translation.
    for (const QObject *o = widget; o; o = o->parent()) {
        const QString other = translated(QLatin1String(o->metaObject()->className()), text);
        // An unchanged text means no translation in this context, and that comparison was already
        // made above.
        if (!other.isEmpty() && other != text && shown.startsWith(other))
            return true;
    }
    return false;
}

// The rows an item view holds: its model's top-level rows and the rows under each of them,
// without those the view hides.
int shownRows(const QAbstractItemView *view)
{
    // A null view and a view without a model both count as no rows.
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return 0;
    const auto *list = qobject_cast<const QListView *>(view);
    const auto *tree = qobject_cast<const QTreeView *>(view);
    // List and tree views can hide single rows; for other views neither cast succeeds and no row
    // counts as hidden.
    auto hidden = [list, tree](int row, const QModelIndex &parent) {
        return (list && list->isRowHidden(row)) || (tree && tree->isRowHidden(row, parent));
    };
    const QModelIndex root = view->rootIndex();
    const int top = model->rowCount(root);
    int rows = 0;
    // Two levels are counted, and a collapsed group still counts its children. Two groups with
    // three and two children, one of the three hidden, give 1 + 2 + 1 + 2 = 6. A hidden group
    // takes its children out of the count with it.
    for (int row = 0; row < top; ++row) {
        if (hidden(row, root))
            continue;
        ++rows;
        const QModelIndex group = model->index(row, 0, root);
        const int children = model->rowCount(group);
        for (int child = 0; child < children; ++child)
            rows += hidden(child, group) ? 0 : 1;
    }
    return rows;
}

// Qt's key code of a character typed on its own: Latin-1 letters go by their capital.
int keyOf(QChar c)
{
    // 'a' becomes 'A', 0x41, which equals Qt::Key_A, and '7' stays 0x37. The capital decides the
    // range: U+00FF has its capital at U+0178, outside Latin-1, and so gives Key_unknown.
    const QChar upper = c.toUpper();
    return upper.unicode() < 0x100 ? int(upper.unicode()) : int(Qt::Key_unknown);
}

} // namespace

// An action that has started and not yet returned; detached once a modal dialog it opened
// let the script go on.
struct ScriptRunner::Running
{
    // Kept for messages that name the line which is still running.
    int lineNumber = 0;
    // The dialog on top before the action began, so that it is not mistaken for one the action
    // opened. It turns null if that dialog is destroyed.
    QPointer<QWidget> modalAtStart;
    // Set once the next line has been scheduled from the watch; the action must then not schedule
    // it a second time when it returns.
    bool detached = false;
    // Outlives the entry's place in the running list: "expect result" reads it through the handle
    // kept for the last call.
    bool done = false;
};

// Both timers are only prepared here. The watch runs while an action is in progress, the other
// while a line waits.
ScriptRunner::ScriptRunner(ScriptHost *host, const CorvaneModule *module, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_module(module)
{
    m_watch.setInterval(kPollMs);
    connect(&m_watch, &QTimer::timeout, this, &ScriptRunner::onWatchTick);
    m_wait.setInterval(kPollMs);
    connect(&m_wait, &QTimer::timeout, this, &ScriptRunner::onWaitTick);
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::start(const Script &script)
{
    // A second start is ignored, since resetting the index would run lines again under actions
    // that are still in progress.
    if (m_started)
        return;
    m_started = true;
    m_script = script;
    m_index = 0;
    scheduleNext();
}

// Posts the next line rather than calling it. The call stack does not grow with the script, and
// the nested loop of an open dialog can deliver the line. Once the run has finished nothing more
// is posted.
void ScriptRunner::scheduleNext()
{
    if (!m_finished)
        QTimer::singleShot(0, this, &ScriptRunner::runNext);
}

void ScriptRunner::runNext()
{
    // A line posted before the run finished can still arrive afterwards.
    if (m_finished)
        return;
    if (m_index >= m_script.lines.size()) {
        endOfScript();
        return;
    }
    // The index moves on before the line runs, because the line may block in a dialog and this
    // method is then entered again from the dialog's loop. If the first line blocks, the nested
    // call already finds index 1 and takes the second line. The copy keeps the line valid for the
    // whole run.
    const ScriptLine line = m_script.lines.at(m_index++);
    runLine(line);
}

QString ScriptRunner::location(int lineNumber) const
{
    // Line 0: what the program's own command line asked for (documents to open).
    if (lineNumber == 0)
        return QStringLiteral("command line");
    return QStringLiteral("%1:%2").arg(m_script.fileName).arg(lineNumber);
}

QString ScriptRunner::currentPlace() const
{
    // The index points at the line to come, so the line started last is one before it. Before the
    // first line there is no place to report.
    if (m_index <= 0 || m_index > m_script.lines.size())
        return QString();
    const ScriptLine &line = m_script.lines.at(m_index - 1);
    return location(line.number) + QLatin1Char(' ') + line.command;
}

// Relative paths count from the working directory of the process, not from the script's folder.
// Dot segments are resolved as text, so "out/../a.png" becomes a.png in the working directory even
// when "out" does not exist.
QString ScriptRunner::absolutePath(const QString &path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Picks the action for one line. The branches index the arguments directly and rely on the parser
// having checked their number. Each branch has to lead to a scheduled next line, a wait, a failure
// or the end of the run; one that did none of these would leave the script standing still.
void ScriptRunner::runLine(const ScriptLine &line)
{
    const QString &cmd = line.command;
    const QStringList &args = line.args;
    if (cmd == QLatin1String("open")) {
        const QString path = absolutePath(args.at(0));
        if (args.size() > 1) {
            const QString openPassword = args.at(1);
            // Empty when the line gives only the first password.
            const QString modifyPassword = args.value(2);
            runBlocking(line, [=](QString *e) {
                return m_host->openDocumentWithPasswords(path, openPassword, modifyPassword, e);
            });
        } else {
            runBlocking(line, [=](QString *e) { return m_host->openDocument(path, e); });
        }
    } else if (cmd == QLatin1String("new")) {
        const QString path = absolutePath(args.at(0));
        runBlocking(line, [=](QString *e) { return m_host->newDocument(path, e); });
    } else if (cmd == QLatin1String("signin")) {
        const QString account = args.at(0);
        runBlocking(line, [=](QString *e) { return m_host->signIn(account, e); });
    } else if (cmd == QLatin1String("signout")) {
        runBlocking(line, [=](QString *e) { return m_host->signOut(e); });
    } else if (cmd == QLatin1String("trigger")) {
        const QString id = args.at(0);
        QList<QPair<QByteArray, QString>> properties;
        for (int i = 1; i < args.size(); ++i) {
            // Splits at the first equals sign, so the value may hold further ones: "name=a=b"
            // gives the name "name" and the value "a=b".
            const int equals = args.at(i).indexOf(QLatin1Char('='));
            properties.append({args.at(i).left(equals).toUtf8(), args.at(i).mid(equals + 1)});
        }
        runBlocking(line, [=](QString *e) { return m_host->triggerCommandWith(id, properties, e); });
    } else if (cmd == QLatin1String("edit")) {
        const QString text = args.at(0);
        runBlocking(line, [=](QString *e) { return m_host->editDocument(text, e); });
    } else if (cmd == QLatin1String("save")) {
        runBlocking(line, [=](QString *e) { return m_host->save(e); });
    } else if (cmd == QLatin1String("saveas")) {
        const QString path = absolutePath(args.at(0));
        // Stays -1 when the line names no format, and is passed on like that.
        qint64 format = -1;
        if (args.size() > 1)
            ScriptParser::toNumber(args.at(1), &format);
        runBlocking(line, [=](QString *e) { return m_host->saveAs(path, int(format), e); });
    } else if (cmd == QLatin1String("retrysaveas")) {
        const QString id = args.at(0);
        const QString path = absolutePath(args.at(1));
        qint64 format = -1;
        if (args.size() > 2)
            ScriptParser::toNumber(args.at(2), &format);
        runBlocking(line, [=](QString *e) { return m_host->retrySaveAs(id, path, int(format), e); });
    } else if (cmd == QLatin1String("tab")) {
        const QString name = args.at(0);
        runBlocking(line, [=](QString *e) { return m_host->selectTab(name, e); });
    } else if (cmd == QLatin1String("close")) {
        runBlocking(line, [=](QString *e) { return m_host->closeDocument(e); });
    } else if (cmd == QLatin1String("answer")) {
        answer(line);
    } else if (cmd == QLatin1String("type")) {
        type(line);
    } else if (cmd == QLatin1String("call")) {
        call(line);
    } else if (cmd == QLatin1String("screenshot")) {
        screenshot(line);
    } else if (cmd == QLatin1String("wait")) {
        waitLine(line);
    } else if (cmd == QLatin1String("timeout")) {
        qint64 ms = 0;
        ScriptParser::toNumber(args.at(0), &ms);
        // Holds for the waits of all following lines until another timeout line changes it.
        m_timeout = int(ms);
        scheduleNext();
    } else if (cmd == QLatin1String("expect")) {
        expect(line);
    } else if (cmd == QLatin1String("quit")) {
        qint64 code = 0;
        if (!args.isEmpty())
            ScriptParser::toNumber(args.at(0), &code);
        // Ends the run at once, without waiting for actions still in progress; dialogs they have
        // open are closed.
        finish(int(code));
    } else {
        // The parser lets only known commands through.
        fail(line.number, QStringLiteral("unknown command '%1'").arg(cmd));
    }
}

// Runs an action that may not return for a long time because it opens a modal dialog. The caller
// is blocked for that time, while the dialog's own event loop keeps timers and later script lines
// going. Calls therefore nest: a line that answers the dialog runs inside the call that opened it.
void ScriptRunner::runBlocking(const ScriptLine &line, const std::function<bool(QString *)> &action,
                               std::shared_ptr<Running> *handle)
{
    auto running = std::make_shared<Running>();
    running->lineNumber = line.number;
    // Has to be read before the action starts, or a dialog the action opens would look as if it
    // had been there before.
    running->modalAtStart = DialogButtons::activeModal();
    // The newest entry goes to the back, and the watch relies on that to find the innermost
    // action.
    m_running.push_back(running);
    // Handed out before the action runs, so that a line run from its dialog already sees this call
    // and not an earlier one.
    if (handle)
        *handle = running;
    if (!m_watch.isActive())
        m_watch.start();

    QString error;
    bool ok = false;
    // An exception becomes a failure of this line instead of passing up through Qt's event loop.
    try {
        ok = action(&error);
    } catch (const std::exception &e) {
        error = QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        error = QStringLiteral("unknown exception");
    }

    running->done = true;
    // Taken out by identity, not by position. The shared pointer keeps the entry alive here and
    // for a caller that asked for the handle.
    m_running.erase(std::remove(m_running.begin(), m_running.end(), running), m_running.end());
    // Outer actions may still be blocked and need the watch for dialogs they open next.
    if (m_running.empty())
        m_watch.stop();
    // A line run from the dialog may have ended the script meanwhile. The result of this action no
    // longer counts then.
    if (m_finished)
        return;
    // A detached action that fails still fails the script, reported under its own line number. A
    // detached action that succeeds does nothing more, since the script has already moved on.
    if (!ok)
        fail(line.number, error.isEmpty() ? QStringLiteral("'%1' failed").arg(line.command) : error);
    else if (!running->detached)
        scheduleNext();
}

void ScriptRunner::onWatchTick()
{
    if (m_running.empty() || m_finished)
        return;
    // Only the innermost action can be the one that opened the dialog now on top.
    const std::shared_ptr<Running> &innermost = m_running.back();
    QWidget *modal = DialogButtons::activeModal();
    // Each action is detached at most once, so further dialogs from the same action do not advance
    // the script again.
    if (!innermost->detached && modal && modal != innermost->modalAtStart) {
        innermost->detached = true;
        scheduleNext();
    }
}

// Starts the one wait the runner can hold; its members are overwritten by the next call. The
// continuation is responsible for moving the script on. The timeout text is a function so that it
// describes the dialogs as they are when time runs out, not when the wait began.
void ScriptRunner::waitFor(const ScriptLine &line, std::function<bool()> condition,
                           std::function<QString()> timeoutMessage, std::function<void()> then)
{
    m_waitLine = line.number;
    m_condition = std::move(condition);
    m_timeoutMessage = std::move(timeoutMessage);
    m_then = std::move(then);
    m_waitClock.start();
    m_wait.start();
    // A first test right away, so a condition that already holds does not cost a poll interval.
    onWaitTick();
}

void ScriptRunner::onWaitTick()
{
    // An empty condition marks a wait that is already over.
    if (!m_condition || m_finished) {
        m_wait.stop();
        return;
    }
    if (m_condition()) {
        m_wait.stop();
        // Cleared before the continuation is posted, so that a late tick cannot run it twice.
        m_condition = nullptr;
        // The continuation may run a modal loop: never inside this timer's own call.
        auto then = std::move(m_then);
        QTimer::singleShot(0, this, [then] { then(); });
        return;
    }
    // Tested after the condition, so every wait gets at least one try: with a timeout of 0 a line
    // still passes if its condition holds at once.
    if (m_waitClock.elapsed() >= m_timeout) {
        m_wait.stop();
        m_condition = nullptr;
        fail(m_waitLine, m_timeoutMessage());
    }
}

// Waits for a dialog button and presses it. The first argument picks the form; "file", "link" and
// "page" have methods of their own, "name" looks for the object name and the remaining form for
// the button's text.
void ScriptRunner::answer(const ScriptLine &line)
{
    if (line.args.at(0) == QLatin1String("file")) {
        answerFile(line);
        return;
    }
    if (line.args.at(0) == QLatin1String("link")) {
        answerLink(line);
        return;
    }
    if (line.args.at(0) == QLatin1String("page")) {
        answerPage(line);
        return;
    }
    const DialogButtons::Match by = line.args.at(0) == QLatin1String("name") ? DialogButtons::Match::ObjectName
                                                                              : DialogButtons::Match::Text;
    const QString value = line.args.at(1);
    // The lookup is repeated at each poll, as the dialog, the button or its enabled state may come
    // later than this line.
    auto ready = [by, value] {
        QAbstractButton *button = DialogButtons::find(DialogButtons::activeModal(), by, value);
        return button && button->isEnabled();
    };
    auto timeoutMessage = [this, by, value] {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            return QStringLiteral("no modal dialog to answer within %1 ms").arg(m_timeout);
        return QStringLiteral("no enabled button %1 '%2' in %3 within %4 ms")
            .arg(by == DialogButtons::Match::Text ? QStringLiteral("with text") : QStringLiteral("named"), value,
                 DialogButtons::describe(modal))
            .arg(m_timeout);
    };
    // Runs from the event loop some time after the wait succeeded, so the button is looked up
    // afresh, and a button that has disappeared in between fails the line.
    auto press = [this, line, by, value] {
        QPointer<QAbstractButton> button = DialogButtons::find(DialogButtons::activeModal(), by, value);
        runBlocking(line, [button, value](QString *e) {
            if (!button) {
                *e = QStringLiteral("the button '%1' went away").arg(value);
                return false;
            }
            // A click may open another dialog and block here, which is why it goes through
            // runBlocking. It may also destroy the button, so nothing touches it afterwards.
            button->click();
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, press);
}

// An element of a web page in the dialog on top, clicked once a page holds it.
void ScriptRunner::answerPage(const ScriptLine &line)
{
    const QString selector = line.args.at(1);
    auto ready = [selector] { return pageHolds(DialogButtons::activeModal(), selector); };
    auto timeoutMessage = [this, selector] {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            return QStringLiteral("no modal dialog to answer within %1 ms").arg(m_timeout);
        return QStringLiteral("no page element '%1' in %2 within %3 ms").arg(selector, DialogButtons::describe(modal)).arg(m_timeout);
    };
    auto press = [this, line, selector] {
        // Looked up again, because the dialog on top can have changed since the page was found.
        QPointer<QWidget> modal = DialogButtons::activeModal();
        runBlocking(line, [modal, selector](QString *e) {
            if (!modal || !pageClick(modal, selector)) {
                *e = QStringLiteral("the page element '%1' went away").arg(selector);
                return false;
            }
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, press);
}

// A label that acts as a link: clicked at its centre with the left button, as a user would.
void ScriptRunner::answerLink(const ScriptLine &line)
{
    const QString name = line.args.at(1);
    auto find = [name]() -> QLabel * {
        QWidget *modal = DialogButtons::activeModal();
        QLabel *label = modal ? modal->findChild<QLabel *>(name) : nullptr;
        // The label must lie in the dialog's own window, so a label of the same name in a toast
        // over it does not count.
        return label && label->isVisibleTo(modal) && label->isEnabled() && label->window() == modal ? label : nullptr;
    };
    auto ready = [find] { return find() != nullptr; };
    auto timeoutMessage = [this, name] {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            return QStringLiteral("no modal dialog to answer within %1 ms").arg(m_timeout);
        return QStringLiteral("no visible link '%1' in %2 within %3 ms").arg(name, DialogButtons::describe(modal)).arg(m_timeout);
    };
    auto press = [this, line, name, find] {
        QPointer<QLabel> label = find();
        runBlocking(line, [label, name](QString *e) {
            if (!label) {
                *e = QStringLiteral("the link '%1' went away").arg(name);
                return false;
            }
            // For a label of 100 by 20 this is (50, 10). The events go straight to the label, and
            // the mouse pointer does not move.
            const QPointF centre = QRectF(label->rect()).center();
            QMouseEvent pressEvent(QEvent::MouseButtonPress, centre, label->mapToGlobal(centre.toPoint()),
                                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(label, &pressEvent);
            // The press alone may run a handler that destroys the label; the release is then left
            // out.
            if (label) {
                // At a release the left button is the one that changed but is no longer held,
                // hence NoButton as the state.
                QMouseEvent releaseEvent(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre.toPoint()),
                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(label, &releaseEvent);
            }
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, press);
}

// Key presses into a line edit of the dialog on top, one character at a time, as a user types.
void ScriptRunner::type(const ScriptLine &line)
{
    // Three arguments are the web page form, with the selector second and the text third. Two
    // arguments name a line edit and give its text.
    if (line.args.size() == 3) {
        typePage(line);
        return;
    }
    const QString name = line.args.at(0);
    const QString text = line.args.at(1);
    auto find = [name]() -> QLineEdit * {
        QLineEdit *edit = shownInModal<QLineEdit>(name);
        // Disabled and read-only fields are passed over until they become editable. The window
        // comparison leaves out fields in windows the dialog owns.
        return edit && edit->isEnabled() && !edit->isReadOnly() && edit->window() == DialogButtons::activeModal() ? edit
                                                                                                                : nullptr;
    };
    auto ready = [find] { return find() != nullptr; };
    auto timeoutMessage = [this, name] {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            return QStringLiteral("no modal dialog to type into within %1 ms").arg(m_timeout);
        return QStringLiteral("no editable field '%1' in %2 within %3 ms").arg(name, DialogButtons::describe(modal)).arg(m_timeout);
    };
    auto typeText = [this, line, name, text, find] {
        QPointer<QLineEdit> edit = find();
        runBlocking(line, [edit, name, text](QString *e) {
            // The text goes in at the field's cursor, and existing content is not cleared first. A
            // handler may close the dialog after any character, so the field is checked before
            // each one, and losing it halfway fails the line.
            for (const QChar c : text) {
                if (!edit) {
                    *e = QStringLiteral("the field '%1' went away").arg(name);
                    return false;
                }
                // Repeated for every character, as a handler of the previous one may have moved
                // the focus.
                edit->setFocus(Qt::OtherFocusReason);
                // The line edit inserts the event's text; the key code serves shortcuts and
                // handlers. Capitals are therefore typed correctly without a Shift modifier.
                QKeyEvent press(QEvent::KeyPress, keyOf(c), Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(edit, &press);
                QKeyEvent release(QEvent::KeyRelease, keyOf(c), Qt::NoModifier, QString(c));
                if (edit)
                    QCoreApplication::sendEvent(edit, &release);
            }
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, typeText);
}

// A field of a web page in the dialog on top, typed into once a page holds it.
void ScriptRunner::typePage(const ScriptLine &line)
{
    const QString selector = line.args.at(1);
    const QString text = line.args.at(2);
    auto ready = [selector] { return pageHolds(DialogButtons::activeModal(), selector); };
    auto timeoutMessage = [this, selector] {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            return QStringLiteral("no modal dialog to type into within %1 ms").arg(m_timeout);
        return QStringLiteral("no page element '%1' in %2 within %3 ms").arg(selector, DialogButtons::describe(modal)).arg(m_timeout);
    };
    auto typeText = [this, line, selector, text] {
        QPointer<QWidget> modal = DialogButtons::activeModal();
        runBlocking(line, [modal, selector, text](QString *e) {
            // False also covers a script error while typing, not only an element that has
            // disappeared.
            if (!modal || !pageType(modal, selector, text)) {
                *e = QStringLiteral("the page element '%1' went away").arg(selector);
                return false;
            }
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, typeText);
}

void ScriptRunner::answerFile(const ScriptLine &line)
{
    // Resolved when the line starts, so a change of the working directory during the wait does not
    // alter the file meant.
    const QString path = absolutePath(line.args.at(1));
    // Only a dialog that is a Qt QFileDialog object qualifies; other dialogs on top keep the line
    // waiting and are named in the timeout message.
    auto ready = [] { return qobject_cast<QFileDialog *>(DialogButtons::activeModal()) != nullptr; };
    auto timeoutMessage = [this] {
        QWidget *modal = DialogButtons::activeModal();
        return QStringLiteral("no file dialog to answer within %1 ms%2")
            .arg(m_timeout)
            .arg(modal ? QStringLiteral(" (found %1)").arg(DialogButtons::describe(modal)) : QString());
    };
    auto type = [this, line, path] {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog *>(DialogButtons::activeModal());
        runBlocking(line, [dialog, path](QString *e) {
            if (!dialog) {
                *e = QStringLiteral("the file dialog went away");
                return false;
            }
            // Checks the parent folder: for /tmp/out/a.png it is /tmp/out that must exist. The
            // file itself may be missing, as it is when saving.
            if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
                *e = QStringLiteral("no folder %1 for the file").arg(QFileInfo(path).absolutePath());
                return false;
            }
            // Typed into the name field and confirmed, as a user would.
            dialog->setDirectory(QFileInfo(path).absolutePath());
            // This is the object name of the name field in Qt's own file dialog. When no such
            // field is found, the path is set through the dialog's selection instead.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            else
                dialog->selectFile(path);
            // QFileDialog declares accept() protected while QDialog has it public. The cast gives
            // access, and the virtual call still runs the file dialog's version with its checks.
            static_cast<QDialog *>(dialog.data())->accept();
            // accept() returns nothing when it refuses a name; a dialog still visible and on top
            // is the only sign of it. The pointer is tested first because accepting may have
            // destroyed the dialog.
            if (dialog && dialog->isVisible() && DialogButtons::activeModal() == dialog) {
                *e = QStringLiteral("the file dialog did not take %1").arg(path);
                return false;
            }
            return true;
        });
    };
    waitFor(line, ready, timeoutMessage, type);
}

// Calls one of the module's entry points. The branches only build the call; it runs below through
// runBlocking, and the active document is looked up at that moment.
void ScriptRunner::call(const ScriptLine &line)
{
    if (!m_module || !m_module->isLoaded()) {
        fail(line.number, QStringLiteral("no module is loaded"));
        return;
    }
    const QString function = line.args.at(0);
    const QString text = line.args.value(1);
    std::function<HRESULT()> invoke;
    if (function == QLatin1String("CorvaneDealDocumentOpen")) {
        invoke = [=] { return m_module->dealDocumentOpen(m_host->activeDocument(), text); };
    } else if (function == QLatin1String("CorvaneDealDocumentSave")) {
        const QString answerText = line.args.value(2);
        invoke = [=]() -> HRESULT {
            // Without an answer the module gets a null pointer rather than an empty JSON value.
            if (answerText.isEmpty())
                return m_module->dealDocumentSave(m_host->activeDocument(), text, nullptr);
            // The reader takes a begin and an end pointer, so the UTF-8 bytes need a variable that
            // lives through the parsing.
            const std::string utf8 = answerText.toStdString();
            Json::CharReaderBuilder builder;
            // The builder hands over ownership of the reader, and the smart pointer releases it.
            std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
            Json::Value response;
            reader->parse(utf8.data(), utf8.data() + utf8.size(), &response, nullptr);
            return m_module->dealDocumentSave(m_host->activeDocument(), text, &response);
        };
    } else {
        // The argument is a JSON object. {"type": 2, "context": false} gives type 2, an empty text
        // and a null context. Missing keys, or text that is no JSON object, give type 0, an empty
        // text and the main window as context.
        const QJsonObject args = QJsonDocument::fromJson(text.toUtf8()).object();
        const int type = args.value(QLatin1String("type")).toInt();
        const QString wechatText = args.value(QLatin1String("text")).toString();
        const bool withContext = args.value(QLatin1String("context")).toBool(true);
        invoke = [=] {
            void *context = withContext ? static_cast<void *>(m_host->mainWindow()) : nullptr;
            return m_module->dealWechatPermissionDlg(type, context, wechatText);
        };
    }
    runBlocking(
        line,
        [this, function, invoke, number = line.number](QString *) {
            // Stored before the entry is marked done, so a line that waits for the call reads the
            // matching result.
            m_lastResult = invoke();
            emit note(QStringLiteral("%1: %2 returned %3").arg(location(number), function, hresultText(m_lastResult)));
            // A failing HRESULT does not fail the line; a script that cares checks it with "expect
            // result".
            return true;
        },
        &m_lastCall);
}

void ScriptRunner::screenshot(const ScriptLine &line)
{
    // The dialog on top comes first, then the active window, then the main window, which still
    // serves when the application is in the background.
    QWidget *target = DialogButtons::activeModal();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        target = m_host->mainWindow();
    if (!target) {
        fail(line.number, QStringLiteral("no window to take a screenshot of"));
        return;
    }
    const QString path = absolutePath(line.args.at(0));
    // Missing folders on the way to the picture are created.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The widget paints itself into the pixmap, so other windows lying over it on the screen do
    // not show.
    QPixmap shot = target->grab();
    // Windows the target put over itself (a toast, a balloon) are part of what it shows.
    if (!shot.isNull()) {
        QPainter painter(&shot);
        // Owned windows are placed relative to this point. With the target at (100, 100) and a
        // toast at (340, 120), the toast is drawn at (240, 20); parts beyond the pixmap are cut
        // off.
        const QPoint origin = target->mapToGlobal(QPoint());
        for (QWidget *owned : target->findChildren<QWidget *>()) {
            // Ordinary child widgets are already in the grab, so only visible windows are added.
            if (owned->isWindow() && owned->isVisible() && !owned->isMinimized())
                painter.drawPixmap(owned->mapToGlobal(QPoint()) - origin, owned->grab());
        }
    }
    // The format is PNG whatever the file's extension says.
    if (shot.isNull() || !shot.save(path, "PNG")) {
        fail(line.number, QStringLiteral("cannot write the screenshot %1").arg(path));
        return;
    }
    // Sent after the file has been written, so a receiver can open it.
    emit pictureTaken(path);
    emit note(QStringLiteral("%1: screenshot of %2 in %3")
                  .arg(location(line.number), QLatin1String(target->metaObject()->className()), path));
    scheduleNext();
}

// Turns the forms of the wait command into a condition and a timeout message for waitFor; the
// continuation just schedules the next line. The wait itself is not recorded as a running action,
// so "wait idle" does not wait for itself.
void ScriptRunner::waitLine(const ScriptLine &line)
{
    const QString what = line.args.at(0);
    auto next = [this] { scheduleNext(); };
    if (what == QLatin1String("dialog")) {
        const QString name = line.args.value(1);
        waitFor(
            line,
            [name] {
                QWidget *modal = DialogButtons::activeModal();
                // Without a name any modal dialog will do.
                return modal && (name.isEmpty() || DialogButtons::matches(modal, name));
            },
            [this, name] {
                QWidget *modal = DialogButtons::activeModal();
                return QStringLiteral("no modal dialog %1within %2 ms%3")
                    .arg(name.isEmpty() ? QString() : QStringLiteral("'%1' ").arg(name))
                    .arg(m_timeout)
                    .arg(modal ? QStringLiteral("; on top: %1").arg(DialogButtons::describe(modal)) : QString());
            },
            next);
    } else if (what == QLatin1String("button")) {
        // A page of the dialog on top is shown once its button is.
        const QString name = line.args.value(1);
        waitFor(
            line,
            [name] {
                QAbstractButton *button =
                    DialogButtons::find(DialogButtons::activeModal(), DialogButtons::Match::ObjectName, name);
                return button && button->isEnabled();
            },
            [this, name] {
                QWidget *modal = DialogButtons::activeModal();
                return QStringLiteral("no enabled button named '%1' within %2 ms%3")
                    .arg(name)
                    .arg(m_timeout)
                    .arg(modal ? QStringLiteral("; on top: %1").arg(DialogButtons::describe(modal)) : QString());
            },
            next);
    } else if (what == QLatin1String("page")) {
        // Page content comes after the dialog: rows a page's script fills in once answered.
        const QString selector = line.args.value(1);
        waitFor(
            line, [selector] { return pageHolds(DialogButtons::activeModal(), selector); },
            [this, selector] {
                QWidget *modal = DialogButtons::activeModal();
                return QStringLiteral("no page element '%1' within %2 ms%3")
                    .arg(selector)
                    .arg(m_timeout)
                    .arg(modal ? QStringLiteral("; on top: %1").arg(DialogButtons::describe(modal)) : QString());
            },
            next);
    } else if (what == QLatin1String("shown")) {
        // Also what shows outside the dialog's own window: a toast it put over itself.
        const QString name = line.args.value(1);
        waitFor(
            line,
            [name] {
                // Decided anew at each poll: while a dialog is up only its contents count,
                // otherwise those of all shown windows.
                return DialogButtons::activeModal() ? shownInModal<QWidget>(name) != nullptr
                                                    : shownInWindows(name) != nullptr;
            },
            [this, name] {
                QWidget *modal = DialogButtons::activeModal();
                return QStringLiteral("no shown widget '%1' within %2 ms%3")
                    .arg(name)
                    .arg(m_timeout)
                    .arg(modal ? QStringLiteral("; on top: %1").arg(DialogButtons::describe(modal))
                               : QStringLiteral("; no modal dialog, nor a shown window holding it"));
            },
            next);
    } else if (what == QLatin1String("text")) {
        // Content that arrives after the dialog is up (an answer of the services).
        const QString name = line.args.value(1);
        const QString text = line.args.value(2);
        waitFor(
            line,
            [name, text] {
                // Looks only inside the modal dialog on top; without a dialog this line runs into
                // its timeout.
                const QWidget *widget = shownInModal<QWidget>(name);
                return widget && textStartsWith(widget, text);
            },
            [this, name, text] {
                const QWidget *widget = shownInModal<QWidget>(name);
                return QStringLiteral("the widget '%1' %2 within %3 ms, not '%4'")
                    .arg(name,
                         widget ? QStringLiteral("reads '%1'").arg(widgetText(widget)) : QStringLiteral("is not shown"))
                    .arg(m_timeout)
                    .arg(text);
            },
            next);
    } else if (what == QLatin1String("file")) {
        // What another process does while the script runs: it says so with a file.
        const QString path = absolutePath(line.args.value(1));
        waitFor(
            line, [path] { return QFileInfo::exists(path); },
            [this, path] { return QStringLiteral("no file %1 within %2 ms").arg(path).arg(m_timeout); }, next);
    } else if (what == QLatin1String("rows")) {
        const QString name = line.args.value(1);
        qint64 count = 0;
        ScriptParser::toNumber(line.args.value(2), &count);
        waitFor(
            line,
            [name, count] {
                const QAbstractItemView *view = shownInModal<QAbstractItemView>(name);
                // The count must match exactly, with group rows included. A view still filling up
                // may pass through the number, and one poll that sees it is enough.
                return view && shownRows(view) == count;
            },
            [this, name, count] {
                const QAbstractItemView *view = shownInModal<QAbstractItemView>(name);
                return QStringLiteral("the view '%1' %2 within %3 ms, not %4")
                    .arg(name,
                         view ? QStringLiteral("shows %1 rows").arg(shownRows(view)) : QStringLiteral("is not shown"))
                    .arg(m_timeout)
                    .arg(count);
            },
            next);
    } else if (what == QLatin1String("nodialog")) {
        // The message may describe the dialog without a null check of its own, because it is built
        // right after the condition has found one open.
        waitFor(
            line, [] { return DialogButtons::activeModal() == nullptr; },
            [this] {
                return QStringLiteral("%1 still open after %2 ms")
                    .arg(DialogButtons::describe(DialogButtons::activeModal()))
                    .arg(m_timeout);
            },
            next);
    } else if (what == QLatin1String("idle")) {
        // Waits for earlier lines that were detached at a dialog and have not returned yet.
        waitFor(
            line, [this] { return m_running.empty(); },
            [this] {
                // The list cannot be empty here, since the condition has just failed. Its front is
                // the outermost action, the one that has run longest.
                return QStringLiteral("line %1 still running after %2 ms").arg(m_running.front()->lineNumber).arg(m_timeout);
            },
            next);
    } else {
        qint64 ms = 0;
        ScriptParser::toNumber(what, &ms);
        // A plain pause in milliseconds. It goes straight to the next line and is not limited by
        // the timeout setting.
        QTimer::singleShot(int(ms), this, &ScriptRunner::runNext);
    }
}

// Checks a state as it is now and fails the line if it differs. Only "result" waits, because the
// call it asks about may still be blocked in a dialog.
void ScriptRunner::expect(const ScriptLine &line)
{
    const QString what = line.args.at(0);
    const QString value = line.args.value(1);
    QString problem;
    if (what == QLatin1String("result")) {
        if (!m_lastCall) {
            fail(line.number, QStringLiteral("no call has run yet"));
            return;
        }
        qint64 expected = 0;
        ScriptParser::toNumber(value, &expected);
        // Copied because the continuation runs after this method has returned and its line
        // reference is no longer valid.
        const int number = line.number;
        waitFor(
            line, [this] { return m_lastCall->done; },
            [this] { return QStringLiteral("the call of line %1 did not return within %2 ms").arg(m_lastCall->lineNumber).arg(m_timeout); },
            [this, expected, number] {
                // Compared as 32 bits, as an HRESULT is signed and a script number is not bound to
                // be. 0x80004005 is read as 2147500037 while the result holds -2147467259; both
                // have the same bits and match.
                if (static_cast<quint32>(expected) != static_cast<quint32>(m_lastResult))
                    fail(number, QStringLiteral("expected result %1, got %2").arg(hresultText(expected), hresultText(m_lastResult)));
                else
                    scheduleNext();
            });
        // The wait's continuation moves the script on; falling through would schedule the next
        // line twice.
        return;
    }
    if (what == QLatin1String("dialog")) {
        QWidget *modal = DialogButtons::activeModal();
        if (!DialogButtons::matches(modal, value))
            problem = QStringLiteral("expected dialog '%1', found %2").arg(value, DialogButtons::describe(modal));
    } else if (what == QLatin1String("nodialog")) {
        if (QWidget *modal = DialogButtons::activeModal())
            problem = QStringLiteral("expected no dialog, found %1").arg(DialogButtons::describe(modal));
    } else if (what == QLatin1String("file")) {
        const QFileInfo info(absolutePath(value));
        if (!info.isFile() || info.size() == 0)
            problem = QStringLiteral("expected a non-empty file %1").arg(info.absoluteFilePath());
    } else if (what == QLatin1String("document")) {
        const QString actual = m_host->activeDocumentPath();
        // "none" stands for no active document and becomes an empty path; anything else is made
        // absolute in the same way as for "open".
        const QString expected = value == QLatin1String("none") ? QString() : absolutePath(value);
        if (QDir::cleanPath(actual) != expected && !(actual.isEmpty() && expected.isEmpty()))
            problem = QStringLiteral("expected active document '%1', found '%2'").arg(expected, actual);
    } else if (what == QLatin1String("protected") || what == QLatin1String("unprotected")) {
        IVDocument *document = m_host->activeDocument();
        const bool wanted = what == QLatin1String("protected");
        // Without a document both forms fail, "unprotected" included.
        if (!document)
            problem = QStringLiteral("expected a %1 document, but no document is open").arg(what);
        else if ((IsSecurityDocument(document) != 0) != wanted)
            problem = QStringLiteral("expected the active document %1, it is %2")
                          .arg(what, wanted ? QStringLiteral("open") : QStringLiteral("protected"));
    } else if (what == QLatin1String("label")) {
        const QString id = value;
        const QString expected = line.args.value(2);
        QString actual;
        if (!m_host->commandText(id, &actual))
            problem = QStringLiteral("no command '%1'").arg(id);
        else if (actual != expected && actual != translated(m_host->commandClass(id), expected))
            problem = QStringLiteral("expected the label '%1' to read '%2', it reads '%3'").arg(id, expected, actual);
    } else if (what == QLatin1String("user")) {
        const QString actual = m_host->signedInAccount();
        const QString expected = value == QLatin1String("none") ? QString() : value;
        if (actual != expected)
            problem = QStringLiteral("expected account '%1', found '%2'")
                          .arg(expected.isEmpty() ? QStringLiteral("none") : expected,
                               actual.isEmpty() ? QStringLiteral("none") : actual);
    }
    if (problem.isEmpty())
        scheduleNext();
    else
        fail(line.number, problem);
}

// Reached when the lines have run out, while detached actions may still sit in their dialogs.
// These get one timeout to return; then the run ends with code 0, otherwise it fails and names the
// outermost of them.
void ScriptRunner::endOfScript()
{
    ScriptLine last;
    last.number = m_script.lines.isEmpty() ? 0 : m_script.lines.constLast().number;
    waitFor(
        last, [this] { return m_running.empty(); },
        [this] {
            const std::shared_ptr<Running> &r = m_running.front();
            QWidget *modal = DialogButtons::activeModal();
            return QStringLiteral("line %1 was still running at the end of the script%2")
                .arg(r->lineNumber)
                .arg(modal ? QStringLiteral(" with %1 open").arg(DialogButtons::describe(modal)) : QString());
        },
        [this] { finish(0); });
}

// The first failure is kept. Those that follow, for instance from actions cut short by the closing
// dialogs, change neither the message nor the exit code.
void ScriptRunner::fail(int lineNumber, const QString &message)
{
    if (m_finished)
        return;
    m_error = QStringLiteral("%1: %2").arg(location(lineNumber), message);
    finish(1);
}

void ScriptRunner::finish(int exitCode)
{
    if (m_finished)
        return;
    // Must be set before the dialogs are closed. Closing them lets the blocked actions return, and
    // the flag is what keeps these from scheduling another line or reporting a failure.
    m_finished = true;
    m_exitCode = exitCode;
    m_wait.stop();
    m_watch.stop();
    closeModals();
    // When the script ends from within a dialog, the action that opened it is still on the call
    // stack at this point and returns only after the receivers have run.
    emit finished(exitCode);
}

void ScriptRunner::closeModals()
{
    // Ends the nested loops of dialogs the script left open, top first.
    for (int guard = 0; guard < 32; ++guard) {
        QWidget *modal = DialogButtons::activeModal();
        if (!modal)
            break;
        // Rejecting makes exec() return as if the user had cancelled, so the blocked caller takes
        // its cancel path.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // A dialog may refuse to be rejected or closed, for example with a question of its own.
        // Hiding a QDialog also ends its exec() loop, so the blocked action gets to return.
        if (modal->isVisible())
            modal->hide();
    }
}
