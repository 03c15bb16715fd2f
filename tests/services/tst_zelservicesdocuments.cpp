// The rights server's document registration: PUT /api/v4/docs/{guid}/rights creates a
// document for its creator and updates it for accounts with the authorise right; refused
// requests change nothing; registered documents survive a restart with --state.

#include "zelservicesprocess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <QtTest>

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");   // alice's
const QString kBudget = QStringLiteral("8b7c6d5e-4f3a-4b2c-8d1e-0f9a8b7c6d02"); // chen's; alice may authorise

struct Reply
{
    int status = -1;
    QJsonObject json;
};

Reply send(const ZelServicesProcess &services, const char *method, const QString &target,
           const QString &session, const QByteArray &body = QByteArray())
{
    httplib::Client client("127.0.0.1", services.port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Headers headers;
    if (!session.isEmpty())
        headers.emplace("Cookie", ("zel_sid=" + session).toStdString());
    const std::string path = target.toStdString();
    httplib::Result result = qstrcmp(method, "PUT") == 0
                                 ? client.Put(path.c_str(), headers, body.toStdString(), "application/json")
                                 : client.Get(path.c_str(), headers);
    Reply reply;
    if (result) {
        reply.status = result->status;
        reply.json = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    }
    return reply;
}

QString rightsPath(const QString &guid)
{
    return QStringLiteral("/api/v4/docs/%1/rights").arg(guid);
}

QByteArray rightsBody(const QJsonArray &docrights, const QJsonObject &extra = QJsonObject())
{
    QJsonObject body = extra;
    body.insert(QStringLiteral("docrights"), docrights);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QJsonObject entry(const QString &id, int type, const QJsonArray &operations)
{
    return {{"principalid", id}, {"principaltype", type}, {"operationids", operations}};
}

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

class TestZelServicesDocuments : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QString m_statePath;
    QMap<QString, QString> m_sessions;

    QString session(const QString &account)
    {
        if (!m_sessions.contains(account))
            m_sessions.insert(account, m_services.signIn(account));
        return m_sessions.value(account);
    }

private slots:
    void initTestCase()
    {
        m_statePath = ZelServicesProcess::rootFolder() + QStringLiteral("/documents-state.json");
        QFile::remove(m_statePath);
        QVERIFY2(m_services.start({QStringLiteral("--state"), m_statePath}), qPrintable(m_services.errorOutput()));
    }

    void cleanupTestCase() { m_services.stop(); }

    void createForTheCreator_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<qint64>("creatorId");
        QTest::addColumn<qint64>("companyId");
        QTest::addColumn<QJsonArray>("readerOperations");
        const QJsonArray readPrint{3, 7};
        QTest::newRow("company account, its current company") << "alice.owner" << QJsonObject() << qint64(10001) << qint64(5001) << readPrint;
        QTest::newRow("its other company") << "alice.owner" << QJsonObject{{"companyid", 5002}} << qint64(10001) << qint64(5002) << readPrint;
        QTest::newRow("creator given") << "bob.reader" << QJsonObject{{"creatorid", 10002}} << qint64(10002) << qint64(5001) << readPrint;
        QTest::newRow("personal account") << "petra.personal" << QJsonObject() << qint64(20001) << qint64(0) << readPrint;
        // The clients write 32 entries, one a rights bit, 0 where the bit is clear.
        QJsonArray padded;
        for (int bit = 0; bit < 32; ++bit)
            padded.append(bit == 0 ? 3 : bit == 3 ? 7 : 0);
        QTest::newRow("32-entry operation ids") << "alice.owner" << QJsonObject() << qint64(10001) << qint64(5001) << padded;
    }

    void createForTheCreator()
    {
        QFETCH(QString, account);
        QFETCH(QJsonObject, extra);
        QFETCH(qint64, creatorId);
        QFETCH(qint64, companyId);
        QFETCH(QJsonArray, readerOperations);
        const QString guid = newGuid();
        extra.insert(QStringLiteral("docName"), QStringLiteral("Minutes.zdoc"));
        const QJsonArray rights{entry(QString::number(creatorId), 2, {1}), entry(QStringLiteral("10004"), 2, readerOperations)};
        const Reply put = send(m_services, "PUT", rightsPath(guid), session(account), rightsBody(rights, extra));
        QCOMPARE(put.status, 200);
        QCOMPARE(put.json.value("code").toInt(-1), 0);

        const Reply get = send(m_services, "GET", rightsPath(guid), session(account));
        QCOMPARE(get.status, 200);
        const QJsonObject data = get.json.value("data").toObject();
        QCOMPARE(data.value("docguid").toString(), guid);
        QCOMPARE(qint64(data.value("creatorid").toDouble()), creatorId);
        QCOMPARE(qint64(data.value("companyid").toDouble()), companyId);
        const QJsonArray stored = data.value("docrights").toArray();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).toObject().value("principalid").toString(), QStringLiteral("10004"));
        // Kept in the form the client wrote.
        QCOMPARE(stored.at(1).toObject().value("operationids").toArray(), readerOperations);

        // A listed reader sees it; someone not listed does not.
        if (companyId == 5001) {
            QCOMPARE(send(m_services, "GET", rightsPath(guid), session("dana.lopes")).status, 200);
            QCOMPARE(send(m_services, "GET", rightsPath(guid), session("emil.wei")).status, 403);
        }
    }

    void refused_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        const QByteArray valid = rightsBody({entry("10001", 2, {1})});
        QTest::newRow("no session") << "" << newGuid() << valid << 401;
        QTest::newRow("creator not the account") << "bob.reader" << newGuid()
                                                  << rightsBody({entry("10002", 2, {1})}, {{"creatorid", 10001}}) << 403;
        QTest::newRow("company not the account's") << "bob.reader" << newGuid()
                                                    << rightsBody({entry("10002", 2, {1})}, {{"companyid", 5002}}) << 403;
        QTest::newRow("a reader updates") << "bob.reader" << kPlan << rightsBody({entry("10002", 2, {1})}) << 403;
        QTest::newRow("no right on it") << "emil.wei" << kBudget << rightsBody({entry("10005", 2, {1})}) << 403;
        QTest::newRow("body not JSON") << "alice.owner" << newGuid() << QByteArray("{\"docrights\": [") << 400;
        QTest::newRow("no docrights") << "alice.owner" << newGuid() << QByteArray("{\"docName\": \"a\"}") << 400;
        QTest::newRow("unknown principal type") << "alice.owner" << newGuid() << rightsBody({entry("10001", 9, {1})}) << 400;
        QTest::newRow("unknown operation") << "alice.owner" << newGuid() << rightsBody({entry("10001", 2, {1, 42})}) << 400;
        QTest::newRow("negative operation") << "alice.owner" << newGuid() << rightsBody({entry("10001", 2, {3, 0, -4})}) << 400;
        QTest::newRow("operations not a list") << "alice.owner" << newGuid()
                                                << rightsBody({QJsonObject{{"principalid", "10001"}, {"principaltype", 2}, {"operationids", 1}}})
                                                << 400;
        QTest::newRow("guid with a quote") << "alice.owner" << QStringLiteral("ab%22cd") << valid << 400;
    }

    void refused()
    {
        QFETCH(QString, account);
        QFETCH(QString, guid);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const Reply before = send(m_services, "GET", rightsPath(guid), session("alice.owner"));
        const Reply put = send(m_services, "PUT", rightsPath(guid), account.isEmpty() ? QString() : session(account), body);
        QCOMPARE(put.status, status);
        QCOMPARE(put.json.value("result").toString(), QStringLiteral("error"));
        const Reply after = send(m_services, "GET", rightsPath(guid), session("alice.owner"));
        QCOMPARE(after.status, before.status);
        QCOMPARE(after.json, before.json);
    }

    void updateKeepsCreatorAndCompany()
    {
        // Alice holds the authorise right on chen's budget: she may replace its rights, and
        // chen stays its creator with full control.
        const QJsonArray rights{entry("10003", 2, {1}), entry("10001", 2, {2, 3}), entry("10006", 2, {3})};
        const Reply put = send(m_services, "PUT", rightsPath(kBudget), session("alice.owner"),
                               rightsBody(rights, {{"creatorid", 10001}, {"companyid", 5002}}));
        QCOMPARE(put.status, 200);
        const QJsonObject data = send(m_services, "GET", rightsPath(kBudget), session("chen.falk")).json.value("data").toObject();
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10003));
        QCOMPARE(qint64(data.value("companyid").toDouble()), qint64(5001));
        const QJsonArray stored = data.value("docrights").toArray();
        QCOMPARE(stored.size(), 3);
        QCOMPARE(stored.at(2).toObject().value("principalid").toString(), QStringLiteral("10006"));
    }

    // A client's upload with null where it could not read an entry, and null operation ids for
    // a principal without rights: kept, the null elements skipped.
    void uploadWithNullEntriesIsKept()
    {
        const QString guid = newGuid();
        const QJsonArray rights{entry("10001", 2, {1}), QJsonValue(),
                                QJsonObject{{"principalid", "10002"}, {"principaltype", 2}, {"operationids", QJsonValue()}}};
        const Reply put = send(m_services, "PUT", rightsPath(guid), session("alice.owner"), rightsBody(rights));
        QCOMPARE(put.status, 200);
        const QJsonArray stored =
            send(m_services, "GET", rightsPath(guid), session("alice.owner")).json.value("data").toObject().value("docrights").toArray();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(1).toObject().value("principalid").toString(), QStringLiteral("10002"));
        QCOMPARE(stored.at(1).toObject().value("operationids").toArray(), QJsonArray());
    }

    void registeredDocumentSurvivesRestart()
    {
        const QString guid = newGuid();
        const Reply put = send(m_services, "PUT", rightsPath(guid), session("alice.owner"),
                               rightsBody({entry("10001", 2, {1})}, {{"docName", "Kept.zdoc"}}));
        QCOMPARE(put.status, 200);
        QVERIFY(m_services.stop());
        m_sessions.clear();
        QVERIFY2(m_services.start({QStringLiteral("--state"), m_statePath}), qPrintable(m_services.errorOutput()));
        const Reply get = send(m_services, "GET", rightsPath(guid), session("alice.owner"));
        QCOMPARE(get.status, 200);
        QCOMPARE(qint64(get.json.value("data").toObject().value("creatorid").toDouble()), qint64(10001));
    }
};

QTEST_GUILESS_MAIN(TestZelServicesDocuments)
#include "tst_zelservicesdocuments.moc"
