// The HTTP client against the stand-in services: the headers and cookie text the server sees,
// request bodies, and how a 500, a dead port, a time-out, a malformed body and a dropped
// connection end, with the one log line a failure leaves and what it must not contain.

#include <httplib.h>

#include <thread>

#include <QtTest>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include "service/curleasyhandle.h"
#include "vrtproduct.h"
#include "vrtrecords.h"
#include "vxlogger.h"
#include "zelservicesprocess.h"

namespace {

// Picks the client's own lines out of the shared log. The list grows over the run and init() does
// not clear it, so tests that expect a failure compare with the count taken before. Tests that
// want it empty must be declared ahead of those that log a failure.
QList<QJsonObject> clientLog()
{
    QList<QJsonObject> lines;
    const QList<QJsonObject> records = vrt::records::read(VxLogger::recordsName());
    for (const QJsonObject &record : records) {
        if (record.value("category").toString() == "tessmoor")
            lines.append(record);
    }
    return lines;
}

// Binding to port 0 lets the system choose a free port, and closing the probe leaves nobody
// listening there, so a connection is refused. Returns 0 if the probe cannot listen.
int unusedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TstCurlEasyHandle : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;

    // The array is returned by value. Calling constData() on it directly in the argument list
    // works because the temporary lives until the whole call has finished.
    QByteArray url(const char *path) const { return (m_services.baseUrl() + path).toUtf8(); }

    // With an empty log this gives an empty object, so the comparisons in the tests fail with a
    // message instead of reading past the array.
    QJsonObject lastRequest() const
    {
        const QJsonArray log = m_services.requestLog();
        return log.isEmpty() ? QJsonObject() : log.last().toObject();
    }

private slots:
    void initTestCase()
    {
        // The version set here is what the server must later see in the X-ZEL-Client-Version
        // header.
        vrt::info::setVersion("6.2.0.1234");
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
    }

    // Also runs before each data row, so a fault added for one row does not answer the request of
    // the next.
    void init() { QVERIFY(m_services.resetControl()); }

    // Setting a name twice reports success but keeps the first value, so a=9 is dropped. A null
    // value is kept as an empty one and gives "c=;", while an empty or null name is refused. The
    // text is ordered by name, not by the order of the calls.
    void cookieTextIsSortedAndKeepsFirstValue()
    {
        CurlEasyHandle handle;
        QVERIFY(handle.cookieString().isEmpty());
        QVERIFY(handle.setCookie("b", "2"));
        QVERIFY(handle.setCookie("a", "1"));
        QVERIFY(handle.setCookie("a", "9"));
        QVERIFY(handle.setCookie("c", nullptr));
        QVERIFY(!handle.setCookie("", "x"));
        QVERIFY(!handle.setCookie(nullptr, "x"));
        QCOMPARE(handle.cookieString(), QByteArray("a=1;b=2;c=;"));
        QVERIFY(!handle.appendHeader("", "x"));
        QVERIFY(!handle.appendHeader(nullptr, "x"));
    }

    void serverSeesVersionHeaderAndCookies()
    {
        CurlEasyHandle handle;
        handle.setCookie("zz", "last");
        handle.setCookie("a", "1");
        handle.setCookie("b", "2");
        QVERIFY(handle.appendHeader("X-Test", "value"));
        QByteArray body;
        const CurlRequestResult result = handle.get(url("/api/company").constData(), &body);
        QCOMPARE(result.curlCode, 0);
        // No session among the cookies: the service's own refusal, not a transport error.
        QCOMPARE(result.httpCode, 401L);
        QVERIFY(body.contains("userNotLogin"));

        const QJsonObject request = lastRequest();
        QCOMPARE(request.value("method").toString(), QString("GET"));
        const QJsonObject headers = request.value("headers").toObject();
        QCOMPARE(headers.value("X-ZEL-Client-Version").toString(), QString("6.2.0.1234"));
        QCOMPARE(headers.value("Cookie").toString(), QString("a=1;b=2;zz=last;"));
        QCOMPARE(headers.value("X-Test").toString(), QString("value"));
        // An HTTP refusal such as this 401 is a completed transfer and leaves no line in the log.
        QVERIFY(clientLog().isEmpty());
    }

    void postBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A separate flag is needed for the null pointer, because constData() of a null QByteArray
        // still points to an empty string.
        QTest::addColumn<bool>("nullBody");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("received");
        QTest::newRow("no body") << QByteArray() << true << qint64(0) << QString();
        // Length 0 with a body means that the text is measured up to its end, here 7 bytes. A
        // length of 3 cuts "abcdef" to "abc".
        QTest::newRow("length 0 takes the whole text") << QByteArray("{\"a\":1}") << false << qint64(0)
                                                      << QString("{\"a\":1}");
        QTest::newRow("given length") << QByteArray("abcdef") << false << qint64(3) << QString("abc");
    }

    void postBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, nullBody);
        QFETCH(qint64, length);
        QFETCH(QString, received);
        CurlEasyHandle handle;
        QByteArray response;
        const CurlRequestResult result =
            handle.post(url("/api/signout").constData(), nullBody ? nullptr : body.constData(), length, &response);
        QCOMPARE(result.curlCode, 0);
        QCOMPARE(result.httpCode, 401L);
        const QJsonObject request = lastRequest();
        QCOMPARE(request.value("method").toString(), QString("POST"));
        // The service records the body although it refuses the request, so the 401 does not hide
        // what was sent.
        QCOMPARE(request.value("body").toString(), received);
    }

    void answersReachTheCallerUnjudged_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        // The column type must match the values exactly, hence the L suffix on the status numbers
        // and the long in the QFETCH.
        QTest::addColumn<long>("status");
        QTest::addColumn<QByteArray>("bodyStart");
        QTest::newRow("status 500") << QJsonObject{{"status", 500}} << 500L << QByteArray("{\"code\":500");
        QTest::newRow("malformed body") << QJsonObject{{"body", "malformed"}} << 200L
                                        << QByteArray("{\"code\":0,\"data\":{\"docrights\":[{");
        QTest::newRow("empty body") << QJsonObject{{"body", "empty"}} << 200L << QByteArray();
    }

    // HTTP errors and bad bodies are the caller's to judge: transfer success, nothing logged.
    void answersReachTheCallerUnjudged()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(long, status);
        QFETCH(QByteArray, bodyStart);
        fault.insert("path", "/api/company");
        QVERIFY(m_services.addFault(fault));
        CurlEasyHandle handle;
        // The preset text must be replaced even by an empty answer, which shows that a successful
        // transfer overwrites the buffer.
        QByteArray body("untouched");
        const CurlRequestResult result = handle.get(url("/api/company").constData(), &body);
        QCOMPARE(result.curlCode, 0);
        QCOMPARE(result.httpCode, status);
        // startsWith() is true for an empty prefix, so the row without a body needs the extra test
        // that nothing came back.
        QVERIFY2(body.startsWith(bodyStart) && (!bodyStart.isEmpty() || body.isEmpty()), body.constData());
        QCOMPARE(handle.responseBody(), body);
        QVERIFY(clientLog().isEmpty());
    }

    void failuresAreLoggedOnceWithoutSecrets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("curlCode");
        QTest::newRow("dead port") << "dead" << int(CURLE_COULDNT_CONNECT);
        QTest::newRow("time-out") << "timeout" << int(CURLE_OPERATION_TIMEDOUT);
        // A partial file means that the transfer ended before the announced length, so the reply
        // had already begun. That is why the status is not compared with 0 for this row.
        QTest::newRow("dropped connection") << "drop" << int(CURLE_PARTIAL_FILE);
    }

    void failuresAreLoggedOnceWithoutSecrets()
    {
        QFETCH(QString, kind);
        QFETCH(int, curlCode);
        QString base = m_services.baseUrl();
        if (kind == "dead") {
            const int port = unusedPort();
            QVERIFY(port > 0);
            base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        } else if (kind == "timeout") {
            // The answer comes after 5 seconds and the client gives up after 1. The limit of 4
            // seconds on the clock below therefore tells a real time-out from a late reply.
            QVERIFY(m_services.addFault({{"path", "/api/user/10001"}, {"delay_ms", 5000}}));
        } else {
            QVERIFY(m_services.addFault({{"path", "/api/user/10001"}, {"drop", true}}));
        }
        const int logged = clientLog().size();

        CurlEasyHandle handle;
        handle.setTimeoutSeconds(1);
        // Secrets go in at three places, the cookie, the Authorization header and the query. The
        // expected log line carries the address without query and fragment.
        handle.setCookie("zel_sid", "SESSION-SECRET");
        handle.appendHeader("Authorization", "TESTK:key:SIGNATURE-SECRET");
        const QByteArray address = (base + "/api/user/10001?token=QUERY-SECRET#frag").toUtf8();
        QByteArray response("untouched");
        QElapsedTimer clock;
        clock.start();
        const CurlRequestResult result = handle.get(address.constData(), &response);
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));

        QCOMPARE(result.curlCode, curlCode);
        if (kind != "drop")
            QCOMPARE(result.httpCode, 0L);
        // After a failure the caller's buffer keeps its old content, also when part of a body may
        // have arrived.
        QCOMPARE(response, QByteArray("untouched"));
        const QList<QJsonObject> lines = clientLog();
        QCOMPARE(lines.size(), logged + 1);
        const QString message = lines.last().value("message").toString();
        // For the dead port the line ends in "|method:get|curCode:7|httpCode:0", as 7 is
        // CURLE_COULDNT_CONNECT.
        QCOMPARE(message, QStringLiteral("url:%1/api/user/10001|method:get|curCode:%2|httpCode:%3")
                              .arg(base).arg(curlCode).arg(result.httpCode));
        QCOMPARE(lines.last().value("level").toString(), QString("error"));
        QVERIFY(!message.contains("SECRET"));
    }

    void postFailureIsLoggedAsPost()
    {
        const int port = unusedPort();
        // The query is there to be cut: the logged address must end at /wxapi.
        const QByteArray address = QStringLiteral("http://127.0.0.1:%1/wxapi?x=1").arg(port).toUtf8();
        const int logged = clientLog().size();
        CurlEasyHandle handle;
        QByteArray response;
        QCOMPARE(handle.post(address.constData(), "{}", 0, &response).curlCode, int(CURLE_COULDNT_CONNECT));
        QCOMPARE(clientLog().size(), logged + 1);
        QCOMPARE(clientLog().last().value("message").toString(),
                 QStringLiteral("url:http://127.0.0.1:%1/wxapi|method:post|curCode:7|httpCode:0").arg(port));
    }

    // An empty or null address ends before any transfer. The code -1 is no libcurl error number,
    // so callers can tell the case apart; the buffer stays as it was, and neither the log nor the
    // service sees anything.
    void missingAddressSendsNothing()
    {
        const int logged = clientLog().size();
        CurlEasyHandle handle;
        QByteArray response("kept");
        const CurlRequestResult empty = handle.get("", &response);
        QCOMPARE(empty.curlCode, -1);
        QCOMPARE(empty.httpCode, 0L);
        const CurlRequestResult null = handle.post(nullptr, "x", 0, &response);
        QCOMPARE(null.curlCode, -1);
        QCOMPARE(response, QByteArray("kept"));
        QCOMPARE(clientLog().size(), logged);
        QVERIFY(m_services.requestLog().isEmpty());
    }

    // Addresses come from deployment files and server answers: only http and https are
    // fetched, also where a redirect leads.
    void onlyWebAddressesAreFetched_data()
    {
        // The placeholder is filled with the path of a temporary file that really exists, since
        // libcurl may support the file scheme and a missing file would fail for the wrong reason.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("viaRedirect");
        QTest::newRow("local file") << "file://%1" << false;
        QTest::newRow("redirect to a local file") << "file://%1" << true;
    }

    void onlyWebAddressesAreFetched()
    {
        QFETCH(QString, address);
        QFETCH(bool, viaRedirect);
        QTemporaryFile secret;
        QVERIFY(secret.open());
        secret.write("local secret");
        // Without the flush the text could still sit in the write buffer, and the later checks for
        // it would pass even if the file had been read.
        secret.flush();
        const QString target = address.arg(secret.fileName());

        httplib::Server server;
        server.Get("/moved", [target](const httplib::Request &, httplib::Response &response) {
            response.set_redirect(target.toStdString());
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        QVERIFY(port > 0);
        std::thread serving([&server] { server.listen_after_bind(); });
        // The direct row never contacts this server, so stop() could otherwise come before the
        // listening loop runs, and join() would then wait for a loop that nobody ends.
        QTRY_VERIFY(server.is_running());

        CurlEasyHandle handle;
        // Following must be switched on, or the redirect row would end with the 302 reply as a
        // successful transfer.
        QVERIFY(handle.setOption(CURLOPT_FOLLOWLOCATION, 1L));
        QByteArray response;
        const QString url = viaRedirect ? QStringLiteral("http://127.0.0.1:%1/moved").arg(port) : target;
        const CurlRequestResult result = handle.get(url.toUtf8().constData(), &response);
        server.stop();
        serving.join();
        QVERIFY(result.curlCode != 0);
        QVERIFY(!response.contains("local secret"));
        QVERIFY(!handle.responseBody().contains("local secret"));
    }

    // The test slots run in the application's main thread, so a new handle starts with the short
    // limit. A lower value such as 3 is taken as given, while 60 is cut back to the limit. A
    // handle made on another thread gets the longer default.
    void guiThreadGetsTheShortTimeout()
    {
        CurlEasyHandle handle;
        QCOMPARE(handle.timeoutSeconds(), CurlEasyHandle::kGuiThreadTimeoutSeconds);
        handle.setTimeoutSeconds(3);
        QCOMPARE(handle.timeoutSeconds(), 3L);
        handle.setTimeoutSeconds(60);
        QCOMPARE(handle.timeoutSeconds(), CurlEasyHandle::kGuiThreadTimeoutSeconds);

        long onWorker = 0;
        // The handle is created inside the worker because the limit depends on the current thread.
        // onWorker is read after wait() has confirmed the end of the thread, so the two do not
        // touch it at the same time.
        QThread *worker = QThread::create([&onWorker] {
            CurlEasyHandle pooled;
            onWorker = pooled.timeoutSeconds();
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        // QThread::create() leaves the thread object to its caller, and it may be deleted only
        // once the thread has finished.
        delete worker;
        QCOMPARE(onWorker, CurlEasyHandle::kDefaultTimeoutSeconds);
    }
};

QTEST_GUILESS_MAIN(TstCurlEasyHandle)

#include "tst_curleasyhandle.moc"
