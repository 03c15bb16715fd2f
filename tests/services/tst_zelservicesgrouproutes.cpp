// The avatar, department, team-security, groups and binding routes: each only for a
// signed-in account, with the reply shapes the module reads.

#include "clientinfoheaders.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

namespace {
const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");
}

class TestZelServicesGroupRoutes : public QObject
{
    Q_OBJECT

    struct Reply
    {
        int status = -1;
        QJsonObject json;
    };

    std::unique_ptr<ZelServicesProcess> m_services;
    QMap<QString, QString> m_sessions;

    // As the module's Qt-network requests ask: with the client-information headers, unless
    // told otherwise.
    Reply get(const QString &target, const QString &account, bool clientInfo = true)
    {
        httplib::Client client = m_services->client();
        httplib::Headers headers = clientInfo ? clientInfoHeaders() : httplib::Headers();
        if (!account.isEmpty()) {
            if (!m_sessions.contains(account))
                m_sessions.insert(account, m_services->signIn(account));
            headers.emplace("Cookie", ("zel_sid=" + m_sessions.value(account)).toStdString());
        }
        Reply reply;
        if (auto result = client.Get(target.toStdString().c_str(), headers)) {
            reply.status = result->status;
            reply.json = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object();
        }
        return reply;
    }

    static QStringList ids(const QJsonArray &array, const QString &key)
    {
        QStringList out;
        for (const QJsonValue &v : array) {
            const QJsonValue id = v.toObject().value(key);
            out << (id.isString() ? id.toString() : QString::number(id.toVariant().toLongLong()));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        m_services.reset(new ZelServicesProcess);
        QVERIFY2(m_services->start(), qPrintable(m_services->errorOutput()));
    }

    void cleanupTestCase() { QVERIFY(m_services->stop()); }

    void needsSession_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("avatars") << "/api/v4/docs/" + kPlan + "/avatars";
        QTest::newRow("department") << "/api/v1/user/department";
        QTest::newRow("team security") << "/api/v1/teams/3002/security";
        QTest::newRow("groups") << "/api/groups";
        QTest::newRow("search") << "/api/groups/search?searchname=a";
        QTest::newRow("members") << "/api/v3/groups/3002/members";
        QTest::newRow("binding") << "/p/bind/status";
    }

    void needsSession()
    {
        QFETCH(QString, target);
        const Reply reply = get(target, QString());
        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.json.value("code").toInt(), 400000);
    }

    // The routes of the module's Qt-network requests refuse a request without the
    // client-information headers, before they look at the session.
    void needsClientInfo_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("account");
        QTest::newRow("avatars") << "/api/v4/docs/" + kPlan + "/avatars?sign_company_id=5001" << "alice.owner";
        QTest::newRow("groups") << "/api/groups" << "alice.owner";
        QTest::newRow("search") << "/api/groups/search?searchname=a" << "alice.owner";
        QTest::newRow("members") << "/api/v3/groups/3002/members" << "alice.owner";
        QTest::newRow("binding") << "/p/bind/status" << "alice.owner";
        QTest::newRow("mini-program code") << "/wxapi/v1/doc/" + kPlan + "/qrcode" << "alice.owner";
        QTest::newRow("picture") << "/avatars/10001.png" << QString();
    }

    void needsClientInfo()
    {
        QFETCH(QString, target);
        QFETCH(QString, account);
        if (target.startsWith(QLatin1String("/avatars/"))) {
            // A picture's address as a record hands it out, with the session's token.
            const QString pic = get("/api/directory/users/10001", "alice.owner").json.value("pic").toString();
            target = pic.mid(m_services->baseUrl().size());
            QVERIFY(target.startsWith(QLatin1String("/avatars/10001.png?t=")));
        }
        const Reply refused = get(target, account, false);
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.json.value("code").toInt(), 400002);
        QCOMPARE(get(target, account).status, 200);
    }

    void documentAvatars()
    {
        const Reply reply = get("/api/v4/docs/" + kPlan + "/avatars?sign_company_id=5001", "alice.owner");
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.json.value("code").toInt(), 0);
        const QJsonObject data = reply.json.value("data").toObject();
        const QJsonArray users = data.value("users").toArray();
        QCOMPARE(ids(users, "user_id"), (QStringList{"10001", "10002"}));
        QVERIFY(users.at(1).toObject().value("avatar").toString().startsWith(m_services->baseUrl() + "/avatars/"));
        const QJsonArray depts = data.value("depts").toArray();
        QCOMPARE(ids(depts, "dept_id"), QStringList{"1002"});
        QVERIFY(ids(depts.at(0).toObject().value("users").toArray(), "user_id").contains("10001"));
        QVERIFY(data.value("groups").toArray().isEmpty());
        QVERIFY(data.value("templates").isArray());
        // Signed for a company only by its members, as the rights route asks.
        QCOMPARE(get("/api/v4/docs/" + kPlan + "/avatars?sign_company_id=0", "bob.reader").status, 200);
        QCOMPARE(get("/api/v4/docs/" + kPlan + "/avatars?sign_company_id=5002", "bob.reader").status, 403);
        QCOMPARE(get("/api/v4/docs/" + kPlan + "/avatars?sign_company_id=5002", "alice.owner").status, 200);
        const Reply notNumber = get("/api/v4/docs/" + kPlan + "/avatars?sign_company_id=x", "alice.owner");
        QCOMPARE(notNumber.status, 400);
        QCOMPARE(notNumber.json.value("code").toInt(), 400001);
        // Only for accounts that may open the document.
        QCOMPARE(get("/api/v4/docs/" + kPlan + "/avatars", "petra.personal").status, 403);
        QCOMPARE(get("/api/v4/docs/unknown/avatars", "alice.owner").status, 404);
    }

    void topDepartment()
    {
        const Reply alice = get("/api/v1/user/department", "alice.owner");
        QCOMPARE(alice.status, 200);
        const QJsonObject structure = alice.json.value("structre").toObject();
        QCOMPARE(structure.value("id").toString(), QStringLiteral("1001"));
        QCOMPARE(structure.value("name").toString(), QStringLiteral("Corvane Test Company"));
        QCOMPARE(get("/api/v1/user/department", "petra.personal").status, 404);
    }

    void teamSecurity_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("state");
        QTest::newRow("switched on") << "chen.falk" << "3001" << 200 << 1;
        QTest::newRow("switched off") << "alice.owner" << "3002" << 200 << 0;
        QTest::newRow("not a member") << "alice.owner" << "3001" << 403 << -1;
        QTest::newRow("unknown group") << "alice.owner" << "9999" << 404 << -1;
    }

    void teamSecurity()
    {
        QFETCH(QString, account);
        QFETCH(QString, group);
        QFETCH(int, status);
        QFETCH(int, state);
        const Reply reply = get("/api/v1/teams/" + group + "/security", account);
        QCOMPARE(reply.status, status);
        if (state >= 0) {
            QCOMPARE(reply.json.value("success").toBool(), true);
            QCOMPARE(reply.json.value("switch_state").toInt(), state);
        }
    }

    void groups()
    {
        const Reply joined = get("/api/groups", "alice.owner");
        QCOMPARE(joined.status, 200);
        const QJsonArray groups = joined.json.value("groups").toArray();
        QCOMPARE(ids(groups, "groupid"), QStringList{"3002"});
        QCOMPARE(groups.at(0).toObject().value("corp_id").toInt(), 5001);
        QCOMPARE(groups.at(0).toObject().value("name").toString(), QStringLiteral("Reviewers"));

        QCOMPARE(ids(get("/api/groups/search?searchname=VIEW", "alice.owner").json.value("groupinfos").toArray(),
                     "groupid"),
                 QStringList{"3002"});
        QVERIFY(get("/api/groups/search?searchname=R%26D", "alice.owner").json.value("groupinfos").toArray().isEmpty());
        // Only the account's own groups are found.
        QVERIFY(get("/api/groups/search?searchname=Launch", "alice.owner").json.value("groupinfos").toArray().isEmpty());
    }

    void groupMembers_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("members");
        QTest::newRow("all") << "" << 200 << QStringList{"10001", "10007", "10008", "10030", "10041"};
        QTest::newRow("a page") << "?offset=1&count=2" << 200 << QStringList{"10007", "10008"};
        QTest::newRow("past the end") << "?offset=9" << 200 << QStringList();
        QTest::newRow("count 0") << "?count=0" << 400 << QStringList();
        QTest::newRow("negative offset") << "?offset=-1" << 400 << QStringList();
    }

    void groupMembers()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QStringList, members);
        const Reply reply = get("/api/v3/groups/3002/members" + query, "alice.owner");
        QCOMPARE(reply.status, status);
        if (status == 200) {
            const QJsonArray list = reply.json.value("members").toArray();
            QCOMPARE(ids(list, "id"), members);
            if (!list.isEmpty())
                QVERIFY(!list.at(0).toObject().value("account").toString().isEmpty());
        }
        QCOMPARE(get("/api/v3/groups/3001/members", "alice.owner").status, 403);
    }

    void wechatBinding()
    {
        const Reply alice = get("/p/bind/status", "alice.owner");
        QCOMPARE(alice.status, 200);
        QCOMPARE(alice.json.value("result").toString(), QStringLiteral("ok"));
        QCOMPARE(alice.json.value("wechat").toObject().value("nickname").toString(), QStringLiteral("Alice on WeChat"));
        const Reply bob = get("/p/bind/status", "bob.reader");
        QCOMPARE(bob.status, 200);
        QVERIFY(!bob.json.contains("wechat"));
    }
};

QTEST_GUILESS_MAIN(TestZelServicesGroupRoutes)
#include "tst_zelservicesgrouproutes.moc"
