/*
 * Shows one web page in a QWebView and takes the place of its native side: the page's calls land
 * in a QObject that logs them and replies with values the test has set. The driver adds that
 * object to the page's window whenever the window object is cleared, so the page's scripts find
 * it. A test sets the prepared answers first, then calls load, and after that runs script with
 * eval or delivers task answers with answerTask. Results are not judged here; a test reads the
 * logged commands, boxes and console messages itself.
 */
#include "pagedriver.h"

#include <QDir>
#include <QSignalSpy>
#include <QWebSettings>
#include <QTest>
#include <QWebFrame>

#include "dialogs/advanced/bridgeprotocol.h"
#include "vzelstyle.h"

namespace pagetest {

ScriptedBridge::ScriptedBridge(QObject *parent)
    : QObject(parent)
{
    m_clock.start();
}

QList<SentCommand> ScriptedBridge::sent(const QString &name) const
{
    QList<SentCommand> found;
    for (const SentCommand &command : commands)
        if (command.name == name)
            found.append(command);
    return found;
}

QStringList ScriptedBridge::usage() const
{
    QStringList texts;
    for (const SentCommand &command : sent(QStringLiteral("sendColInfo")))
        texts << command.args;
    return texts;
}

QStringList ScriptedBridge::boxMessages() const
{
    QStringList texts;
    for (const MessageBox &box : boxes)
        texts << box.message;
    return texts;
}

QVariant ScriptedBridge::getParamData()
{
    return QVariant(paramData);
}

void ScriptedBridge::setRetData(QVariant data)
{
    retData << data.toString();
}

QVariant ScriptedBridge::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                      QVariant cancelText)
{
    boxes.append({title.toString(), msg.toString(), bOnlyOk.toBool(), okText.toString(), cancelText.toString()});
    // With boxAnswers {0}, the first box returns 0 and a second one returns 1.
    return QVariant(boxAnswers.isEmpty() ? 1 : boxAnswers.takeFirst());
}

QVariant ScriptedBridge::execCommand(QVariant cmd, QVariant args)
{
    const QString name = cmd.toString();
    // Logged before the answer is looked up, so a refused command shows up in sent() as well.
    commands.append({name, args.toString(), m_clock.elapsed()});
    return answers.value(name);
}

void ScriptedBridge::accept()
{
    ++accepts;
}

void ScriptedBridge::reject()
{
    ++rejects;
}

void RecordingPage::javaScriptConsoleMessage(const QString &message, int line, const QString &source)
{
    consoleMessages << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
}

PageDriver::PageDriver(bool withBridge)
    : m_bridge(new ScriptedBridge)
    , m_view(new QWebView)
    , m_withBridge(withBridge)
{
    m_page = new RecordingPage(m_view);
    m_view->setPage(m_page);
    m_view->setZoomFactor(VZELStyle::dpi());
    // Local storage as the module's views keep it, in this run's own home folder.
    m_view->settings()->setAttribute(QWebSettings::LocalStorageEnabled, true);
    m_view->settings()->setLocalStoragePath(QDir::home().filePath(QStringLiteral("page-storage")));
    m_view->resize(VZELStyle::dpiScaledSize(QSize(950, 516)));
    // A new window object comes with each load and has lost whatever was added to the old one, so
    // the bridge is added on this signal and not once in the constructor.
    QObject::connect(m_page->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, m_bridge, [this] {
        if (m_withBridge)
            m_page->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("zelJsObject"), m_bridge);
    });
}

PageDriver::~PageDriver()
{
    // The page is a child of the view and goes with it. The bridge is deleted last because the
    // page's window may still refer to it.
    delete m_view;
    delete m_bridge;
}

bool PageDriver::load(const QString &page, const QJsonObject &params)
{
    // Set before the load starts, since the page may ask for it while its scripts run. Empty
    // params become an empty string, not "{}".
    m_bridge->paramData = params.isEmpty() ? QString()
                                           : QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact));
    // The spy must exist before load is called, or an early signal would be missed.
    QSignalSpy finished(m_view, &QWebView::loadFinished);
    m_view->load(QUrl(QStringLiteral("qrc:/webdlg2/") + page));
    if (!finished.wait(pageWaitMs(15000)) || !finished.first().first().toBool())
        return false;
    // jQuery runs ready handlers asynchronously and in order: one queued now runs after the
    // page's own.
    eval(QStringLiteral("window.__driverReady = false; jQuery.ready.then(function () { window.__driverReady = true; });"));
    return QTest::qWaitFor([this] { return eval(QStringLiteral("window.__driverReady")).toBool(); }, pageWaitMs(5000));
}

QVariant PageDriver::eval(const QString &script)
{
    return m_page->mainFrame()->evaluateJavaScript(script);
}

void PageDriver::answerTask(const QString &taskId, const QString &text)
{
    eval(bridgeCallbackScript(taskId, text));
}

void PageDriver::answerTask(const QString &taskId, const QJsonObject &answer)
{
    answerTask(taskId, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}

void PageDriver::click(const QString &selector)
{
    // The result is dropped, so a selector that matches nothing does nothing and is not reported;
    // the caller has to check the effect of the click.
    eval(QStringLiteral("(function(){var e=document.querySelector(%1); if(e) e.click(); return !!e;})()").arg(quoted(selector)));
}

QString quoted(const QString &text)
{
    return scriptStringLiteral(text);
}

} // namespace pagetest
