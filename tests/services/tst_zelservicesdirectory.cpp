// The member directory routes: groups, group and company members, the e-mail and phone
// lookup and one user's record, each only for a signed-in account and only within what
// that account belongs to.

#include "zelservicesprocess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

class TestZelServicesDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void statusByAccount_data();
    void statusByAccount();
    void groupsOfTheAccount();
    void groupAndCompanyMembers();
    void lookup_data();
    void lookup();
    void userRecord();

private:
    struct Reply
    {
        int status = -1;
        QJsonObject json;
    };
    Reply get(const QString &target, const QString &session) const;
    QString session(const QString &account);

    std::unique_ptr<ZelServicesProcess> m_services;
    QMap<QString, QString> m_sessions;
};

void TestZelServicesDirectory::initTestCase()
{
    m_services.reset(new ZelServicesProcess);
    QVERIFY2(m_services->start(), qPrintable(m_services->errorOutput()));
}

void TestZelServicesDirectory::cleanupTestCase()
{
    QVERIFY(m_services->stop());
}

TestZelServicesDirectory::Reply TestZelServicesDirectory::get(const QString &target,
                                                              const QString &session) const
{
    httplib::Client client("127.0.0.1", m_services->port());
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    httplib::Headers headers;
    if (!session.isEmpty())
        headers.emplace("Cookie", ("zel_sid=" + session).toStdString());
    Reply reply;
    if (auto result = client.Get(target.toStdString().c_str(), headers)) {
        reply.status = result->status;
        reply.json = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
    }
    return reply;
}

QString TestZelServicesDirectory::session(const QString &account)
{
    if (account.isEmpty())
        return QString();
    if (!m_sessions.contains(account))
        m_sessions.insert(account, m_services->signIn(account));
    return m_sessions.value(account);
}

void TestZelServicesDirectory::statusByAccount_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("status");
    QTest::newRow("groups, signed out") << "/api/directory/groups" << "" << 401;
    QTest::newRow("groups, bad session") << "/api/directory/groups" << "nobody" << 401;
    QTest::newRow("own group") << "/api/directory/groups/3002/members" << "alice.owner" << 200;
    QTest::newRow("group of others") << "/api/directory/groups/3001/members" << "alice.owner" << 403;
    QTest::newRow("unknown group") << "/api/directory/groups/9999/members" << "alice.owner" << 404;
    QTest::newRow("group, signed out") << "/api/directory/groups/3002/members" << "" << 401;
    QTest::newRow("own company") << "/api/directory/companies/5002/members" << "alice.owner" << 200;
    QTest::newRow("company of others") << "/api/directory/companies/5002/members" << "bob.reader" << 403;
    QTest::newRow("personal account") << "/api/directory/companies/5001/members" << "petra.personal" << 403;
    QTest::newRow("unknown company") << "/api/directory/companies/77/members" << "alice.owner" << 404;
    QTest::newRow("company id not a number") << "/api/directory/companies/5001x/members" << "alice.owner" << 404;
    QTest::newRow("lookup without key") << "/api/directory/lookup" << "alice.owner" << 400;
    QTest::newRow("lookup, signed out") << "/api/directory/lookup?email=bob.reader%40corvane.test" << "" << 401;
    QTest::newRow("user, signed out") << "/api/directory/users/10002" << "" << 401;
    QTest::newRow("unknown user") << "/api/directory/users/123" << "alice.owner" << 404;
}

void TestZelServicesDirectory::statusByAccount()
{
    QFETCH(QString, target);
    QFETCH(QString, account);
    QFETCH(int, status);
    const QString sid = account == QLatin1String("nobody") ? QStringLiteral("0123abcd") : session(account);
    QCOMPARE(get(target, sid).status, status);
}

void TestZelServicesDirectory::groupsOfTheAccount()
{
    const Reply alice = get(QStringLiteral("/api/directory/groups"), session(QStringLiteral("alice.owner")));
    QCOMPARE(alice.status, 200);
    const QJsonArray groups = alice.json.value(QStringLiteral("groups")).toArray();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("3002"));
    QCOMPARE(groups.at(0).toObject().value(QStringLiteral("companyid")).toInt(), 5001);

    const Reply petra = get(QStringLiteral("/api/directory/groups"), session(QStringLiteral("petra.personal")));
    QCOMPARE(petra.status, 200);
    QCOMPARE(petra.json.value(QStringLiteral("groups")).toArray().size(), 1);
    QCOMPARE(petra.json.value(QStringLiteral("groups")).toArray().at(0).toObject().value("id").toString(),
             QStringLiteral("3003"));
}

void TestZelServicesDirectory::groupAndCompanyMembers()
{
    const QString alice = session(QStringLiteral("alice.owner"));
    const Reply group = get(QStringLiteral("/api/directory/groups/3002/members"), alice);
    QCOMPARE(group.status, 200);
    const QJsonArray members = group.json.value(QStringLiteral("members")).toArray();
    QList<int> ids;
    for (const QJsonValue &member : members)
        ids.append(member.toObject().value(QStringLiteral("userid")).toInt());
    QCOMPARE(ids, QList<int>({10001, 10007, 10008, 10030, 10041}));
    const QJsonObject first = members.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("nickname")).toString(), QStringLiteral("Alice Marsh"));
    // The picture address carries the session's token: pictures need a session.
    const QString pic = first.value(QStringLiteral("pic")).toString();
    QVERIFY2(QRegularExpression(QRegularExpression::escape(m_services->baseUrl() + "/avatars/10001.png?t=") + "[0-9a-f]{32}$")
                 .match(pic).hasMatch(), qPrintable(pic));

    const Reply big = get(QStringLiteral("/api/directory/companies/5001/members"), alice);
    QCOMPARE(big.status, 200);
    QCOMPARE(big.json.value(QStringLiteral("members")).toArray().size(), 50);
    const Reply partner = get(QStringLiteral("/api/directory/companies/5002/members"), alice);
    QCOMPARE(partner.json.value(QStringLiteral("members")).toArray().size(), 3);
}

void TestZelServicesDirectory::lookup_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("userId");
    QTest::newRow("e-mail") << "email=bob.reader%40corvane.test" << 200 << 10002;
    QTest::newRow("e-mail in capitals") << "email=BOB.READER%40CORVANE.TEST" << 200 << 10002;
    QTest::newRow("phone") << "phone=13700020003" << 200 << 20003;
    QTest::newRow("unknown e-mail") << "email=who%40corvane.test" << 404 << 0;
    QTest::newRow("phone is not an e-mail") << "email=13700020003" << 404 << 0;
    QTest::newRow("empty phone") << "phone=" << 404 << 0;
}

void TestZelServicesDirectory::lookup()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(int, userId);
    const Reply reply = get("/api/directory/lookup?" + query, session(QStringLiteral("petra.personal")));
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.json.value(QStringLiteral("userid")).toInt(), userId);
}

void TestZelServicesDirectory::userRecord()
{
    const Reply reply = get(QStringLiteral("/api/directory/users/20003"), session(QStringLiteral("alice.owner")));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.json.value(QStringLiteral("account")).toString(), QStringLiteral("sam.solo"));
    QCOMPARE(reply.json.value(QStringLiteral("email")).toString(), QStringLiteral("sam@mail.corvane.test"));
    QCOMPARE(reply.json.value(QStringLiteral("phonenumber")).toString(), QStringLiteral("13700020003"));
}

QTEST_GUILESS_MAIN(TestZelServicesDirectory)
#include "tst_zelservicesdirectory.moc"
