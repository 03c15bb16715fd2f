// Folders under the root, the installation file and the product values.

#include "vrtauth.h"
#include "vrtdirs.h"
#include "vrtproduct.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestVrtDirs : public QObject
{
    Q_OBJECT

private:
    int m_writes = 0;

    // QSettings reuses a cached file of unchanged size and time: vary the size.
    void writeInstallation(const QByteArray &text)
    {
        QFile file(vrt::auth::installationFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("; " + QByteArray(++m_writes, 'x') + "\n" + text);
    }

private slots:
    void cleanup()
    {
        vrt::dirs::setRoot(QString());
        vrt::dirs::setOffice(QString());
        vrt::product::reset();
        vrt::auth::setInstallationFile(QString());
        QFile::remove(vrt::auth::installationFile());
    }

    void rootFollowsEnvironmentAndHost()
    {
        const QString env = qEnvironmentVariable("ZEL_ROOT");
        QVERIFY(!env.isEmpty());
        QCOMPARE(vrt::dirs::root(), QDir(env).absolutePath());

        QTemporaryDir other;
        vrt::dirs::setRoot(other.path() + QStringLiteral("/nested/root"));
        QCOMPARE(vrt::dirs::root(), QDir::cleanPath(other.path() + QStringLiteral("/nested/root")));
        QVERIFY(QFileInfo(vrt::dirs::root()).isDir());
    }

    void rootWithoutSettingIsInTempLocation()
    {
        const QByteArray saved = qgetenv("ZEL_ROOT");
        qunsetenv("ZEL_ROOT");
        const QString root = vrt::dirs::root();
        qputenv("ZEL_ROOT", saved);
        const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        QVERIFY2(root.startsWith(temp + QLatin1Char('/')), qPrintable(root));
        QVERIFY(!root.startsWith(QDir::homePath()));
    }

    void userFoldersLieUnderRoot_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("relative");
        QTest::newRow("lumivardHome") << vrt::dirs::lumivardHome() << "appdata/roaming/Lumivard";
        QTest::newRow("localLumivardHome") << vrt::dirs::localLumivardHome() << "appdata/local/Lumivard";
        QTest::newRow("officeHome") << vrt::dirs::officeHome() << "appdata/roaming/Lumivard/office6";
        QTest::newRow("officeData local") << vrt::dirs::officeData(false) << "appdata/local/Lumivard/office6/data";
        QTest::newRow("officeData roaming") << vrt::dirs::officeData(true) << "appdata/roaming/Lumivard/office6/data";
    }

    void userFoldersLieUnderRoot()
    {
        QFETCH(QString, folder);
        QFETCH(QString, relative);
        QCOMPARE(folder, vrt::dirs::root() + QLatin1Char('/') + relative);
    }

    void officeIsTheRuntimeLibraryFolderUnlessSet()
    {
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR");
        QVERIFY(!build.isEmpty());
        QCOMPARE(QFileInfo(vrt::dirs::office()).canonicalFilePath(), QDir(build + QStringLiteral("/lib")).canonicalPath());
        QVERIFY(QFile::exists(vrt::dirs::office() + QStringLiteral("/libtlvlite.so")));

        qputenv("ZEL_OFFICE", "/opt/zel/office");
        QCOMPARE(vrt::dirs::office(), QStringLiteral("/opt/zel/office"));
        vrt::dirs::setOffice(QStringLiteral("/srv/office/"));
        QCOMPARE(vrt::dirs::office(), QStringLiteral("/srv/office"));
        qunsetenv("ZEL_OFFICE");
    }

    void installationStrings()
    {
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("support/TopDeptPermissions"), QStringLiteral("none")),
                 QStringLiteral("none"));
        writeInstallation("[support]\nTopDeptPermissions=3,4,6\n"
                          "[Server]\nDocAuthenticateServer=https://evidence.example:8443\n"
                          "[setup]\nname=\xe6\x96\x87\xe6\xa1\xa3\n");
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("support/TopDeptPermissions")), QStringLiteral("3,4,6"));
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("Server/DocAuthenticateServer")),
                 QStringLiteral("https://evidence.example:8443"));
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("setup/name")), QString::fromUtf8("\xe6\x96\x87\xe6\xa1\xa3"));
    }

    // A test points the host at an installation file of its own; an empty path goes back to
    // the root's.
    void installationFileCanBeSet()
    {
        writeInstallation("[Server]\nDocAuthenticateServer=https://root.example\n");
        QTemporaryDir other;
        const QString own = other.filePath(QStringLiteral("suite/setup.ini"));
        QDir().mkpath(QFileInfo(own).path());
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Server]\nDocAuthenticateServer=https://own.example\n");
        file.close();

        vrt::auth::setInstallationFile(own);
        QCOMPARE(vrt::auth::installationFile(), own);
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("Server/DocAuthenticateServer")),
                 QStringLiteral("https://own.example"));
        vrt::auth::setInstallationFile(QString());
        QCOMPARE(vrt::auth::installationFile(), vrt::dirs::root() + QStringLiteral("/install.ini"));
        QCOMPARE(vrt::auth::getStringInfo(QStringLiteral("Server/DocAuthenticateServer")),
                 QStringLiteral("https://root.example"));
    }

    void installationSwitches_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent, default off") << QByteArray() << false << false;
        QTest::newRow("absent, default on") << QByteArray() << true << true;
        QTest::newRow("true") << QByteArray("IntranetVersion=true") << false << true;
        QTest::newRow("TRUE") << QByteArray("IntranetVersion=TRUE") << false << true;
        QTest::newRow("1") << QByteArray("IntranetVersion=1") << false << true;
        QTest::newRow("0") << QByteArray("IntranetVersion=0") << true << false;
        QTest::newRow("false") << QByteArray("IntranetVersion=false") << true << false;
        QTest::newRow("other text") << QByteArray("IntranetVersion=yes") << true << false;
    }

    void installationSwitches()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        writeInstallation("[support]\n" + line + "\n");
        QCOMPARE(vrt::auth::getBoolInfo(QStringLiteral("support/IntranetVersion"), defaultValue), expected);
    }

    void productValues()
    {
        QCOMPARE(vrt::product::versionID(), 1);
        QVERIFY(!vrt::product::isSupported(QStringLiteral("NoMsgBoxWhenNoPermission")));
        QCOMPARE(vrt::info::version(), QStringLiteral("6.0.0.1"));

        writeInstallation("[product]\nversionID=7\nsupported=Alpha,NoMsgBoxWhenNoPermission\n"
                          "[info]\nversion=6.1.0.42\n");
        QCOMPARE(vrt::product::versionID(), 7);
        QVERIFY(vrt::product::isSupported(QStringLiteral("NoMsgBoxWhenNoPermission")));
        QVERIFY(!vrt::product::isSupported(QStringLiteral("NoMsgBox")));
        QCOMPARE(vrt::info::version(), QStringLiteral("6.1.0.42"));

        vrt::product::setVersionID(0);
        vrt::product::setSupported(QStringLiteral("NoMsgBoxWhenNoPermission"), false);
        vrt::info::setVersion(QStringLiteral("9.9"));
        QCOMPARE(vrt::product::versionID(), 0);
        QVERIFY(!vrt::product::isSupported(QStringLiteral("NoMsgBoxWhenNoPermission")));
        QCOMPARE(vrt::info::version(), QStringLiteral("9.9"));
    }
};

QTEST_GUILESS_MAIN(TestVrtDirs)
#include "tst_vrtdirs.moc"
