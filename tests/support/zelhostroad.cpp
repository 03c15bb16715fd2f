#include "zelhostroad.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <httplib.h>

#include "curleasyhandle.h"

bool ZelhostRoad::start(const QStringList &servicesArguments)
{
    m_root = ZelServicesProcess::rootFolder();
    return m_services.start(servicesArguments);
}

void ZelhostRoad::useServices(ZelServicesProcess *services)
{
    m_root = ZelServicesProcess::rootFolder();
    m_active = services;
}

QStringList ZelhostRoad::account(const QString &user) const
{
    return {QStringLiteral("--services"), services().baseUrl(), QStringLiteral("--user"), user};
}

int ZelhostRoad::stallLimitMs()
{
    return int(CurlEasyHandle::kGuiThreadTimeoutSeconds * 1000);
}

ZelhostRoad::Run ZelhostRoad::zelhost(const QString &name, const QString &script, const QStringList &arguments,
                                      int timeoutMs, const std::function<void(const QProcess &)> &whileRunning)
{
    Run run;
    const QString scriptPath = m_root + QLatin1Char('/') + name;
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0) {
        run.err = QStringLiteral("cannot write the script %1").arg(scriptPath);
        return run;
    }
    file.close();
    const QString reportPath = scriptPath + QStringLiteral(".stalls.json");
    QFile::remove(reportPath);

    // The host's save log of the run's root (a later --root wins), read from where it ends now.
    QString runRoot = m_root;
    const int rootAt = arguments.lastIndexOf(QStringLiteral("--root"));
    if (rootAt >= 0 && rootAt + 1 < arguments.size())
        runRoot = arguments.at(rootAt + 1);
    QFile saveLog(runRoot + QStringLiteral("/logs/savelog.jsonl"));
    const qint64 saveLogStart = saveLog.exists() ? saveLog.size() : 0;

    QProcess process;
    process.setWorkingDirectory(m_root);
    process.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                  QStringList{"--root", m_root, "--script", scriptPath, "--stall-report", reportPath} + arguments);
    if (whileRunning && process.waitForStarted(timeoutMs))
        whileRunning(process);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("zelhost did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());

    // Every save record the module handed the host must be one its application knows.
    if (saveLog.open(QIODevice::ReadOnly) && saveLog.seek(qMin(saveLogStart, saveLog.size()))) {
        for (const QByteArray &line : saveLog.readAll().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            const QString problem = entry.value(QStringLiteral("recordProblem")).toString();
            if (problem.isEmpty())
                continue;
            run.recordProblems << problem;
            QTest::qFail(qPrintable(QStringLiteral("%1: the %2 of %3 passed a save record the host does not know: %4")
                                        .arg(name, entry.value(QStringLiteral("op")).toString(),
                                             entry.value(QStringLiteral("path")).toString(), problem)),
                         __FILE__, __LINE__);
        }
    }

    QFile report(reportPath);
    if (report.open(QIODevice::ReadOnly)) {
        const QJsonObject stalls = QJsonDocument::fromJson(report.readAll()).object();
        run.stallMs = stalls.value(QStringLiteral("longestMs")).toDouble(-1);
        run.stallAt = stalls.value(QStringLiteral("at")).toString();
    }
    // A run that stopped at its command line or script file never reached the event loop.
    if (run.exitCode == 0 && run.stallMs < 0)
        QTest::qFail(qPrintable(QStringLiteral("%1: zelhost wrote no stall report").arg(name)), __FILE__, __LINE__);
    if (run.stallMs >= 0)
        qInfo("%s: longest GUI stall %.1f ms at %s", qPrintable(name), run.stallMs, qPrintable(run.stallAt));
    if (run.stallMs > stallLimitMs()) {
        QTest::qFail(qPrintable(QStringLiteral("%1: the GUI thread stalled %2 ms at %3, past the %4 ms request limit")
                                    .arg(name)
                                    .arg(run.stallMs, 0, 'f', 1)
                                    .arg(run.stallAt)
                                    .arg(stallLimitMs())),
                     __FILE__, __LINE__);
    }
    return run;
}

bool ZelhostRoad::setModuleSwitches(const QString &hostRoot, const QStringList &keys, bool on)
{
    QSettings registry(hostRoot + QStringLiteral("/registry/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
    QString group;
    for (const QString &key : registry.allKeys()) {
        const int at = key.indexOf(QLatin1String("/plugins/corvane/"));
        if (at >= 0)
            group = key.left(at + int(qstrlen("/plugins/corvane/")));
    }
    if (group.isEmpty())
        return false;
    for (const QString &key : keys)
        registry.setValue(group + key, on ? QStringLiteral("true") : QStringLiteral("false"));
    registry.sync();
    return registry.status() == QSettings::NoError;
}

QJsonObject ZelhostRoad::readEnvelope(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

qint64 ZelhostRoad::lastRequest() const
{
    qint64 last = 0;
    for (const QJsonValue &entry : services().requestLog())
        last = qMax(last, qint64(entry.toObject().value("seq").toDouble()));
    return last;
}

QStringList ZelhostRoad::requestsSince(qint64 after, const QString &method, const QString &pathPrefix) const
{
    QStringList paths;
    for (const QJsonValue &entry : services().requestLog()) {
        const QJsonObject request = entry.toObject();
        const QString path = request.value("path").toString();
        if (qint64(request.value("seq").toDouble()) > after
            && (method.isEmpty() || request.value("method").toString() == method) && path.startsWith(pathPrefix))
            paths << path;
    }
    return paths;
}

QJsonObject ZelhostRoad::serverRights(const QString &guid, const QString &account, int *status) const
{
    httplib::Client client("127.0.0.1", services().port());
    client.set_read_timeout(10);
    const httplib::Headers headers{{"Cookie", ("zel_sid=" + services().signIn(account)).toStdString()}};
    auto result = client.Get(QStringLiteral("/api/v4/docs/%1/rights").arg(guid).toStdString().c_str(), headers);
    *status = result ? result->status : -1;
    return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object() : QJsonObject();
}
