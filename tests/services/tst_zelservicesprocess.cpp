// Start, stop, deployment file and kept state of the stand-in services.

#include "clientinfoheaders.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QtTest>

#include <csignal>

namespace {

int statusOf(int port, const std::string &path, const std::string &cookie = std::string())
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Headers headers;
    if (!cookie.empty())
        headers.emplace("Cookie", cookie);
    auto result = client.Get(path.c_str(), headers);
    return result ? result->status : -1;
}

const char kDocument[] = "3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01";

} // namespace

class TestZelServicesProcess : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void addressLineAndStop_data();
    void addressLineAndStop();
    void explicitPort();
    void busyPortFails();
    void deploymentFile();
    void deploymentKeepsSigningAndOtherValues();
    void stateAcrossRestart();
    void withoutStateSessionsEndWithProcess();
    void sessionsExpire();
    void badArgumentsRefused_data();
    void badArgumentsRefused();
    void corruptStateRefused();
};

void TestZelServicesProcess::cleanup()
{
    QDir root(ZelServicesProcess::rootFolder());
    root.remove(QStringLiteral("deployment.ini"));
    root.remove(QStringLiteral("state.json"));
}

void TestZelServicesProcess::addressLineAndStop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestZelServicesProcess::addressLineAndStop()
{
    QFETCH(int, signalNumber);
    ZelServicesProcess services;
    QVERIFY2(services.start(), qPrintable(services.errorOutput()));
    QVERIFY(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:[0-9]+$"))
                .match(services.httpBaseUrl())
                .hasMatch());
    QCOMPARE(statusOf(services.port(), "/api/company"), 401);

    QVERIFY(services.stop(signalNumber));
    QCOMPARE(services.process().exitCode(), 0);
    QCOMPARE(statusOf(services.port(), "/api/company"), -1);
}

void TestZelServicesProcess::explicitPort()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    ZelServicesProcess services;
    QVERIFY2(services.start({QStringLiteral("--port"), QString::number(port)}),
             qPrintable(services.errorOutput()));
    QCOMPARE(services.port(), int(port));
    QCOMPARE(statusOf(port, "/api/company"), 401);
}

void TestZelServicesProcess::busyPortFails()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
    ZelServicesProcess services;
    QVERIFY(!services.start({QStringLiteral("--port"), QString::number(holder.serverPort())}));
    QVERIFY(services.process().state() == QProcess::NotRunning
            || services.process().waitForFinished(10000));
    QCOMPARE(services.process().exitCode(), 1);
}

void TestZelServicesProcess::deploymentFile()
{
    ZelServicesProcess services;
    QVERIFY(services.start());
    QSettings file(services.deploymentPath(), QSettings::IniFormat);
    const QStringList keys = {"account", "company", "groups", "rights", "qrcode",
                              "evidence", "drive", "product", "usbkey", "usagestats"};
    for (const QString &key : keys)
        QCOMPARE(file.value(QStringLiteral("web/") + key).toString(), services.baseUrl());
    const QRegularExpression alphanumeric(QStringLiteral("^[A-Za-z0-9]+$"));
    const QString keyId = file.value(QStringLiteral("signing/key_id")).toString();
    const QString secret = file.value(QStringLiteral("signing/secret")).toString();
    const QString scheme = file.value(QStringLiteral("signing/scheme")).toString();
    QCOMPARE(keyId.size(), 16);
    QCOMPARE(secret.size(), 32);
    QVERIFY(alphanumeric.match(keyId).hasMatch());
    QVERIFY(alphanumeric.match(secret).hasMatch());
    QCOMPARE(scheme.size(), 6);
    QVERIFY(scheme.endsWith(QLatin1Char(':')));
    // The file carries the secret: nobody but its owner may read it.
    QCOMPARE(QFile::permissions(services.deploymentPath()),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                 | QFileDevice::WriteUser);
}

void TestZelServicesProcess::deploymentKeepsSigningAndOtherValues()
{
    {
        QSettings file(ZelServicesProcess::rootFolder() + QStringLiteral("/deployment.ini"),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("signing/scheme"), QStringLiteral("TESTK:"));
        file.setValue(QStringLiteral("signing/key_id"), QStringLiteral("KEYID0123456789A"));
        file.setValue(QStringLiteral("signing/secret"), QStringLiteral("S3cretS3cretS3cretS3cretS3cret12"));
        file.setValue(QStringLiteral("web/account"), QStringLiteral("https://old.example"));
        file.setValue(QStringLiteral("other/setting"), QStringLiteral("kept"));
    }
    QString firstBase;
    for (int run = 0; run < 2; ++run) {
        ZelServicesProcess services;
        QVERIFY(services.start());
        QVERIFY(services.baseUrl() != firstBase);
        firstBase = services.baseUrl();
        QSettings file(services.deploymentPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("web/account")).toString(), services.baseUrl());
        QCOMPARE(file.value(QStringLiteral("signing/key_id")).toString(), QStringLiteral("KEYID0123456789A"));
        QCOMPARE(file.value(QStringLiteral("signing/secret")).toString(),
                 QStringLiteral("S3cretS3cretS3cretS3cretS3cret12"));
        QCOMPARE(file.value(QStringLiteral("signing/scheme")).toString(), QStringLiteral("TESTK:"));
        QCOMPARE(file.value(QStringLiteral("other/setting")).toString(), QStringLiteral("kept"));
    }
}

void TestZelServicesProcess::stateAcrossRestart()
{
    const QString statePath = ZelServicesProcess::rootFolder() + QStringLiteral("/state.json");
    const QStringList arguments = {QStringLiteral("--state"), statePath};
    QString sessionId;
    {
        ZelServicesProcess services;
        QVERIFY(services.start(arguments));
        sessionId = services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!sessionId.isEmpty());
        QVERIFY(services.stop());
    }
    QFile state(statePath);
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QByteArray kept = state.readAll();
    state.close();
    QVERIFY(kept.contains("sessions"));
    // Only a hash of the session id is written down.
    QVERIFY(!kept.contains(sessionId.toUtf8()));
    // The file was replaced whole: no temporary file is left beside it.
    QCOMPARE(QDir(ZelServicesProcess::rootFolder())
                 .entryList({QStringLiteral("state.json*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("state.json")});

    const std::string cookie = "zel_sid=" + sessionId.toStdString() + ";";
    {
        ZelServicesProcess services;
        QVERIFY(services.start(arguments));
        QCOMPARE(statusOf(services.port(), "/api/company", cookie), 200);
        QCOMPARE(statusOf(services.port(), std::string("/api/v4/docs/") + kDocument + "/rights", cookie), 200);
        httplib::Client client("127.0.0.1", services.port());
        client.set_read_timeout(10);
        auto signOut = client.Post("/api/signout", {{"Cookie", cookie}}, std::string(), "application/json");
        QVERIFY(signOut);
        QCOMPARE(signOut->status, 200);
        QVERIFY(services.stop());
    }
    {
        ZelServicesProcess services;
        QVERIFY(services.start(arguments));
        QCOMPARE(statusOf(services.port(), "/api/company", cookie), 401);
    }
}

void TestZelServicesProcess::withoutStateSessionsEndWithProcess()
{
    QString sessionId;
    {
        ZelServicesProcess services;
        QVERIFY(services.start());
        sessionId = services.signIn(QStringLiteral("bob.reader"));
        QVERIFY(!sessionId.isEmpty());
    }
    ZelServicesProcess services;
    QVERIFY(services.start());
    QCOMPARE(statusOf(services.port(), "/api/company", "zel_sid=" + sessionId.toStdString()), 401);
}

void TestZelServicesProcess::sessionsExpire()
{
    ZelServicesProcess services;
    QVERIFY(services.start({QStringLiteral("--session-lifetime"), QStringLiteral("2")}));
    const std::string cookie = "zel_sid=" + services.signIn(QStringLiteral("alice.owner")).toStdString();
    QCOMPARE(statusOf(services.port(), "/api/company", cookie), 200);
    // The session's picture addresses end with it.
    httplib::Client client = services.client();
    auto record = client.Get("/api/directory/users/10002", {{"Cookie", cookie}});
    QVERIFY(record);
    const QString pic = QJsonDocument::fromJson(QByteArray::fromStdString(record->body)).object().value("pic").toString();
    const std::string picture = pic.mid(services.baseUrl().size()).toStdString();
    auto shown = client.Get(picture.c_str(), clientInfoHeaders());
    QVERIFY(shown);
    QCOMPARE(shown->status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(statusOf(services.port(), "/api/company", cookie), 401, 8000);
    QCOMPARE(statusOf(services.port(), std::string("/api/v4/docs/") + kDocument + "/rights", cookie), 401);
    auto expired = client.Get(picture.c_str(), clientInfoHeaders());
    QVERIFY(expired);
    QCOMPARE(expired->status, 401);
    // Signing in again gives a session that works.
    const std::string fresh = "zel_sid=" + services.signIn(QStringLiteral("alice.owner")).toStdString();
    QCOMPARE(statusOf(services.port(), "/api/company", fresh), 200);
}

void TestZelServicesProcess::badArgumentsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("negative lifetime") << QStringList{"--session-lifetime", "-1"};
    QTest::newRow("lifetime not a number") << QStringList{"--session-lifetime", "1h"};
    QTest::newRow("TLS port too large") << QStringList{"--tls-port", "70000", "--tls-cert", "c.pem"};
    QTest::newRow("TLS without a certificate file") << QStringList{"--tls-port", "0"};
}

void TestZelServicesProcess::badArgumentsRefused()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(ZelServicesProcess::executable(), arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void TestZelServicesProcess::corruptStateRefused()
{
    const QString statePath = ZelServicesProcess::rootFolder() + QStringLiteral("/state.json");
    QFile state(statePath);
    QVERIFY(state.open(QIODevice::WriteOnly));
    state.write("{\"sessions\": [");
    state.close();
    ZelServicesProcess services;
    QVERIFY(!services.start({QStringLiteral("--state"), statePath}));
    QVERIFY(services.process().state() == QProcess::NotRunning
            || services.process().waitForFinished(10000));
    QCOMPARE(services.process().exitCode(), 1);
}

QTEST_GUILESS_MAIN(TestZelServicesProcess)
#include "tst_zelservicesprocess.moc"
