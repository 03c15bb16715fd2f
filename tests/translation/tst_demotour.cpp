// The demo's scripted tour runs through in English and in Chinese (one script for both),
// leaves every picture it names in the folder of each language, and no text is cut in any
// window a picture shows (zelhost's text-fit report). The pictures stay under
// $CORVANE_BUILD_DIR/screenshots/demo-x<factor> for review.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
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
        // The pattern has to fill a whole line and the name cannot hold blanks: "screenshot
        // shots/main.png" gives "shots/main.png".
        static const QRegularExpression line(QStringLiteral("^screenshot (\\S+)$"), QRegularExpression::MultilineOption);
        auto it = line.globalMatch(QString::fromUtf8(tour.readAll()));
        while (it.hasNext())
            pictures.append(it.next().captured(1));
        // With an empty list the picture loops below would check nothing and still pass.
        QVERIFY(!pictures.isEmpty());

        const QString root = qEnvironmentVariable("CORVANE_BUILD_DIR")
                             + QStringLiteral("/screenshots/demo-x%1").arg(qEnvironmentVariable(VZELStyle::factorVariable(), QStringLiteral("1")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The demo inherits the rest of the environment, but is not pointed at the display of the
        // session the test runs in.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DEMO_ROOT"), root);
        QProcess demo;
        demo.setProcessEnvironment(env);
        // Error output is merged in, so the text shown on a failure holds both streams.
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(QStringLiteral("bash"), {QStringLiteral(DEMO_DIR "/demo.sh"), QStringLiteral(BUILD_DIR)});
        // Five minutes, in milliseconds, for the one run that covers both languages.
        QVERIFY2(demo.waitForFinished(300000), "the demo did not finish");
        const QString out = QString::fromUtf8(demo.readAll());
        QVERIFY2(demo.exitStatus() == QProcess::NormalExit && demo.exitCode() == 0, qPrintable(out));
        for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("zh_CN")}) {
            // The demo has to name the picture folder of each language in its output, which shows
            // that it ran for that language.
            QVERIFY2(out.contains(QStringLiteral("%1/%2/screenshots").arg(root, language)), qPrintable(out));
            for (const QString &picture : qAsConst(pictures)) {
                const QString file = QStringLiteral("%1/%2/%3").arg(root, language, picture);
                // QFileInfo gives size 0 for a file that does not exist, so this catches a missing
                // picture as well as an empty one.
                QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
            }
            QFile report(QStringLiteral("%1/%2/text-fit.txt").arg(root, language));
            QVERIFY2(report.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(report.fileName()));
            const QStringList lines = QString::fromUtf8(report.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QStringList cut;
            for (const QString &picture : qAsConst(pictures)) {
                // The report names pictures without their folder: "shots/main.png" is looked up as
                // "checked main.png: ".
                const QString name = QFileInfo(picture).fileName();
                const QString checked = QStringLiteral("checked %1: ").arg(name);
                // A report without "cut" lines says something about a picture only if that picture
                // was judged, so each one needs its own "checked" line. The colon and blank after
                // the name keep a longer name from matching.
                QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.startsWith(checked); }),
                         qPrintable(QStringLiteral("%1: %2 was not judged").arg(language, name)));
            }
            // The cut texts are gathered first, so that one failure lists them all for the
            // language.
            for (const QString &l : lines) {
                if (l.startsWith(QLatin1String("cut ")))
                    cut.append(l);
            }
            QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(":\n") + cut.join(QLatin1Char('\n'))));
        }
    }
};

// A core application is enough here, since the windows belong to the demo's own process.
QTEST_GUILESS_MAIN(TestDemoTour)
#include "tst_demotour.moc"
