#pragma once
// Runs a parsed script against a ScriptHost without blocking on the host's modal dialogs.

#include <functional>
#include <memory>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "scriptparser.h"

class CorvaneModule;
class ScriptHost;
class QWidget;

// Lines run one after the other from the event loop. A line whose action opens a modal
// dialog stays pending inside the dialog's loop while the next lines run, so later lines
// can take screenshots of the dialog and answer it.
class ScriptRunner : public QObject
{
    Q_OBJECT

public:
    ScriptRunner(ScriptHost *host, const CorvaneModule *module, QObject *parent = nullptr);
    ~ScriptRunner() override;

    // Time-out of the lines that wait (answer, wait for a condition, expect result, the end).
    void setDefaultTimeout(int ms) { m_timeout = ms; }
    int defaultTimeout() const { return m_timeout; }

    void start(const Script &script);
    bool isFinished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }
    QString errorText() const { return m_error; }
    // The place of the line last started ("file:N command"); empty before the first.
    QString currentPlace() const;

signals:
    void note(const QString &text);
    // A screenshot was written to path; the windows it shows are still up.
    void pictureTaken(const QString &path);
    void finished(int exitCode);

private:
    struct Running;

    void scheduleNext();
    void runNext();
    void runLine(const ScriptLine &line);
    void runBlocking(const ScriptLine &line, const std::function<bool(QString *)> &action,
                     std::shared_ptr<Running> *handle = nullptr);
    void waitFor(const ScriptLine &line, std::function<bool()> condition,
                 std::function<QString()> timeoutMessage, std::function<void()> then);
    void onWaitTick();
    void onWatchTick();

    void answer(const ScriptLine &line);
    void answerLink(const ScriptLine &line);
    void answerPage(const ScriptLine &line);
    void typePage(const ScriptLine &line);
    void answerFile(const ScriptLine &line);
    void type(const ScriptLine &line);
    void call(const ScriptLine &line);
    void expect(const ScriptLine &line);
    void screenshot(const ScriptLine &line);
    void waitLine(const ScriptLine &line);
    void endOfScript();

    void fail(int lineNumber, const QString &message);
    void finish(int exitCode);
    void closeModals();
    QString location(int lineNumber) const;
    static QString absolutePath(const QString &path);

    ScriptHost *m_host;
    const CorvaneModule *m_module;
    Script m_script;
    int m_index = 0;
    int m_timeout = 10000;
    bool m_started = false;
    bool m_finished = false;
    int m_exitCode = 0;
    QString m_error;

    std::vector<std::shared_ptr<Running>> m_running;
    QTimer m_watch;

    QTimer m_wait;
    QElapsedTimer m_waitClock;
    int m_waitLine = 0;
    std::function<bool()> m_condition;
    std::function<QString()> m_timeoutMessage;
    std::function<void()> m_then;

    std::shared_ptr<Running> m_lastCall;
    qint64 m_lastResult = 0;
};
