// The bridge's texts and the page trust rules without a page: the answer payload, the task
// ids, the scripts written into pages, which addresses are trusted, the drag band, the
// binding-status answer and the session cookie's scope.

#include <QNetworkCookie>
#include <QTest>
#include <QUrl>

#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/visbindwechatresphostforent.h"
#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/wechatcodecache.h"

class TestBridgeProtocol : public QObject
{
    Q_OBJECT

private slots:
    void payloadVector()
    {
        const QString answer = QStringLiteral("{\"a\":\"\u00fc\"}");
        const QByteArray payload = encodeBridgePayload(answer);
        QCOMPARE(payload, QByteArray("JTdCJTIyYSUyMiUzQSUyMiVDMyVCQyUyMiU3RA=="));
        QCOMPARE(QByteArray::fromBase64(payload), QByteArray("%7B%22a%22%3A%22%C3%BC%22%7D"));
        QCOMPARE(bridgeCallbackScript(QStringLiteral("3"), answer),
                 QStringLiteral("callback(\"3\", \"JTdCJTIyYSUyMiUzQSUyMiVDMyVCQyUyMiU3RA==\")"));
    }

    void payloadRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("unreserved") << QStringLiteral("AZaz09-._~");
        QTest::newRow("quotes and breaks") << QStringLiteral("\"');\n\\</script>\u2028");
        QTest::newRow("plus and percent") << QStringLiteral("a+b%20c=");
        QTest::newRow("astral") << QStringLiteral("\U0001F600 \u4e2d\u6587");
    }
    void payloadRoundTrip()
    {
        QFETCH(QString, text);
        const QByteArray payload = encodeBridgePayload(text);
        for (const char c : payload)
            QVERIFY2(QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=").contains(c),
                     payload.constData());
        QCOMPARE(decodeBridgePayload(payload), text);
    }

    void taskIds_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("taskId");
        QTest::newRow("digits") << QStringLiteral("{\"taskid\":\"12\"}") << true << QStringLiteral("12");
        QTest::newRow("extra members") << QStringLiteral("{\"x\":1,\"taskid\":\"7\"}") << true << QStringLiteral("7");
        QTest::newRow("number") << QStringLiteral("{\"taskid\":12}") << false << QString();
        QTest::newRow("missing") << QStringLiteral("{\"task\":\"1\"}") << false << QString();
        QTest::newRow("empty") << QStringLiteral("{\"taskid\":\"\"}") << false << QString();
        QTest::newRow("script") << QStringLiteral("{\"taskid\":\"1\\\");alert(1);//\"}") << false << QString();
        QTest::newRow("sign") << QStringLiteral("{\"taskid\":\"-1\"}") << false << QString();
        QTest::newRow("arabic digits") << QStringLiteral("{\"taskid\":\"\u0661\"}") << false << QString();
        QTest::newRow("too long") << QStringLiteral("{\"taskid\":\"1234567890123456789\"}") << false << QString();
        QTest::newRow("not json") << QStringLiteral("taskid=1") << false << QString();
        QTest::newRow("array") << QStringLiteral("[\"1\"]") << false << QString();
    }
    void taskIds()
    {
        QFETCH(QString, args);
        QFETCH(bool, accepted);
        QFETCH(QString, taskId);
        QString parsed = QStringLiteral("untouched");
        QCOMPARE(parseBridgeTaskId(args, &parsed), accepted);
        QCOMPARE(parsed, accepted ? taskId : QStringLiteral("untouched"));
    }

    void callbackRefusesTaskIdsThatAreNotDigits()
    {
        QVERIFY(bridgeCallbackScript(QStringLiteral("1\");alert(\"x"), QStringLiteral("a")).isEmpty());
        QVERIFY(bridgeCallbackScript(QString(), QStringLiteral("a")).isEmpty());
        QCOMPARE(bridgeCallbackScript(QStringLiteral("9"), QString()), QStringLiteral("callback(\"9\", \"\")"));
    }

    void notifyScripts_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("script");
        QTest::newRow("plain words") << QStringLiteral("ClosePermissionDlg") << QString()
                                     << QStringLiteral("onNativeNotify(\"ClosePermissionDlg\", \"\")");
        QTest::newRow("quote") << QStringLiteral("E") << QStringLiteral("a\"b")
                               << QStringLiteral("onNativeNotify(\"E\", \"a\\\"b\")");
        QTest::newRow("backslash") << QStringLiteral("E") << QStringLiteral("a\\")
                                   << QStringLiteral("onNativeNotify(\"E\", \"a\\\\\")");
        QTest::newRow("line break") << QStringLiteral("E") << QStringLiteral("a\nb")
                                    << QStringLiteral("onNativeNotify(\"E\", \"a\\nb\")");
        QTest::newRow("line separator") << QStringLiteral("E") << QStringLiteral("a\u2028b\u2029")
                                        << QStringLiteral("onNativeNotify(\"E\", \"a\\u2028b\\u2029\")");
        QTest::newRow("quoted event") << QStringLiteral("\");x(\"") << QStringLiteral("d")
                                      << QStringLiteral("onNativeNotify(\"\\\");x(\\\"\", \"d\")");
    }
    void notifyScripts()
    {
        QFETCH(QString, event);
        QFETCH(QString, data);
        QFETCH(QString, script);
        QCOMPARE(nativeNotifyScript(event, data), script);
    }

    void origins_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("trusted");
        const QString server = QStringLiteral("http://127.0.0.1:4321");
        QTest::newRow("server page") << server + QStringLiteral("/webdlg/index.html") << true;
        QTest::newRow("server, host in capitals") << QStringLiteral("HTTP://127.0.0.1:4321/x") << true;
        QTest::newRow("other port") << QStringLiteral("http://127.0.0.1:4322/webdlg/index.html") << false;
        QTest::newRow("default port") << QStringLiteral("http://127.0.0.1/webdlg/index.html") << false;
        QTest::newRow("other host") << QStringLiteral("http://127.0.0.2:4321/webdlg/index.html") << false;
        QTest::newRow("other scheme") << QStringLiteral("https://127.0.0.1:4321/webdlg/index.html") << false;
        QTest::newRow("user info host") << QStringLiteral("http://127.0.0.1:4321@evil.example/") << false;
        QTest::newRow("module pages") << QStringLiteral("qrc:/webdlg2/index.html") << true;
        QTest::newRow("module pages left") << QStringLiteral("qrc:/webdlg2/../corvane/x.html") << false;
        QTest::newRow("other resource") << QStringLiteral("qrc:/webdlg/myright.html") << false;
        QTest::newRow("file") << QStringLiteral("file:///tmp/webdlg2/index.html") << false;
        QTest::newRow("blank") << QStringLiteral("about:blank") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void origins()
    {
        QFETCH(QString, url);
        QFETCH(bool, trusted);
        const QUrl address(url);
        QCOMPARE(isTrustedResourceUrl(address) || isRightsServerUrl(address, QStringLiteral("http://127.0.0.1:4321")),
                 trusted);
    }

    void noServerTrustsNothing()
    {
        QVERIFY(!isRightsServerUrl(QUrl(QStringLiteral("http://127.0.0.1:4321/")), QString()));
        QVERIFY(!isRightsServerUrl(QUrl(QStringLiteral("file:///x")), QStringLiteral("file:///x")));
    }

    void addedResourcePrefix()
    {
        const QUrl page(QStringLiteral("qrc:/fixturepackage/webdlg/myright.html"));
        QVERIFY(!isTrustedResourceUrl(page));
        addTrustedResourcePrefix(QStringLiteral("fixturepackage"));
        QVERIFY(!isTrustedResourceUrl(page));
        addTrustedResourcePrefix(QStringLiteral("/fixturepackage/"));
        QVERIFY(isTrustedResourceUrl(page));
    }

    void dragBand_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("inBand");
        const int width = 600;
        QTest::newRow("corner") << QPoint(0, 0) << false;
        QTest::newRow("first point") << QPoint(1, 1) << true;
        QTest::newRow("right end") << QPoint(width - 34, 30) << true;
        QTest::newRow("right gap") << QPoint(width - 33, 10) << false;
        QTest::newRow("below") << QPoint(10, 31) << false;
    }
    void dragBand()
    {
        QFETCH(QPoint, pos);
        QFETCH(bool, inBand);
        QCOMPARE(VxPermissionWebView::isInDragBand(pos, 600), inBand);
    }

    void bindStatus_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answer");
        QTest::newRow("bound") << QByteArray(R"({"result":"ok","wechat":{"nickname":"Al"}})") << "1";
        QTest::newRow("empty nickname") << QByteArray(R"({"result":"ok","wechat":{"nickname":""}})") << "1";
        QTest::newRow("no nickname") << QByteArray(R"({"result":"ok","wechat":{}})") << "0";
        QTest::newRow("nickname number") << QByteArray(R"({"result":"ok","wechat":{"nickname":5}})") << "0";
        QTest::newRow("not bound") << QByteArray(R"({"result":"ok"})") << "0";
        QTest::newRow("wechat text") << QByteArray(R"({"result":"ok","wechat":"Al"})") << "0";
        QTest::newRow("result error") << QByteArray(R"({"result":"error","wechat":{"nickname":"Al"}})") << "0";
        QTest::newRow("result number") << QByteArray(R"({"result":1,"wechat":{"nickname":"Al"}})") << "0";
        QTest::newRow("not json") << QByteArray("<html>") << "0";
        QTest::newRow("array") << QByteArray(R"([{"result":"ok"}])") << "0";
        QTest::newRow("cut at NUL") << QByteArray("{\"result\":\"ok\"}\0,\"wechat\":{\"nickname\":\"A\"}}", 41) << "0";
        QTest::newRow("empty") << QByteArray() << "0";
    }
    void bindStatus()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, answer);
        QCOMPARE(wechatBindStatusAnswer(body), answer);
    }

    void sessionCookieScope()
    {
        VxPermissionNetworkCookieJar jar;
        const QUrl server(QStringLiteral("http://127.0.0.1:4321/webdlg/index.html"));
        jar.setSessionCookie(server, "s3ss10n");
        const QList<QNetworkCookie> own = jar.cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.1:4321/api/x")));
        QCOMPARE(own.size(), 1);
        QCOMPARE(own.first().name(), QByteArray("zel_sid"));
        QCOMPARE(own.first().value(), QByteArray("s3ss10n"));
        QVERIFY(own.first().isHttpOnly());
        QVERIFY(jar.cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.2:4321/"))).isEmpty());
        QVERIFY(jar.cookiesForUrl(QUrl(QStringLiteral("http://127.0.0.1:4322/"))).isEmpty());
        QVERIFY(jar.cookiesForUrl(QUrl(QStringLiteral("http://sub.127.0.0.1:4321/"))).isEmpty());
        QVERIFY(jar.carriesSession(server));
        QVERIFY(!jar.carriesSession(QUrl(QStringLiteral("http://127.0.0.1:4322/"))));
    }

    void wechatCodesPerAccount()
    {
        const QString alice = wechatCodeKey(QStringLiteral("10001"), QStringLiteral("doc-a"));
        const QString bob = wechatCodeKey(QStringLiteral("10002"), QStringLiteral("doc-a"));
        QVERIFY(wechatCodeKey(QStringLiteral("10001"), QString()).isEmpty());
        QString code;
        QVERIFY(!lookupWechatCode(alice, &code));
        QCOMPARE(storeWechatCode(alice, QString()), QString());
        QVERIFY(!lookupWechatCode(alice, &code));
        QCOMPARE(storeWechatCode(alice, QStringLiteral("first")), QStringLiteral("first"));
        QCOMPARE(storeWechatCode(alice, QStringLiteral("second")), QStringLiteral("first"));
        QVERIFY(lookupWechatCode(alice, &code));
        QCOMPARE(code, QStringLiteral("first"));
        QVERIFY(!lookupWechatCode(bob, &code));
    }
};

QTEST_MAIN(TestBridgeProtocol)
#include "tst_bridgeprotocol.moc"
