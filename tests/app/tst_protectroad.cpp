// The owner's road end to end, through zelhost scripts against the stand-in services: the
// owner signs in by account name, protects a new document in the compact permission dialog,
// the saved file carries the protection and the server knows the document; a second zelhost
// opens it protected and removes the protection, and the file is open again.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <httplib.h>

#include "zelservicesprocess.h"

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

QJsonObject readEnvelope(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TstProtectRoad : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QString m_root;

    Run zelhost(const QString &name, const QString &script, const QStringList &extra)
    {
        const QString scriptPath = m_root + QLatin1Char('/') + name;
        QFile file(scriptPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the script");
        file.write(script.toUtf8());
        file.close();
        QProcess process;
        process.setWorkingDirectory(m_root);
        process.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                      QStringList{"--root", m_root, "--script", scriptPath} + extra);
        Run run;
        if (!process.waitForFinished(90000)) {
            process.kill();
            process.waitForFinished();
            run.err = QStringLiteral("zelhost did not finish");
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QJsonObject serverRights(const QString &guid, const QString &account, int *status)
    {
        httplib::Client client("127.0.0.1", m_services.port());
        client.set_read_timeout(10);
        const httplib::Headers headers{{"Cookie", ("zel_sid=" + m_services.signIn(account)).toStdString()}};
        auto result = client.Get(QStringLiteral("/api/v4/docs/%1/rights").arg(guid).toStdString().c_str(), headers);
        *status = result ? result->status : -1;
        return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object() : QJsonObject();
    }

    int rightsUploads()
    {
        int n = 0;
        for (const QJsonValue &entry : m_services.requestLog()) {
            const QJsonObject request = entry.toObject();
            if (request.value("method").toString() == QLatin1String("PUT")
                && request.value("path").toString().startsWith(QLatin1String("/api/v4/docs/")))
                ++n;
        }
        return n;
    }

private slots:
    void initTestCase()
    {
        m_root = ZelServicesProcess::rootFolder();
        QVERIFY2(m_services.start({"--state", m_root + "/services-state.json"}), qPrintable(m_services.errorOutput()));
    }

    void cleanupTestCase() { m_services.stop(); }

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
                                    {"--services", m_services.baseUrl(), "--user", "alice.owner"});
        QVERIFY2(protect.exitCode == 0, qPrintable(protect.err + protect.out));

        const QJsonObject protection = readEnvelope(document).value("protection").toObject();
        const QString guid = protection.value("docguid").toString();
        QVERIFY2(!guid.isEmpty(), qPrintable(QJsonDocument(readEnvelope(document)).toJson()));
        QCOMPARE(protection.value("creatorId").toString(), QStringLiteral("10001"));
        QCOMPARE(protection.value("creatorName").toString(), QStringLiteral("Alice Marsh"));
        const QJsonObject owner = protection.value("owner").toObject();
        QCOMPARE(owner.value("id").toString(), QStringLiteral("10001"));
        QCOMPARE(owner.value("rights").toInt(), 0xDF);
        bool ownerListed = false;
        for (const QJsonValue &p : protection.value("principals").toArray())
            ownerListed = ownerListed || (p.toObject().value("id").toString() == QLatin1String("10001")
                                          && p.toObject().value("rights").toInt() == 0xDF);
        QVERIFY(ownerListed);

        // 2. The rights server knows it: alice created it in her company with full control;
        //    someone who is not listed gets no rights.
        QVERIFY(rightsUploads() >= 1);
        int status = 0;
        const QJsonObject data = serverRights(guid, "alice.owner", &status).value("data").toObject();
        QCOMPARE(status, 200);
        QCOMPARE(data.value("docguid").toString(), guid);
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10001));
        QCOMPARE(qint64(data.value("companyid").toDouble()), qint64(5001));
        const QJsonArray docrights = data.value("docrights").toArray();
        QVERIFY(!docrights.isEmpty());
        QCOMPARE(docrights.at(0).toObject().value("principalid").toString(), QStringLiteral("10001"));
        QCOMPARE(docrights.at(0).toObject().value("operationids").toArray(), QJsonArray{1});
        serverRights(guid, "emil.wei", &status);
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
        const QJsonObject reopened = readEnvelope(document);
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
            extra << "--services" << m_services.baseUrl();
        const Run run = zelhost("signin.zs", exitCode == 0 ? QStringLiteral("expect user %1\nquit\n").arg(expected) : "quit\n",
                                extra);
        QVERIFY2(run.exitCode == exitCode, qPrintable(run.err + run.out));
        if (exitCode != 0)
            QVERIFY2(run.err.contains(expected), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TstProtectRoad)
#include "tst_protectroad.moc"
