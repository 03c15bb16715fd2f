// The HTTPS listener of the stand-in services: its certificate, trusted only where a client
// is told to, and the refusal of the module's Qt-network requests over plain HTTP beside it.

#include "clientinfoheaders.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QtTest>

#include <memory>

class TestZelServicesTls : public QObject
{
    Q_OBJECT

    struct Reply
    {
        // These defaults are also what a timeout returns: NoError with status 0. Only the status
        // tells that apart from an answer.
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        int status = 0;
        QJsonObject json;
    };

    std::unique_ptr<ZelServicesProcess> m_services;
    QString m_session;

    // A GET as the module's request handler sends it: session cookie, client information.
    Reply qtGet(const QString &url, const QSslConfiguration *configuration = nullptr)
    {
        // Nothing here installs the certificate, so a call without a configuration relies on Qt's
        // default one already trusting the shared instance.
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader("Cookie", "zel_sid=" + m_session.toUtf8());
        request.setRawHeader("X-ZEL-Client-Version", "6.0.0");
        request.setRawHeader("X-ZEL-Client-App", "zel");
        // Shorter than the 15 second wait below, so a stalled transfer is aborted and reported as
        // an error before the wait gives up.
        request.setTransferTimeout(10000);
        if (configuration)
            request.setSslConfiguration(*configuration);
        QNetworkReply *reply = manager.get(request);
        // Creating the spy after get() misses nothing, because the reply finishes from the event
        // loop, which first runs in wait().
        QSignalSpy finished(reply, &QNetworkReply::finished);
        Reply out;
        if (!finished.wait(15000))
            return out;
        // Qt sets an error for HTTP statuses such as 401 or 426 too, so tests of refusals compare
        // the status.
        out.error = reply->error();
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A body that is empty or not a JSON object gives an empty object, whose values read as
        // empty strings.
        out.json = QJsonDocument::fromJson(reply->readAll()).object();
        delete reply;
        return out;
    }

    // Searches from the end, so the newest request wins when several tests asked for the same
    // path. Without a match the object is empty.
    QJsonObject lastLogged(const QString &path) const
    {
        const QJsonArray log = m_services->requestLog();
        for (int i = log.size() - 1; i >= 0; --i)
            if (log.at(i).toObject().value("path").toString() == path)
                return log.at(i).toObject();
        return QJsonObject();
    }

private slots:
    void initTestCase()
    {
        m_services.reset(new ZelServicesProcess);
        m_services->setTls(true);
        // A failure here makes QtTest skip the test methods, and the process's own error output
        // becomes the message.
        QVERIFY2(m_services->start(), qPrintable(m_services->errorOutput()));
        m_session = m_services->signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_session.isEmpty());
    }

    void cleanupTestCase() { QVERIFY(m_services->stop()); }

    void addressesAndDeployment()
    {
        QVERIFY(m_services->baseUrl().startsWith(QLatin1String("https://127.0.0.1:")));
        QVERIFY(m_services->httpBaseUrl().startsWith(QLatin1String("http://127.0.0.1:")));
        QVERIFY(m_services->tlsPort() != m_services->port());
        // Clients are given the HTTPS address, avatar addresses included.
        QSettings file(m_services->deploymentPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("web/rights")).toString(), m_services->baseUrl());
        QCOMPARE(file.value(QStringLiteral("web/groups")).toString(), m_services->baseUrl());
        const Reply user = qtGet(m_services->baseUrl() + "/api/directory/users/10002");
        // Only the prefix is compared; whatever follows "t=" is left open.
        QVERIFY(user.json.value("pic").toString().startsWith(m_services->baseUrl() + "/avatars/10002.png?t="));
    }

    void certificate()
    {
        const QList<QSslCertificate> certificates = QSslCertificate::fromPath(m_services->certificatePath());
        // An unreadable path gives an empty list, so this check must come before first().
        QCOMPARE(certificates.size(), 1);
        const QSslCertificate certificate = certificates.first();
        QVERIFY(certificate.isSelfSigned());
        QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName), QStringList{"127.0.0.1"});
        // Clients connect by IP address, so the address has to be among the alternative names for
        // host verification to succeed.
        QVERIFY(certificate.subjectAlternativeNames().values(QSsl::IpAddressEntry).contains("127.0.0.1"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(certificate.effectiveDate() < now);
        // Together with the next check this bounds the remaining life: an expiry two days ahead
        // passes, one twelve hours or four days ahead fails.
        QVERIFY(certificate.expiryDate() > now.addDays(1));
        QVERIFY(certificate.expiryDate() < now.addDays(3));
        // Only the certificate is written down, never its private key.
        QFile file(m_services->certificatePath());
        // Without this check a file that did not open would read as empty and pass the search for
        // a key.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("PRIVATE KEY"));
        // Each start makes a new one.
        ZelServicesProcess other;
        other.setTls(true);
        QVERIFY(other.start());
        QVERIFY(QSslCertificate::fromPath(other.certificatePath()).value(0) != certificate);
    }

    void qtRequestOverTls()
    {
        const Reply groups = qtGet(m_services->baseUrl() + "/api/groups");
        QCOMPARE(groups.error, QNetworkReply::NoError);
        QCOMPARE(groups.status, 200);
        QCOMPARE(groups.json.value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(lastLogged("/api/groups").value("tls").toBool(), true);
    }

    // Verification stays on: a client that was not told to trust the certificate refuses it.
    void untrustedCertificateRefused()
    {
        QSslConfiguration systemOnly = QSslConfiguration::defaultConfiguration();
        // Replaces the whole list, dropping any certificate the default configuration had gained.
        systemOnly.setCaCertificates(QSslConfiguration::systemCaCertificates());
        const Reply reply = qtGet(m_services->baseUrl() + "/api/groups", &systemOnly);
        QCOMPARE(reply.error, QNetworkReply::SslHandshakeFailedError);
        // Nor is another instance's certificate enough.
        ZelServicesProcess other;
        other.setTls(true);
        QVERIFY(other.start());
        QSslConfiguration otherOnly = QSslConfiguration::defaultConfiguration();
        otherOnly.setCaCertificates(QSslCertificate::fromPath(other.certificatePath()));
        QCOMPARE(qtGet(m_services->baseUrl() + "/api/groups", &otherOnly).error,
                 QNetworkReply::SslHandshakeFailedError);
        // The counterpart to the refusal above: the same configuration completes the handshake
        // with its own instance. The session belongs to the shared instance, so the answer is 401,
        // which still proves that HTTP was reached.
        QCOMPARE(qtGet(other.baseUrl() + "/api/company", &otherOnly).status, 401);
    }

    // Beside the HTTPS listener, what the Qt network stack sends over plain HTTP is refused;
    // libcurl's requests (no agent, one client-information header) are answered.
    void plainHttpRefusedForQtRequests()
    {
        const Reply plain = qtGet(m_services->httpBaseUrl() + "/api/groups");
        QCOMPARE(plain.status, 426);
        QCOMPARE(plain.json.value("msg").toString(), QStringLiteral("tlsRequired"));
        // The same path was requested over TLS earlier, so this depends on lastLogged() returning
        // the newest entry.
        QCOMPARE(lastLogged("/api/groups").value("tls").toBool(), false);
        // Also a Qt request without the client information, as the host's own are.
        QNetworkAccessManager manager;
        // No session cookie is sent, yet 426 is expected rather than 401: the refusal does not
        // depend on being signed in.
        QNetworkReply *hostLike = manager.get(QNetworkRequest(QUrl(m_services->httpBaseUrl() + "/api/company")));
        QSignalSpy finished(hostLike, &QNetworkReply::finished);
        QVERIFY(finished.wait(15000));
        QCOMPARE(hostLike->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 426);
        delete hostLike;

        httplib::Client client("127.0.0.1", m_services->port());
        client.set_read_timeout(10);
        const std::string cookie = "zel_sid=" + m_session.toStdString();
        auto curlLike = client.Get("/api/company", {{"Cookie", cookie}, {"X-ZEL-Client-Version", "6.0.0"}});
        // The result is false when no response arrived, and must be checked before it is
        // dereferenced.
        QVERIFY(curlLike);
        QCOMPARE(curlLike->status, 200);
        // Same client, port and cookie as the request just answered; only the client information
        // headers differ, and they alone turn 200 into 426.
        auto qtLike = client.Get("/api/company", clientInfoHeaders(cookie));
        QVERIFY(qtLike);
        QCOMPARE(qtLike->status, 426);
    }

    // The client of the test support speaks TLS with the instance's certificate.
    void supportClient()
    {
        httplib::Client client = m_services->client();
        // These are the headers refused over plain HTTP, so the 200 here comes from the TLS
        // connection.
        auto reply = client.Get("/api/groups", clientInfoHeaders("zel_sid=" + m_session.toStdString()));
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
    }
};

// Provides a QCoreApplication, whose event loop the network requests need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestZelServicesTls)
#include "tst_zelservicestls.moc"
