// TLS verification is on: an HTTPS server with a self-signed certificate made here is refused,
// and the same server is reached once its certificate is the trusted authority.

#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include <QtTest>

#include <atomic>
#include <thread>

#include "service/curleasyhandle.h"

// Off the GUI thread, where the handle's own time-outs hold instead of the GUI thread's 10 s cap,
// and with room for the handshake: under the sanitizers (every allocation unwinds its stack) a
// TLS handshake takes longer than the usual connect limit.
static CurlRequestResult getOffGuiThread(CurlEasyHandle &handle, const QByteArray &url, QByteArray *response)
{
    handle.setTimeoutSeconds(120);
    handle.setConnectTimeoutSeconds(120);
    CurlRequestResult result;
    std::thread worker([&] { result = handle.get(url.constData(), response); });
    worker.join();
    return result;
}

class TstCurlEasyHandleTls : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<httplib::SSLServer> m_server;
    std::thread m_thread;
    std::atomic<int> m_answered {0};
    int m_port = 0;

    QString certificate() const { return m_folder.filePath("cert.pem"); }
    QByteArray address() const { return QStringLiteral("https://127.0.0.1:%1/hello").arg(m_port).toUtf8(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                  "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                  "-keyout", m_folder.filePath("key.pem"), "-out", certificate()});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);

        m_server = std::make_unique<httplib::SSLServer>(certificate().toLocal8Bit().constData(),
                                                        m_folder.filePath("key.pem").toLocal8Bit().constData());
        QVERIFY(m_server->is_valid());
        m_server->Get("/hello", [this](const httplib::Request &, httplib::Response &response) {
            ++m_answered;
            response.set_content("hello", "text/plain");
        });
        m_port = m_server->bind_to_any_port("127.0.0.1");
        QVERIFY(m_port > 0);
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
    }

    void cleanupTestCase()
    {
        if (m_server)
            m_server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    void selfSignedServerIsRefused()
    {
        CurlEasyHandle handle;
        QByteArray response("untouched");
        const CurlRequestResult result = getOffGuiThread(handle, address(), &response);
        QCOMPARE(result.curlCode, int(CURLE_PEER_FAILED_VERIFICATION));
        QCOMPARE(result.httpCode, 0L);
        QCOMPARE(response, QByteArray("untouched"));
        QCOMPARE(m_answered.load(), 0);
    }

    void trustedCertificateIsAccepted()
    {
        CurlEasyHandle handle;
        QVERIFY(handle.setOption(CURLOPT_CAINFO, certificate().toLocal8Bit().constData()));
        QByteArray response;
        const CurlRequestResult result = getOffGuiThread(handle, address(), &response);
        QCOMPARE(result.curlCode, 0);
        QCOMPARE(result.httpCode, 200L);
        QCOMPARE(response, QByteArray("hello"));
        QCOMPARE(m_answered.load(), 1);
    }

    // A CA file named by SSL_CERT_FILE replaces libcurl's bundle; verification stays on.
    void certificateFileNamedByTheEnvironment()
    {
        const QByteArray before = qgetenv("SSL_CERT_FILE");
        qputenv("SSL_CERT_FILE", QFile::encodeName(certificate()));
        QByteArray response;
        CurlEasyHandle first;
        const CurlRequestResult trusted = getOffGuiThread(first, address(), &response);
        qputenv("SSL_CERT_FILE", QFile::encodeName(m_folder.filePath("key.pem")));
        QByteArray ignored;
        CurlEasyHandle second;
        const CurlRequestResult notACertificate = getOffGuiThread(second, address(), &ignored);
        if (before.isEmpty())
            qunsetenv("SSL_CERT_FILE");
        else
            qputenv("SSL_CERT_FILE", before);
        QCOMPARE(trusted.curlCode, 0);
        QCOMPARE(response, QByteArray("hello"));
        QVERIFY(notACertificate.curlCode != 0);
    }
};

QTEST_GUILESS_MAIN(TstCurlEasyHandleTls)

#include "tst_curleasyhandletls.moc"
