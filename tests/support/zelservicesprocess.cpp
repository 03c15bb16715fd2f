/*
 * Runs the services as a child process, learns their addresses from the lines they print, and then
 * talks to them over loopback HTTP. A start clears what an earlier run left, reads one line or,
 * with TLS, two, trusts the certificate and writes the address into the installation. The control
 * calls build a client from the port found that way, so they need a successful start first.
 * Stopping takes the certificate out of this process's TLS defaults and out of the bundle file.
 */
#include "zelservicesprocess.h"

#include <algorithm>

#include <httplib.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QUrl>

#include <csignal>

#include "installationfile.h"

namespace {

// Bounds each wait for the exit. The destructor can spend it twice, once in stop() and once more
// after the kill.
constexpr int kStopTimeoutMs = 10000;

// Speaks plain HTTP even when TLS is on, so the control routes need no certificate. The timeouts
// are in seconds and turn services that hang into a failed result.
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

// The working directory is fixed here, so ZEL_ROOT must be set before the object is created; the
// deployment and bundle paths read it again at each call.
ZelServicesProcess::ZelServicesProcess()
{
    m_process.setProgram(executable());
    m_process.setWorkingDirectory(rootFolder());
}

ZelServicesProcess::~ZelServicesProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        stop();
        // stop() gives up after its timeout and leaves the process running, so the state is read a
        // second time before the kill.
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

// Only the exact value "1" turns TLS on. The member m_tls takes its default from here when the
// object is created, so a later change of the variable does not reach it.
bool ZelServicesProcess::tlsRunMode()
{
    return qEnvironmentVariable("CORVANE_SERVICES_TLS") == QLatin1String("1");
}

QString ZelServicesProcess::trustedBundlePath()
{
    return rootFolder() + QStringLiteral("/trusted-services.pem");
}

// False does not mean that the process is gone: after a timeout or an unexpected address line it
// may still run until stop() or the destructor ends it.
bool ZelServicesProcess::start(const QStringList &extraArguments)
{
    // Shared by the instances of this process, and counted up at each TLS start. Together with the
    // process id it keeps certificate files apart: process 4242 writes zelservices-4242-1.pem,
    // then zelservices-4242-2.pem.
    static int instances = 0;
    // Port 0 lets the system pick a free port, which is why the real one has to be read from the
    // output below.
    QStringList arguments = {QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--deployment"), deploymentPath(),
                             QStringLiteral("--write-deployment"), deploymentPath()};
    m_certificatePath.clear();
    if (m_tls) {
        m_certificatePath = rootFolder()
                            + QStringLiteral("/zelservices-%1-%2.pem").arg(QCoreApplication::applicationPid()).arg(++instances);
        arguments << QStringLiteral("--tls-port") << QStringLiteral("0") << QStringLiteral("--tls-cert")
                  << m_certificatePath;
    }
    arguments += extraArguments;
    // Later arguments win, so a test may give its own --port.
    m_process.setArguments(arguments);
    m_baseUrl.clear();
    m_httpBaseUrl.clear();
    m_port = 0;
    m_tlsPort = 0;
    m_process.start();
    if (!m_process.waitForStarted(m_startTimeoutMs))
        return false;
    // The launch and the address lines each get the full timeout, so with the default 15000 ms a
    // start may take up to about 30 s.
    QDeadlineTimer deadline(m_startTimeoutMs);
    // The plain address, then the HTTPS one.
    QStringList lines;
    // Buffered lines are taken before the state is checked, so output printed just before an exit
    // is still read.
    while (lines.size() < (m_tls ? 2 : 1)) {
        if (m_process.canReadLine()) {
            lines << QString::fromUtf8(m_process.readLine()).trimmed();
            continue;
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            m_errorOutput += QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
        // The floor of 1 ms covers a deadline that runs out between the check above and this wait;
        // the next turn then sees it expired.
        m_process.waitForReadyRead(qMax(1, int(deadline.remainingTime())));
    }
    const QUrl url(lines.at(0));
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host() != QLatin1String("127.0.0.1")
        || url.port() <= 0)
        return false;
    m_httpBaseUrl = lines.at(0);
    m_baseUrl = m_httpBaseUrl;
    m_port = url.port();
    if (m_tls) {
        // The certificate is read last, after the HTTPS line has arrived and passed its checks.
        // The plain address and port stay set beside the HTTPS ones, since the control calls use
        // them.
        const QUrl tlsUrl(lines.at(1));
        if (!tlsUrl.isValid() || tlsUrl.scheme() != QLatin1String("https")
            || tlsUrl.host() != QLatin1String("127.0.0.1") || tlsUrl.port() <= 0 || !trustCertificate())
            return false;
        m_baseUrl = lines.at(1);
        m_tlsPort = tlsUrl.port();
    }
    // The installation names the evidence service, which the services also run.
    return setInstallationString(QStringLiteral("Server/DocAuthenticateServer"), m_baseUrl);
}

// Every instance signs under the same name, and a TLS check looks the issuer up by its name:
// the certificate of services gone would stand in for that of services started after them
// and fail the check. So it leaves the trust with its services.
void ZelServicesProcess::untrustCertificate()
{
    // Empty without TLS or after an earlier call, so stop() may call this again on a process that
    // has already ended.
    if (m_trustedPem.isEmpty())
        return;
    const QList<QSslCertificate> mine = QSslCertificate::fromData(m_trustedPem, QSsl::Pem);
    const QByteArray pem = m_trustedPem;
    m_trustedPem.clear();
    // Child processes started from now on read the bundle without it.
    QFile bundle(trustedBundlePath());
    if (bundle.open(QIODevice::ReadOnly)) {
        QByteArray kept = bundle.readAll();
        bundle.close();
        // Removes just this instance's bytes: a bundle holding certificates A and B keeps B when A
        // leaves.
        const int at = kept.indexOf(pem);
        if (at >= 0) {
            kept.remove(at, pem.size());
            // QSaveFile replaces the bundle only on commit, so a child reading it meanwhile gets
            // the old or the new content, not half of one. After a short write the old bundle
            // stays.
            QSaveFile rewritten(trustedBundlePath());
            if (rewritten.open(QIODevice::WriteOnly) && rewritten.write(kept) == kept.size())
                rewritten.commit();
        }
    }
    // This is a copy of the defaults; the removal takes effect only once it is set again at the
    // end.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = configuration.caCertificates();
    const auto gone = std::remove_if(trusted.begin(), trusted.end(),
                                     [&mine](const QSslCertificate &c) { return mine.contains(c); });
    if (gone == trusted.end())
        return;
    trusted.erase(gone, trusted.end());
    configuration.setCaCertificates(trusted);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

bool ZelServicesProcess::trustCertificate()
{
    QFile file(m_certificatePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pem = file.readAll();
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    if (certificates.isEmpty())
        return false;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    // Set before the bundle is written, so untrustCertificate() can still undo the change to the
    // TLS defaults if the next step fails.
    m_trustedPem = pem;
    // Child processes (zelhost, the module's libcurl) read the bundle named by SSL_CERT_FILE.
    QFile bundle(trustedBundlePath());
    // Appending keeps the certificates of other instances that are still running.
    if (!bundle.open(QIODevice::WriteOnly | QIODevice::Append) || bundle.write(pem) != pem.size())
        return false;
    bundle.close();
    // Only children started after this inherit the variable, so trust has to be in place before a
    // host is run.
    qputenv("SSL_CERT_FILE", QFile::encodeName(trustedBundlePath()));
    return true;
}

httplib::Client ZelServicesProcess::client() const
{
    if (!m_tls) {
        httplib::Client plain("127.0.0.1", m_port);
        plain.set_connection_timeout(5);
        plain.set_read_timeout(10);
        return plain;
    }
    // httplib chooses TLS from the scheme in this string; the host and port form above gives a
    // plain client.
    httplib::Client secure(QStringLiteral("https://127.0.0.1:%1").arg(m_tlsPort).toStdString());
    secure.set_ca_cert_path(QFile::encodeName(m_certificatePath).toStdString());
    secure.enable_server_certificate_verification(true);
    secure.set_connection_timeout(5);
    secure.set_read_timeout(10);
    return secure;
}

// A process that dies of the signal counts as a crash exit, so true requires that the services
// handle it and leave with code 0.
bool ZelServicesProcess::stop(int signalNumber)
{
    if (m_process.state() == QProcess::NotRunning) {
        untrustCertificate();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    // On a timeout the services may still be answering, and their certificate stays trusted.
    if (!m_process.waitForFinished(kStopTimeoutMs))
        return false;
    untrustCertificate();
    m_errorOutput += QString::fromUtf8(m_process.readAllStandardError());
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

// An empty array stands both for no requests and for a log that could not be read.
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

bool ZelServicesProcess::clearFaults() const
{
    auto client = controlClient(m_port);
    auto result = client.Post("/__control/reset?faults", std::string(), "application/json");
    return result && result->status == 200;
}

bool ZelServicesProcess::addFault(const QJsonObject &fault) const
{
    return addFault(QByteArray::fromStdString(jsonText(fault)));
}

bool ZelServicesProcess::addFault(const QByteArray &faultJson) const
{
    auto client = controlClient(m_port);
    auto result = client.Post("/__control/fault", faultJson.toStdString(), "application/json");
    return result && result->status == 200;
}

bool ZelServicesProcess::keptRights(const QString &docGuid, QStringList *entries, bool *known) const
{
    entries->clear();
    if (known)
        *known = false;
    auto client = controlClient(m_port);
    // Percent-encoding also covers "/", so the id stays a single path segment.
    const std::string route = "/__control/rights/" + QString::fromLatin1(QUrl::toPercentEncoding(docGuid)).toStdString();
    auto result = client.Get(route.c_str());
    // An unknown document is a valid answer, not a failure: the result is true, with no entries
    // and *known false.
    if (result && result->status == 404)
        return true;
    if (!result || result->status != 200)
        return false;
    if (known)
        *known = true;
    const QJsonArray docrights =
        QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value(QStringLiteral("docrights")).toArray();
    for (const QJsonValue &value : docrights) {
        const QJsonObject entry = value.toObject();
        QStringList operations;
        // Going through QVariant accepts ids sent as numbers or as strings.
        for (const QJsonValue &id : entry.value(QStringLiteral("operationids")).toArray())
            operations << id.toVariant().toString();
        // Sorting makes the text independent of the order in the reply, so lists can be compared
        // directly. It sorts as text, with "10" before "2". Principal 10002 of type 2 with
        // operations 3 and 1 becomes "10002/2=1,3".
        operations.sort();
        *entries << QStringLiteral("%1/%2=%3")
                        .arg(entry.value(QStringLiteral("principalid")).toVariant().toString(),
                             entry.value(QStringLiteral("principaltype")).toVariant().toString(), operations.join(','));
    }
    entries->sort();
    return true;
}

QJsonObject ZelServicesProcess::registeredEvidence(const QString &authNo) const
{
    auto client = controlClient(m_port);
    const std::string route = "/__control/evidence/" + QString::fromLatin1(QUrl::toPercentEncoding(authNo)).toStdString();
    auto result = client.Get(route.c_str());
    if (!result || result->status != 200)
        return QJsonObject();
    return QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value(QStringLiteral("data")).toObject();
}

QString ZelServicesProcess::signIn(const QString &account, const QString &password) const
{
    QJsonObject body{{QStringLiteral("account"), account}};
    // A null password, the default, leaves the field out, while an empty but non-null one is sent
    // as "".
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
