// Scripted faults and the request log of the stand-in services.

#include "zelservicesprocess.h"

#include "faultscript.h"
#include <json/value.h>

#include <httplib.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <future>
#include <memory>

namespace {

struct Reply
{
    bool answered = false;
    int status = -1;
    QByteArray body;
};

Reply fetch(int port, const std::string &path, const httplib::Headers &headers = {}, int readTimeout = 10)
{
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(readTimeout);
    Reply reply;
    if (auto result = client.Get(path.c_str(), headers)) {
        reply.answered = true;
        reply.status = result->status;
        reply.body = QByteArray::fromStdString(result->body);
    }
    return reply;
}

QJsonObject fault(const QString &path, const QJsonObject &settings)
{
    QJsonObject object = settings;
    object.insert(QStringLiteral("path"), path);
    return object;
}

} // namespace

class TestZelServicesFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void faults_data();
    void faults();
    void faultCount();
    void redirect_data();
    void redirect();
    void numericIds();
    void numericIdsOfEveryLength_data();
    void numericIdsOfEveryLength();
    void answerForms_data();
    void answerForms();
    void valuesSetMembers();
    void faultOnlyOnItsPath();
    void resetClearsFaults();
    void badFaultRefused_data();
    void badFaultRefused();
    void requestLog();
    void signInPasswordNotLogged();
    void stopDuringDelay();

private:
    std::unique_ptr<ZelServicesProcess> m_services;
};

void TestZelServicesFaults::initTestCase()
{
    m_services.reset(new ZelServicesProcess);
    QVERIFY2(m_services->start(), qPrintable(m_services->errorOutput()));
}

void TestZelServicesFaults::init()
{
    QVERIFY(m_services->resetControl());
}

void TestZelServicesFaults::faults_data()
{
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("body"); // "json", "empty" or "malformed"
    QTest::addColumn<int>("minimumMs");
    QTest::newRow("status 500") << QJsonObject{{"status", 500}} << true << 500 << "json" << 0;
    QTest::newRow("status with empty body") << QJsonObject{{"status", 503}, {"body", "empty"}} << true << 503 << "empty" << 0;
    QTest::newRow("empty body") << QJsonObject{{"body", "empty"}} << true << 200 << "empty" << 0;
    QTest::newRow("malformed body") << QJsonObject{{"body", "malformed"}} << true << 200 << "malformed" << 0;
    QTest::newRow("deep body") << QJsonObject{{"body", "deep"}} << true << 200 << "deep" << 0;
    QTest::newRow("dropped connection") << QJsonObject{{"drop", true}} << false << -1 << QString() << 0;
    QTest::newRow("delay, then the route's own answer") << QJsonObject{{"delay_ms", 400}} << true << 401 << "json" << 400;
    QTest::newRow("delay, then status 500") << QJsonObject{{"delay_ms", 300}, {"status", 500}} << true << 500 << "json" << 300;
}

void TestZelServicesFaults::faults()
{
    QFETCH(QJsonObject, settings);
    QFETCH(bool, answered);
    QFETCH(int, status);
    QFETCH(QString, body);
    QFETCH(int, minimumMs);
    QVERIFY(m_services->addFault(fault(QStringLiteral("/api/company"), settings)));

    QElapsedTimer timer;
    timer.start();
    const Reply reply = fetch(m_services->port(), "/api/company");
    QVERIFY(timer.elapsed() >= minimumMs);
    QCOMPARE(reply.answered, answered);
    QCOMPARE(reply.status, status);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(reply.body, &error);
    if (body == QLatin1String("json")) {
        QVERIFY(json.isObject());
        QCOMPARE(json.object().value(QStringLiteral("code")).toInt(), status == 401 ? 400000 : status);
    } else if (body == QLatin1String("empty")) {
        QVERIFY(reply.body.isEmpty());
    } else if (body == QLatin1String("malformed")) {
        QVERIFY(!reply.body.isEmpty());
        QVERIFY(error.error != QJsonParseError::NoError);
    } else if (body == QLatin1String("deep")) {
        QVERIFY(reply.body.startsWith(QByteArray(1500, '[') + '{'));
        QVERIFY(reply.body.endsWith('}' + QByteArray(1500, ']')));
    }

    // One answer only: the next one is the route's own.
    const Reply next = fetch(m_services->port(), "/api/company");
    QCOMPARE(next.status, 401);
    QCOMPARE(QJsonDocument::fromJson(next.body).object().value(QStringLiteral("msg")).toString(),
             QStringLiteral("userNotLogin"));
}

void TestZelServicesFaults::faultCount()
{
    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 500}, {"count", 2}})));
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 500);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 500);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);

    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 502}, {"count", -1}})));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(fetch(m_services->port(), "/api/company").status, 502);
    QVERIFY(m_services->resetControl());

    // The third answer of the path, and only it.
    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 503}, {"skip", 2}})));
    QVERIFY(m_services->addFault(fault("/api/directory/groups", {{"status", 500}, {"count", -1}})));
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
    QCOMPARE(fetch(m_services->port(), "/api/directory/groups").status, 500);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 503);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
    // The log marks the answers a fault gave.
    QStringList marked;
    for (const QJsonValue &entry : m_services->requestLog())
        marked << QString::number(entry.toObject().value(QStringLiteral("fault")).toBool());
    QCOMPARE(marked.join(' '), QStringLiteral("0 1 0 1 0"));
    QVERIFY(m_services->resetControl());

    // A "*" inside the path: both ends must match.
    QVERIFY(m_services->addFault(fault("/api/directory/*/members", {{"status", 503}, {"count", -1}})));
    QCOMPARE(fetch(m_services->port(), "/api/directory/groups").status, 401);
    QCOMPARE(fetch(m_services->port(), "/api/directory/groups/7/members").status, 503);
    QCOMPARE(fetch(m_services->port(), "/api/directory/companies/5001/members").status, 503);
    QCOMPARE(fetch(m_services->port(), "/api/directory/users/10001").status, 401);
    QVERIFY(m_services->resetControl());
}

void TestZelServicesFaults::redirect_data()
{
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<int>("status");
    QTest::newRow("302 when no status is given") << QJsonObject{{"location", "https://cdn.example/a.png?x=1"}} << 302;
    QTest::newRow("307") << QJsonObject{{"location", "https://cdn.example/a.png?x=1"}, {"status", 307}} << 307;
}

void TestZelServicesFaults::redirect()
{
    QFETCH(QJsonObject, settings);
    QFETCH(int, status);
    QVERIFY(m_services->addFault(fault(QStringLiteral("/api/company"), settings)));
    httplib::Client client("127.0.0.1", m_services->port());
    client.set_read_timeout(10);
    auto reply = client.Get("/api/company");
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    QCOMPARE(reply->get_header_value("Location"), std::string("https://cdn.example/a.png?x=1"));
    auto next = client.Get("/api/company");
    QVERIFY(next);
    QCOMPARE(next->status, 401);
    QVERIFY(!next->has_header("Location"));
}

// The route's own answer, its id texts as numbers: ids that the fixture keeps as strings.
void TestZelServicesFaults::numericIds()
{
    const std::string cookie = "zel_sid=" + m_services->signIn(QStringLiteral("alice.owner")).toStdString();
    const std::string path = "/api/v4/docs/3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01/rights";
    QVERIFY(m_services->addFault(fault(QString::fromStdString(path), {{"numeric_ids", true}})));
    const Reply numbers = fetch(m_services->port(), path, {{"Cookie", cookie}});
    QCOMPARE(numbers.status, 200);
    const QJsonObject data = QJsonDocument::fromJson(numbers.body).object().value("data").toObject();
    QCOMPARE(data.value("docguid").toString(), QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01"));
    const QJsonArray rights = data.value("docrights").toArray();
    QCOMPARE(rights.size(), 3);
    QVERIFY(rights.at(0).toObject().value("principalid").isDouble());
    QCOMPARE(rights.at(0).toObject().value("principalid").toInt(), 10001);
    QCOMPARE(rights.at(1).toObject().value("principalid").toInt(), 1002);
    QCOMPARE(rights.at(0).toObject().value("principaltitle").toString(), QStringLiteral("Alice Marsh"));
    QCOMPARE(rights.at(0).toObject().value("operationids").toArray(), QJsonArray{1});

    const Reply strings = fetch(m_services->port(), path, {{"Cookie", cookie}});
    const QJsonArray again = QJsonDocument::fromJson(strings.body).object().value("data").toObject().value("docrights").toArray();
    QCOMPARE(again.at(0).toObject().value("principalid").toString(), QStringLiteral("10001"));
}

// Every decimal id text becomes a number, as wide as it is: 19 digits and ids past the
// 64-bit range are written as their digits; texts that are no plain integer stay texts.
void TestZelServicesFaults::numericIdsOfEveryLength_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("written");
    QTest::newRow("short") << "10001" << "10001";
    QTest::newRow("18 digits") << "123456789012345678" << "123456789012345678";
    QTest::newRow("19 digits, signed range") << "9223372036854775807" << "9223372036854775807";
    QTest::newRow("19 digits, unsigned range") << "9223372036854775808" << "9223372036854775808";
    QTest::newRow("past the 64-bit range") << "123456789012345678901234" << "123456789012345678901234";
    QTest::newRow("negative past the range") << "-9223372036854775809" << "-9223372036854775809";
    QTest::newRow("leading zero") << "0042" << "\"0042\"";
    QTest::newRow("not a number") << "12a" << "\"12a\"";
}

void TestZelServicesFaults::numericIdsOfEveryLength()
{
    QFETCH(QString, id);
    QFETCH(QString, written);
    Json::Value answer(Json::objectValue);
    answer["data"]["docrights"][0]["principalid"] = id.toStdString();
    answer["data"]["docrights"][0]["principaltitle"] = "12";
    zelservices::Fault numericIds;
    numericIds.forms = zelservices::Fault::NumericIds;
    zelservices::FaultScript::writeInForms(numericIds, &answer);
    const QString text = QString::fromStdString(zelservices::FaultScript::answerText(answer));
    QCOMPARE(text, QStringLiteral("{\"data\":{\"docrights\":[{\"principalid\":%1,\"principaltitle\":\"12\"}]}}")
                       .arg(written));
}

// The route's own answer in the other forms servers give; the next answer is as kept.
void TestZelServicesFaults::answerForms_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonArray>("forms");
    QTest::addColumn<QString>("expected"); // what the changed answer must hold
    const QString plan = QStringLiteral("/api/v4/docs/3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01/rights");
    QTest::newRow("types as text") << plan << QJsonArray{"text_types"} << "text types";
    QTest::newRow("no docguid") << plan << QJsonArray{"no_docguid"} << "no docguid";
    QTest::newRow("unknown operation") << plan << QJsonArray{"unknown_operation"} << "operation 12";
    QTest::newRow("data as text") << plan << QJsonArray{"text_data"} << "text data";
    QTest::newRow("numeric ids and text types") << plan << QJsonArray{"numeric_ids", "text_types"} << "numbers and text types";
    QTest::newRow("nickname as object") << "/api/directory/users/10002" << QJsonArray{"object_nickname"} << "object nickname";
}

void TestZelServicesFaults::answerForms()
{
    QFETCH(QString, path);
    QFETCH(QJsonArray, forms);
    QFETCH(QString, expected);
    const std::string cookie = "zel_sid=" + m_services->signIn(QStringLiteral("alice.owner")).toStdString();
    const Reply kept = fetch(m_services->port(), path.toStdString(), {{"Cookie", cookie}});
    QCOMPARE(kept.status, 200);
    QVERIFY(m_services->addFault(fault(path, {{"forms", forms}})));
    const Reply changed = fetch(m_services->port(), path.toStdString(), {{"Cookie", cookie}});
    QCOMPARE(changed.status, 200);
    const QJsonObject answer = QJsonDocument::fromJson(changed.body).object();
    const QJsonObject keptAnswer = QJsonDocument::fromJson(kept.body).object();
    const QJsonObject data = answer.value("data").toObject();
    const QJsonArray rights = data.value("docrights").toArray();
    const QJsonArray keptRights = keptAnswer.value("data").toObject().value("docrights").toArray();
    if (expected == "text types" || expected == "numbers and text types") {
        QCOMPARE(rights.size(), 3);
        QCOMPARE(rights.at(0).toObject().value("principaltype"), QJsonValue("2"));
        QCOMPARE(rights.at(1).toObject().value("principaltype"), QJsonValue("4"));
        const QJsonValue id = rights.at(0).toObject().value("principalid");
        QCOMPARE(id, expected == "text types" ? QJsonValue("10001") : QJsonValue(10001));
    } else if (expected == "no docguid") {
        QVERIFY(!data.contains("docguid"));
        QCOMPARE(rights, keptRights);
    } else if (expected == "operation 12") {
        QCOMPARE(rights.at(1).toObject().value("operationids").toArray(), (QJsonArray{3, 4, 12}));
        QCOMPARE(rights.at(0).toObject().value("operationids").toArray(), (QJsonArray{1, 12}));
    } else if (expected == "text data") {
        QVERIFY(answer.value("data").isString());
        QCOMPARE(QJsonDocument::fromJson(answer.value("data").toString().toUtf8()).object(),
                 keptAnswer.value("data").toObject());
        QCOMPARE(answer.value("code").toInt(-1), 0);
    } else if (expected == "object nickname") {
        QCOMPARE(answer.value("nickname").toObject().value("text").toString(), QStringLiteral("Bob Lindqvist"));
        QCOMPARE(answer.value("userid"), keptAnswer.value("userid"));
    }
    QCOMPARE(fetch(m_services->port(), path.toStdString(), {{"Cookie", cookie}}).body, kept.body);
}

// "values" sets top-level members of the route's own answer and keeps the rest.
void TestZelServicesFaults::valuesSetMembers()
{
    const std::string path = "/api/directory/users/10002";
    const std::string cookie = "zel_sid=" + m_services->signIn(QStringLiteral("alice.owner")).toStdString();
    const Reply kept = fetch(m_services->port(), path, {{"Cookie", cookie}});
    QCOMPARE(kept.status, 200);
    QVERIFY(m_services->addFault(QByteArray(R"({"path":"/api/directory/users/10002",)"
                                            R"("values":{"nickname":18446744073709551615,"extra":[{}]}})")));
    const Reply changed = fetch(m_services->port(), path, {{"Cookie", cookie}});
    QCOMPARE(changed.status, 200);
    QVERIFY2(changed.body.contains(R"("nickname":18446744073709551615)"), changed.body.constData());
    const QJsonObject answer = QJsonDocument::fromJson(changed.body).object();
    const QJsonObject keptAnswer = QJsonDocument::fromJson(kept.body).object();
    QCOMPARE(answer.value("extra"), QJsonValue(QJsonArray{QJsonObject()}));
    QCOMPARE(answer.value("userid"), keptAnswer.value("userid"));
    QCOMPARE(fetch(m_services->port(), path, {{"Cookie", cookie}}).body, kept.body);
}

void TestZelServicesFaults::faultOnlyOnItsPath()
{
    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 500}})));
    QCOMPARE(fetch(m_services->port(), "/api/v4/docs/x/rights").status, 401);
    QCOMPARE(fetch(m_services->port(), "/api/company/").status, 404);
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 500);
}

void TestZelServicesFaults::resetClearsFaults()
{
    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 500}, {"count", -1}})));
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 500);
    QVERIFY(m_services->resetControl());
    QVERIFY(m_services->requestLog().isEmpty());
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
    // The faults alone: the log keeps both answers.
    QVERIFY(m_services->addFault(fault("/api/company", {{"status", 500}, {"count", -1}})));
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 500);
    QVERIFY(m_services->clearFaults());
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
    QCOMPARE(m_services->requestLog().size(), 3);
}

void TestZelServicesFaults::badFaultRefused_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::newRow("no path") << QJsonObject{{"status", 500}};
    QTest::newRow("changes nothing") << QJsonObject{{"path", "/api/company"}};
    QTest::newRow("not a status") << QJsonObject{{"path", "/api/company"}, {"status", 42}};
    QTest::newRow("unknown body") << QJsonObject{{"path", "/api/company"}, {"body", "weird"}};
    QTest::newRow("negative delay") << QJsonObject{{"path", "/api/company"}, {"delay_ms", -5}};
    QTest::newRow("count zero") << QJsonObject{{"path", "/api/company"}, {"status", 500}, {"count", 0}};
    QTest::newRow("negative skip") << QJsonObject{{"path", "/api/company"}, {"status", 500}, {"skip", -1}};
    QTest::newRow("drop as text") << QJsonObject{{"path", "/api/company"}, {"drop", "yes"}};
    QTest::newRow("location with status 200") << QJsonObject{{"path", "/api/company"}, {"location", "http://x/"}, {"status", 200}};
    QTest::newRow("location with a line break") << QJsonObject{{"path", "/api/company"}, {"location", "http://x/\r\nSet-Cookie: a=1"}};
    QTest::newRow("empty location") << QJsonObject{{"path", "/api/company"}, {"location", ""}};
    QTest::newRow("numeric ids as text") << QJsonObject{{"path", "/api/company"}, {"numeric_ids", "yes"}};
    QTest::newRow("numeric ids with a status") << QJsonObject{{"path", "/api/company"}, {"numeric_ids", true}, {"status", 500}};
    QTest::newRow("unknown form") << QJsonObject{{"path", "/api/company"}, {"forms", QJsonArray{"text_types", "shouting"}}};
    QTest::newRow("no forms") << QJsonObject{{"path", "/api/company"}, {"forms", QJsonArray{}}};
    QTest::newRow("forms as text") << QJsonObject{{"path", "/api/company"}, {"forms", "text_types"}};
    QTest::newRow("values not an object") << QJsonObject{{"path", "/api/company"}, {"values", 5}};
    QTest::newRow("no values") << QJsonObject{{"path", "/api/company"}, {"values", QJsonObject{}}};
    QTest::newRow("values with a status") << QJsonObject{{"path", "/api/company"}, {"values", QJsonObject{{"a", 1}}}, {"status", 500}};
    QTest::newRow("forms with a body") << QJsonObject{{"path", "/api/company"}, {"forms", QJsonArray{"no_docguid"}}, {"body", "empty"}};
}

void TestZelServicesFaults::badFaultRefused()
{
    QFETCH(QJsonObject, object);
    QVERIFY(!m_services->addFault(object));
    QCOMPARE(fetch(m_services->port(), "/api/company").status, 401);
}

void TestZelServicesFaults::requestLog()
{
    const QString sessionId = m_services->signIn(QStringLiteral("alice.owner"));
    QVERIFY(m_services->resetControl());
    const std::string cookie = "a=1;zel_sid=" + sessionId.toStdString() + ";";
    httplib::Client client("127.0.0.1", m_services->port());
    client.set_read_timeout(10);
    const std::string body = R"({"doc_guid":"3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01","operation_ids":24})";
    auto result = client.Post("/wxapi/v1/doc/3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01/request?x=1&y=two",
                              {{"Cookie", cookie}, {"X-ZEL-Client-Version", "12.1.0.2345"}}, body,
                              "application/json");
    QVERIFY(result);
    QCOMPARE(result->status, 200);
    QCOMPARE(fetch(m_services->port(), "/nowhere?q=1").status, 404);

    const QJsonArray log = m_services->requestLog();
    QCOMPARE(log.size(), 2); // control requests are not logged
    const QJsonObject entry = log.at(0).toObject();
    QCOMPARE(entry.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(entry.value("path").toString(), QStringLiteral("/wxapi/v1/doc/3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01/request"));
    QCOMPARE(entry.value("query").toString(), QStringLiteral("x=1&y=two"));
    QCOMPARE(entry.value("params").toObject().value("y").toString(), QStringLiteral("two"));
    const QJsonObject headers = entry.value("headers").toObject();
    QCOMPARE(headers.value("Cookie").toString(), QString::fromStdString(cookie));
    QCOMPARE(headers.value("X-ZEL-Client-Version").toString(), QStringLiteral("12.1.0.2345"));
    QVERIFY(!headers.contains("REMOTE_ADDR"));
    QCOMPARE(entry.value("body").toString(), QString::fromStdString(body));
    QCOMPARE(entry.value("status").toInt(), 200);
    QCOMPARE(entry.value("tls").toBool(true), false);
    const QJsonObject missing = log.at(1).toObject();
    QCOMPARE(missing.value("method").toString(), QStringLiteral("GET"));
    QCOMPARE(missing.value("path").toString(), QStringLiteral("/nowhere"));
    QCOMPARE(missing.value("status").toInt(), 404);
}

void TestZelServicesFaults::signInPasswordNotLogged()
{
    QVERIFY(!m_services->signIn(QStringLiteral("quinn.locked"), QStringLiteral("correct horse")).isEmpty());
    const QJsonArray log = m_services->requestLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.at(0).toObject().value("path").toString(), QStringLiteral("/api/signin"));
    QVERIFY(!QJsonDocument(log).toJson().contains("correct horse"));
}

void TestZelServicesFaults::stopDuringDelay()
{
    QVERIFY(m_services->addFault(fault("/api/company", {{"delay_ms", 60000}})));
    const int port = m_services->port();
    auto pending = std::async(std::launch::async, [port] { return fetch(port, "/api/company", {}, 30); });
    QTRY_COMPARE_WITH_TIMEOUT(m_services->requestLog().size(), 1, 5000);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(m_services->stop());
    QVERIFY(timer.elapsed() < 10000);
    const Reply reply = pending.get();
    QVERIFY(!reply.answered || reply.status == 503);
}

QTEST_GUILESS_MAIN(TestZelServicesFaults)
#include "tst_zelservicesfaults.moc"
