#include "zelservicesprocess.h"

#include <httplib.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QUrl>

#include <csignal>

namespace {

constexpr int kStartTimeoutMs = 15000;
constexpr int kStopTimeoutMs = 10000;

httplib::Client controlClient(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    return client;
}

std::string jsonText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

ZelServicesProcess::ZelServicesProcess()
{
    m_process.setProgram(executable());
    m_process.setWorkingDirectory(rootFolder());
}

ZelServicesProcess::~ZelServicesProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        stop();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kStopTimeoutMs);
        }
    }
}

QString ZelServicesProcess::executable()
{
    return QStringLiteral(ZELSERVICES_EXECUTABLE);
}

QString ZelServicesProcess::rootFolder()
{
    const QString root = qEnvironmentVariable("ZEL_ROOT");
    return root.isEmpty() ? QDir::tempPath() : root;
}

QString ZelServicesProcess::deploymentPath() const
{
    return rootFolder() + QStringLiteral("/deployment.ini");
}

bool ZelServicesProcess::start(const QStringList &extraArguments)
{
    QStringList arguments = {QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--deployment"), deploymentPath(),
                             QStringLiteral("--write-deployment"), deploymentPath()};
    arguments += extraArguments;
    // Later arguments win, so a test may give its own --port.
    m_process.setArguments(arguments);
    m_baseUrl.clear();
    m_port = 0;
    m_process.start();
    if (!m_process.waitForStarted(kStartTimeoutMs))
        return false;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            m_errorOutput += QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
        m_process.waitForReadyRead(qMax(1, int(deadline.remainingTime())));
    }
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    const QUrl url(line);
    if (!url.isValid() || url.host() != QLatin1String("127.0.0.1") || url.port() <= 0)
        return false;
    m_baseUrl = line;
    m_port = url.port();
    return true;
}

bool ZelServicesProcess::stop(int signalNumber)
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    if (!m_process.waitForFinished(kStopTimeoutMs))
        return false;
    m_errorOutput += QString::fromUtf8(m_process.readAllStandardError());
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QJsonArray ZelServicesProcess::requestLog() const
{
    auto client = controlClient(m_port);
    auto result = client.Get("/__control/log");
    if (!result || result->status != 200)
        return QJsonArray();
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body))
        .object()
        .value(QStringLiteral("requests"))
        .toArray();
}

bool ZelServicesProcess::resetControl() const
{
    auto client = controlClient(m_port);
    auto result = client.Post("/__control/reset", std::string(), "application/json");
    return result && result->status == 200;
}

bool ZelServicesProcess::addFault(const QJsonObject &fault) const
{
    auto client = controlClient(m_port);
    auto result = client.Post("/__control/fault", jsonText(fault), "application/json");
    return result && result->status == 200;
}

QString ZelServicesProcess::signIn(const QString &account, const QString &password) const
{
    QJsonObject body{{QStringLiteral("account"), account}};
    if (!password.isNull())
        body.insert(QStringLiteral("password"), password);
    auto client = controlClient(m_port);
    auto result = client.Post("/api/signin", jsonText(body), "application/json");
    if (!result || result->status != 200)
        return QString();
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body))
        .object()
        .value(QStringLiteral("sessionid"))
        .toString();
}
