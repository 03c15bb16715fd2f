#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace httplib { class Client; }

// Runs the stand-in web services for one test: started on a free loopback port with
// deployment.ini written into the test's root folder ($ZEL_ROOT), stopped on destruction. Once
// started, the host's installation file names them as the evidence service
// ("Server/DocAuthenticateServer").
//
// In the TLS run mode (CORVANE_SERVICES_TLS=1 in the environment) or after setTls(true) the
// services also listen for HTTPS; baseUrl() and the deployment file then give the HTTPS
// address, and the services refuse the module's Qt-network requests over plain HTTP. Their
// certificate is trusted explicitly: added to the test process's default TLS configuration
// and to the bundle named by SSL_CERT_FILE, which the host and libcurl of child processes read.
class ZelServicesProcess
{
public:
    ZelServicesProcess();
    ~ZelServicesProcess();
    ZelServicesProcess(const ZelServicesProcess &) = delete;
    ZelServicesProcess &operator=(const ZelServicesProcess &) = delete;

    // Starts the services with these extra arguments and waits (bounded) for the address line.
    bool start(const QStringList &extraArguments = QStringList());
    // Sends the signal and waits for the exit; true when the process ended with code 0.
    bool stop(int signalNumber = 15);

    // The TLS run mode asked for by the environment.
    static bool tlsRunMode();
    // Before start(): the HTTPS listener on or off (default: the run mode).
    void setTls(bool on) { m_tls = on; }
    // Before start(): how long the services may take to load their data and listen
    // (default 15 s; a generated company directory under the sanitizers takes longer).
    void setStartTimeoutMs(int ms) { m_startTimeoutMs = ms; }
    bool usesTls() const { return m_tls; }

    // The address clients are given: HTTPS when the services use TLS.
    QString baseUrl() const { return m_baseUrl; }
    // The plain HTTP listener (control routes, tests' own requests).
    QString httpBaseUrl() const { return m_httpBaseUrl; }
    int port() const { return m_port; }
    int tlsPort() const { return m_tlsPort; }
    // The PEM certificate of the HTTPS listener; empty without TLS.
    QString certificatePath() const { return m_certificatePath; }
    // A client of baseUrl(): over TLS, trusting only this instance's certificate.
    httplib::Client client() const;
    // The bundle of trusted services certificates of this process ($ZEL_ROOT).
    static QString trustedBundlePath();
    QString deploymentPath() const;
    QProcess &process() { return m_process; }
    QString errorOutput() const { return m_errorOutput; }

    // Requests received so far, oldest first.
    QJsonArray requestLog() const;
    bool resetControl() const;
    // Removes the scripted faults and keeps the log.
    bool clearFaults() const;
    bool addFault(const QJsonObject &fault) const;
    // The fault as JSON text, for values a Qt JSON object cannot hold exactly.
    bool addFault(const QByteArray &faultJson) const;
    // The rights list the services keep for the document, past the log and the faults, as
    // sorted "principal id/type=operation ids", and whether they know the document (none
    // when not). False when it could not be read.
    bool keptRights(const QString &docGuid, QStringList *entries, bool *known = nullptr) const;
    // The evidence service's registration under an auth number, past the log and the faults:
    // its "fileHash", "securityFileID", "zelUserId" and "fileType"; empty when there is none
    // or it could not be read.
    QJsonObject registeredEvidence(const QString &authNo) const;
    // Signs the account in; returns the session id, empty when refused.
    QString signIn(const QString &account, const QString &password = QString()) const;

    static QString executable();
    static QString rootFolder();

private:
    bool trustCertificate();
    void untrustCertificate();

    QProcess m_process;
    bool m_tls = tlsRunMode();
    int m_startTimeoutMs = 15000;
    QString m_baseUrl;
    QString m_httpBaseUrl;
    QString m_certificatePath;
    QByteArray m_trustedPem;   // the certificate this instance added to the process's trust
    int m_port = 0;
    int m_tlsPort = 0;
    mutable QString m_errorOutput;
};
