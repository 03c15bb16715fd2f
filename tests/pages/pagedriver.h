#pragma once
// Drives the module's own web pages in a web view against a scripted bridge: a QObject put
// into the page under the bridge's name, which records what the page sends and answers as
// the test says.

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QWebPage>
#include <QWebView>

// How many times longer the pages' scripts take in this build (the sanitizer build sets it).
#ifndef CORVANE_PAGE_WAIT_FACTOR
#define CORVANE_PAGE_WAIT_FACTOR 1
#endif

namespace pagetest {

// A wait of ms at normal speed, stretched by the build's factor.
constexpr int pageWaitMs(int ms)
{
    return ms * CORVANE_PAGE_WAIT_FACTOR;
}

struct SentCommand
{
    QString name;
    QString args;
    qint64 atMs = 0;

    QJsonObject json() const { return QJsonDocument::fromJson(args.toUtf8()).object(); }
};

struct MessageBox
{
    QString title;
    QString message;
    bool onlyOk = false;
    QString okText;
    QString cancelText;
};

class ScriptedBridge : public QObject
{
    Q_OBJECT

public:
    explicit ScriptedBridge(QObject *parent = nullptr);

    QString paramData;
    // Answers of execCommand by command name; a missing one answers nothing (undefined).
    QHash<QString, QVariant> answers;
    // Answers of the message boxes, taken in turn; 1 when none is left.
    QList<int> boxAnswers;

    QList<SentCommand> commands;
    QList<MessageBox> boxes;
    QStringList retData;
    int accepts = 0;
    int rejects = 0;

    QList<SentCommand> sent(const QString &name) const;
    // The "a,b[,c]" texts of the usage records sent, in order.
    QStringList usage() const;
    QStringList boxMessages() const;
    qint64 elapsedMs() const { return m_clock.elapsed(); }

public slots:
    QVariant getParamData();
    void setRetData(QVariant data);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText);
    QVariant execCommand(QVariant cmd, QVariant args);
    void accept();
    void reject();

private:
    QElapsedTimer m_clock;
};

class RecordingPage : public QWebPage
{
    Q_OBJECT

public:
    using QWebPage::QWebPage;
    QStringList consoleMessages;

protected:
    void javaScriptConsoleMessage(const QString &message, int line, const QString &source) override;
};

// A view of one page with the scripted bridge (or none), sized as the dialog shows it.
class PageDriver
{
public:
    explicit PageDriver(bool withBridge = true);
    ~PageDriver();

    ScriptedBridge &bridge() { return *m_bridge; }
    QWebView &view() { return *m_view; }

    // Loads qrc:/webdlg2/<page> and waits until its scripts have run; false on a failed load.
    bool load(const QString &page, const QJsonObject &params = QJsonObject());
    QVariant eval(const QString &script);
    QString evalText(const QString &script) { return eval(script).toString(); }
    int evalInt(const QString &script) { return eval(script).toInt(); }
    bool evalBool(const QString &script) { return eval(script).toBool(); }
    // Answers the page's task as the module does, through window.callback.
    void answerTask(const QString &taskId, const QString &text);
    void answerTask(const QString &taskId, const QJsonObject &answer);
    // Clicks the first element matching the selector through the page's own event path.
    void click(const QString &selector);
    // The console messages of the page (script errors among them).
    QStringList consoleMessages() const { return m_page->consoleMessages; }

private:
    ScriptedBridge *m_bridge;
    RecordingPage *m_page;
    QWebView *m_view;
    bool m_withBridge;
};

QString quoted(const QString &text);

} // namespace pagetest

// QTRY_COMPARE and QTRY_VERIFY with their five seconds stretched by the build's factor.
#define PAGE_TRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, pagetest::pageWaitMs(5000))
#define PAGE_TRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, pagetest::pageWaitMs(5000))
