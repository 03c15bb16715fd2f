// Team-security documents by server file id, the team switch read from the stand-in services,
// the team fixture's installation switch, listed documents and team folders, and file-type
// icons (an icon file is its own icon; nothing is written to the temporary folder).

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QImage>
#include <QtTest>

#include <json/value.h>

#include "hostcorefixture.h"
#include "service/teamsecurity.h"
#include "service/vgroupidgeteventloop.h"
#include "teamsecurityfixture.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "valueforms.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "zelservicesprocess.h"

class TestTeamSecurity : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    // Sessions by account name, got once and used by all tests. Being signed in on the services
    // does not sign the host in; each test does that itself.
    QHash<QString, QString> m_sessions;

private slots:
    void initTestCase()
    {
        // Before the module first reads the switch.
        QVERIFY(TeamSecurityFixture::enable());
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        // chen.falk is in team 3001 (switch on), alice.owner in 3002 (switch off) only.
        for (const char *account : {"chen.falk", "alice.owner"}) {
            // An empty session would make the member rows below fail for the wrong reason, so it
            // is caught here.
            m_sessions.insert(account, m_services.signIn(account));
            QVERIFY(!m_sessions.value(account).isEmpty());
        }
    }

    // Each test and row therefore starts signed out. The "signed out" row and the first half of
    // teamIdStaysOneSegment() rely on it.
    void cleanup() { VHostCore::instance()->signOut(); }

    // The state is compared with the reply only where an answer is expected. In the other rows -1
    // just has to differ from 1, so that the switch is expected to be off.
    void teamSwitchFromServices_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("state");
        QTest::newRow("member, on") << "chen.falk" << "3001" << true << 1;
        QTest::newRow("member, off") << "alice.owner" << "3002" << true << 0;
        QTest::newRow("not a member") << "alice.owner" << "3001" << false << -1;
        QTest::newRow("unknown team") << "chen.falk" << "9999" << false << -1;
        // Signed in as a member of 3001 on purpose: if the text were pasted into the address as it
        // is, the request would reach that team's real switch and be answered.
        QTest::newRow("path in the id") << "chen.falk" << "3001/security?x" << false << -1;
        QTest::newRow("blank id") << "chen.falk" << " " << false << -1;
        QTest::newRow("signed out") << "" << "3001" << false << -1;
    }

    void teamSwitchFromServices()
    {
        QFETCH(QString, account);
        QFETCH(QString, groupId);
        QFETCH(bool, answered);
        QFETCH(int, state);
        if (!account.isEmpty())
            VHostCore::instance()->signIn("0", account, QString(), "5001", m_sessions.value(account));

        Json::Value reply(Json::objectValue);
        // The reply goes in filled, so the null check below shows that a failed call clears it and
        // does not leave old content for the caller to read.
        reply["stale"] = true;
        QCOMPARE(docSecurityClientServ().getSecurityTeamInformation(groupId, reply), answered);
        if (answered) {
            QVERIFY(reply.isObject());
            QVERIFY(reply["success"].isBool() && reply["success"].asBool());
            QCOMPARE(reply["switch_state"].asInt(), state);
        } else {
            QVERIFY(reply.isNull());
        }
        // The shorter question has to agree with the full answer: an answered 0 and no answer at
        // all both mean off.
        QCOMPARE(isTeamSecuritySwitchOn(groupId), state == 1);
    }

    // Other forms of an "on" answer: only the boolean "success" with the integer 1 switches on.
    void teamSwitchAnswerForms_data()
    {
        QTest::addColumn<QJsonArray>("forms");
        QTest::addColumn<bool>("on");
        QTest::newRow("its own form") << QJsonArray() << true;
        QTest::newRow("as texts \"true\" and \"1\"") << QJsonArray{"text_switch"} << false;
        QTest::newRow("without \"success\"") << QJsonArray{"no_success"} << false;
    }
    // With no forms no fault is set and the team's ordinary answer counts as on. That row shows
    // that the other two are off because of their form alone.
    void teamSwitchAnswerForms()
    {
        QFETCH(QJsonArray, forms);
        QFETCH(bool, on);
        VHostCore::instance()->signIn("0", "chen.falk", QString(), "5001", m_sessions.value("chen.falk"));
        // Comes after the sign-in and right before the question, so that the log holds only what
        // the switch lookup sends.
        QVERIFY(m_services.resetControl());
        if (!forms.isEmpty())
            QVERIFY(m_services.addFault(QJsonObject{{"path", "/api/v1/teams/3001/security"}, {"forms", forms}}));
        QCOMPARE(isTeamSecuritySwitchOn(QStringLiteral("3001")), on);
        // Exactly one request: the answer is neither repeated nor taken from an earlier test,
        // although this same team has been asked about before.
        QCOMPARE(m_services.requestLog().size(), 1);
    }

    // Each member of the answer in every form, and an answer nested too deep: only the
    // boolean true with the integer 1 switches on.
    void teamSwitchValueForms_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("on");
        // The fault is put together as text and not as a QJsonObject, so that each form goes out
        // exactly as it is spelled in the table.
        const QByteArray path = R"("path":"/api/v1/teams/3001/security")";
        // Each row replaces one member and leaves the other as the service gives it. For "success"
        // only the literal true keeps the switch on. For "switch_state" no row expects on, so a
        // plain 1 added to the shared forms would fail here.
        for (const valueforms::Form &form : valueforms::all()) {
            QTest::addRow("success %s", form.name)
                << QByteArray("{" + path + R"(,"values":{"success":)" + form.json + "}}") << (form.json == "true");
            QTest::addRow("switch_state %s", form.name)
                << QByteArray("{" + path + R"(,"values":{"switch_state":)" + form.json + "}}") << false;
        }
        QTest::newRow("nested 1,500 deep") << QByteArray("{" + path + R"(,"body":"deep"})") << false;
    }

    void teamSwitchValueForms()
    {
        QFETCH(QByteArray, fault);
        QFETCH(bool, on);
        VHostCore::instance()->signIn("0", "chen.falk", QString(), "5001", m_sessions.value("chen.falk"));
        QVERIFY(m_services.resetControl());
        QVERIFY(m_services.addFault(fault));
        QCOMPARE(isTeamSecuritySwitchOn(QStringLiteral("3001")), on);
        // Even an answer that cannot be used leads to one request and no second try.
        QCOMPARE(m_services.requestLog().size(), 1);
    }

    void teamIdStaysOneSegment()
    {
        Json::Value reply;
        QVERIFY(m_services.resetControl());
        QVERIFY(!docSecurityClientServ().getSecurityTeamInformation("3001", reply));
        QVERIFY(m_services.requestLog().isEmpty()); // signed out: nothing is sent

        VHostCore::instance()->signIn("0", "chen.falk", QString(), "5001", m_sessions.value("chen.falk"));
        // Unescaped, the address would be /api/v1/teams/3001/security?x/security, which is the
        // switch of team 3001 with a query behind it. With "/" as %2F and "?" as %3F the whole id
        // stays one segment and names no team.
        QVERIFY(!docSecurityClientServ().getSecurityTeamInformation("3001/security?x", reply));
        const QJsonArray log = m_services.requestLog();
        QCOMPARE(log.size(), 1);
        // Read from "target", where the escapes can still be seen as they were sent.
        QCOMPARE(log.first().toObject().value("target").toString(),
                 QString("/api/v1/teams/3001%2Fsecurity%3Fx/security"));
    }

    void teamDocumentList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<long>("fileId");
        QTest::addColumn<bool>("team");
        QTest::newRow("listed") << QStringList{"7", "42"} << 42L << true;
        // Ids are compared whole: 42 must not be found in "420", as a search through joined text
        // would do.
        QTest::newRow("prefix only") << QStringList{"420"} << 42L << false;
        // File id 0 is never a team document, even when the list names it.
        QTest::newRow("id 0") << QStringList{"0"} << 0L << false;
        QTest::newRow("no list") << QStringList() << 42L << false;
    }

    void teamDocumentList()
    {
        QFETCH(QStringList, list);
        QFETCH(long, fileId);
        QFETCH(bool, team);
        // The module reads the list from this property of the application object, so the test can
        // set it without any document open.
        qApp->setProperty("__VxCorvane_Instance__securityTeamDocList", list);
        QCOMPARE(isSecurityTeamDocument(fileId), team);
        // An invalid QVariant removes a dynamic property, so later tests find no list at all and
        // not an empty one.
        qApp->setProperty("__VxCorvane_Instance__securityTeamDocList", QVariant());
    }

    void switchNeedsAGroup() { QVERIFY(!isTeamSecuritySwitchOn(QString())); }

    // The fixture's team documents as the module finds them: the installation's switch, the
    // host's list (emptied by the host's reset) and a file in the folder of a switched-on team.
    void fixtureTeamDocuments()
    {
        QVERIFY(isTeamSecuritySupported());
        HostCoreFixture host;
        host.reset(QStringLiteral("0"), QStringLiteral("chen.falk"), QStringLiteral("5001"));
        QTemporaryDir dir;
        VHostDocument *doc = HostCoreFixture::protectedDocument(dir.filePath(QStringLiteral("team.zdoc")));
        QVERIFY(doc);
        QVERIFY(!isSecurityTeamDocument(doc->comDocument()));
        QVERIFY(TeamSecurityFixture::listDocument(doc));
        QVERIFY(isSecurityTeamDocument(doc->comDocument()));
        TeamSecurityFixture::unlistDocument(doc);
        QVERIFY(!isSecurityTeamDocument(doc->comDocument()));
        // Listed again so that the reset below has something to empty.
        QVERIFY(TeamSecurityFixture::listDocument(doc));
        VHostCore::instance()->reset();
        QVERIFY(VHostCore::instance()->securityTeamDocuments().isEmpty());
        QVERIFY(!TeamSecurityFixture::listDocument(nullptr));

        // The sign-in through the fixture carried no session. The switch lookup further down asks
        // the services, so the host needs the real one from here on.
        VHostCore::instance()->signIn("0", "chen.falk", QString(), "5001", m_sessions.value("chen.falk"));
        const QString path = TeamSecurityFixture::teamFolderPath(QStringLiteral("3001"), QStringLiteral("plan.zdoc"));
        QVERIFY(!path.isEmpty());
        VHostCore *core = VHostCore::instance();
        VHostDocument *teamDoc = core->newDocument(path);
        QVERIFY(SUCCEEDED(core->saveAs(teamDoc, path, core->openFormatCode())));
        // The path is read from the active document, so this has to come before each getGroupId()
        // call.
        core->setActiveDocument(teamDoc);
        VGroupIDGetEventLoop loop;
        loop.getGroupId(activeDocumentPath());
        QCOMPARE(loop.groupId(), QStringLiteral("3001"));
        QVERIFY(isTeamSecuritySwitchOn(loop.groupId()));
        VHostDocument *plain = core->newDocument(dir.filePath(QStringLiteral("plain.zdoc")));
        QVERIFY(SUCCEEDED(core->saveAs(plain, dir.filePath(QStringLiteral("plain.zdoc")), core->openFormatCode())));
        core->setActiveDocument(plain);
        // A new object for the second question, so that the team found for the first document
        // cannot be left over in it.
        VGroupIDGetEventLoop other;
        other.getGroupId(activeDocumentPath());
        QVERIFY(other.groupId().isEmpty());
        VHostCore::instance()->reset();
    }

    void iconFileIsItsOwnIcon()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The ending is in capitals, so the file must be known as an icon whatever the case.
        const QString path = dir.filePath("APP.ICO");
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor(200, 10, 10));
        QVERIFY(image.save(path, "ICO"));
        // Only files are listed, so the directory made above, which Qt puts in the temporary
        // folder by default, does not count.
        const QStringList tempBefore = QDir::temp().entryList(QDir::Files);
        const QPixmap icon = fileTypeIcon(path);
        QVERIFY(!icon.isNull());
        // Measured at the middle of whatever size comes back, since the icon need not keep the 32
        // by 32 of the file. The single flat colour survives scaling and tells it from a general
        // file-type icon.
        QCOMPARE(icon.toImage().pixelColor(icon.width() / 2, icon.height() / 2), QColor(200, 10, 10));
        QCOMPARE(QDir::temp().entryList(QDir::Files), tempBefore);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestTeamSecurity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_teamsecurity.moc"
