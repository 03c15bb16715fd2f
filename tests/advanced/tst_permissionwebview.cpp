// The permission web view against the stand-in services: the bridge and the session cookie
// for the rights server's pages only (not for another host, another port, a redirect or a
// navigation away), the scripts into the page, the WeChat tasks, the overlays, the disk
// cache and folders per account, the inspector and the drag band.

#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkDiskCache>
#include <QPointer>
#include <QWebInspector>
#include <QWebSettings>

#include "applicationfixture.h"
#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpermissionnetworkcookiejar.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "othersite.h"
#include "vhittestevent.h"
#include "vhostcore.h"
#include "webviewfixture.h"
#include "widgets/vxcorvaneloaderrwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "widgettestmain.h"

using namespace webviewtest;

namespace {

// A second document beside kPlan. Codes fetched for kPlan in wechatCodeIsKeptPerAccount stay kept
// for alice and bob, so failedWechatCodeIsNotKept needs another document if its first request is
// to reach the services at all.
const QString kBudget = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02"); // chen's, alice may edit

} // namespace

// One set of services and three foreign sites serve every test here, and Qt Test runs the slots in
// the order they are declared. The resting state is alice signed in with kPlan open, as
// initTestCase leaves it. Tests that switch the account, the active document or the debug setting
// put it back at their end, and a new test has to do the same. The request log and the page counts
// keep growing from test to test, so checks compare with a count taken beforehand or look at the
// last entry.
class TestPermissionWebView : public QObject
{
    Q_OBJECT

    applyfixture::Services m_services;
    OtherSite m_otherHost;
    OtherSite m_otherPort;
    // 127.0.0.2 on the rights server's own scheme and port: only the host tells them apart.
    OtherSite m_otherHostSamePort;

    // Valid once initTestCase has started the services. The tests build each trusted address from
    // it, so scheme, host and port match the rights server exactly.
    QString server() { return m_services.process().baseUrl(); }

    // Requests the services logged for a path.
    QJsonArray logged(const QString &path)
    {
        // Compares the whole path for equality and keeps the order of the log, so last() is the
        // newest request. Entries of earlier tests are included, which is why callers take a size
        // before they act.
        QJsonArray found;
        for (const QJsonValue &entry : m_services.process().requestLog())
            if (entry.toObject().value(QStringLiteral("path")).toString() == path)
                found.append(entry);
        return found;
    }

    QString cookieOf(const QJsonValue &entry) const
    {
        // Each missing level gives an empty object or string, so a request without a Cookie header
        // yields an empty text rather than a failure. An absent header and an empty one therefore
        // look the same to the caller.
        return entry.toObject().value(QStringLiteral("headers")).toObject().value(QStringLiteral("Cookie")).toString();
    }

    // Starts an asynchronous task from the page and waits for its answer; null when none came.
    QJsonValue ask(VxPermissionWebView *view, const QString &command, const QString &taskId, bool *accepted,
                   int waitMs = 10000)
    {
        *accepted = view->evaluateJavaScript(QStringLiteral("askBridge('%1', '%2')").arg(command, taskId)).toBool();
        // Command and task id go into the script between single quotes without escaping, so they
        // must hold no quote, backslash or line break. The value returned by askBridge lands in
        // accepted before the wait begins, which lets a caller tell a refused task from an
        // accepted one that stays silent.
        QJsonValue answer;
        // The result of the wait is not needed: if time runs out, answer holds the undefined value
        // of the last poll. A caller then gets its own default from toString(QStringLiteral("(no
        // answer)")), while a task answered with an empty text gives an empty string. The failure
        // tests depend on that difference.
        QTest::qWaitFor(
            [&] {
                answer = pageState(view).value(QStringLiteral("answers")).toObject().value(taskId);
                return !answer.isUndefined();
            },
            waitMs);
        return answer;
    }

private slots:
    void initTestCase()
    {
        // The order counts: the port for m_otherHostSamePort is read from server(), so the
        // services must be up first, and the sign-in comes before the document is opened. A
        // QVERIFY that fails here makes Qt Test skip the remaining tests instead of running them
        // against half a setup.
        QVERIFY(m_services.start());
        QVERIFY(m_otherHost.start(QStringLiteral("127.0.0.2")));
        QVERIFY(m_otherPort.start(QStringLiteral("127.0.0.1")));
        // Two listeners can hold the same port number because they bind to different loopback
        // addresses. A check that compared ports alone would take this site for the rights server.
        QVERIFY(m_otherHostSamePort.start(QStringLiteral("127.0.0.2"), QUrl(server()).port()));
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        QVERIFY(m_services.openDocument(QLatin1String(applyfixture::kPlan), 0xDF));
    }

    // The positive case for the bridge: parameters go in, return data, size, command and accept
    // come out through the owner. The tests that expect no bridge mean something because this one
    // shows that a page of the rights server does get it.
    void trustedPageTalksToItsOwner()
    {
        RecordingOwner owner;
        VxPermissionWebView view;
        view.setNotify(&owner);
        // Quotes, braces and a letter outside ASCII show that the text reaches the page unchanged
        // by escaping or a wrong encoding.
        view.setParamData(QStringLiteral("{\"docguid\":\"d1\",\"text\":\"\u00fc\"}"));
        QVERIFY(load(&view, server() + QStringLiteral("/webdlg/index.html")));
        const QJsonObject state = pageState(&view);
        QCOMPARE(state.value("bridge").toBool(), true);
        QCOMPARE(state.value("param").toString(), QStringLiteral("{\"docguid\":\"d1\",\"text\":\"\u00fc\"}"));
        QCOMPARE(state.value("apiVersion").toInt(), 1);
        // The session travels to the server but stays out of the page's scripts.
        QCOMPARE(state.value("cookie").toString(), QString());
        const QJsonArray pageRequests = logged(QStringLiteral("/webdlg/index.html"));
        QVERIFY(!pageRequests.isEmpty());
        // The cookie is checked on the server's side of the request, since the check above expects
        // the page's scripts to see an empty cookie text. The last log entry belongs to this load,
        // whatever was requested before.
        QVERIFY2(cookieOf(pageRequests.last()).contains(QStringLiteral("zel_sid=") + VHostCore::instance()->account().sessionId),
                 qPrintable(cookieOf(pageRequests.last())));

        // The results are compared right after the script returns, with no event loop in between,
        // so the bridge has to pass each call on directly. A width of '480' becomes 480 and the
        // height 'abc', which is no number, becomes 0, hence QSize(480, 0). Exactly one command
        // may be recorded, so the other three calls must not show up as commands.
        view.evaluateJavaScript(QStringLiteral("zelJsObject.setRetData('{\"r\":2}'); zelJsObject.setWindowSize('480', 'abc');"
                                               "zelJsObject.execCommand('triggerSomething', 'x'); zelJsObject.accept();"));
        QCOMPARE(owner.accepts, 1);
        QCOMPARE(view.getRetData(), QStringLiteral("{\"r\":2}"));
        QCOMPARE(owner.sizes, QList<QSize>{QSize(480, 0)});
        QCOMPARE(owner.commands.size(), 1);
        QCOMPARE(owner.commands.first().first, QStringLiteral("triggerSomething"));
        view.evaluateJavaScript(QStringLiteral("zelJsObject.reject()"));
        QCOMPARE(owner.rejects, 1);
    }

    // The site column picks the server: 0 for the other host, 1 for the same host on another port,
    // 2 for the other host on the server's port. Each site is tried by direct address and through
    // a redirect that starts on the rights server, because a decision taken on the first address
    // alone would pass the direct rows and fail the redirected ones.
    void untrustedPagesGetNoBridgeAndNoCookie_data()
    {
        QTest::addColumn<int>("site");
        QTest::addColumn<bool>("redirected");
        QTest::newRow("another host") << 0 << false;
        QTest::newRow("another port") << 1 << false;
        QTest::newRow("redirected to another host") << 0 << true;
        QTest::newRow("redirected to another port") << 1 << true;
        QTest::newRow("another host on the server's port") << 2 << false;
        QTest::newRow("redirected to another host on the server's port") << 2 << true;
    }
    void untrustedPagesGetNoBridgeAndNoCookie()
    {
        QFETCH(int, site);
        QFETCH(bool, redirected);
        OtherSite &other = site == 0 ? m_otherHost : site == 1 ? m_otherPort : m_otherHostSamePort;
        const QString page = QStringLiteral("/webdlg/rightlist.html");
        // The sites live as long as the test object and are visited by several rows, so the count
        // is taken before the load and must rise by exactly one.
        const int before = other.count(page);
        const QString target = other.baseUrl() + page;
        // The target is percent-encoded as a whole so that its colon and slashes stay inside the
        // value of the "to" item.
        const QString url = redirected ? server() + QStringLiteral("/pagekit/redirect?to=")
                                             + QString::fromLatin1(QUrl::toPercentEncoding(target))
                                       : target;
        VxPermissionWebView view;
        view.setParamData(QStringLiteral("secret parameters"));
        QVERIFY(load(&view, url));
        QCOMPARE(other.count(page), before + 1);
        const QJsonObject state = pageState(&view);
        // The origin proves that the page now shown really came from the foreign site. Without it,
        // a load that ended somewhere else could also report a missing bridge and pass.
        QCOMPARE(state.value("origin").toString(), other.baseUrl());
        QCOMPARE(state.value("bridge").toBool(), false);
        QVERIFY(!state.contains("param"));
        QVERIFY(!hasBridge(&view));
        QVERIFY2(other.cookies().isEmpty(), qPrintable(other.cookies()));
        // In the redirected rows the first hop goes to the rights server and must carry the
        // session. Together with the empty cookie list of the target, this shows that the cookie
        // is dropped between the two hops and was not simply absent from the start.
        if (redirected)
            QVERIFY(cookieOf(logged(QStringLiteral("/pagekit/redirect")).last()).contains(QStringLiteral("zel_sid=")));
    }

    // The personal view, too, puts the session cookie into its jar only for a page of the
    // rights server, and hands it to that origin alone: never for the module's own pages,
    // never to another host on the server's port.
    void personalViewKeepsTheSessionOnTheServer_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("module page") << 0;
        QTest::newRow("rights server page") << 1;
        QTest::newRow("another host on the server's port") << 2;
    }
    void personalViewKeepsTheSessionOnTheServer()
    {
        // The jar is asked about both addresses whichever page was loaded. For page 1 it holds the
        // one cookie zel_sid and offers it for the server's address, yet refuses it for the other
        // host on the same port. For pages 0 and 2 it must be empty, so even the server's own
        // address gets nothing.
        QFETCH(int, page);
        const QString serverPage = server() + QStringLiteral("/webdlg/index.html");
        const QString otherPage = m_otherHostSamePort.baseUrl() + QStringLiteral("/webdlg/index.html");
        const QString urls[] = {QStringLiteral("qrc:/webdlg2/targetselector.html"), serverPage, otherPage};
        VxPersonalRightsWebView view;
        QVERIFY(load(&view, urls[page]));
        auto *jar = qobject_cast<VxPermissionNetworkCookieJar *>(view.page()->networkAccessManager()->cookieJar());
        QVERIFY(jar);
        QStringList names;
        for (const QNetworkCookie &cookie : jar->allCookies())
            names << QString::fromUtf8(cookie.name());
        QCOMPARE(names, page == 1 ? QStringList{QStringLiteral("zel_sid")} : QStringList());
        QCOMPARE(jar->carriesSession(QUrl(serverPage)), page == 1);
        QVERIFY(!jar->carriesSession(QUrl(otherPage)));
        QVERIFY(jar->cookiesForUrl(QUrl(otherPage)).isEmpty());
        QVERIFY2(m_otherHostSamePort.cookies().isEmpty(), qPrintable(m_otherHostSamePort.cookies()));
    }

    // The decision about the bridge has to be taken anew for each page, not once per view. The
    // view starts on a trusted page with the bridge present and then moves away by a script of
    // that page, without another call to loadUrl.
    void navigationAwayDropsTheBridge()
    {
        RecordingOwner owner;
        VxPermissionWebView view;
        view.setNotify(&owner);
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        QVERIFY(hasBridge(&view));
        // The spy is connected before the script changes the address, so the end of the new load
        // cannot be missed.
        QSignalSpy finished(&view, &QWebView::loadFinished);
        view.evaluateJavaScript(QStringLiteral("location.href = '%1/newdlg_ep/index.html'").arg(m_otherHost.baseUrl()));
        QVERIFY(finished.wait(15000));
        QCOMPARE(pageState(&view).value("origin").toString(), m_otherHost.baseUrl());
        QVERIFY(!hasBridge(&view));
        QVERIFY(m_otherHost.cookies().isEmpty());
        // The name may no longer exist in the new page, so the call sits in a try block. What
        // counts is the owner: an accept from the foreign page must not be recorded.
        view.evaluateJavaScript(QStringLiteral("try { zelJsObject.accept(); } catch (e) {}"));
        QCOMPARE(owner.accepts, 0);
    }

    // Each text except the plain and the line separator rows would close a string literal and set
    // window.pwned if it were pasted raw into a script. U+2028 and U+2029 are there because older
    // JavaScript treats them as line ends, which breaks a literal that looks complete.
    void notificationsReachThePageIntact_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("plain") << QStringLiteral("CurrentTabChange");
        QTest::newRow("quotes") << QStringLiteral("\"); window.pwned = 1; (\"");
        QTest::newRow("backslashes") << QStringLiteral("\\\"); window.pwned = 1; //\\");
        QTest::newRow("line break") << QStringLiteral("a\n\"); window.pwned = 1; (\"\r\n");
        QTest::newRow("line separator") << QStringLiteral("a\u2028b\u2029c");
        QTest::newRow("single quotes") << QStringLiteral("'); window.pwned = 1; ('");
    }
    void notificationsReachThePageIntact()
    {
        QFETCH(QString, data);
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/webdlg/myright.html")));
        view.nativeNotify(QStringLiteral("CurrentTabChange"), data);
        // The same text now serves as the event name, so both arguments are put through the
        // quoting. Exactly two notes must arrive, in call order, and window.pwned must stay
        // undefined.
        view.nativeNotify(data, QStringLiteral("second"));
        const QJsonArray notes = pageState(&view).value("notifications").toArray();
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes.at(0).toObject().value("event").toString(), QStringLiteral("CurrentTabChange"));
        QCOMPARE(notes.at(0).toObject().value("data").toString(), data);
        QCOMPARE(notes.at(1).toObject().value("event").toString(), data);
        QCOMPARE(view.evaluateJavaScript(QStringLiteral("typeof window.pwned")).toString(), QStringLiteral("undefined"));
    }

    // The answer holds a quote, a backslash and an escaped line break, and the page must receive
    // it character for character. The second call has a task id that would end the script literal
    // early; it must leave no trace, so "3" is the one key in the page's answers.
    void answersReachThePageDecoded()
    {
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/webdlg/myright.html")));
        const QString answer = QStringLiteral("{\"a\":\"\u00fc\",\"q\":\"\\\"');\\n\"}");
        view.callbackToPage(QStringLiteral("3"), answer);
        view.callbackToPage(QStringLiteral("4\"); window.pwned = (\""), QStringLiteral("x"));
        const QJsonObject answers = pageState(&view).value("answers").toObject();
        QCOMPARE(answers.keys(), QStringList{QStringLiteral("3")});
        QCOMPARE(answers.value("3").toString(), answer);
        QCOMPARE(view.evaluateJavaScript(QStringLiteral("typeof window.pwned")).toString(), QStringLiteral("undefined"));
    }

    // Two kinds of failure are kept apart. A reply with status 200 whose body is not JSON counts
    // as not bound and gives "0", while a server error, a dropped connection or a reply that takes
    // too long gives an empty answer. In each row the task is still answered, so the page does not
    // wait for nothing.
    void wechatBindStatus_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("answer");
        QTest::newRow("bound") << QStringLiteral("alice.owner") << QJsonObject() << QStringLiteral("1");
        QTest::newRow("not bound") << QStringLiteral("bob.reader") << QJsonObject() << QStringLiteral("0");
        QTest::newRow("body not JSON") << QStringLiteral("alice.owner")
                                       << QJsonObject{{"path", "/p/bind/status"}, {"status", 200}, {"body", "malformed"}}
                                       << QStringLiteral("0");
        QTest::newRow("server error") << QStringLiteral("alice.owner")
                                      << QJsonObject{{"path", "/p/bind/status"}, {"status", 500}} << QString();
        QTest::newRow("dropped connection") << QStringLiteral("alice.owner")
                                            << QJsonObject{{"path", "/p/bind/status"}, {"drop", true}} << QString();
        QTest::newRow("past the time-out") << QStringLiteral("alice.owner")
                                           << QJsonObject{{"path", "/p/bind/status"}, {"delay_ms", 14000}} << QString();
    }
    void wechatBindStatus()
    {
        QFETCH(QString, account);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, answer);
        QVERIFY(m_services.signIn(account));
        if (!fault.isEmpty())
            QVERIFY(m_services.process().addFault(fault));
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        bool accepted = false;
        QElapsedTimer clock;
        clock.start();
        const QJsonValue got = ask(&view, QStringLiteral("asycIsBindWechat"), QStringLiteral("5"), &accepted, 30000);
        // The wait in ask allows 30 seconds and the slow row delays its reply by 14, so a time
        // below 13 seconds shows that the request itself was given up and the page was answered
        // without the reply.
        QVERIFY(clock.elapsed() < 13000);
        QVERIFY(accepted);
        QCOMPARE(got.toString(QStringLiteral("(no answer)")), answer);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
    }

    // The task id must be a string in a JSON object: plain text, the number 5 and a missing id are
    // refused, and so is a string id containing quotes and script.
    void refusedTasksGetNoAnswer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("args");
        QTest::newRow("bind, not JSON") << QStringLiteral("asycIsBindWechat") << QStringLiteral("5");
        QTest::newRow("bind, number id") << QStringLiteral("asycIsBindWechat") << QStringLiteral("{\"taskid\":5}");
        QTest::newRow("bind, script id") << QStringLiteral("asycIsBindWechat")
                                         << QStringLiteral("{\"taskid\":\"5\\\");window.pwned=(\\\"\"}");
        QTest::newRow("code, no id") << QStringLiteral("asycGetDocWxappCode") << QStringLiteral("{}");
    }
    void refusedTasksGetNoAnswer()
    {
        QFETCH(QString, command);
        QFETCH(QString, args);
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        // Refusal shows in three places: execCommand returns false at once, the page gets no
        // answer within the 300 ms pause, and the number of bind status requests stays as it was.
        // The pause gives a task started by mistake the time to show itself.
        const int before = logged(QStringLiteral("/p/bind/status")).size();
        const QVariant result = view.evaluateJavaScript(
            QStringLiteral("zelJsObject.execCommand('%1', %2)").arg(command, scriptLiteral(args)));
        QCOMPARE(result.toBool(), false);
        QTest::qWait(300);
        QVERIFY(pageState(&view).value("answers").toObject().isEmpty());
        QCOMPARE(logged(QStringLiteral("/p/bind/status")).size(), before);
    }

    void wechatCodeIsKeptPerAccount()
    {
        // The request log, not the answer, tells whether a code was kept. The count goes from
        // before to before + 1 on alice's first request, stays there on her second, and reaches
        // before + 2 when bob asks.
        const QString path = QStringLiteral("/wxapi/v1/doc/%1/qrcode").arg(QLatin1String(applyfixture::kPlan));
        const int before = logged(path).size();
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        bool accepted = false;
        const QString first = ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("1"), &accepted).toString();
        QVERIFY(accepted);
        QCOMPARE(logged(path).size(), before + 1);
        // The answer is a PNG in base64 whose text entry "docguid" names the document, so the
        // check covers the right document as well as a readable picture.
        const QImage picture = QImage::fromData(QByteArray::fromBase64(first.toLatin1()), "PNG");
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.text(QStringLiteral("docguid")), QLatin1String(applyfixture::kPlan));

        // The second request of the account is answered from what was kept.
        QCOMPARE(ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("2"), &accepted).toString(), first);
        QVERIFY(accepted);
        QCOMPARE(logged(path).size(), before + 1);

        // Another account asks the server itself.
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        // The view is the same one alice used, so the account must be looked up for each request
        // and not remembered from when the view was made. Bob's code has the same text as hers,
        // which leaves the count below as the one sign that the kept copy was not handed over.
        QCOMPARE(ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("3"), &accepted).toString(), first);
        QCOMPARE(logged(path).size(), before + 2);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
    }

    void failedWechatCodeIsNotKept_data()
    {
        // One account a row: the code the row fetches at last is kept for the account.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << "alice.owner" << QJsonObject{{"status", 500}};
        QTest::newRow("empty body") << "bob.reader" << QJsonObject{{"status", 200}, {"body", "empty"}};
        QTest::newRow("dropped connection") << "petra.personal" << QJsonObject{{"drop", true}};
        QTest::newRow("past the time-out") << "sam.solo" << QJsonObject{{"delay_ms", 14000}};
    }
    // A failed fetch must leave nothing behind that would answer later requests. The first request
    // meets the fault and is answered with an empty text; the second, for the same account and
    // document, has to go to the services again and bring a code.
    void failedWechatCodeIsNotKept()
    {
        QFETCH(QString, account);
        QFETCH(QJsonObject, fault);
        QVERIFY(m_services.signIn(account));
        // The path in the fault uses the same guid as the open document, since the request is made
        // for the active document and the fault has to match it.
        QVERIFY(m_services.openDocument(kBudget, 0x03));
        const QString path = QStringLiteral("/wxapi/v1/doc/%1/qrcode").arg(kBudget);
        fault.insert(QStringLiteral("path"), path);
        QVERIFY(m_services.process().addFault(fault));
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        bool accepted = false;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("1"), &accepted, 30000)
                     .toString(QStringLiteral("(no answer)")),
                 QString());
        // A delayed code is given up at the transfer limit, before the services answer.
        QVERIFY(clock.elapsed() < 13000);
        QVERIFY(accepted);
        // Counted after the failure, because the failed request may itself be in the log. One more
        // entry then belongs to the second request alone.
        const int after = logged(path).size();
        const QString code = ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("2"), &accepted).toString();
        QVERIFY(!code.isEmpty());
        QCOMPARE(logged(path).size(), after + 1);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        QVERIFY(m_services.openDocument(QLatin1String(applyfixture::kPlan), 0xDF));
    }

    void wechatCodeWithoutDocument()
    {
        // The active document is shared by the whole process, so it is remembered and put back.
        // accepted starts as true so that the false checked below must come from the bridge. The
        // task is refused and still answered with an empty text, unlike the tasks with unusable
        // arguments, which get no answer.
        VHostDocument *active = VHostCore::instance()->activeDocument();
        VHostCore::instance()->setActiveDocument(nullptr);
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        bool accepted = true;
        QCOMPARE(ask(&view, QStringLiteral("asycGetDocWxappCode"), QStringLiteral("8"), &accepted).toString(
                     QStringLiteral("(no answer)")),
                 QString());
        QVERIFY(!accepted);
        VHostCore::instance()->setActiveDocument(active);
    }

    void failedLoadShowsTheErrorPageUntilRefreshed()
    {
        const QString page = QStringLiteral("/webdlg/rightlist.html");
        QVERIFY(m_services.process().addFault(QJsonObject{{"path", page}, {"drop", true}}));
        VxPermissionWebView view;
        // The view is shown and exposed first because isVisible() of a child widget is false while
        // its window is hidden. Its size of 500 by 400 is the size both overlays must take.
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!load(&view, server() + page));
        QVERIFY(view.loadingWidget()->isVisible());
        QVERIFY(view.loadErrWidget()->isVisible());
        QCOMPARE(view.loadErrWidget()->size(), view.loadingWidget()->size());
        QCOMPARE(view.loadingWidget()->size(), QSize(500, 400));

        QSignalSpy finished(&view, &QWebView::loadFinished);
        // Emitting the label's signal stands for a click on its link. Overlay states are checked
        // before the event loop runs again, so the switch from error to loading has to happen
        // within the click itself. The reload then succeeds, as the fault applied to the failed
        // request.
        emit view.loadErrWidget()->refreshLinkLabel()->linkActivated(QStringLiteral("kk"));
        QVERIFY(view.loadingWidget()->isVisible());
        QVERIFY(!view.loadErrWidget()->isVisible());
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!view.loadingWidget()->isVisible());
        QVERIFY(!view.loadErrWidget()->isVisible());
        QVERIFY(pageState(&view).value("bridge").toBool());

        // Another failed load, then a new address: loading starts without the old error.
        QVERIFY(m_services.process().addFault(QJsonObject{{"path", page}, {"drop", true}}));
        QVERIFY(!load(&view, server() + page));
        QVERIFY(view.loadErrWidget()->isVisible());
        // Drops the signal of the failed load, so that the spy holds nothing but what follows the
        // new address.
        finished.clear();
        view.loadUrl(server() + QStringLiteral("/webdlg/myright.html"));
        QVERIFY(view.loadingWidget()->isVisible());
        QVERIFY(!view.loadErrWidget()->isVisible());
        QVERIFY(finished.wait(15000));
        QVERIFY(!view.loadingWidget()->isVisible());
    }

    void reloadShowsNewParameters()
    {
        VxPermissionWebView view;
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setParamData(QStringLiteral("{\"round\":1}"));
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg_ep/index.html")));
        QVERIFY(!view.loadingWidget()->isVisible());
        QSignalSpy finished(&view, &QWebView::loadFinished);
        // The parameters change while the old page is still shown, and the reloaded page must read
        // round 2. The overlay has to be up as soon as reloadPage returns and gone once the load
        // has finished.
        view.setParamData(QStringLiteral("{\"round\":2}"));
        view.reloadPage();
        QVERIFY(view.loadingWidget()->isVisible());
        QCOMPARE(view.loadingWidget()->size(), QSize(400, 300));
        QVERIFY(finished.wait(15000));
        QVERIFY(!view.loadingWidget()->isVisible());
        QCOMPARE(pageState(&view).value("param").toString(), QStringLiteral("{\"round\":2}"));
    }

    void authenticatedPagesStayOffTheDisk()
    {
        VxPermissionWebView view;
        QNetworkAccessManager *manager = view.page()->networkAccessManager();
        auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
        QVERIFY(cache);
        // The last folder belongs to the signed-in account: 10001 here for alice, 10002 for bob in
        // foldersFollowTheAccount. The size limit below comes to 10,485,760 bytes.
        QVERIFY2(cache->cacheDirectory().endsWith(QStringLiteral("/securitydoc/qt/cache/10001/")),
                 qPrintable(cache->cacheDirectory()));
        QCOMPARE(cache->maximumCacheSize(), qint64(10 * 1024 * 1024));
        QVERIFY(view.settings()->localStoragePath().endsWith(QStringLiteral("/securitydoc/qt/storage/10001/")));

        const QUrl trusted(server() + QStringLiteral("/webdlg/myright.html"));
        QVERIFY(load(&view, trusted.toString()));
        const QUrl other(m_otherHost.baseUrl() + QStringLiteral("/webdlg/myright.html"));
        QVERIFY(load(&view, other.toString()));
        // The foreign page is loaded second and awaited in the cache, since entries may be written
        // after loadFinished. Finding it there proves that the cache works, which gives the two
        // missing entries of the rights server their meaning.
        QTRY_VERIFY(cache->metaData(other).isValid());
        QVERIFY(!cache->metaData(trusted).isValid());
        QVERIFY(!cache->metaData(QUrl(server() + QStringLiteral("/pagekit/probe.js"))).isValid());
    }

    void foldersFollowTheAccount()
    {
        // Each view is built after the account has changed, and its folders are read straight
        // after construction. With nobody signed in, the storage goes to "default" instead of the
        // folder of the account that was there last.
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        VxPermissionWebView view;
        auto *cache = qobject_cast<QNetworkDiskCache *>(view.page()->networkAccessManager()->cache());
        QVERIFY(cache->cacheDirectory().endsWith(QStringLiteral("/cache/10002/")));
        QVERIFY(view.settings()->localStoragePath().endsWith(QStringLiteral("/storage/10002/")));
        VHostCore::instance()->signOut();
        VxPermissionWebView signedOut;
        QVERIFY(signedOut.settings()->localStoragePath().endsWith(QStringLiteral("/storage/default/")));
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
    }

    void localStorageIsKeptPerAccount()
    {
        // Page address and storage key are the same for both accounts, so nothing but the folder
        // can keep them apart. The inner blocks destroy each view before the next account signs
        // in. A shared store would show bob the value "alice", or give alice back "bob" at the
        // end.
        const QString page = server() + QStringLiteral("/webdlg/myright.html");
        {
            VxPermissionWebView alice;
            QVERIFY(load(&alice, page));
            alice.evaluateJavaScript(QStringLiteral("localStorage.setItem('lastTab', 'alice')"));
            QCOMPARE(alice.evaluateJavaScript(QStringLiteral("localStorage.getItem('lastTab')")).toString(),
                     QStringLiteral("alice"));
        }
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        {
            VxPermissionWebView bob;
            QVERIFY(load(&bob, page));
            QVERIFY(bob.evaluateJavaScript(QStringLiteral("localStorage.getItem('lastTab')")).isNull());
            bob.evaluateJavaScript(QStringLiteral("localStorage.setItem('lastTab', 'bob')"));
        }
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        VxPermissionWebView again;
        QVERIFY(load(&again, page));
        QCOMPARE(again.evaluateJavaScript(QStringLiteral("localStorage.getItem('lastTab')")).toString(),
                 QStringLiteral("alice"));
    }

    void inspectorOnlyWithDebugSetting()
    {
        RecordingOwner owner;
        VxPermissionWebView view;
        view.setNotify(&owner);
        {
            // Each settings object lives in a block of its own and is gone before the key event
            // that depends on the value. The setting starts at 0 here, so a value left by an
            // earlier run cannot decide the first check.
            VxCorvaneSettings settings;
            settings.setValue(QStringLiteral("debug_view"), 0);
        }
        QTest::keyRelease(&view, Qt::Key_F8);
        QVERIFY(!view.inspector());
        QVERIFY(owner.inspectors.isEmpty());
        {
            VxCorvaneSettings settings;
            settings.setValue(QStringLiteral("debug_view"), 1);
        }
        QTest::keyRelease(&view, Qt::Key_F7);
        QVERIFY(!view.inspector());
        QTest::keyRelease(&view, Qt::Key_F8);
        // The first F8 creates the inspector and reports it to the owner once. A further F8 flips
        // its visibility and keeps the same object. The check of WA_QuitOnClose makes sure that
        // this extra window does not keep the application running or end it when closed.
        QPointer<QWebInspector> inspector = view.inspector();
        QVERIFY(inspector);
        QCOMPARE(owner.inspectors, QList<QWidget *>{inspector.data()});
        QVERIFY(view.settings()->testAttribute(QWebSettings::DeveloperExtrasEnabled));
        QVERIFY(!inspector->testAttribute(Qt::WA_QuitOnClose));
        const bool shown = inspector->isVisible();
        QTest::keyRelease(&view, Qt::Key_F8);
        QCOMPARE(inspector->isVisible(), !shown);
        QCOMPARE(view.inspector(), inspector.data());
        {
            VxCorvaneSettings settings;
            settings.setValue(QStringLiteral("debug_view"), 0);
        }
    }

    void dragBandAnswersTheHitTest()
    {
        VxPermissionWebView view;
        view.resize(400, 300);
        // Without the draggable title area, the same point answers 0. With it, the band reaches
        // down to y = 30 and leaves the right edge free: in a view 400 wide, x = 366 is still
        // caption and x = 367 is not, which leaves the last 33 columns to the page.
        QCOMPARE(VHitTestEvent::query(&view, QPoint(10, 10)), 0);
        view.setTitleAreaDraggable(true);
        QCOMPARE(VHitTestEvent::query(&view, QPoint(10, 10)), int(VHitTestEvent::HitCaption));
        QCOMPARE(VHitTestEvent::query(&view, QPoint(400 - 34, 30)), int(VHitTestEvent::HitCaption));
        QCOMPARE(VHitTestEvent::query(&view, QPoint(400 - 33, 10)), 0);
        QCOMPARE(VHitTestEvent::query(&view, QPoint(10, 31)), 0);
    }

    void pageCannotDeleteTheBridge()
    {
        VxPermissionWebView view;
        QVERIFY(load(&view, server() + QStringLiteral("/newdlg/index.html")));
        // QtWebKit offers the slots of a QObject to the page's scripts, deleteLater among them.
        // Deletion would happen in a later turn of the event loop, so the test waits before it
        // looks at the QPointer, which turns null if the object is gone.
        QPointer<VxPermissionJsObject> bridge = view.jsObject();
        view.evaluateJavaScript(QStringLiteral("try { zelJsObject.deleteLater(); } catch (e) {}"));
        QTest::qWait(100);
        QVERIFY(bridge);
        QCOMPARE(view.evaluateJavaScript(QStringLiteral("zelJsObject.getClientApiVersion()")).toInt(), 1);
    }

private:
    static QString scriptLiteral(const QString &text)
    {
        // Backslashes are doubled first; in the other order, the backslash put before a quote
        // would be doubled too and the quote would end the literal. For example, a'b\c becomes
        // 'a\'b\\c'. Line breaks are not escaped, so the text must not contain any.
        QString quoted = text;
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
};

CORVANE_HOST_TEST_MAIN(TestPermissionWebView)
#include "tst_permissionwebview.moc"
