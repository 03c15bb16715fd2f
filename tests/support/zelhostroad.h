#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

#include "zelservicesprocess.h"

// zelhost runs of one test against stand-in services of its own, in the test's root folder:
// each script is written there and run, its output kept, and the GUI thread's longest stall
// during the run read back from zelhost's stall report.
class ZelhostRoad
{
public:
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
        double stallMs = -1;   // -1: no report
        QString stallAt;
        // The save records of the run the host found no row for (each fails the test).
        QStringList recordProblems;
    };

    // Starts the services with these extra arguments.
    bool start(const QStringList &servicesArguments = QStringList());
    // Runs against services another fixture of the test started, instead of starting its own.
    void useServices(ZelServicesProcess *services);
    bool stop() { return m_services.stop(); }
    ZelServicesProcess &services() { return *m_active; }
    const ZelServicesProcess &services() const { return *m_active; }
    QString root() const { return m_root; }

    // The arguments of a run against these services signed in as the account.
    QStringList account(const QString &user) const;

    // Writes the script as NAME into the root and runs zelhost with --root, --script and the
    // arguments (a later --root wins). The run's longest GUI stall is printed; past
    // stallLimitMs() the current test fails, with the script line it happened at; so does a save
    // record of the run that the host logged as unknown to the application. whileRunning,
    // when given, is called once the program has started, to act on the services meanwhile.
    Run zelhost(const QString &name, const QString &script, const QStringList &arguments, int timeoutMs = 90000,
                const std::function<void(const QProcess &)> &whileRunning = {});

    // The longest the GUI thread may stall: the module's own limit on a request made from it.
    static int stallLimitMs();

    // The JSON envelope of a saved document; empty when unreadable.
    static QJsonObject readEnvelope(const QString &path);

    // Sets the module's text switches (such as "isAllowOpenV3dlg") in the registry of a host
    // root that a first run has given the module's settings group; false without that group.
    static bool setModuleSwitches(const QString &hostRoot, const QStringList &keys, bool on);

    // The number of the last request the services received; 0 before the first.
    qint64 lastRequest() const;
    // The paths of the requests received after the one numbered AFTER whose path starts with
    // the prefix, of that method (any when empty), oldest first.
    QStringList requestsSince(qint64 after, const QString &method, const QString &pathPrefix) const;

    // The rights response of the server for a document as the account reads it (whole body);
    // *status: the HTTP status, -1 without an answer.
    QJsonObject serverRights(const QString &guid, const QString &account, int *status) const;

private:
    ZelServicesProcess m_services;
    ZelServicesProcess *m_active = &m_services;
    QString m_root;
};
