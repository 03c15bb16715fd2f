// Requests for more rights at the stand-in rights server: who may ask, what counts as a
// repeat, and what the document's owner sees.

#include "clientinfoheaders.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");      // alice's; bob reads
const QString kWithdrawn = QStringLiteral("c4d5e6f7-0a1b-4c2d-9e3f-a1b2c3d4e503"); // alice's; bob withdrawn
const QString kNotes = QStringLiteral("5e6f7a8b-9c0d-4e1f-8a2b-3c4d5e6f7a04");     // petra's; personal accounts read
const QString kContract = QStringLiteral("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c05");  // alice's, company 5002

// Operation-id bits: read 3, edit 4, save as 5, copy 6, print 7, auth 2.
constexpr int kRead = 1 << 3;
constexpr int kEdit = 1 << 4;
constexpr int kPrint = 1 << 7;

struct Reply
{
    int status = -1;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

} // namespace

class TestZelServicesPermissionRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void applicationRecordedForOwner();
    void repeatIsAlreadyApplied();
    void refused_data();
    void refused();
    void requestsSurviveRestart();

private:
    Reply apply(const QString &account, const QString &document, int operations, const QString &bodyGuid = QString());
    QJsonArray pending(const QString &account);
    QString session(const QString &account);

    std::unique_ptr<ZelServicesProcess> m_services;
    QMap<QString, QString> m_sessions;
    QString m_statePath;
};

void TestZelServicesPermissionRequests::initTestCase()
{
    m_statePath = ZelServicesProcess::rootFolder() + QStringLiteral("/services-state.json");
    m_services.reset(new ZelServicesProcess);
    QVERIFY2(m_services->start({QStringLiteral("--state"), m_statePath}), qPrintable(m_services->errorOutput()));
}

void TestZelServicesPermissionRequests::cleanupTestCase()
{
    QVERIFY(m_services->stop());
}

QString TestZelServicesPermissionRequests::session(const QString &account)
{
    if (!m_sessions.contains(account))
        m_sessions.insert(account, m_services->signIn(account));
    return m_sessions.value(account);
}

Reply TestZelServicesPermissionRequests::apply(const QString &account, const QString &document, int operations,
                                               const QString &bodyGuid)
{
    httplib::Client client = m_services->client();
    const httplib::Headers headers =
        clientInfoHeaders(account.isEmpty() ? std::string() : "zel_sid=" + session(account).toStdString());
    const QByteArray body = QJsonDocument(QJsonObject{{"doc_guid", bodyGuid.isEmpty() ? document : bodyGuid},
                                                      {"operation_ids", operations}})
                                .toJson(QJsonDocument::Compact);
    Reply reply;
    const std::string path = QStringLiteral("/wxapi/v2/doc/%1/request").arg(document).toStdString();
    if (auto result = client.Post(path.c_str(), headers, body.toStdString(), "application/json")) {
        reply.status = result->status;
        reply.body = QByteArray::fromStdString(result->body);
    }
    return reply;
}

QJsonArray TestZelServicesPermissionRequests::pending(const QString &account)
{
    httplib::Client client("127.0.0.1", m_services->port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    auto result = client.Get("/wxapi/v2/requests", {{"Cookie", "zel_sid=" + session(account).toStdString()}});
    if (!result || result->status != 200)
        return QJsonArray();
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    return reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("requests")).toArray();
}

void TestZelServicesPermissionRequests::applicationRecordedForOwner()
{
    const int before = pending(QStringLiteral("alice.owner")).size();
    const Reply reply = apply(QStringLiteral("bob.reader"), kPlan, kRead | kEdit);
    QCOMPARE(reply.status, 200);
    // The client counts only an empty object as a filed request.
    QCOMPARE(reply.json(), QJsonObject());

    const QJsonArray requests = pending(QStringLiteral("alice.owner"));
    QCOMPARE(requests.size(), before + 1);
    const QJsonObject last = requests.last().toObject();
    QCOMPARE(last.value(QStringLiteral("docguid")).toString(), kPlan);
    QCOMPARE(last.value(QStringLiteral("userid")).toInt(), 10002);
    QCOMPARE(last.value(QStringLiteral("operation_ids")).toInt(), kRead | kEdit);
    // Only the owner sees what was asked of them.
    for (const QJsonValue &request : pending(QStringLiteral("bob.reader")))
        QVERIFY(request.toObject().value(QStringLiteral("docguid")).toString() != kPlan);
}

void TestZelServicesPermissionRequests::repeatIsAlreadyApplied()
{
    QCOMPARE(apply(QStringLiteral("bob.reader"), kWithdrawn, kRead).status, 200);
    const int recorded = pending(QStringLiteral("alice.owner")).size();

    const Reply again = apply(QStringLiteral("bob.reader"), kWithdrawn, kRead);
    QCOMPARE(again.status, 400);
    QCOMPARE(again.json().value(QStringLiteral("code")).toInt(), 400104);
    QCOMPARE(pending(QStringLiteral("alice.owner")).size(), recorded);

    // Asking for a right the pending request does not cover is a new request.
    QCOMPARE(apply(QStringLiteral("bob.reader"), kWithdrawn, kRead | kPrint).status, 200);
    QCOMPARE(pending(QStringLiteral("alice.owner")).size(), recorded + 1);
}

void TestZelServicesPermissionRequests::refused_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("operations");
    QTest::addColumn<QString>("bodyGuid");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::newRow("signed out") << QString() << kPlan << kEdit << QString() << 401 << 400000;
    QTest::newRow("unknown document") << "bob.reader" << "missing" << kEdit << QString() << 404 << 400003;
    QTest::newRow("no right and another company") << "bob.reader" << kContract << kRead << QString() << 403
                                                  << 40300200;
    QTest::newRow("personal account, company document") << "sam.solo" << kPlan << kRead << QString() << 403
                                                        << 40300200;
    QTest::newRow("only a held right") << "bob.reader" << kPlan << kRead << QString() << 400 << 400001;
    QTest::newRow("owner asks") << "alice.owner" << kPlan << kEdit << QString() << 400 << 400001;
    QTest::newRow("no bits") << "petra.personal" << kNotes << 0 << QString() << 400 << 400001;
    QTest::newRow("full-control bit") << "sam.solo" << kNotes << (1 << 1) << QString() << 400 << 400001;
    QTest::newRow("bit beyond print") << "sam.solo" << kNotes << (1 << 8) << QString() << 400 << 400001;
    QTest::newRow("another document in the body") << "bob.reader" << kPlan << kEdit << kNotes << 400 << 400001;
}

void TestZelServicesPermissionRequests::refused()
{
    QFETCH(QString, account);
    QFETCH(QString, document);
    QFETCH(int, operations);
    QFETCH(QString, bodyGuid);
    QFETCH(int, status);
    QFETCH(int, code);
    const int before = pending(QStringLiteral("alice.owner")).size();
    const Reply reply = apply(account, document, operations, bodyGuid);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json().value(QStringLiteral("code")).toInt(), code);
    QCOMPARE(pending(QStringLiteral("alice.owner")).size(), before);
}

void TestZelServicesPermissionRequests::requestsSurviveRestart()
{
    QCOMPARE(apply(QStringLiteral("sam.solo"), kNotes, kEdit).status, 200);
    QVERIFY(m_services->stop());
    m_sessions.clear();
    m_services.reset(new ZelServicesProcess);
    QVERIFY2(m_services->start({QStringLiteral("--state"), m_statePath}), qPrintable(m_services->errorOutput()));
    const Reply again = apply(QStringLiteral("sam.solo"), kNotes, kEdit);
    QCOMPARE(again.json().value(QStringLiteral("code")).toInt(), 400104);
    bool found = false;
    for (const QJsonValue &request : pending(QStringLiteral("petra.personal")))
        found |= request.toObject().value(QStringLiteral("userid")).toInt() == 20003;
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(TestZelServicesPermissionRequests)
#include "tst_zelservicespermissionrequests.moc"
