// Rights of protected documents when the host has a services address: the rights server
// decides what the signed-in account may do (through its groups, departments and
// creatorship), rights edits need the authorise right, a refused rights upload fails the
// save and leaves the file, and the host's view follows the module's rights refresh.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <httplib.h>
#include <json/value.h>

#include "hostdocfixture.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vsecdocserverhelper.h"
#include "vsecuritydocumentclient.h"
#include "vxdocsecurityclientservices.h"
#include "zelservicesprocess.h"

namespace {

constexpr HRESULT kNoPermission = static_cast<HRESULT>(0xFFF40012u);

struct FixtureAccount
{
    const char *name;
    const char *userId;
    const char *nickname;
    const char *companyId;
};

// Accounts of the services' fixture: alice creates; dana is in group 3001; bob in
// department 1004; lena in 1006 below 1004; ivo in neither.
const FixtureAccount kAlice{"alice.owner", "10001", "Alice Marsh", "5001"};
const FixtureAccount kBob{"bob.reader", "10002", "Bob Lindqvist", "5001"};
const FixtureAccount kDana{"dana.lopes", "10004", "Dana Lopes", "5001"};
const FixtureAccount kLena{"lena.hart", "10012", "Lena Hart", "5001"};
const FixtureAccount kIvo{"ivo.brandt", "10009", "Ivo Brandt", "5001"};

const FixtureAccount &accountNamed(const QString &name)
{
    for (const FixtureAccount *a : {&kAlice, &kBob, &kDana, &kLena, &kIvo}) {
        if (name == QLatin1String(a->name))
            return *a;
    }
    qFatal("unknown fixture account");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const OLECHAR *utf16(const QString &s) { return reinterpret_cast<const OLECHAR *>(s.utf16()); }

} // namespace

class TestServerRights : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    QTemporaryDir m_dir;
    QHash<QString, QString> m_sessions;

    VHostCore *core() { return VHostCore::instance(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString sessionOf(const QString &name)
    {
        if (!m_sessions.contains(name))
            m_sessions.insert(name, m_services.signIn(name));
        return m_sessions.value(name);
    }

    void signInAs(const FixtureAccount &a)
    {
        core()->signIn(a.userId, a.nickname, QString(), a.companyId, sessionOf(a.name));
    }

    // alice protects a new document with her owner entry and the given extra principals
    // (id, type, rights), which go to the rights server with the protecting save.
    VHostDocument *protectAsAlice(const QString &name, const QList<VPrincipal> &principals)
    {
        signInAs(kAlice);
        VHostDocument *doc = core()->newDocument(path(name));
        doc->setContent(QStringLiteral("body"));
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        if (FAILED(rights->setPrincipal(u"10001", 2, vformat::FullControlRights, nullptr)))
            return nullptr;
        for (const VPrincipal &p : principals) {
            if (FAILED(rights->setPrincipal(utf16(p.id), p.type, p.rights, nullptr)))
                return nullptr;
        }
        if (core()->saveAs(doc, path(name), vformat::ZelProtected) != S_OK)
            return nullptr;
        return doc;
    }

    // Replaces a document's rights on the server as alice: (id, type, operation ids).
    int putRightsAsAlice(const QString &guid, const QJsonArray &docrights)
    {
        httplib::Client client = m_services.client();
        client.set_read_timeout(10);
        const httplib::Headers headers{{"Cookie", ("zel_sid=" + sessionOf(kAlice.name)).toStdString()}};
        const QJsonObject body{{"docrights", docrights}, {"docName", "x.zel"}};
        auto result = client.Put(QStringLiteral("/api/v4/docs/%1/rights").arg(guid).toStdString().c_str(), headers,
                                 QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(), "application/json");
        return result ? result->status : -1;
    }

    static QJsonObject entry(const QString &id, int type, const QJsonArray &operationIds)
    {
        return QJsonObject{{"principalid", id}, {"principaltype", type}, {"principaltitle", ""},
                           {"operationids", operationIds}};
    }

    // The document as the account opens it from disk, fresh.
    VHostDocument *reopenAs(const FixtureAccount &a, const QString &file, QString *error = nullptr)
    {
        core()->closeAll();
        signInAs(a);
        return core()->openDocument(file, error);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
    }

    void cleanupTestCase()
    {
        SecDocServerHelper::setDomain(QString());
        m_services.stop();
    }

    void init()
    {
        resetHost();
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void cleanup()
    {
        QCoreApplication::processEvents();
        HOST_VERIFY_BALANCED();
    }

    // The server's answer, not the file's list: grants through a group, a department, a
    // parent department and creatorship count; an account the server gives nothing is
    // refused the open. Offline, the file's list (user entries only) decides.
    void rightsComeFromTheServer_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<uint>("online");
        QTest::addColumn<uint>("offline");
        QTest::newRow("creator") << "alice.owner" << 0xDFu << 0xDFu;
        QTest::newRow("group member") << "dana.lopes" << 0x03u << 0u;
        QTest::newRow("department member") << "bob.reader" << 0x09u << 0u;
        QTest::newRow("member of a department below") << "lena.hart" << 0x09u << 0u;
        QTest::newRow("nobody listed") << "ivo.brandt" << 0u << 0u;
    }

    void rightsComeFromTheServer()
    {
        QFETCH(QString, account);
        QFETCH(uint, online);
        QFETCH(uint, offline);
        VHostDocument *doc = protectAsAlice(QStringLiteral("server.zel"),
                                            {VPrincipal{"3001", 3, 0x03, QString()}, VPrincipal{"1004", 4, 0x09, QString()}});
        QVERIFY(doc);
        const QString file = doc->filePath();

        QString error;
        doc = reopenAs(accountNamed(account), file, &error);
        QCOMPARE(doc != nullptr, online != 0);
        if (doc) {
            QCOMPARE(doc->currentRights(), online);
            IVPermission *current = nullptr;
            QCOMPARE(doc->comDocument()->securityDocument()->rights()->currentPermission(&current), S_OK);
            QCOMPARE(current->rightsBits(), online);
            current->Release();
            QCOMPARE(doc->comDocument()->securityDocument()->isSaveBlocked(), (online & 0x02) ? 0 : 1);
            doc->setContent(QStringLiteral("changed"));
            QCOMPARE(core()->save(doc), (online & 0x02) ? S_OK : kNoPermission);
        } else {
            QVERIFY(error.contains(QStringLiteral("no permission")));
        }

        SecDocServerHelper::setDomain(QString());
        doc = reopenAs(accountNamed(account), file);
        QCOMPARE(doc != nullptr, offline != 0);
        if (doc)
            QCOMPARE(doc->currentRights(), offline);
    }

    // A local sign-in has no session the server knows: the host works as without services
    // (the file's list decides, a protecting save sends nothing and is not refused).
    void localSignInWorksAsWithoutServices()
    {
        VHostDocument *doc = protectAsAlice(QStringLiteral("local.zel"), {VPrincipal{"3001", 3, 0x03, QString()}});
        QVERIFY(doc);
        const QString file = doc->filePath();
        core()->closeAll();
        m_services.resetControl();
        core()->signIn(kDana.userId, kDana.nickname);
        QString error;
        QVERIFY(!core()->openDocument(file, &error));
        QVERIFY(error.contains(QStringLiteral("no permission")));
        core()->signIn(kAlice.userId, kAlice.nickname);
        VHostDocument *mine = core()->newDocument(path(QStringLiteral("local2.zel")));
        QCOMPARE(core()->saveAs(mine, mine->filePath(), vformat::ZelProtected), S_OK);
        for (const QJsonValue &request : m_services.requestLog())
            QVERIFY2(!request.toObject().value("path").toString().startsWith(QLatin1String("/api/v")),
                     qPrintable(request.toObject().value("path").toString()));
    }

    // The document information and the account's rights as the host's client reads them.
    // The signed-in account as one of its companies names it; another company of the account
    // or none gives the account's own name; a company it is not in, or a wrong id, gives nothing.
    void currentUserInfoPerCompany()
    {
        signInAs(kAlice);
        const QString session = sessionOf(kAlice.name);
        VSecurityDocumentClient client(false);
        const auto ask = [&](const QString &userId, const std::string &company, Json::Value *reply) {
            *reply = Json::Value();
            return client.GetCurrentUserInfo(userId, session, {{"sign_company_id", company}}, *reply);
        };
        Json::Value reply;
        QVERIFY(ask(kAlice.userId, "5002", &reply));
        QCOMPARE(QString::fromStdString(reply["nickname"].asString()), QString("Alice M. (Partner Ltd)"));
        QVERIFY(ask(kAlice.userId, "5001", &reply));
        QCOMPARE(QString::fromStdString(reply["nickname"].asString()), kAlice.nickname);
        QVERIFY(ask(kAlice.userId, "0", &reply));
        QCOMPARE(QString::fromStdString(reply["nickname"].asString()), kAlice.nickname);
        QVERIFY(!ask(kAlice.userId, "5003", &reply));
        QVERIFY(reply.isNull());
        QVERIFY(!ask(kBob.userId, "5001", &reply));
        QVERIFY(!client.GetCurrentUserInfo(kAlice.userId, QString(), {}, reply));
    }

    void documentInformationFromTheServer()
    {
        VHostDocument *doc = protectAsAlice(QStringLiteral("info.zel"), {VPrincipal{"3001", 3, 0x03, QString()}});
        QVERIFY(doc);
        const QString guid = doc->docGuid();
        signInAs(kIvo);
        qint64 first = 0, creator = 0, fileId = 0;
        QString name;
        QVERIFY(docSecurityClientServ().getDocInfo(guid, &first, &creator, &fileId, &name));
        QCOMPARE(creator, qint64(10001));
        QCOMPARE(name, QStringLiteral("Alice Marsh"));
        QVERIFY(first > 0);
        QCOMPARE(fileId, qint64(5001));
        Json::Value mine;
        QVERIFY(docSecurityClientServ().getMyRight(guid, mine));
        QCOMPARE(mine["rights"].asUInt(), 0u);
        signInAs(kDana);
        QVERIFY(docSecurityClientServ().getMyRight(guid, mine));
        QCOMPARE(mine["rights"].asUInt(), 0x03u);
        QCOMPARE(int(mine["operationids"].size()), 2);

        Json::Value creatorInfo;
        QVERIFY(docSecurityClientServ().getDocCreatorInfo(creator, creatorInfo));
        QCOMPARE(QString::fromStdString(creatorInfo["data"]["nickname"].asString()), QStringLiteral("Alice Marsh"));

        // Unknown to the server: nothing, every number -1.
        QVERIFY(!docSecurityClientServ().getDocInfo(QStringLiteral("no-such-guid"), &first, &creator, &fileId, &name));
        QCOMPARE(creator, qint64(-1));
        QCOMPARE(fileId, qint64(-1));

        // The client road of the rights list: the document's rights JSON.
        Json::Value list;
        VSecurityDocumentClient client(false);
        QVERIFY(client.GetRightList("{\"docguid\":\"" + guid.toStdString() + "\",\"limit\":-1,\"skip\":0}", {},
                                    sessionOf(kDana.name), list));
        QCOMPARE(QString::fromStdString(list["docguid"].asString()), guid);
        QCOMPARE(int(list["docrights"].size()), 2);
        QVERIFY(!client.GetRightList("{\"docguid\":\"" + guid.toStdString() + "\"}", {}, sessionOf(kIvo.name), list));
    }

    // What the module sets as the current permission is recorded and grants nothing.
    void currentPermissionGrantsNothing()
    {
        VHostDocument *doc = protectAsAlice(QStringLiteral("current.zel"), {VPrincipal{"10002", 2, 0x01, QString()}});
        QVERIFY(doc);
        doc = reopenAs(kBob, doc->filePath());
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        QCOMPARE(rights->setCurrentPermission(u"10002", 2, 0xDF, nullptr), S_OK);
        const QJsonObject recorded = tlv::testing::recordedCurrentPermission(doc);
        QCOMPARE(recorded.value("id").toString(), QStringLiteral("10002"));
        QCOMPARE(recorded.value("rights").toInt(), 0xDF);
        QCOMPARE(doc->currentRights(), 0x01u);
        doc->setContent(QStringLiteral("changed"));
        QCOMPARE(core()->save(doc), kNoPermission);
        QCOMPARE(core()->saveAs(doc, path(QStringLiteral("elsewhere.zel")), vformat::ZelProtected), kNoPermission);
        QVERIFY(!QFile::exists(path(QStringLiteral("elsewhere.zel"))));
    }

    // A revoked or granted right takes effect after the module's next rights refresh (the
    // client road's fetch, or the current permission set at the end of a refresh), without
    // reopening; before it, the host keeps the answer it had.
    void rightsFollowTheRefresh_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("rights list fetched") << "GetRightList";
        QTest::newRow("current permission written") << "setCurrentPermission";
    }

    void rightsFollowTheRefresh()
    {
        QFETCH(QString, road);
        VHostDocument *doc = protectAsAlice(QStringLiteral("refresh.zel"), {VPrincipal{"3001", 3, 0x03, QString()}});
        QVERIFY(doc);
        const QString guid = doc->docGuid();
        doc = reopenAs(kDana, doc->filePath());
        QVERIFY(doc);
        QCOMPARE(doc->currentRights(), 0x03u);
        auto refresh = [&] {
            if (road == QLatin1String("GetRightList")) {
                Json::Value list;
                VSecurityDocumentClient(false).GetRightList("{\"docguid\":\"" + guid.toStdString() + "\"}", {},
                                                            sessionOf(kDana.name), list);
            } else {
                doc->comDocument()->securityDocument()->rights()->setCurrentPermission(u"10004", 2, 0x03, nullptr);
            }
            QCoreApplication::processEvents();
        };

        // Revoked: edit taken from the group, read kept.
        QCOMPARE(putRightsAsAlice(guid, {entry("10001", 2, {1}), entry("3001", 3, {3})}), 200);
        doc->setContent(QStringLiteral("before the refresh"));
        QCOMPARE(core()->save(doc), S_OK);
        refresh();
        QCOMPARE(doc->currentRights(), 0x01u);
        doc->setContent(QStringLiteral("after the refresh"));
        QCOMPARE(core()->save(doc), kNoPermission);
        QVERIFY(readAll(doc->filePath()).contains("before the refresh"));

        // Granted again, with print.
        QCOMPARE(putRightsAsAlice(guid, {entry("10001", 2, {1}), entry("3001", 3, {3, 4, 7})}), 200);
        QCOMPARE(core()->save(doc), kNoPermission);
        refresh();
        QCOMPARE(doc->currentRights(), 0x0Bu);
        QCOMPARE(core()->save(doc), S_OK);
        QVERIFY(readAll(doc->filePath()).contains("after the refresh"));
    }

    // The list roads of a protected document (a principal list handed back, another rights
    // object assigned, a snapshot restored, an edit of the principal list) need creatorship or
    // the authorise right; entries out of range are refused for everyone. Nothing refused
    // reaches the list. Writing single
    // entries and clearing is open to every account (how a list from the server is written
    // in); what an account without the right wrote that way never reaches the file.
    void rightsEditsAreGated_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("rights");
        QTest::addColumn<HRESULT>("expected");
        QTest::newRow("creator") << "alice.owner" << 2 << 0x03u << S_OK;
        QTest::newRow("authorise right through a group") << "dana.lopes" << 2 << 0x03u << S_OK;
        QTest::newRow("read right only") << "bob.reader" << 2 << 0x03u << VHostNoAuthoriseRight;
        QTest::newRow("type below range") << "alice.owner" << 1 << 0x03u << E_INVALIDARG;
        QTest::newRow("type above range") << "alice.owner" << 7 << 0x03u << E_INVALIDARG;
        QTest::newRow("rights bit above 0xFF") << "alice.owner" << 2 << 0x1DFu << E_INVALIDARG;
    }

    void rightsEditsAreGated()
    {
        QFETCH(QString, account);
        QFETCH(int, type);
        QFETCH(uint, rights);
        QFETCH(HRESULT, expected);
        VHostDocument *doc = protectAsAlice(QStringLiteral("gated.zel"),
                                            {VPrincipal{"3001", 3, 0x43, QString()}, VPrincipal{"1004", 4, 0x01, QString()}});
        QVERIFY(doc);
        doc = reopenAs(accountNamed(account), doc->filePath());
        QVERIFY(doc);
        IVDocumentRights *r = doc->comDocument()->securityDocument()->rights();
        const VPrincipalVector before = clonePrincipals(doc->data().principals);
        auto unchanged = [&] {
            const VPrincipalVector &now = doc->data().principals;
            if (now.size() != before.size())
                return false;
            for (int i = 0; i < now.size(); ++i) {
                if (now.at(i)->id != before.at(i)->id || now.at(i)->rights != before.at(i)->rights)
                    return false;
            }
            return true;
        };

        // A detached copy of the list with one more entry, and a snapshot, for the list roads.
        IVDocumentRights *copy = nullptr;
        QCOMPARE(r->createRights(&copy), S_OK);
        const HRESULT onCopy = copy->setPrincipal(u"20001", type, rights, nullptr);
        QCOMPARE(onCopy, expected == E_INVALIDARG ? E_INVALIDARG : S_OK);
        IUnknown *snapshot = nullptr;
        QCOMPARE(r->snapshot(&snapshot), S_OK);
        // The principal list is the document's own: an edit through it is gated as the list
        // roads are.
        IVPrincipalList *list = nullptr;
        QCOMPARE(r->principalList(&list), S_OK);
        QCOMPARE(list->addPrincipal(u"20001", type, rights, 0), expected);
        list->setModified(1);
        if (expected == S_OK) {
            QCOMPARE(doc->data().principals.size(), before.size() + 1);
            QCOMPARE(r->restore(snapshot), S_OK);
        }
        QVERIFY(unchanged());

        QCOMPARE(r->setPrincipal(u"20001", type, rights, nullptr), expected == E_INVALIDARG ? E_INVALIDARG : S_OK);
        if (expected == VHostNoAuthoriseRight) {
            // Written in memory; the list roads stay shut.
            QCOMPARE(doc->data().principals.size(), before.size() + 1);
            QCOMPARE(r->restore(snapshot), expected);
            QCOMPARE(r->setPrincipalList(list), expected);
            QCOMPARE(r->assign(copy), expected);
            QCOMPARE(doc->data().principals.size(), before.size() + 1);
            QCOMPARE(r->clearPrincipals(), S_OK);
            QCOMPARE(r->addPrincipal(u"20002", 2, 0xDF, nullptr), S_OK);
            QCOMPARE(doc->comDocument()->securityDocument()->rightsChanged(), 0);
        } else if (expected == S_OK) {
            QCOMPARE(r->restore(snapshot), S_OK);
            QVERIFY(unchanged());
            QCOMPARE(r->setPrincipalList(list), S_OK);
            QCOMPARE(r->clearPrincipals(), S_OK);
            QCOMPARE(r->assign(copy), S_OK);
            QCOMPARE(doc->data().principals.size(), before.size() + 1);
        } else {
            QVERIFY(unchanged());
            QCOMPARE(doc->comDocument()->securityDocument()->rightsChanged(), 0);
        }
        snapshot->Release();
        list->Release();
        copy->Release();
    }

    // A rights upload the server refuses fails the save with the host's no-permission code
    // and leaves the file as it was; one that gets no answer leaves the save done.
    void refusedUploadFailsTheSave_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<HRESULT>("expected");
        QTest::newRow("not the authorise right") << "reader marks rights changed" << kNoPermission;
        QTest::newRow("foreign company") << "company not the account's" << kNoPermission;
        QTest::newRow("server refuses") << "403 on the route" << kNoPermission;
        QTest::newRow("no answer") << "dropped connection" << S_OK;
    }

    void refusedUploadFailsTheSave()
    {
        QFETCH(QString, fault);
        QFETCH(HRESULT, expected);
        const QString file = path(QStringLiteral("upload.zel"));
        QFile::remove(file);
        VHostDocument *doc = nullptr;
        if (fault == QLatin1String("company not the account's")) {
            QVERIFY(savedDocument(file, QStringLiteral("plain")));
            signInAs(kAlice);
            doc = core()->documents().constFirst();
            IVDocSecurityInfo *info = nullptr;
            QCOMPARE(queryInterface(doc->comDocument()->securityDocument(), &info), S_OK);
            info->setCompanyId(9999);
            info->Release();
        } else {
            doc = protectAsAlice(QStringLiteral("upload.zel"), {VPrincipal{"10004", 2, 0x03, QString()}});
            QVERIFY(doc);
            if (fault == QLatin1String("reader marks rights changed")) {
                doc = reopenAs(kDana, file);
                QVERIFY(doc);
                doc->comDocument()->securityDocument()->setRightsChanged(1);
            } else {
                QCOMPARE(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10002", 2, 0x01, nullptr), S_OK);
                doc->comDocument()->securityDocument()->setRightsChanged(1);
            }
        }
        const QByteArray before = readAll(file);
        QVERIFY(!before.isEmpty());
        m_services.resetControl();
        if (fault == QLatin1String("403 on the route") || fault == QLatin1String("dropped connection")) {
            QJsonObject f{{"path", QStringLiteral("/api/v4/docs/%1/rights").arg(doc->docGuid())}, {"count", -1}};
            if (fault.startsWith(QLatin1String("403")))
                f.insert("status", 403);
            else
                f.insert("drop", true);
            QVERIFY(m_services.addFault(f));
        }
        doc->setContent(QStringLiteral("new content"));
        const HRESULT hr = core()->saveAs(doc, file, vformat::ZelProtected);
        m_services.resetControl();
        QCOMPARE(hr, expected);
        const QJsonObject last = tlv::testing::saveLog().constLast();
        QCOMPARE(qint64(last.value("hr").toDouble()), qint64(expected));
        if (expected == S_OK) {
            QVERIFY(readAll(file).contains("new content"));
        } else {
            QCOMPARE(readAll(file), before);
            QVERIFY(last.value("error").toString().contains(QStringLiteral("refused")));
            QVERIFY(doc->isModified());
        }
    }
};

QTEST_GUILESS_MAIN(TestServerRights)
#include "tst_serverrights.moc"
