// Large directories written by zelservices-gen: sizes, references between records,
// and the services serving them.

#include "clientinfoheaders.h"
#include "zelservicesprocess.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QtTest>

namespace {

QJsonArray readArray(const QString &dir, const QString &name)
{
    QFile file(dir + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value(name).toArray();
}

bool generate(const QStringList &arguments)
{
    QProcess generator;
    generator.start(QStringLiteral(ZELSERVICES_GENERATOR), arguments);
    return generator.waitForFinished(120000) && generator.exitStatus() == QProcess::NormalExit
        && generator.exitCode() == 0;
}

} // namespace

class TestZelServicesGenerator : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndReferences_data();
    void sizesAndReferences();
    void sameSeedSameDirectory();
    void teamAccountAddsOnlyItsTeam();
    void badArguments_data();
    void badArguments();
    void servicesServeGeneratedDirectory();
};

void TestZelServicesGenerator::sizesAndReferences_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("members");
    QTest::addColumn<int>("departments");
    QTest::addColumn<int>("groups");
    QTest::newRow("small, sizes given") << QStringList{"--members", "120", "--departments", "7", "--groups", "3"}
                                        << 120 << 7 << 3;
    QTest::newRow("10,000 members") << QStringList{"--members", "10000"} << 10000 << 200 << 200;
    QTest::newRow("100,000 members") << QStringList{"--members", "100000"} << 100000 << 2000 << 2000;
}

void TestZelServicesGenerator::sizesAndReferences()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, members);
    QFETCH(int, departments);
    QFETCH(int, groups);
    const QString dir = ZelServicesProcess::rootFolder() + QStringLiteral("/gen-") + QString::number(members);
    QVERIFY(generate(arguments + QStringList{"--out", dir}));

    const QJsonArray accounts = readArray(dir, QStringLiteral("accounts"));
    QCOMPARE(accounts.size(), members);
    QSet<qint64> userIds;
    QSet<QString> names;
    QSet<QString> pictures;
    for (const QJsonValue &value : accounts) {
        const QJsonObject account = value.toObject();
        userIds.insert(account.value("userid").toVariant().toLongLong());
        names.insert(account.value("account").toString());
        for (const char *key : {"nickname", "pic", "account", "email", "phonenumber"})
            QVERIFY2(!account.value(key).toString().isEmpty(), key);
        QVERIFY(account.value("phonenumber").toString().startsWith('1'));
        QCOMPARE(account.value("phonenumber").toString().size(), 11);
        pictures.insert(account.value("pic").toString());
    }
    QCOMPARE(userIds.size(), members);
    QCOMPARE(names.size(), members);
    for (const QString &pic : pictures) {
        QVERIFY(pic.startsWith(QStringLiteral("/avatars/")));
        QVERIFY2(!QImage(dir + pic).isNull(), qPrintable(pic));
    }

    const QJsonArray companies = readArray(dir, QStringLiteral("companies"));
    QCOMPARE(companies.size(), 1);
    const QJsonObject company = companies.at(0).toObject();
    const QJsonArray depts = company.value("departments").toArray();
    QCOMPARE(depts.size(), departments);
    QHash<QString, QString> parentOf;
    for (const QJsonValue &value : depts)
        parentOf.insert(value.toObject().value("id").toString(), value.toObject().value("parentid").toString());
    QCOMPARE(parentOf.size(), departments);
    QVERIFY(parentOf.contains(company.value("topdepartment").toString()));
    QCOMPARE(parentOf.value(company.value("topdepartment").toString()), QString());
    QMultiHash<qint64, QString> departmentOf;
    for (const QJsonValue &value : depts) {
        const QJsonObject department = value.toObject();
        // Every chain of parents ends at the top department.
        QString at = department.value("id").toString();
        int steps = 0;
        while (!parentOf.value(at).isEmpty() && steps <= departments) {
            at = parentOf.value(at);
            QVERIFY(parentOf.contains(at));
            ++steps;
        }
        QCOMPARE(at, company.value("topdepartment").toString());
        for (const QJsonValue &member : department.value("members").toArray()) {
            QVERIFY(userIds.contains(member.toVariant().toLongLong()));
            departmentOf.insert(member.toVariant().toLongLong(), department.value("id").toString());
        }
    }
    // Every member sits in exactly one department.
    QCOMPARE(departmentOf.size(), members);
    QCOMPARE(QSet<qint64>(departmentOf.keyBegin(), departmentOf.keyEnd()), userIds);

    const QJsonArray groupList = readArray(dir, QStringLiteral("groups"));
    QCOMPARE(groupList.size(), groups);
    QSet<QString> groupIds;
    for (const QJsonValue &value : groupList) {
        const QJsonObject group = value.toObject();
        groupIds.insert(group.value("id").toString());
        QVERIFY(!group.value("members").toArray().isEmpty());
        for (const QJsonValue &member : group.value("members").toArray())
            QVERIFY(userIds.contains(member.toVariant().toLongLong()));
        QVERIFY(userIds.contains(group.value("ownerid").toVariant().toLongLong()));
    }
    QCOMPARE(groupIds.size(), groups);

    const QJsonArray documents = readArray(dir, QStringLiteral("documents"));
    QVERIFY(!documents.isEmpty());
    for (const QJsonValue &value : documents) {
        const QJsonObject document = value.toObject();
        QVERIFY(userIds.contains(document.value("creatorid").toVariant().toLongLong()));
        for (const QJsonValue &entry : document.value("docrights").toArray()) {
            const QString id = entry.toObject().value("principalid").toString();
            switch (entry.toObject().value("principaltype").toInt()) {
            case 2: QVERIFY(userIds.contains(id.toLongLong())); break;
            case 3: QVERIFY(groupIds.contains(id)); break;
            case 4: QVERIFY(parentOf.contains(id)); break;
            default: QFAIL("unexpected principal type");
            }
        }
    }
}

void TestZelServicesGenerator::sameSeedSameDirectory()
{
    const QString root = ZelServicesProcess::rootFolder();
    QVERIFY(generate({"--members", "300", "--seed", "7", "--out", root + "/seed-a"}));
    QVERIFY(generate({"--members", "300", "--seed", "7", "--out", root + "/seed-b"}));
    QVERIFY(generate({"--members", "300", "--seed", "8", "--out", root + "/seed-c"}));
    QCOMPARE(readArray(root + "/seed-a", "groups"), readArray(root + "/seed-b", "groups"));
    QVERIFY(readArray(root + "/seed-a", "groups") != readArray(root + "/seed-c", "groups"));
}

// --team-account: one personal account more, and its team of every member; the rest as without.
void TestZelServicesGenerator::teamAccountAddsOnlyItsTeam()
{
    const QString root = ZelServicesProcess::rootFolder();
    QVERIFY(generate({"--members", "300", "--seed", "7", "--out", root + "/plain"}));
    QVERIFY(generate({"--members", "300", "--seed", "7", "--team-account", "--out", root + "/team"}));
    for (const char *name : {"companies", "documents"})
        QCOMPARE(readArray(root + "/team", name), readArray(root + "/plain", name));

    QJsonArray accounts = readArray(root + "/team", "accounts");
    QCOMPARE(accounts.size(), 301);
    const QJsonObject account = accounts.takeAt(300).toObject();
    QCOMPARE(accounts, readArray(root + "/plain", "accounts"));
    QCOMPARE(account.value("account").toString(), QStringLiteral("bench.team"));
    QCOMPARE(account.value("companyid").toInt(-1), 0);
    QCOMPARE(account.value("companies").toArray(), QJsonArray());
    QVERIFY(!account.contains("password"));

    QJsonArray groups = readArray(root + "/team", "groups");
    const QJsonObject team = groups.takeAt(groups.size() - 1).toObject();
    QCOMPARE(groups, readArray(root + "/plain", "groups"));
    QCOMPARE(team.value("companyid").toInt(-1), 0);
    QCOMPARE(team.value("ownerid").toVariant().toLongLong(), account.value("userid").toVariant().toLongLong());
    QSet<qint64> teamMembers;
    for (const QJsonValue &member : team.value("members").toArray())
        teamMembers.insert(member.toVariant().toLongLong());
    QSet<qint64> everyone;
    for (const QJsonValue &value : readArray(root + "/team", "accounts"))
        everyone.insert(value.toObject().value("userid").toVariant().toLongLong());
    QCOMPARE(teamMembers, everyone);
    QCOMPARE(team.value("members").toArray().size(), 301);
}

void TestZelServicesGenerator::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no output folder") << QStringList{"--members", "10"};
    QTest::newRow("no size") << QStringList{"--out", "x"};
    QTest::newRow("zero members") << QStringList{"--members", "0", "--out", "x"};
    QTest::newRow("size not a number") << QStringList{"--members", "ten", "--out", "x"};
    QTest::newRow("unknown option") << QStringList{"--members", "10", "--out", "x", "--colour", "red"};
}

void TestZelServicesGenerator::badArguments()
{
    QFETCH(QStringList, arguments);
    QProcess generator;
    generator.setWorkingDirectory(ZelServicesProcess::rootFolder());
    generator.start(QStringLiteral(ZELSERVICES_GENERATOR), arguments);
    QVERIFY(generator.waitForFinished(30000));
    QCOMPARE(generator.exitCode(), 2);
    QVERIFY(!QDir(ZelServicesProcess::rootFolder() + "/x").exists());
}

void TestZelServicesGenerator::servicesServeGeneratedDirectory()
{
    const QString dir = ZelServicesProcess::rootFolder() + QStringLiteral("/gen-served");
    QVERIFY(generate({"--members", "2000", "--out", dir}));
    const QJsonObject document = readArray(dir, "documents").at(0).toObject();
    const qint64 creator = document.value("creatorid").toVariant().toLongLong();
    QString creatorName;
    QString creatorPic;
    for (const QJsonValue &value : readArray(dir, "accounts"))
        if (value.toObject().value("userid").toVariant().toLongLong() == creator) {
            creatorName = value.toObject().value("account").toString();
            creatorPic = value.toObject().value("pic").toString();
        }

    ZelServicesProcess services;
    QVERIFY2(services.start({"--data", dir}), qPrintable(services.errorOutput()));
    const QString sessionId = services.signIn(creatorName);
    QVERIFY(!sessionId.isEmpty());
    httplib::Client client = services.client();
    const std::string path = "/api/v4/docs/" + document.value("docguid").toString().toStdString() + "/rights";
    auto rights = client.Get(path.c_str(), {{"Cookie", "zel_sid=" + sessionId.toStdString() + ";"}});
    QVERIFY(rights);
    QCOMPARE(rights->status, 200);
    QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(rights->body))
                 .object().value("data").toObject().value("docrights").toArray(),
             document.value("docrights").toArray());
    // The picture as the directory hands it out to the session.
    const std::string userPath = "/api/directory/users/" + std::to_string(creator);
    auto record = client.Get(userPath.c_str(), {{"Cookie", "zel_sid=" + sessionId.toStdString()}});
    QVERIFY(record);
    const QString pic = QJsonDocument::fromJson(QByteArray::fromStdString(record->body)).object().value("pic").toString();
    QVERIFY(pic.startsWith(services.baseUrl() + creatorPic + "?t="));
    auto avatar = client.Get(pic.mid(services.baseUrl().size()).toStdString().c_str(), clientInfoHeaders());
    QVERIFY(avatar);
    QCOMPARE(avatar->status, 200);
    QVERIFY(!QImage::fromData(QByteArray::fromStdString(avatar->body), "PNG").isNull());
}

QTEST_GUILESS_MAIN(TestZelServicesGenerator)
#include "tst_zelservicesgenerator.moc"
