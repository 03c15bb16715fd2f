// The rights fetch against the stand-in services: the road taken for each account and
// company id, the request as the server logs it, the answer on the GUI thread, and the
// empty answer for refused requests and bodies that are not a JSON object.

#include <httplib.h>

#include <thread>

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "service/vxcorvanememberservice.h"
#include "service/vxcorvaneoptrunable.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");    // alice's, company 5001
const QString kContract = QStringLiteral("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c05"); // alice's, company 5002
const QString kNotes = QStringLiteral("5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a04");    // petra's

// One rightsArrived signal as the lambda in fetch() received it, kept so that a test can look at
// it after the event loop has stopped turning.
struct Delivery
{
    QString docGuid;
    Json::Value rights;
    bool onGuiThread = false;
};

// Picks the logged requests whose path begins with the version-4 prefix, in log order. The sign-in
// and the version-3 calls of the client road drop out, so an empty result means the direct road
// was not taken.
QList<QJsonObject> rightsRequests(const ZelServicesProcess &services)
{
    QList<QJsonObject> out;
    for (const QJsonValue &entry : services.requestLog()) {
        const QJsonObject request = entry.toObject();
        if (request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/api/v4/docs/")))
            out.append(request);
    }
    return out;
}

} // namespace

class TestRightsFetch : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    // Got once in initTestCase() and handed to the host again before each test. The tests count on
    // the services still knowing this session after resetControl().
    QString m_aliceSession;

    // Asks for the rights count times and turns the event loop until that many signals have come.
    // The service belongs to the caller, who can go on watching it afterwards, as
    // slowAnswerTimesOut() does.
    QList<Delivery> fetch(VxCorvaneMemberService &service, const QString &docGuid, qint64 companyId, int count = 1)
    {
        QList<Delivery> deliveries;
        auto connection = connect(&service, &VxCorvaneMemberService::rightsArrived, this,
                                  [&](const QString &guid, const Json::Value &rights) {
                                      deliveries.append({guid, rights, QThread::currentThread() == qApp->thread()});
                                  });
        // All requests are made before the wait begins, so with a count of 2 the second is asked
        // without waiting for the first answer.
        for (int i = 0; i < count; ++i)
            service.requestDocRights(docGuid, companyId);
        // On failure the QTRY macro runs a bare return, which a function with a return value
        // cannot hold. The lambda gives it a void function to leave, and a time-out still goes on
        // to the disconnect below.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(deliveries.size(), count, 15000); }();
        // The slot writes to the local list by reference. A signal from a service that outlives
        // this call would otherwise write to a list that is gone.
        disconnect(connection);
        return deliveries;
    }

    // One direct fetch of the plan from a server of its own that answers every rights
    // request with body.
    QList<Delivery> fetchFromServerAnswering(const std::string &body)
    {
        httplib::Server server;
        // The pattern takes any single path segment as the document, so the body alone decides
        // what the service makes of the answer.
        server.Get(R"(/api/v4/docs/([^/]+)/rights)", [body](const httplib::Request &, httplib::Response &response) {
            response.set_content(body, "application/json");
        });
        // Binding comes before the thread starts, so the port is known when the domain is set
        // below. The system picks a free one, which keeps parallel runs from clashing.
        const int port = server.bind_to_any_port("127.0.0.1");
        std::thread serving([&server] { server.listen_after_bind(); });
        SecDocServerHelper::setDomain(QStringLiteral("http://127.0.0.1:%1").arg(port));
        VxCorvaneMemberService service;
        // With no company id the direct road is taken only because init() signed alice in with
        // company 5001. On the client road the request would go to another path, which this server
        // does not answer.
        const QList<Delivery> deliveries = fetch(service, kPlan, -1);
        SecDocServerHelper::setDomain(m_services.baseUrl());
        // stop() ends the accept loop and so lets join() return; the other way round, join() would
        // wait for ever. The join itself cannot be left out, since destroying a std::thread that
        // is still joinable ends the program.
        server.stop();
        serving.join();
        return deliveries;
    }

    // Hands the host a session that already exists and makes no new one. Company 5001 is what
    // sends a fetch without a company id down the direct road.
    void signInAlice()
    {
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", m_aliceSession);
    }

private slots:
    void initTestCase()
    {
        // Qt can queue a signal's arguments from one thread to another only if their types are
        // registered, and Json::Value is not one of its own.
        qRegisterMetaType<Json::Value>("Json::Value");
        VxApplication::instance()->initCore();
        // The base address is read and alice signed in only once the services are running, so this
        // step has to come before both.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        m_aliceSession = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_aliceSession.isEmpty());
    }

    // Runs before each test function and each data row. The reset empties the request log, which
    // the tests read by count and by first entry, and removes faults set earlier. The sign-in
    // undoes what clientRoad() and the signed-out row changed on the host, as neither puts it
    // back.
    void init()
    {
        QVERIFY(m_services.resetControl());
        signInAlice();
    }

    void queryStrings_data()
    {
        // Keys and values alternate in one flat list, so {"b", "2", "a", "1"} stands for b=2 and
        // a=1.
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("url");
        QTest::newRow("none") << QStringList() << "http://h/p";
        QTest::newRow("one") << QStringList{"sign_company_id", "5"} << "http://h/p?sign_company_id=5";
        // QMap iterates by key, not in order of insertion, so the pair put in second comes out
        // first: a=1&b=2.
        QTest::newRow("key order") << QStringList{"b", "2", "a", "1"} << "http://h/p?a=1&b=2";
        // An unescaped value would read as two parameters, k=1 and x=2. The "&" has to become %26
        // and the "=" inside the value %3D, while the "=" after the key stays.
        QTest::newRow("encoded") << QStringList{"k", "1&x=2"} << "http://h/p?k=1%26x%3D2";
    }

    void queryStrings()
    {
        QFETCH(QStringList, pairs);
        QFETCH(QString, url);
        QMap<QString, QString> params;
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            params.insert(pairs.at(i), pairs.at(i + 1));
        QCOMPARE(appendQueryString(QStringLiteral("http://h/p"), params), url);
    }

    // The rows where the version-4 interface is asked: a positive company id, or -1 while the
    // account has a company. The query column is the whole query expected, so -1 must add no
    // sign_company_id at all, not one with the value -1.
    void directRoad_data()
    {
        QTest::addColumn<QString>("docGuid");
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<QString>("query");
        QTest::newRow("no company id") << kPlan << qint64(-1) << "";
        QTest::newRow("company 5001") << kPlan << qint64(5001) << "sign_company_id=5001";
        // The host is signed in with 5001, yet the id passed to the call is the one sent.
        QTest::newRow("other company of the account") << kContract << qint64(5002) << "sign_company_id=5002";
    }

    void directRoad()
    {
        QFETCH(QString, docGuid);
        QFETCH(qint64, companyId);
        QFETCH(QString, query);
        VxCorvaneMemberService service;
        const QList<Delivery> deliveries = fetch(service, docGuid, companyId);
        QCOMPARE(deliveries.at(0).docGuid, docGuid);
        QVERIFY(deliveries.at(0).onGuiThread);
        const Json::Value &rights = deliveries.at(0).rights;
        QVERIFY(rights.isObject());
        QCOMPARE(QString::fromStdString(rights["docguid"].asString()), docGuid);
        QVERIFY(rights["docrights"].isArray());
        QCOMPARE(int(rights["docrights"].size()), docGuid == kPlan ? 3 : 2);

        const QList<QJsonObject> requests = rightsRequests(m_services);
        // Exactly one request: the fetch neither repeats itself nor tries a second address.
        QCOMPARE(requests.size(), 1);
        const QJsonObject request = requests.at(0);
        QCOMPARE(request.value("method").toString(), QStringLiteral("GET"));
        QCOMPARE(request.value("path").toString(), "/api/v4/docs/" + docGuid + "/rights");
        QCOMPARE(request.value("query").toString(), query);
        QCOMPARE(request.value("status").toInt(), 200);
        // Only the session part is looked for, so other cookies may stand beside it.
        const QString cookie = request.value("headers").toObject().value("Cookie").toString();
        QVERIFY2(cookie.contains("zel_sid=" + m_aliceSession), qPrintable(cookie));
    }

    // The other half of the choice tested in directRoad(). Company id 0 takes the client road
    // whatever the account; -1 takes it when the account's company is "0" or empty. So -1 goes
    // direct for company 5001 but not for company "0".
    void clientRoad_data()
    {
        QTest::addColumn<QString>("companyOfAccount");
        QTest::addColumn<qint64>("companyId");
        QTest::newRow("company id 0, company account") << "5001" << qint64(0);
        QTest::newRow("company id 0, personal account") << "0" << qint64(0);
        QTest::newRow("personal account, no company id") << "0" << qint64(-1);
        // Signed out: an empty company id is no company.
        QTest::newRow("empty company id, no company id") << "" << qint64(-1);
    }

    void clientRoad()
    {
        QFETCH(QString, companyOfAccount);
        QFETCH(qint64, companyId);
        // Replaces the sign-in done by init(). Only the company differs; user and session stay the
        // same, so the road can depend on nothing else.
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), companyOfAccount, m_aliceSession);
        VxCorvaneMemberService service;
        const QList<Delivery> deliveries = fetch(service, kPlan, companyId);
        QCOMPARE(deliveries.at(0).docGuid, kPlan);
        QVERIFY(deliveries.at(0).onGuiThread);
        // Through the host's security-document client: the version-4 interface is not asked.
        QVERIFY(rightsRequests(m_services).isEmpty());
    }

    void refusedRequestsGiveNoRights_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QString>("docGuid");
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<int>("status");
        QTest::newRow("document of others") << "alice" << kNotes << qint64(-1) << 403;
        QTest::newRow("company the account is not in") << "alice" << kPlan << qint64(77) << 403;
        QTest::newRow("unknown document") << "alice" << "0000" << qint64(-1) << 404;
        // Signed out: a company id still takes the direct road, without a session.
        QTest::newRow("signed out") << "" << kPlan << qint64(5001) << 401;
    }

    void refusedRequestsGiveNoRights()
    {
        QFETCH(QString, session);
        QFETCH(QString, docGuid);
        QFETCH(qint64, companyId);
        QFETCH(int, status);
        // The session column serves only as a flag: "alice" keeps the sign-in from init(), and an
        // empty text signs out.
        if (session.isEmpty())
            VHostCore::instance()->signOut();
        VxCorvaneMemberService service;
        const QList<Delivery> deliveries = fetch(service, docGuid, companyId);
        QCOMPARE(deliveries.at(0).docGuid, docGuid);
        QVERIFY(deliveries.at(0).rights.isNull());
        // The logged status shows that the request was sent and refused by the service. Null
        // rights alone would also fit a fetch that never asked.
        const QJsonObject request = rightsRequests(m_services).at(0);
        QCOMPARE(request.value("status").toInt(), status);
        // The host has its account service: the cookie goes along, empty when the session is.
        const QString cookie = request.value("headers").toObject().value("Cookie").toString();
        // For an empty session the value must end at once, at a semicolon or the end of the
        // header: "zel_sid=; a=b" matches, "zel_sid=abc" does not.
        const QRegularExpression sent(session.isEmpty() ? QStringLiteral("zel_sid=(;|$)")
                                                        : QStringLiteral("zel_sid=") + m_aliceSession);
        QVERIFY2(sent.match(cookie).hasMatch(), qPrintable(cookie));
    }

    void brokenBodiesGiveNoRights_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("empty") << "empty";
        QTest::newRow("not JSON") << "malformed";
    }

    void brokenBodiesGiveNoRights()
    {
        QFETCH(QString, body);
        // The status stays 200, so the null rights can come only from reading the body and not
        // from the check for a refused request.
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/api/v4/docs/" + kPlan + "/rights"},
                                                {"status", 200}, {"body", body}}));
        VxCorvaneMemberService service;
        QVERIFY(fetch(service, kPlan, -1).at(0).rights.isNull());
    }

    // The array wraps an object of the usual shape. The rights must be null because of the outer
    // type, even though a first element with "data" is there to be found.
    void arrayBodyGivesNoRights()
    {
        // A server that answers with a JSON array.
        QVERIFY(fetchFromServerAnswering(R"([{"data":{"docrights":[]}}])").at(0).rights.isNull());
    }

    // Only rights of the document asked for are delivered.
    void answersForAnotherDocumentGiveNoRights_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("the document asked for")
            << QString(R"({"data":{"docguid":"%1","docrights":[]}})").arg(kPlan) << true;
        QTest::newRow("another document") << QString(R"({"data":{"docguid":"%1","docrights":[]}})").arg(kNotes)
                                          << false;
        // An answer that does not name its document is the one asked for.
        QTest::newRow("no guid") << R"({"data":{"docrights":[]}})" << true;
        // A null guid counts as no guid and is delivered. A number, in the next row, counts as a
        // guid that does not match.
        QTest::newRow("null guid") << R"({"data":{"docguid":null,"docrights":[]}})" << true;
        QTest::newRow("numeric guid") << R"({"data":{"docguid":5,"docrights":[]}})" << false;
        QTest::newRow("data not an object") << R"({"data":[1]})" << false;
    }

    void answersForAnotherDocumentGiveNoRights()
    {
        QFETCH(QString, body);
        QFETCH(bool, delivered);
        const QList<Delivery> deliveries = fetchFromServerAnswering(body.toStdString());
        QCOMPARE(deliveries.at(0).docGuid, kPlan);
        QCOMPARE(deliveries.at(0).rights.isObject(), delivered);
        // Checked as well as isObject(), since a value may be neither. If "data":[1] were passed
        // on as it is, the line above would still hold and only this one would fail.
        QCOMPARE(deliveries.at(0).rights.isNull(), !delivered);
    }

    // The stand-in's rights server in the forms servers give: no "docguid", text types,
    // numeric ids and ids no client knows. The direct road delivers the answer as sent.
    void answersInOtherFormsAreDelivered_data()
    {
        QTest::addColumn<QJsonArray>("forms");
        QTest::newRow("no docguid") << QJsonArray{"no_docguid"};
        QTest::newRow("every form") << QJsonArray{"no_docguid", "numeric_ids", "text_types", "unknown_operation"};
    }

    void answersInOtherFormsAreDelivered()
    {
        QFETCH(QJsonArray, forms);
        QVERIFY(m_services.addFault(QJsonObject{{"path", "/api/v4/docs/" + kPlan + "/rights"}, {"forms", forms}}));
        VxCorvaneMemberService service;
        const QList<Delivery> deliveries = fetch(service, kPlan, -1);
        QCOMPARE(deliveries.at(0).docGuid, kPlan);
        const Json::Value &rights = deliveries.at(0).rights;
        QVERIFY(rights.isObject());
        // The service must not fill in the guid it asked for. The receiver learns the document
        // from the signal's first argument.
        QVERIFY(!rights.isMember("docguid"));
        // Still three, as in directRoad(): an entry with an unknown id is passed on and not
        // filtered out. The literal is unsigned because QCOMPARE wants both sides of one type, and
        // size() gives an unsigned count.
        QCOMPARE(rights["docrights"].size(), 3u);
        QCOMPARE(rightsRequests(m_services).at(0).value("status").toInt(), 200);
    }

    void twoFetchesTwoAnswers()
    {
        VxCorvaneMemberService service;
        // Two fetches of the same document are not merged: each gives its own signal here and its
        // own request in the log below.
        const QList<Delivery> deliveries = fetch(service, kPlan, -1, 2);
        QCOMPARE(deliveries.at(0).docGuid, kPlan);
        QCOMPARE(deliveries.at(1).docGuid, kPlan);
        QVERIFY(deliveries.at(1).rights.isObject());
        QCOMPARE(rightsRequests(m_services).size(), 2);
        // Each fetch is gone once delivered.
        QTRY_VERIFY(service.findChildren<VxCorvaneOptRunable *>().isEmpty());
    }

    // The fault has to sit on the path its road really asks: version 3 for the client road, chosen
    // by company id 0, and version 4 for the direct road, chosen by -1.
    void slowAnswerTimesOut_data()
    {
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<QString>("path");
        QTest::newRow("client road") << qint64(0) << "/api/v3/docs/" + kPlan + "/rights";
        QTest::newRow("direct road") << qint64(-1) << "/api/v4/docs/" + kPlan + "/rights";
    }

    // A fetch not answered within the time-out is delivered as no rights known, at once;
    // the answer that comes later is dropped.
    void slowAnswerTimesOut()
    {
        QFETCH(qint64, companyId);
        QFETCH(QString, path);
        // The answer is held for 1500 ms while the fetch gives up after 150. The 1200 ms limit
        // below lies between the two, so passing it shows that the delivery did not wait for the
        // answer.
        QVERIFY(m_services.addFault({{"path", path}, {"delay_ms", 1500}}));
        VxCorvaneMemberService service;
        service.setRightsTimeoutMs(150);
        QElapsedTimer timer;
        timer.start();
        const QList<Delivery> deliveries = fetch(service, kPlan, companyId);
        QVERIFY2(timer.elapsed() < 1200, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(deliveries.at(0).docGuid, kPlan);
        QVERIFY(deliveries.at(0).rights.isNull());

        int late = 0;
        // fetch() has already dropped its own connection, so this one counts only signals sent
        // after the time-out was delivered.
        connect(&service, &VxCorvaneMemberService::rightsArrived, this, [&late] { ++late; });
        // The late answer is read and thrown away with its fetch.
        QTRY_VERIFY_WITH_TIMEOUT(service.findChildren<VxCorvaneOptRunable *>().isEmpty(), 10000);
        QCOMPARE(late, 0);
    }

    void cleanupTestCase()
    {
        VHostCore::instance()->signOut();
        QVERIFY(m_services.stop());
    }
};

int main(int argc, char **argv)
{
    // Must exist before the test runs, as the waits need an event loop and initTestCase() uses the
    // application's instance.
    VxApplication app(argc, argv);
    TestRightsFetch test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_rightsfetch.moc"
