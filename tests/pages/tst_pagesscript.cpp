// The rights-list page end to end through a zelhost script: the advanced permission dialog of
// the signed-in account shows the module's own page, pictured at factors 1 and 1.5.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

#include "core/vxcorvanesettings.h"
#include "zelservicesprocess.h"

// Runs the real zelhost program as a child process and judges it from outside by its exit code,
// its output and the picture it saves. The services and settings are prepared once in
// initTestCase, before a data row starts zelhost, and stopped at the end. Both rows share the
// services, the root folder and the script file, which each row rewrites, while each factor keeps
// its picture in a folder of its own.
class TestPagesScript : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;
    QString m_root;

private slots:
    void initTestCase()
    {
        m_root = ZelServicesProcess::rootFolder();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        // zelhost reads the module's settings from the same root.
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("old_permissionpage_personal"), 1);
        settings.setValue(QStringLiteral("shownNewPermissionDlg"), true);
    }

    void cleanupTestCase() { m_services.stop(); }

    void rightsListInTheDialog_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::newRow("1") << QStringLiteral("1");
        QTest::newRow("1.5") << QStringLiteral("1.5");
    }

    void rightsListInTheDialog()
    {
        QFETCH(QString, factor);
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
        QDir gallery(build);
        const QString sub = factor == QLatin1String("1") ? QStringLiteral("gallery/pages")
                                                          : QStringLiteral("gallery/dpi-%1/pages").arg(factor);
        QVERIFY(gallery.mkpath(sub) && gallery.cd(sub));
        const QString shot = gallery.filePath(QStringLiteral("zelhost_rightlist.png"));
        // A picture left by an earlier run would otherwise satisfy the image checks below even if
        // this run took none.
        QFile::remove(shot);
        const QString scriptPath = m_root + QStringLiteral("/rightlist.zs");
        QFile script(scriptPath);
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The picture is taken once the page's script has drawn the rights table.
        script.write(QStringLiteral("timeout 30000\n"
                                    "new notes.docx\n"
                                    "expect user 20001\n"
                                    "trigger AccountEncyptionAdvanced\n"
                                    "wait dialog VxAdvancedPermissionDlg\n"
                                    "wait page #rightTable\n"
                                    "screenshot %1\n"
                                    "quit\n").arg(shot).toUtf8());
        // Closing writes out the buffered text, so zelhost reads the whole script.
        script.close();
        QProcess zelhost;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The factor goes only into the child's environment. The test process stays unscaled,
        // which is why the expected sizes are multiplied by hand below.
        env.insert(QStringLiteral("ZEL_DPI_FACTOR"), factor);
        zelhost.setProcessEnvironment(env);
        zelhost.setWorkingDirectory(m_root);
        zelhost.start(build + QStringLiteral("/bin/zelhost"),
                      {"--root", m_root, "--services", m_services.baseUrl(), "--user", "petra.personal", "--script", scriptPath});
        QVERIFY(zelhost.waitForFinished(120000));
        const QString out = QString::fromUtf8(zelhost.readAllStandardOutput());
        QVERIFY2(zelhost.exitCode() == 0, qPrintable(out + QString::fromUtf8(zelhost.readAllStandardError())));
        QVERIFY2(out.contains(QStringLiteral("screenshot of VxAdvancedPermissionDlg")), qPrintable(out));
        // The page is up: its Apply button, a block of the primary colour, is in the picture.
        const QImage image(shot);
        QVERIFY(!image.isNull());
        const double scale = factor.toDouble();
        // The dialog is 950 pixels wide at factor 1, so the picture at 1.5 is 1425 wide.
        QCOMPARE(image.width(), qRound(950 * scale));
        int primary = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                primary += (image.pixel(x, y) & 0xFFFFFF) == 0x4586d8;
        // The area grows with the square of the factor: 0.6 * 110 * 32 asks for more than 2112
        // pixels at factor 1 and more than 4752 at 1.5. The 0.6 leaves room for pixels of the
        // button in other colours, such as its caption.
        QVERIFY2(primary > 0.6 * 110 * 32 * scale * scale, qPrintable(QString::number(primary)));
    }
};

QTEST_MAIN(TestPagesScript)
#include "tst_pagesscript.moc"
