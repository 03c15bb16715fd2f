// zelhost runs a script that opens a document, protects it, saves and closes it and quits,
// against the stand-in services; the protected file must be on disk and the run clean.

#include <QtTest>

#include "vdocformats.h"
#include "vdocumentenvelope.h"
#include "zelservicesprocess.h"

class TstZelhostScriptRun : public QObject
{
    Q_OBJECT

private slots:
    void fullRunIsClean();
};

void TstZelhostScriptRun::fullRunIsClean()
{
    ZelServicesProcess services;
    QVERIFY2(services.start(), qPrintable(services.errorOutput()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // "protect": a save in the application's protection format, as the permission dialog does.
    QFile script(dir.filePath(QStringLiteral("run.zs")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("new plain.zdoc\n"
                                "close\n"
                                "open plain.zdoc\n"
                                "saveas protected.zdoc 0x%1\n"
                                "save\n"
                                "expect document protected.zdoc\n"
                                "close\n"
                                "expect document none\n"
                                "quit\n")
                     .arg(vformat::ZelProtected, 0, 16)
                     .toUtf8());
    script.close();

    QProcess zelhost;
    zelhost.setWorkingDirectory(dir.path());
    zelhost.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/bin/zelhost"),
                  {QStringLiteral("--root"), ZelServicesProcess::rootFolder(), QStringLiteral("--services"),
                   services.baseUrl(), QStringLiteral("--user"),
                   QStringLiteral("10001:Alice Marsh:alice.owner@corvane.test:5001"), QStringLiteral("--script"),
                   script.fileName()});
    QVERIFY(zelhost.waitForStarted());
    if (!zelhost.waitForFinished(240000)) {
        zelhost.kill();
        zelhost.waitForFinished();
        QFAIL("zelhost did not finish");
    }
    const QString err = QString::fromUtf8(zelhost.readAllStandardError());
    QVERIFY2(zelhost.exitStatus() == QProcess::NormalExit && zelhost.exitCode() == 0, qPrintable(err));
    QVERIFY2(!err.contains(QLatin1String("Sanitizer")) && !err.contains(QLatin1String("runtime error")),
             qPrintable(err));

    QFile saved(dir.filePath(QStringLiteral("protected.zdoc")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    VHostDocumentData data;
    QString error;
    QVERIFY2(VDocumentEnvelope::read(saved.readAll(), &data, &error), qPrintable(error));
    QVERIFY(data.isProtected());
    QCOMPARE(data.creatorId, 10001);
    // The host's save stamps the creator; principals and owner entry are the module's, and no
    // module acted here.
    QVERIFY(!data.owner.has_value());
    QVERIFY(data.principals.isEmpty());
}

QTEST_GUILESS_MAIN(TstZelhostScriptRun)

#include "tst_zelhostscriptrun.moc"
