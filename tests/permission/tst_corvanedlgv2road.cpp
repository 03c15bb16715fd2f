// The second-generation dialog end to end, through zelhost scripts against the stand-in
// services: with single-page mode off the account command opens it; the owner protects a new
// document with its button, the saved file carries the protection and the rights server knows
// the document with the owner as its creator; a second zelhost removes the protection with the
// dialog's link, saving in the open format over the file or into the converted one.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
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

class TstCorvaneDlgV2Road : public QObject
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

    // The module's settings live under the host's plug-in key; the first run writes one.
    bool turnSinglePageModeOff()
    {
        QSettings registry(m_root + QStringLiteral("/registry/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
        QString group;
        for (const QString &key : registry.allKeys()) {
            const int at = key.indexOf(QLatin1String("/plugins/corvane/"));
            if (at >= 0)
                group = key.left(at + int(qstrlen("/plugins/corvane/")));
        }
        if (group.isEmpty())
            return false;
        registry.setValue(group + QStringLiteral("isAllowOpenV3dlg"), QStringLiteral("false"));
        registry.sync();
        return registry.status() == QSettings::NoError;
    }

private slots:
    void initTestCase()
    {
        m_root = ZelServicesProcess::rootFolder();
        QVERIFY2(m_services.start({"--state", m_root + "/services-state.json"}), qPrintable(m_services.errorOutput()));
    }

    void cleanupTestCase() { m_services.stop(); }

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
        QCOMPARE(protection.value("owner").toObject().value("rights").toInt(), 0xDF);

        httplib::Client client("127.0.0.1", m_services.port());
        client.set_read_timeout(10);
        const httplib::Headers headers{{"Cookie", ("zel_sid=" + m_services.signIn("alice.owner")).toStdString()}};
        auto result = client.Get(QStringLiteral("/api/v4/docs/%1/rights").arg(guid).toStdString().c_str(), headers);
        QVERIFY(result);
        QCOMPARE(result->status, 200);
        const QJsonObject data = QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).object().value("data").toObject();
        QCOMPARE(qint64(data.value("creatorid").toDouble()), qint64(10001));
        QCOMPARE(data.value("docrights").toArray().at(0).toObject().value("principalid").toString(),
                 QStringLiteral("10001"));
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
        if (!QFileInfo::exists(m_root + QStringLiteral("/registry/HKEY_CURRENT_USER.ini"))) {
            const Run warm = zelhost("warm.zs", "new warm.docx\nquit\n", account);
            QVERIFY2(warm.exitCode == 0, qPrintable(warm.err + warm.out));
        }
        QVERIFY(turnSinglePageModeOff());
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
};

QTEST_GUILESS_MAIN(TstCorvaneDlgV2Road)
#include "tst_corvanedlgv2road.moc"
