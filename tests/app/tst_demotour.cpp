// The demo's tour as a test: host/app/demo.sh runs every road script of host/app/demo/ in
// English, as ./run demo does, and each road's summary line must say ok: no script line
// failed and no text is cut in its pictures (each run's text-fit report is read as well). The
// picture book must be written.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Roads left out of this run until the fault they show is mended elsewhere (named without the
// number that orders the tour).
const QStringList kLeftOut = {};

// The road's name without the number in front of it.
QString shortName(const QString &road)
{
    static const QRegularExpression number(QStringLiteral("^\\d+-"));
    return QString(road).remove(number);
}

QString sourceDir()
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR");
}

QString buildDir()
{
    return qEnvironmentVariable("CORVANE_BUILD_DIR");
}

} // namespace

class TstDemoTour : public QObject
{
    Q_OBJECT

    QString m_root;
    QString m_output;
    int m_exitCode = -1;

private slots:
    void initTestCase()
    {
        m_root = buildDir() + QStringLiteral("/demo-tour-test");
        QStringList arguments{buildDir(), QStringLiteral("--lang"), QStringLiteral("en_US"), QStringLiteral("--jobs"),
                              QStringLiteral("4")};
        for (const QString &road : kLeftOut)
            arguments << QStringLiteral("--skip") << road;
        QProcess demo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DEMO_ROOT"), m_root);
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        demo.setProcessEnvironment(environment);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.start(sourceDir() + QStringLiteral("/host/app/demo.sh"), arguments);
        QVERIFY2(demo.waitForFinished(540000), "the tour did not end within 9 minutes");
        m_output = QString::fromUtf8(demo.readAll());
        m_exitCode = demo.exitStatus() == QProcess::NormalExit ? demo.exitCode() : -1;
    }

    void road_data()
    {
        QTest::addColumn<QString>("road");
        const QStringList scripts = QDir(sourceDir() + QStringLiteral("/host/app/demo")).entryList({"*.zs"}, QDir::Files);
        QVERIFY(!scripts.isEmpty());
        for (const QString &script : scripts) {
            const QString road = script.chopped(3);
            if (!kLeftOut.contains(shortName(road)))
                QTest::newRow(qPrintable(road)) << road;
        }
    }

    void road()
    {
        QFETCH(QString, road);
        const QRegularExpression line(QStringLiteral("^en_US\\s+(\\S+)\\s+%1\\s+\\S+\\s+(\\d+) screenshots")
                                          .arg(QRegularExpression::escape(road)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(m_output);
        QVERIFY2(match.hasMatch(), qPrintable(m_output));
        QVERIFY2(match.captured(1) == QLatin1String("ok"), qPrintable(m_output));
        QVERIFY2(match.captured(2).toInt() > 0, qPrintable(m_output));

        // Each run's text-fit report judged its pictures and found nothing cut.
        const QDir runs(m_root + QStringLiteral("/en_US/") + road);
        const QStringList apps = runs.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!apps.isEmpty());
        for (const QString &app : apps) {
            QFile report(runs.filePath(app + QStringLiteral("/text-fit.txt")));
            QVERIFY2(report.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(report.fileName()));
            const QString text = QString::fromUtf8(report.readAll());
            QVERIFY2(text.startsWith(QLatin1String("checked ")), qPrintable(report.fileName()));
            QVERIFY2(!text.contains(QLatin1String("\ncut ")) && !text.startsWith(QLatin1String("cut ")), qPrintable(text));
        }
    }

    void tourEndsWell()
    {
        QVERIFY2(m_exitCode == 0, qPrintable(m_output));
        // The book holds every picture the summary lines count, each under a caption.
        int pictures = 0;
        const QRegularExpression counted(QStringLiteral("^en_US\\s+ok\\s+\\S+\\s+\\S+\\s+(\\d+) screenshots"),
                                         QRegularExpression::MultilineOption);
        for (auto it = counted.globalMatch(m_output); it.hasNext();)
            pictures += it.next().captured(1).toInt();
        QFile index(m_root + QStringLiteral("/en_US/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString html = QString::fromUtf8(index.readAll());
        QCOMPARE(html.count(QStringLiteral("<figure>")), pictures);
        QCOMPARE(html.count(QStringLiteral("<figcaption class=\"fits\">fits (")), pictures);
        const QImage sheet(m_root + QStringLiteral("/en_US/contact-sheet.png"));
        QVERIFY(!sheet.isNull());
        QVERIFY2(m_output.contains(QStringLiteral("Picture book (en_US): %1/en_US/index.html").arg(m_root)), qPrintable(m_output));
    }
};

QTEST_GUILESS_MAIN(TstDemoTour)
#include "tst_demotour.moc"
