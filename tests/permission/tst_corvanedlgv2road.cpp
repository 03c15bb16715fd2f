// The second-generation dialog end to end, through zelhost scripts against the stand-in
// services: with single-page mode off the account command opens it; the owner protects a new
// document with its button, the saved file carries the protection and the rights server knows
// the document with the owner as its creator; a second zelhost removes the protection with the
// dialog's link, saving in the open format over the file or into the converted one.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "zelhostroad.h"

using Run = ZelhostRoad::Run;

namespace {

QJsonObject readEnvelope(const QString &path)
{
    return ZelhostRoad::readEnvelope(path);
}

} // namespace

class TstCorvaneDlgV2Road : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;
    ZelServicesProcess &m_services = m_road.services();
    QString m_root;

    Run zelhost(const QString &name, const QString &script, const QStringList &extra)
    {
        return m_road.zelhost(name, script, extra);
    }

    // The module's settings live under the host's plug-in key; the first run writes one.
    bool turnSinglePageModeOff() { return ZelhostRoad::setModuleSwitches(m_root, {"isAllowOpenV3dlg"}, false); }

    // The rights writes the services received after the request numbered AFTER.
    QStringList rightsWritesSince(qint64 after) const { return m_road.requestsSince(after, "PUT", "/api/v4/docs/"); }

    // The rights the server holds for a document, as its owner reads them; empty when refused.
    QJsonObject serverRights(const QString &guid) const
    {
        int status = 0;
        const QJsonObject body = m_road.serverRights(guid, "alice.owner", &status);
        return status == 200 ? body.value("data").toObject() : QJsonObject();
    }

    qint64 lastRequest() const { return m_road.lastRequest(); }

    void prepareAccount(const QStringList &account)
    {
        if (!QFileInfo::exists(m_root + QStringLiteral("/registry/HKEY_CURRENT_USER.ini"))) {
            const Run warm = zelhost("warm.zs", "new warm.docx\nquit\n", account);
            QVERIFY2(warm.exitCode == 0, qPrintable(warm.err + warm.out));
        }
        QVERIFY(turnSinglePageModeOff());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_road.start({"--state", ZelServicesProcess::rootFolder() + "/services-state.json"}),
                 qPrintable(m_services.errorOutput()));
        m_root = m_road.root();
    }

    void cleanupTestCase() { m_road.stop(); }

    void protectThroughTheDialog()
    {
        const QStringList account{"--services", m_services.baseUrl(), "--user", "alice.owner"};
        const Run warm = zelhost("warm.zs", "new warm.docx\nquit\n", account);
        QVERIFY2(warm.exitCode == 0, qPrintable(warm.err + warm.out));
        QVERIFY(turnSinglePageModeOff());

        const QString document = m_root + QStringLiteral("/report.docx");
        QFile::remove(document);
        const Run protect = zelhost("protect.zs",
                                    "timeout 20000\n"
                                    "new report.docx\n"
                                    "expect unprotected\n"
                                    "trigger AccountEncyption\n"
                                    "wait dialog DlgDocSecurityV2\n"
                                    "screenshot v2-before.png\n"
                                    "answer name applyAccountEncryptBtn\n"
                                    "expect protected\n"
                                    "screenshot v2-after.png\n"
                                    "answer name closeButton\n"
                                    "wait idle\n"
                                    "expect protected\n"
                                    "quit\n",
                                    account);
        QVERIFY2(protect.exitCode == 0, qPrintable(protect.err + protect.out));

        const QJsonObject protection = readEnvelope(document).value("protection").toObject();
        const QString guid = protection.value("docguid").toString();
        QVERIFY2(!guid.isEmpty(), qPrintable(QJsonDocument(readEnvelope(document)).toJson()));
        QCOMPARE(protection.value("creatorId").toString(), QStringLiteral("10001"));
        // Saved over its own file: the module gives it no owner entry (only the in-place saves
        // do) and the host adds none; the creator holds full control on the server.
        QVERIFY(protection.value("owner").isNull());
        QVERIFY(protection.value("principals").toArray().isEmpty());

        const QJsonObject data = serverRights(guid);
        QVERIFY2(!data.isEmpty(), qPrintable(guid));
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10001));
        QVERIFY(data.value("docrights").toArray().isEmpty());
        QVERIFY(QFile::exists(m_root + "/v2-before.png"));

        const Run unprotect = zelhost("unprotect.zs",
                                      "timeout 20000\n"
                                      "open report.docx\n"
                                      "expect protected\n"
                                      "trigger AccountEncyption\n"
                                      "wait dialog DlgDocSecurityV2\n"
                                      "answer link accountDecrypt\n"
                                      "answer text Ok\n"
                                      "wait button applyAccountEncryptBtn\n"
                                      "expect unprotected\n"
                                      "answer name closeButton\n"
                                      "wait idle\n"
                                      "quit\n",
                                      account);
        QVERIFY2(unprotect.exitCode == 0, qPrintable(unprotect.err + unprotect.out));
        const QJsonObject reopened = readEnvelope(document);
        QVERIFY(reopened.contains("protection"));
        QVERIFY(reopened.value("protection").isNull());
    }

    // A document outside the open format is unprotected into the converted file beside it;
    // the protected original stays as it was.
    void unprotectIntoTheConvertedFile()
    {
        const QStringList account{"--services", m_services.baseUrl(), "--user", "alice.owner"};
        prepareAccount(account);
        if (QTest::currentTestFailed())
            return;
        const QString original = m_root + QStringLiteral("/Q3.final.doc");
        const QString converted = m_root + QStringLiteral("/Q3.final.docx");
        QFile::remove(original);
        QFile::remove(converted);
        const Run run = zelhost("convert.zs",
                                "timeout 20000\n"
                                "new Q3.final.doc\n"
                                "trigger AccountEncyption\n"
                                "wait dialog DlgDocSecurityV2\n"
                                "answer name applyAccountEncryptBtn\n"
                                "expect protected\n"
                                "answer link accountDecrypt\n"
                                "answer text Ok\n"
                                "wait button applyAccountEncryptBtn\n"
                                "answer name closeButton\n"
                                "wait idle\n"
                                "expect unprotected\n"
                                "quit\n",
                                account);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        QVERIFY(readEnvelope(converted).contains("protection"));
        QVERIFY(readEnvelope(converted).value("protection").isNull());
        QVERIFY(!readEnvelope(original).value("protection").toObject().value("docguid").toString().isEmpty());
    }
    // The advanced link and the advanced command (which redirects the dialog to the advanced
    // one) only show the advanced dialog: the open document stays open on disk and the rights
    // server receives no rights.
    void advancedRoads_data()
    {
        QTest::addColumn<QString>("entrance");
        QTest::newRow("link") << QStringLiteral("trigger AccountEncyption\n"
                                                "wait dialog DlgDocSecurityV2\n"
                                                "answer link advancedPermission\n");
        QTest::newRow("redirect") << QStringLiteral("trigger AccountEncyptionAdvanced\n");
    }

    void advancedRoads()
    {
        QFETCH(QString, entrance);
        const QStringList account{"--services", m_services.baseUrl(), "--user", "alice.owner"};
        prepareAccount(account);
        if (QTest::currentTestFailed())
            return;
        const QString name = QStringLiteral("advanced-%1").arg(QLatin1String(QTest::currentDataTag()));
        const QString document = m_root + QLatin1Char('/') + name + QStringLiteral(".docx");
        QFile::remove(document);
        QFile::remove(m_root + QLatin1Char('/') + name + QStringLiteral(".png"));
        const qint64 before = lastRequest();
        const Run run = zelhost(name + QStringLiteral(".zs"),
                                QStringLiteral("timeout 30000\n"
                                               "new %1.docx\n"
                                               "expect unprotected\n"
                                               "%2"
                                               "wait dialog DlgAdvancedPermission\n"
                                               "screenshot %1.png\n"
                                               "expect unprotected\n"
                                               "quit\n")
                                    .arg(name, entrance),
                                account);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        QVERIFY(QFile::exists(m_root + QLatin1Char('/') + name + QStringLiteral(".png")));
        const QJsonObject envelope = readEnvelope(document);
        QVERIFY2(!envelope.isEmpty(), qPrintable(document));
        QVERIFY(envelope.value("protection").toObject().value("docguid").toString().isEmpty());
        QCOMPARE(rightsWritesSince(before), QStringList());
    }

    // The WeChat link protects an open document first (saved, its rights sent once with the
    // owner as creator); the advanced command it then triggers finds the dialog open and
    // raises it.
    void wechatRoad()
    {
        const QStringList account{"--services", m_services.baseUrl(), "--user", "alice.owner"};
        prepareAccount(account);
        if (QTest::currentTestFailed())
            return;
        const QString document = m_root + QStringLiteral("/wechat.docx");
        QFile::remove(document);
        const qint64 before = lastRequest();
        const Run run = zelhost("wechat.zs",
                                "timeout 30000\n"
                                "new wechat.docx\n"
                                "expect unprotected\n"
                                "trigger AccountEncyption\n"
                                "wait dialog DlgDocSecurityV2\n"
                                "answer link wechatPermission\n"
                                "expect protected\n"
                                "expect dialog DlgDocSecurityV2\n"
                                "screenshot wechat.png\n"
                                "answer name closeButton\n"
                                "wait idle\n"
                                "expect protected\n"
                                "quit\n",
                                account);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err + run.out));
        const QJsonObject protection = readEnvelope(document).value("protection").toObject();
        const QString guid = protection.value("docguid").toString();
        QVERIFY2(!guid.isEmpty(), qPrintable(QJsonDocument(readEnvelope(document)).toJson()));
        QCOMPARE(protection.value("creatorId").toString(), QStringLiteral("10001"));
        QCOMPARE(rightsWritesSince(before), QStringList{QStringLiteral("/api/v4/docs/%1/rights").arg(guid)});

        const QJsonObject data = serverRights(guid);
        QVERIFY2(!data.isEmpty(), qPrintable(guid));
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10001));
    }
};

QTEST_GUILESS_MAIN(TstCorvaneDlgV2Road)
#include "tst_corvanedlgv2road.moc"
