// The owner's road end to end, through zelhost scripts against the stand-in services: the
// owner signs in by account name, protects a new document in the compact permission dialog,
// the saved file carries the protection and the server knows the document; a second zelhost
// opens it protected and removes the protection, and the file is open again.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "zelhostroad.h"

using Run = ZelhostRoad::Run;

class TstProtectRoad : public QObject
{
    Q_OBJECT

    ZelhostRoad m_road;
    QString m_root;

    Run zelhost(const QString &name, const QString &script, const QStringList &extra)
    {
        return m_road.zelhost(name, script, extra);
    }

    int rightsUploads() const { return m_road.requestsSince(0, "PUT", "/api/v4/docs/").size(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_road.start({"--state", ZelServicesProcess::rootFolder() + "/services-state.json"}),
                 qPrintable(m_road.services().errorOutput()));
        m_root = m_road.root();
    }

    void cleanupTestCase() { m_road.stop(); }

    void protectReopenUnprotect()
    {
        const QString document = m_root + QStringLiteral("/plan.docx");
        QFile::remove(document);

        // 1. The owner protects a new document in the dialog.
        const Run protect = zelhost("protect.zs",
                                    "timeout 20000\n"
                                    "new plan.docx\n"
                                    "expect user 10001\n"
                                    "expect unprotected\n"
                                    "trigger AccountEncyption\n"
                                    "wait dialog CorvaneDlgV3\n"
                                    "answer name pushButton_protect\n"
                                    "answer name pushButton_close\n"
                                    "wait idle\n"
                                    "expect protected\n"
                                    "quit\n",
                                    m_road.account("alice.owner"));
        QVERIFY2(protect.exitCode == 0, qPrintable(protect.err + protect.out));

        const QJsonObject protection = ZelhostRoad::readEnvelope(document).value("protection").toObject();
        const QString guid = protection.value("docguid").toString();
        QVERIFY2(!guid.isEmpty(), qPrintable(QJsonDocument(ZelhostRoad::readEnvelope(document)).toJson()));
        QCOMPARE(protection.value("creatorId").toString(), QStringLiteral("10001"));
        QCOMPARE(protection.value("creatorName").toString(), QStringLiteral("Alice Marsh"));
        // Saved over its own file: the module gives it no owner entry (only the in-place saves
        // do) and the host adds none; the creator holds full control.
        QVERIFY(protection.value("owner").isNull());
        QVERIFY(protection.value("principals").toArray().isEmpty());

        // 2. The rights server knows it: alice created it in her company with full control;
        //    someone who is not listed gets no rights.
        QVERIFY(rightsUploads() >= 1);
        int status = 0;
        const QJsonObject data = m_road.serverRights(guid, "alice.owner", &status).value("data").toObject();
        QCOMPARE(status, 200);
        QCOMPARE(data.value("docguid").toString(), guid);
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10001));
        QCOMPARE(qint64(data.value("companyid").toDouble()), qint64(5001));
        QVERIFY(data.value("docrights").toArray().isEmpty());
        m_road.serverRights(guid, "emil.wei", &status);
        QCOMPARE(status, 403);

        // 3. A new zelhost, its rights server taken from the root's deployment.ini, opens the
        //    document protected; the owner removes the protection after the confirmation.
        const Run unprotect = zelhost("unprotect.zs",
                                      "timeout 20000\n"
                                      "signin alice.owner\n"
                                      "open plan.docx\n"
                                      "expect protected\n"
                                      "trigger AccountEncyption\n"
                                      "wait dialog CorvaneDlgV3\n"
                                      "answer name pushButton_protect\n"
                                      "answer text Ok\n"
                                      "answer name pushButton_close\n"
                                      "wait idle\n"
                                      "expect unprotected\n"
                                      "quit\n",
                                      {});
        QVERIFY2(unprotect.exitCode == 0, qPrintable(unprotect.err + unprotect.out));
        const QJsonObject reopened = ZelhostRoad::readEnvelope(document);
        QVERIFY(reopened.contains("protection"));
        QVERIFY(reopened.value("protection").isNull());
    }

    void signInByName_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("services");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fixture account") << "petra.personal" << true << 0 << "20001";
        QTest::newRow("numeric form without services") << "1001:Owner" << false << 0 << "1001";
        QTest::newRow("unknown account") << "nobody.here" << true << 2 << "wrongAccountOrPassword";
        QTest::newRow("password account") << "quinn.locked" << true << 2 << "wrongAccountOrPassword";
        QTest::newRow("name without services") << "alice.owner" << false << 2 << "not an account";
    }

    void signInByName()
    {
        QFETCH(QString, account);
        QFETCH(bool, services);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        // A root of its own, without the services' deployment.ini.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList extra{"--root", dir.path(), "--user", account};
        if (services)
            extra << "--services" << m_road.services().baseUrl();
        const Run run = zelhost("signin.zs", exitCode == 0 ? QStringLiteral("expect user %1\nquit\n").arg(expected) : "quit\n",
                                extra);
        QVERIFY2(run.exitCode == exitCode, qPrintable(run.err + run.out));
        if (exitCode != 0)
            QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TstProtectRoad)
#include "tst_protectroad.moc"
