// The demo's scripted tour runs through in English and in Chinese (one script for both) and
// leaves every picture it names in the folder of each language. The pictures stay under
// $CORVANE_BUILD_DIR/screenshots/demo-x<factor> for review.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "vzelstyle.h"

class TestDemoTour : public QObject
{
    Q_OBJECT

private slots:
    void bothLanguages()
    {
        QFile tour(QStringLiteral(DEMO_DIR "/demo/tour.zs"));
        QVERIFY(tour.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList pictures;
        static const QRegularExpression line(QStringLiteral("^screenshot (\\S+)$"), QRegularExpression::MultilineOption);
        auto it = line.globalMatch(QString::fromUtf8(tour.readAll()));
        while (it.hasNext())
            pictures.append(it.next().captured(1));
        QVERIFY(!pictures.isEmpty());

        const QString root = qEnvironmentVariable("CORVANE_BUILD_DIR")
                             + QStringLiteral("/screenshots/demo-x%1").arg(qEnvironmentVariable(VZELStyle::factorVariable(), QStringLiteral("1")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DEMO_ROOT"), root);
        QProcess demo;
        demo.setProcessEnvironment(env);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {QStringLiteral(DEMO_DIR "/demo.sh"), QStringLiteral(BUILD_DIR)});
        QVERIFY2(demo.waitForFinished(300000), "the demo did not finish");
        const QString out = QString::fromUtf8(demo.readAll());
        QVERIFY2(demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0, qPrintable(out));
        for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
            QVERIFY2(out.contains(QStringLiteral("%1/%2/screenshots").arg(root, language)), qPrintable(out));
            for (const QString &picture : qAsConst(pictures)) {
                const QString file = QStringLiteral("%1/%2/%3").arg(root, language, picture);
                QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestDemoTour)
#include "tst_demotour.moc"
