// The response hosts against the stand-in services: each answers exactly once, from its
// reply, on a failed or malformed reply, or at its time-out; an answer for another document
// or another host's reply never completes it. Also the URLs the senders build.

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QtTest>

#include "accountservicesfixture.h"
#include "service/resphoststart.h"
#include "service/vxapplymorepermissionhost.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxgetdocavatarsresphost.h"
#include "service/vxgetrightsresphost.h"
#include "service/vxsecserverasynrequesthander.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");   // alice's
const QString kBudget = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02"); // chen's, alice may edit
// The print and copy rights as the rights server's operation-id bits; alice holds neither
// on the budget.
constexpr int kAskPrint = 1 << 7;
// Bit 6 gives 64 and bit 7 gives 128, so the "apply other reply" row can send two different asks
// on one document and tell their results apart.
constexpr int kAskCopy = 1 << 6;

// Records the answers of one host and whether it is gone.
struct Watch
{
    // Every answer is appended, not just the latest, so finish() can tell none and two apart from
    // the one it requires.
    QList<Json::Value> answers;
    // Turns null by itself when the host is destroyed. That is how finish() learns the host has
    // gone without touching a dangling pointer.
    QPointer<VRespHost> host;
};

// Call this before starting the request, so that no answer is emitted before the connection
// exists. The lambda keeps the bare pointer w, so the Watch has to outlive the host's last signal.
void watch(VRespHost *host, Watch *w)
{
    w->host = host;
    QObject::connect(host, &VRespHost::sig_finishedResp, [w](const Json::Value &v) { w->answers.append(v); });
}

// Gives an empty string when v is not an object, the key is missing or its value is not a string.
// A null answer therefore fails a comparison instead of tripping JsonCpp's type checks; the
// isObject() test has to come first for that.
QString text(const Json::Value &v, const char *key)
{
    return v.isObject() && v[key].isString() ? QString::fromStdString(v[key].asString()) : QString();
}

} // namespace

// The tests share one server process, one sign-in and one member service, all set up in
// initTestCase(). A host test creates a host, attaches a Watch, starts the request and then calls
// finish(), which needs the host to answer once and to delete itself. The sender tests skip the
// hosts and compare the server's request log with the expected URL.
class TestRespHosts : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    // Kept after sign-in so that senders() can look for this very session in the Cookie header.
    QString m_session;
    // The service the rights hosts listen to. It is a child of the test object and is shared by
    // all the rights tests, so a signal emitted on it reaches whichever host is waiting.
    VxCorvaneMemberService *m_members = nullptr;

    // Later matches replace earlier ones, so the result is the last matching entry in the log, or
    // an empty object when there is none. The match is by prefix only: "/api/groups" also matches
    // "/api/groups/search", so callers that need the exact path compare it themselves.
    QJsonObject lastRequest(const QString &pathPrefix) const
    {
        QJsonObject found;
        for (const QJsonValue &entry : m_services.requestLog())
            if (entry.toObject().value("path").toString().startsWith(pathPrefix))
                found = entry.toObject();
        return found;
    }

    // Waits for the one answer and for the host to be gone; a second answer would show.
    bool finish(Watch *w, int ms = 15000)
    {
        // QTRY_VERIFY_WITH_TIMEOUT leaves its function with a plain return when it fails, which a
        // function returning bool cannot contain. Inside the lambda it only leaves the lambda, and
        // ok stays false.
        bool ok = false;
        [&] {
            // Waits for the host's destruction rather than for its answer, so a host that answers
            // but never goes away fails too.
            QTRY_VERIFY_WITH_TIMEOUT(w->host.isNull(), ms);
            ok = true;
        }();
        QTest::qWait(50);
        return ok && w->answers.size() == 1;
    }

private slots:
    void initTestCase()
    {
        // A queued signal can carry a Json::Value only if Qt's meta-type system knows the type, so
        // this comes before any host or service exists.
        qRegisterMetaType<Json::Value>("Json::Value");
        VxApplication::instance()->initCore();
        QVERIFY2(accountfixture::startServices(&m_services), qPrintable(m_services.errorOutput()));
        // The order matters from here on: the base URL comes from the started server, the session
        // from signing in there, and the member service is made once both are in place.
        SecDocServerHelper::setDomain(m_services.baseUrl());
        m_session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_session.isEmpty());
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", m_session);
        m_members = new VxCorvaneMemberService(this);
    }

    // QtTest runs this before every data row too. It drops the previous row's fault and empties
    // the request log, so lastRequest() sees only the current row. Permission requests the server
    // has already accepted survive it, as the "apply again" row shows.
    void init() { QVERIFY(m_services.resetControl()); }

    void hosts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("expect");

        const QString rights = "/api/v4/docs/" + kPlan + "/rights";
        const QString avatars = "/api/v4/docs/" + kPlan + "/avatars";
        const QString apply = "/wxapi/v2/doc/" + kBudget + "/request";
        const QJsonObject none;
        // Copies the template before adding the path, so malformed, error and slow can be reused
        // for all three kinds of host.
        auto fault = [](const QString &path, const QJsonObject &with) {
            QJsonObject f = with;
            f.insert("path", path);
            return f;
        };
        const QJsonObject malformed{{"body", "malformed"}};
        const QJsonObject error{{"status", 500}};
        // Far longer than the 600 ms the time-out rows allow their host, so the time-out comes
        // well before the reply.
        const QJsonObject slow{{"delay_ms", 4000}};

        QTest::newRow("rights success") << "rights" << kPlan << none << "rights";
        // A failed rights fetch still answers with an object that names the document and has bEnt;
        // only docrights is left out.
        QTest::newRow("rights malformed") << "rights" << kPlan << fault(rights, malformed) << "no rights";
        QTest::newRow("rights error status") << "rights" << kPlan << fault(rights, error) << "no rights";
        QTest::newRow("rights time-out") << "rights" << kPlan << fault(rights, slow) << "no rights";
        QTest::newRow("rights other guid") << "rights" << kPlan << none << "other guid";

        QTest::newRow("avatars success") << "avatars" << kPlan << none << "avatars";
        // Unlike the rights host, the avatars host reports failure as a plain null value, without
        // even the fileGuid parameter.
        QTest::newRow("avatars malformed") << "avatars" << kPlan << fault(avatars, malformed) << "null";
        QTest::newRow("avatars error status") << "avatars" << kPlan << fault(avatars, error) << "null";
        QTest::newRow("avatars empty body") << "avatars" << kPlan << fault(avatars, {{"body", "empty"}}) << "null";
        QTest::newRow("avatars time-out") << "avatars" << kPlan << fault(avatars, slow) << "null";
        QTest::newRow("avatars other reply") << "avatars" << kPlan << none << "other reply";

        QTest::newRow("apply success") << "apply" << kBudget << none << "result 1";
        // Depends on the row above: that one asks for print and gets 1, and the same ask repeated
        // gets 2. Run alone or moved ahead of it, this row would see a first request.
        QTest::newRow("apply again") << "apply" << kBudget << none << "result 2";
        // The apply host reports every kind of failure as result 0, still with its task name in
        // the answer.
        QTest::newRow("apply malformed") << "apply" << kBudget << fault(apply, malformed) << "result 0";
        QTest::newRow("apply error status") << "apply" << kBudget << fault(apply, error) << "result 0";
        QTest::newRow("apply time-out") << "apply" << kBudget << fault(apply, slow) << "result 0";
        QTest::newRow("apply other reply") << "apply" << kBudget << none << "other reply";
    }

    void hosts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, guid);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, expect);
        if (!fault.isEmpty())
            QVERIFY(m_services.addFault(fault));
        // Time-out rows limit the host to 600 ms against a 4000 ms delay. The others get 12000 ms,
        // still below the 15000 ms finish() waits, so a host whose reply is lost ends by itself
        // before the test gives up.
        const bool timesOut = fault.contains("delay_ms");
        Watch w;

        if (kind == "rights") {
            auto *host = new VxGetRightsRespHost(this, QString());
            host->setTimeoutMs(timesOut ? 600 : 12000);
            watch(host, &w);
            startGetDocRights(guid, -1, host, m_members);
            if (expect == "other guid") {
                Json::Value other(Json::objectValue);
                other["docrights"] = Json::Value(Json::arrayValue);
                // Emitted by hand on the shared service while the host still waits for kPlan. The
                // array is empty, so if the host took this answer, the later check for three
                // rights would fail as well.
                emit m_members->rightsArrived(kBudget, other);
                // Lets a queued delivery reach the host before the check that nothing was
                // answered.
                QCoreApplication::processEvents();
                QVERIFY(w.answers.isEmpty());
            }
            // Has to pass before answers.first() is read, because first() must not be called on an
            // empty list.
            QVERIFY(finish(&w));
            const Json::Value &answer = w.answers.first();
            QVERIFY(answer.isObject());
            // The company id passed was -1, which still counts as a company;
            // companyIdZeroIsNoCompany() covers 0, which does not.
            QVERIFY(answer["bEnt"].isBool() && answer["bEnt"].asBool());
            QCOMPARE(text(answer, "docGuid"), guid);
            if (expect == "no rights") {
                QVERIFY(!answer.isMember("docrights"));
            } else {
                QVERIFY(answer["docrights"].isArray());
                QCOMPARE(int(answer["docrights"].size()), 3);
            }
        } else if (kind == "avatars") {
            auto *host = new VxGetDocAvatarsRespHost(this, QString());
            host->setTimeoutMs(timesOut ? 600 : 12000);
            watch(host, &w);
            if (expect == "other reply") {
                // Another host's reply reaching this host is not its answer.
                Watch otherWatch;
                auto *other = new VxGetDocAvatarsRespHost(this, QString());
                // This host bypasses startGetDocAvatars(), so the test sets the parameter and
                // registers the pending reply itself.
                other->setParameter("fileGuid", "string", kBudget);
                watch(other, &otherWatch);
                QNetworkReply *foreign =
                    VxSecServerAsynRequestHander::instance()->getDocAvatars(kBudget, "5001", other);
                other->addPendingReply(foreign);
                // Also calls the host's slot with a reply that was registered only with the other
                // host. The host has to ignore it and go on waiting for its own.
                connect(foreign, SIGNAL(finished()), host, SLOT(onRequestFinished()));
                startGetDocAvatars(guid, "5001", host);
                QVERIFY(finish(&otherWatch));
                QVERIFY(finish(&w));
                QCOMPARE(text(otherWatch.answers.first(), "fileGuid"), kBudget);
                // The group counts show whose reply was used: the budget has one group and the
                // plan none. The fileGuid alone would not, since it was set on the other host as a
                // parameter.
                QCOMPARE(int(otherWatch.answers.first()["groups"].size()), 1);
                QCOMPARE(int(w.answers.first()["groups"].size()), 0);
                QCOMPARE(text(w.answers.first(), "fileGuid"), guid);
                return;
            }
            startGetDocAvatars(guid, "5001", host);
            // Checked before the event loop runs again: the reply must be registered by the time
            // the start function returns, or its end could not be recognised as the host's own.
            QCOMPARE(host->pendingReplyCount(), 1);
            QVERIFY(finish(&w));
            const Json::Value &answer = w.answers.first();
            if (expect == "null") {
                QVERIFY(answer.isNull());
            } else {
                QCOMPARE(text(answer, "fileGuid"), guid);
                QVERIFY(answer["users"].isArray());
                // Alice is listed, Bob too; department 1002 with its members.
                QCOMPARE(int(answer["users"].size()), 2);
                QCOMPARE(int(answer["depts"].size()), 1);
                QCOMPARE(answer["depts"][0]["dept_id"].asInt(), 1002);
                QVERIFY(answer["depts"][0]["users"].size() > 0);
                QVERIFY(answer["groups"].isArray() && answer["templates"].isArray());
            }
            // Reached by the failing rows too, since a bad reply does not change the request that
            // was sent. The company id "5001" has to appear as the query's only item.
            const QJsonObject request = lastRequest("/api/v4/docs/" + guid + "/avatars");
            QCOMPARE(request.value("query").toString(), QStringLiteral("sign_company_id=5001"));
        } else {
            // The row's tag goes into the task name, so "apply success" gives "task-apply
            // success", and the answer can be traced to its host.
            auto *host = new VxApplyMorePermissionHost(this, QStringLiteral("task-%1").arg(QTest::currentDataTag()));
            host->setTimeoutMs(timesOut ? 600 : 12000);
            watch(host, &w);
            if (expect == "other reply") {
                auto *other = new VxApplyMorePermissionHost(this, QStringLiteral("other"));
                Watch otherWatch;
                watch(other, &otherWatch);
                // Print on the budget was already requested by earlier rows, so this host gets 2,
                // while copy is asked for the first time below and gets 1. Swapped replies would
                // show in both results.
                startApplyMorePermission(kBudget, kAskPrint, other);
                startApplyMorePermission(guid, kAskCopy, host);
                QVERIFY(finish(&otherWatch));
                QVERIFY(finish(&w));
                QCOMPARE(text(otherWatch.answers.first(), "task"), QStringLiteral("other"));
                QCOMPARE(otherWatch.answers.first()["result"].asInt(), 2);
                QCOMPARE(text(w.answers.first(), "task"), QStringLiteral("task-apply other reply"));
                QCOMPARE(w.answers.first()["result"].asInt(), 1);
                return;
            }
            startApplyMorePermission(guid, kAskPrint, host);
            QVERIFY(finish(&w));
            const Json::Value &answer = w.answers.first();
            QCOMPARE(text(answer, "task"), QStringLiteral("task-%1").arg(QTest::currentDataTag()));
            // The last character of the expectation is the number: "result 2" becomes 2. This
            // works for single digits only.
            QCOMPARE(answer["result"].asInt(), expect.right(1).toInt());
            if (!timesOut && fault.isEmpty()) {
                const QJsonObject request = lastRequest("/wxapi/v2/doc/");
                QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
                // The log stores the request body as text, so it is parsed again here;
                // operation_ids must come back as 128, the print bit.
                const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
                QCOMPARE(body.value("doc_guid").toString(), guid);
                QCOMPARE(body.value("operation_ids").toInt(), kAskPrint);
            }
        }
    }

    // The rights host waits as long as the fetch may take: a slow answer that the fetch
    // still receives is delivered, not reported as a failure.
    void slowRightsStillArrive()
    {
        // No setTimeoutMs() here, because the host's default limit is what is tested: it has to
        // exceed 16000 ms. finish() gets 30000 ms, as its usual 15000 would run out before the
        // server replies.
        QVERIFY(m_services.addFault({{"path", "/api/v4/docs/" + kPlan + "/rights"}, {"delay_ms", 16000}}));
        Watch w;
        auto *host = new VxGetRightsRespHost(this, QString());
        watch(host, &w);
        startGetDocRights(kPlan, -1, host, m_members);
        QVERIFY(finish(&w, 30000));
        QVERIFY(w.answers.first()["docrights"].isArray());
    }

    void companyIdZeroIsNoCompany()
    {
        Watch w;
        auto *host = new VxGetRightsRespHost(this, QString());
        watch(host, &w);
        startGetDocRights(kPlan, 0, host, m_members);
        QVERIFY(finish(&w));
        QVERIFY(w.answers.first()["bEnt"].isBool());
        QVERIFY(!w.answers.first()["bEnt"].asBool());
    }

    void parametersDoNotOverwrite()
    {
        // A member the answer has already is kept; unknown type names add nothing.
        struct Probe : VxGetRightsRespHost
        {
            using VxGetRightsRespHost::VxGetRightsRespHost;
            using VRespHost::appendParamsToJson;
        } probe(nullptr, QString());
        probe.setParameter("bEnt", "bool", true);
        probe.setParameter("n", "int", -3);
        probe.setParameter("u", "uint", 7u);
        probe.setParameter("s", "string", QStringLiteral("x"));
        // "double" is not a type name the host converts, so q must be missing from the answer
        // altogether.
        probe.setParameter("q", "double", 1.5);
        Json::Value answer(Json::objectValue);
        // A string where the parameter is a bool, so an overwrite would change both type and
        // value.
        answer["bEnt"] = "kept";
        probe.appendParamsToJson(&answer);
        QCOMPARE(QString::fromStdString(answer["bEnt"].asString()), QStringLiteral("kept"));
        QCOMPARE(answer["n"].asInt(), -3);
        QVERIFY(answer["u"].isUInt());
        QCOMPARE(QString::fromStdString(answer["s"].asString()), QStringLiteral("x"));
        QVERIFY(!answer.isMember("q"));
    }

    void senders_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("member");
        QTest::newRow("all members") << "members -1 0" << "/api/v3/groups/3002/members" << "" << "members";
        // Offset 0 and count 20 produce a query, while offset -1 in the row above asks for all
        // members and sends none.
        QTest::newRow("a page") << "members 0 20" << "/api/v3/groups/3002/members" << "offset=0&count=20" << "members";
        QTest::newRow("joined groups") << "joined" << "/api/groups" << "" << "groups";
        // The ampersand must be sent as %26; left as it is, it would end the value and the server
        // would search for "R" alone.
        QTest::newRow("search with ampersand") << "search" << "/api/groups/search" << "searchname=R%26D%20team"
                                               << "groupinfos";
        QTest::newRow("wechat binding") << "bind" << "/p/bind/status" << "" << "wechat";
    }

    void senders()
    {
        QFETCH(QString, which);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, member);
        QObject receiver;
        VxSecServerAsynRequestHander *handler = VxSecServerAsynRequestHander::instance();
        QNetworkReply *reply = nullptr;
        if (which == "members -1 0")
            reply = handler->getGroupMembers("3002", &receiver, -1, 0);
        else if (which == "members 0 20")
            reply = handler->getGroupMembers("3002", &receiver, 0, 20);
        else if (which == "joined")
            reply = handler->getJoinedGroups(&receiver, SLOT(deleteLater()));
        else if (which == "search")
            reply = handler->searchGroups("R&D team", &receiver);
        else
            reply = handler->getWechatBindStatus(&receiver);
        QVERIFY(reply);
        // Created before control returns to the event loop, so the finished signal cannot be
        // missed.
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        QVERIFY2(body.contains(member), qPrintable(member));
        // The test reads this reply itself, so it also disposes of it, after readAll().
        reply->deleteLater();

        const QJsonObject request = lastRequest(path);
        // Compares the full path, because lastRequest() matched only its beginning.
        QCOMPARE(request.value("path").toString(), path);
        QCOMPARE(request.value("query").toString(), query);
        QCOMPARE(request.value("status").toInt(), 200);
        const QJsonObject headers = request.value("headers").toObject();
        // The session was never passed to the sender, so finding it here shows that it was taken
        // from the signed-in state.
        QVERIFY(headers.value("Cookie").toString().contains("zel_sid=" + m_session));
        QVERIFY(headers.contains("X-ZEL-Client-Version"));
    }

    void nullReceiversSendNothing()
    {
        VxSecServerAsynRequestHander *handler = VxSecServerAsynRequestHander::instance();
        QVERIFY(!handler->getDocAvatars(kPlan, "5001", nullptr));
        QVERIFY(!handler->applyMorePermission(kPlan, 4, nullptr));
        QVERIFY(!handler->searchGroups("x", nullptr));
        QVERIFY(!handler->getJoinedGroups(nullptr, SLOT(deleteLater())));
        QVERIFY(!handler->getGroupMembers("3002", nullptr, -1, 0));
        QVERIFY(!handler->getWechatBindStatus(nullptr));
        // Gives a request sent by mistake time to reach the server's log, which init() emptied
        // before this test.
        QTest::qWait(100);
        QVERIFY(m_services.requestLog().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Must exist before the tests run: initTestCase() uses VxApplication::instance(), and timers
    // and network replies need its event handling.
    VxApplication app(argc, argv);
    TestRespHosts test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_resphosts.moc"
