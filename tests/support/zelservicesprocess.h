#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the stand-in web services for one test: started on a free loopback port with
// deployment.ini written into the test's root folder ($ZEL_ROOT), stopped on destruction.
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

    QString baseUrl() const { return m_baseUrl; }
    int port() const { return m_port; }
    QString deploymentPath() const;
    QProcess &process() { return m_process; }
    QString errorOutput() const { return m_errorOutput; }

    // Requests received so far, oldest first.
    QJsonArray requestLog() const;
    bool resetControl() const;
    bool addFault(const QJsonObject &fault) const;
    // Signs the account in; returns the session id, empty when refused.
    QString signIn(const QString &account, const QString &password = QString()) const;

    static QString executable();
    static QString rootFolder();

private:
    QProcess m_process;
    QString m_baseUrl;
    int m_port = 0;
    mutable QString m_errorOutput;
};
