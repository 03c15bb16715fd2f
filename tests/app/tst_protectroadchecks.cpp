// The protect road of the module against the strict stand-in: each row runs one module step
// (protecting in the compact dialog, writing and uploading rights, refreshing them) and
// checks what the host and the rights server recorded of it, so that a module step that is
// missing or wrong shows as a wrong record, a refusal or a right the server does not grant.

#include <QtTest>
#include <QtWidgets>

#include <httplib.h>
#include <json/reader.h>
#include <json/value.h>

#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/documentsaveroutines.h"
#include "dialogs/permission/vxzelcorvanedlgv3.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "core/vxcorvaneinstance.h"
#include "zelservicesprocess.h"

namespace {

constexpr HRESULT kNoPermission = static_cast<HRESULT>(0xFFF40012u);

struct Account
{
    QString name;
    QString userId;
    QString nickname;
};

const Account kAlice{"alice.owner", "10001", "Alice Marsh"};
const Account kBob{"bob.reader", "10002", "Bob Lindqvist"};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Json::Value parse(const std::string &text)
{
    Json::Value v;
    Json::Reader().parse(text, v, false);
    return v;
}

} // namespace

class TstProtectRoadChecks : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QTemporaryDir m_dir;
    QHash<QString, QString> m_sessions;

    VHostCore *core() { return VHostCore::instance(); }

    QString session(const Account &a)
    {
        if (!m_sessions.contains(a.name))
            m_sessions.insert(a.name, m_services.signIn(a.name));
        return m_sessions.value(a.name);
    }

    void signIn(const Account &a) { core()->signIn(a.userId, a.nickname, QString(), QStringLiteral("5001"), session(a)); }

    httplib::Result request(const char *method, const QString &route, const Account &as, const QJsonObject &body = {})
    {
        httplib::Client client = m_services.client();
        client.set_read_timeout(10);
        const httplib::Headers headers{{"Cookie", ("zel_sid=" + session(as)).toStdString()}};
        const std::string target = route.toStdString();
        if (qstrcmp(method, "PUT") == 0)
            return client.Put(target.c_str(), headers, QJsonDocument(body).toJson(QJsonDocument::Compact).toStdString(),
                              "application/json");
        return client.Get(target.c_str(), headers);
    }

    // What the rights server grants the account on the document (its mask), -1 without answer.
    int serverRights(const QString &guid, const Account &as)
    {
        auto r = request("GET", QStringLiteral("/api/v3/docs/%1/myright").arg(guid), as);
        if (!r || r->status != 200)
            return -1;
        return parse(r->body)["data"]["rights"].asInt();
    }

    // The operation ids the server keeps for a user on the document, as "3,4,7" (the zeros
    // that pad the long form left out).
    QString serverEntry(const QString &guid, const QString &userId)
    {
        auto r = request("GET", QStringLiteral("/api/v4/docs/%1/rights").arg(guid), kAlice);
        if (!r || r->status != 200)
            return QStringLiteral("no answer");
        const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(r->body)).object().value("data").toObject();
        for (const QJsonValue &e : data.value("docrights").toArray()) {
            if (e.toObject().value("principalid").toString() != userId)
                continue;
            QStringList ids;
            for (const QJsonValue &id : e.toObject().value("operationids").toArray()) {
                if (id.toInt() != 0)
                    ids << QString::number(id.toInt());
            }
            return ids.join(QLatin1Char(','));
        }
        return QString();
    }

    int putRights(const QString &guid, const QJsonArray &docrights)
    {
        auto r = request("PUT", QStringLiteral("/api/v4/docs/%1/rights").arg(guid), kAlice,
                         QJsonObject{{"docrights", docrights}, {"docName", "plan.docx"}});
        return r ? r->status : -1;
    }

    static QJsonObject entry(const QString &id, const QJsonArray &ids)
    {
        return QJsonObject{{"principalid", id}, {"principaltype", 2}, {"principaltitle", ""}, {"operationids", ids}};
    }

    // A saved word-processor document of alice's, active; protected by the host when asked,
    // with bob's entry.
    VHostDocument *aliceDocument(const QString &name, unsigned int bobRights = 0)
    {
        signIn(kAlice);
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        VHostDocument *doc = core()->newDocument(path, vformat::ZelOpenXml);
        doc->setContent(QStringLiteral("the plan"));
        if (FAILED(core()->save(doc)))
            return nullptr;
        if (bobRights != 0) {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10001", 2, 0xDF, nullptr);
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"10002", 2, bobRights, nullptr);
            if (core()->saveAs(doc, path, vformat::ZelProtected) != S_OK)
                return nullptr;
        }
        core()->setActiveDocument(doc);
        return doc;
    }

    VHostDocument *reopenAs(const Account &a, const QString &path)
    {
        core()->closeAll();
        signIn(a);
        VHostDocument *doc = core()->openDocument(path);
        if (doc)
            core()->setActiveDocument(doc);
        return doc;
    }

    static void pressProtect()
    {
        VxZelCorvaneDlgV3 dialog;
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_protect")), Qt::LeftButton);
    }

    static Json::Value docRights(const QString &bobIds)
    {
        return parse(QStringLiteral(R"([{"principalid": "10001", "principaltype": 2, "operationids": [1]},
                                        {"principalid": "10002", "principaltype": 2, "operationids": %1}])")
                         .arg(bobIds)
                         .toStdString());
    }

    bool refreshRights()
    {
        QSignalSpy done(CurrentDocRightDataHandler::instance(), &CurrentDocRightDataHandler::sig_finishedDealDocRights);
        return CurrentDocRightDataHandler::instance()->requestDocRights() && done.wait(15000);
    }

    // --- the rows

    // The dialog's protect: the save record the module passed, the creator's full control on
    // the server, and the security change it announced.
    void protectInTheDialog()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("plan.docx"));
        QVERIFY(doc);
        pressProtect();
        QVERIFY(doc->isProtected());
        const QJsonObject save = tlv::testing::saveLog().constLast();
        QCOMPARE(save.value("record").toString(), QStringLiteral("ZelSaveParams"));
        QCOMPARE(save.value("medium").toObject().value("path").toString(), doc->filePath());
        const QHash<int, qint64> expected{{2, vformat::ZelProtected}, {3, 1}, {5, 1}, {6, 1}, {7, 1}, {14, 1}};
        for (int n = 2; n <= 17; ++n)
            QCOMPARE(tlv::testing::saveField(save, n), expected.value(n, 0));
        // Saved over its own file: no owner entry (only the in-place saves add one) and none
        // from the host; the server grants the creator full control.
        QVERIFY(save.value("principals").toArray().isEmpty());
        QVERIFY(doc->data().principals.isEmpty());
        QCOMPARE(serverEntry(doc->docGuid(), kAlice.userId), QString());
        QCOMPARE(serverRights(doc->docGuid(), kAlice), 0xDF);
        QCOMPARE(serverRights(doc->docGuid(), kBob), 0);
        const QList<QJsonObject> changes = tlv::testing::securityChangeLog();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).value("operation").toString(), QStringLiteral("VxCorvaneDlgV3::applyAccountEncryptCore"));
        QCOMPARE(changes.at(0).value("flag").toInt(), 1);
    }

    // Protecting in place (the only-add-permission mode): the module gives the document its
    // owner entry with full control before the save; the host logs the list the save found.
    void protectInPlace()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("inplace.docx"));
        QVERIFY(doc);
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        pressProtect();
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        QVERIFY(doc->isProtected());
        const QJsonObject save = tlv::testing::saveLog().constLast();
        QCOMPARE(tlv::testing::saveField(save, 2), qint64(vformat::ZelProtected));
        const QJsonArray found = save.value("principals").toArray();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).toObject().value("id").toString(), kAlice.userId);
        QCOMPARE(found.at(0).toObject().value("type").toInt(), 2);
        QCOMPARE(found.at(0).toObject().value("rights").toInt(), 0xDF);
        QCOMPARE(serverEntry(doc->docGuid(), kAlice.userId), QStringLiteral("1"));
    }

    // The owner writes a friend's rights and uploads them: the server grants exactly those.
    void ownerGrantsRights()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("grant.docx"), 0x01);
        QVERIFY(doc);
        QVERIFY(writeDocRightsToActiveDocument(docRights(QStringLiteral("[3, 4, 7]")), true));
        QCOMPARE(uploadDocumentRights(doc->comDocument()), 0);
        QCOMPARE(serverEntry(doc->docGuid(), kBob.userId), QStringLiteral("3,4,7"));
        QCOMPARE(serverRights(doc->docGuid(), kBob), 0x0B);
        QCOMPARE(serverRights(doc->docGuid(), kAlice), 0xDF);
    }

    // A reader's module writing rights: they reach only its rights object; the server keeps
    // its rights (the module reports the upload as failed) and the file its list.
    void readerWritesRights()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("reader.docx"), 0x03);
        QVERIFY(doc);
        doc = reopenAs(kBob, doc->filePath());
        QVERIFY(doc);
        const QString guid = doc->docGuid();
        QVERIFY(writeDocRightsToActiveDocument(docRights(QStringLiteral("[1]")), true));
        QCOMPARE(doc->data().principals.size(), 2);
        QCOMPARE(doc->data().principals.at(1)->rights, 0xDFu);
        QCOMPARE(doc->comDocument()->securityDocument()->rightsChanged(), 0);
        QVERIFY(uploadDocumentRights(doc->comDocument()) < 0);
        QCOMPARE(serverRights(guid, kBob), 0x03);
        doc->setContent(QStringLiteral("bob was here"));
        QCOMPARE(core()->save(doc), S_OK);
        QVERIFY(readAll(doc->filePath()).contains("bob was here"));
        core()->closeAll();
        VHostDocument *reopened = core()->openDocument(m_dir.filePath(QStringLiteral("reader.docx")));
        QVERIFY(reopened);
        QCOMPARE(reopened->data().principals.at(1)->rights, 0x03u);
    }

    // A reader's refresh: the rights object holds the server's list afterwards, the counts
    // agree with it, and the reader's own permission is kept.
    void readerRefreshHoldsTheServersList()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("refresh-reader.docx"), 0x01);
        QVERIFY(doc);
        const QString guid = doc->docGuid();
        QCOMPARE(putRights(guid, {entry("10001", {1}), entry("10002", {3}), entry("10003", {3, 4}),
                                  QJsonObject{{"principalid", "3001"}, {"principaltype", 3}, {"principaltitle", ""},
                                              {"operationids", QJsonArray{3}}}}),
                 200);
        doc = reopenAs(kBob, doc->filePath());
        QVERIFY(doc);
        QCOMPARE(doc->data().principals.size(), 2);
        QVERIFY(refreshRights());
        QStringList listed;
        for (const VPrincipalPtr &p : doc->data().principals)
            listed << QStringLiteral("%1/%2").arg(p->id).arg(p->type);
        QCOMPARE(listed, (QStringList{"10001/2", "10002/2", "10003/2", "3001/3"}));
        int users = -1;
        int groups = -1;
        QCOMPARE(doc->comDocument()->securityDocument()->principalCounts(&users, &groups), S_OK);
        QCOMPARE(users, 3);
        QCOMPARE(groups, 1);
        QCOMPARE(tlv::testing::recordedCurrentPermission(doc).value("id").toString(), kBob.userId);
        QVERIFY(doc->comDocument()->securityDocument()->rights()->isEnabled());
    }

    // The server refuses the protecting save's rights (a company that is not the account's):
    // the module leaves the document unprotected, the file as it was, and announces nothing.
    void refusedUploadOnProtect()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("refused.docx"));
        QVERIFY(doc);
        IVDocSecurityInfo *info = nullptr;
        QCOMPARE(queryInterface(doc->comDocument()->securityDocument(), &info), S_OK);
        info->setCompanyId(9999);
        info->Release();
        const QByteArray before = readAll(doc->filePath());
        pressProtect();
        QCOMPARE(qint64(tlv::testing::saveLog().constLast().value("hr").toDouble()), qint64(kNoPermission));
        QVERIFY(!doc->isProtected());
        QCOMPARE(readAll(doc->filePath()), before);
        QVERIFY(tlv::testing::securityChangeLog().isEmpty());
        QCOMPARE(doc->data().principals.size(), 0);
    }

    // The owner takes bob's edit right away, then gives it back with print: the host follows
    // each after bob's module refreshed the rights, without reopening.
    void revokedAndGrantedAfterRefresh()
    {
        VHostDocument *doc = aliceDocument(QStringLiteral("revoke.docx"), 0x03);
        QVERIFY(doc);
        doc = reopenAs(kBob, doc->filePath());
        QVERIFY(doc);
        const QString guid = doc->docGuid();
        doc->setContent(QStringLiteral("first edit"));
        QCOMPARE(core()->save(doc), S_OK);

        QCOMPARE(putRights(guid, {entry("10001", {1}), entry("10002", {3})}), 200);
        QVERIFY(refreshRights());
        doc->setContent(QStringLiteral("second edit"));
        QCOMPARE(core()->save(doc), kNoPermission);
        QVERIFY(readAll(doc->filePath()).contains("first edit"));
        QCOMPARE(tlv::testing::recordedCurrentPermission(doc).value("id").toString(), kBob.userId);

        QCOMPARE(putRights(guid, {entry("10001", {1}), entry("10002", {3, 4, 7})}), 200);
        QVERIFY(refreshRights());
        QCOMPARE(doc->currentRights(), 0x0Bu);
        QCOMPARE(core()->save(doc), S_OK);
        QVERIFY(readAll(doc->filePath()).contains("second edit"));
    }

    // An authenticated document whose new rights are written: unchanged before, only the
    // rights go to the server (a save would stamp the document anew) and it reads unchanged
    // afterwards; changed, it is saved. A reader's upload is refused and the document keeps
    // its modified mark.
    void protectedSaveOfAnAuthenticatedDocument(bool wasModified, bool reader)
    {
        const QString name = QStringLiteral("auth-%1-%2.docx").arg(wasModified).arg(reader);
        VHostDocument *doc = aliceDocument(name, 0x01);
        QVERIFY(doc);
        if (reader)
            doc = reopenAs(kBob, doc->filePath());
        QVERIFY(doc);
        doc->data().evidence = VEvidence{QStringLiteral("EV-1"), QStringLiteral("2026-01-01T00:00:00Z"), QString()};
        QVERIFY(doc->comDocument()->securityDocument()->hasEvidenceRecord());
        const QString guid = doc->docGuid();
        QVERIFY(writeDocRightsToActiveDocument(docRights(QStringLiteral("[3, 4, 7]")), true));
        doc->setModified(true);
        const int saves = tlv::testing::saveLog().size();

        const HRESULT hr = saveProtectedZelDocument(doc->comDocument(), wasModified);
        if (reader) {
            QVERIFY(hr < 0);
            QVERIFY(doc->isModified());
            QCOMPARE(serverEntry(guid, kBob.userId), QStringLiteral("3"));
        } else {
            QCOMPARE(hr, S_OK);
            QVERIFY(!doc->isModified());
            QCOMPARE(serverEntry(guid, kBob.userId), QStringLiteral("3,4,7"));
        }
        const QList<QJsonObject> log = tlv::testing::saveLog();
        QCOMPARE(log.size(), saves + (wasModified ? 1 : 0));
        if (wasModified)
            QCOMPARE(log.constLast().value("op").toString(), QStringLiteral("save"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void cleanupTestCase()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        core()->reset();
        SecDocServerHelper::setDomain(QString());
        m_services.stop();
    }

    void init()
    {
        core()->reset();
        tlv::testing::resetAll();
    }

    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        core()->reset();
        tlv::testing::resetAll();
    }

    void authenticatedProtectedSave_data()
    {
        QTest::addColumn<bool>("wasModified");
        QTest::addColumn<bool>("reader");
        QTest::newRow("unchanged: rights only") << false << false;
        QTest::newRow("changed: saved") << true << false;
        QTest::newRow("reader, unchanged: upload refused") << false << true;
    }

    void authenticatedProtectedSave()
    {
        QFETCH(bool, wasModified);
        QFETCH(bool, reader);
        protectedSaveOfAnAuthenticatedDocument(wasModified, reader);
    }

    void moduleStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("protect: save record, creator's full control, announcement") << "protect";
        QTest::newRow("protect in place: the owner entry") << "inplace";
        QTest::newRow("owner's rights written and uploaded") << "grant";
        QTest::newRow("rights written without the authorise right") << "reader";
        QTest::newRow("a reader's refresh holds the server's list") << "reader refresh";
        QTest::newRow("refused upload") << "refused";
        QTest::newRow("revoked and granted after a refresh") << "refresh";
    }

    void moduleStep()
    {
        QFETCH(QString, step);
        if (step == QLatin1String("protect"))
            protectInTheDialog();
        else if (step == QLatin1String("inplace"))
            protectInPlace();
        else if (step == QLatin1String("grant"))
            ownerGrantsRights();
        else if (step == QLatin1String("reader"))
            readerWritesRights();
        else if (step == QLatin1String("reader refresh"))
            readerRefreshHoldsTheServersList();
        else if (step == QLatin1String("refused"))
            refusedUploadOnProtect();
        else
            revokedAndGrantedAfterRefresh();
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstProtectRoadChecks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_protectroadchecks.moc"
