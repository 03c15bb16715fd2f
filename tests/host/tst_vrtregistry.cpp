// Native registry paths kept in INI files under the root.

#include "vrtdirs.h"
#include "vrtregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestVrtRegistry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QTemporaryDir m_workDir;
    QString m_savedCwd;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_workDir.isValid());
        vrt::dirs::setRoot(m_root.path());
        m_savedCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_workDir.path()));
    }

    void cleanupTestCase()
    {
        QDir::setCurrent(m_savedCwd);
        vrt::dirs::setRoot(QString());
    }

    void cleanup()
    {
        QDir(m_root.path() + QStringLiteral("/registry")).removeRecursively();
    }

    void pathsMapToHiveFiles_data()
    {
        QTest::addColumn<QString>("writePath");
        QTest::addColumn<QString>("readPath");
        QTest::addColumn<QString>("hiveFile");
        const QString fileCount = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\Office\\6.0\\plugins\\corvane\\user_file_count");
        QTest::newRow("same path") << fileCount << fileCount << "HKEY_CURRENT_USER.ini";
        QTest::newRow("case of the key") << QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\officespace\\loginwin\\new")
                                        << QStringLiteral("hkey_current_user\\SOFTWARE\\LUMIVARD\\office\\6.0\\Plugins\\OfficeSpace\\LoginWin\\New")
                                        << "HKEY_CURRENT_USER.ini";
        QTest::newRow("alias and slashes") << QStringLiteral("HKCU/Software/Lumivard/ZELCloud/userinfo")
                                           << QStringLiteral("HKEY_CURRENT_USER\\\\Software\\Lumivard\\ZELCloud\\userinfo\\")
                                           << "HKEY_CURRENT_USER.ini";
        QTest::newRow("machine hive") << QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Lumivard\\Office\\6.0\\Common")
                                      << QStringLiteral("HKLM\\software\\lumivard\\office\\6.0\\common")
                                      << "HKEY_LOCAL_MACHINE.ini";
    }

    void pathsMapToHiveFiles()
    {
        QFETCH(QString, writePath);
        QFETCH(QString, readPath);
        QFETCH(QString, hiveFile);
        QVERIFY(vrt::registry::setValue(writePath, QStringLiteral("zel.4242"), 3));
        QCOMPARE(vrt::registry::value(readPath, QStringLiteral("zel.4242")).toInt(), 3);
        QVERIFY(QFile::exists(m_root.path() + QStringLiteral("/registry/") + hiveFile));
        QCOMPARE(QDir(m_workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void unknownHiveIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no hive") << QStringLiteral("Software\\Lumivard");
        QTest::newRow("empty") << QString();
        QTest::newRow("bad hive") << QStringLiteral("HKEY_SOMETHING\\Software");
    }

    void unknownHiveIsRefused()
    {
        QFETCH(QString, path);
        QVERIFY(!vrt::registry::open(path));
        QVERIFY(!vrt::registry::setValue(path, QStringLiteral("x"), 1));
        QCOMPARE(vrt::registry::value(path, QStringLiteral("x"), QStringLiteral("dflt")).toString(), QStringLiteral("dflt"));
        QVERIFY(!QDir(m_root.path() + QStringLiteral("/registry")).exists()
                || QDir(m_root.path() + QStringLiteral("/registry")).isEmpty());
        QCOMPARE(QDir(m_workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void keyValuesAndSubKeys()
    {
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\Office\\6.0\\plugins\\corvane\\user_file_count");
        {
            auto settings = vrt::registry::open(key);
            QVERIFY(settings);
            settings->setValue(QStringLiteral("zel.10"), 1);
            settings->setValue(QStringLiteral("ux.11"), 0);
        }
        auto settings = vrt::registry::open(key);
        QStringList keys = settings->childKeys();
        keys.sort();
        QCOMPARE(keys, QStringList({QStringLiteral("ux.11"), QStringLiteral("zel.10")}));

        // The parent key sees the sub-key as a group.
        auto parent = vrt::registry::open(QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\corvane"));
        QCOMPARE(parent->childGroups(), QStringList(QStringLiteral("user_file_count")));
        QCOMPARE(parent->value(QStringLiteral("user_file_count/zel.10")).toInt(), 1);

        vrt::registry::remove(key, QStringLiteral("ux.11"));
        vrt::registry::remove(key, QString()); // must not clear the key
        QCOMPARE(vrt::registry::open(key)->childKeys(), QStringList(QStringLiteral("zel.10")));
    }

    void userSettingsOfAnApplication()
    {
        {
            auto settings = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
            settings->beginGroup(QStringLiteral("usercenter"));
            settings->beginGroup(QStringLiteral("42"));
            settings->setValue(QStringLiteral("loginMode"), QStringLiteral("qq:abc"));
        }
        QCOMPARE(vrt::registry::value(QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\zelcloud\\usercenter\\42"),
                                      QStringLiteral("loginMode")).toString(),
                 QStringLiteral("qq:abc"));
    }

    void unicodeTextsSurvive()
    {
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\vwatermark");
        const QString text = QString::fromUtf8("\xe5\x9b\xa2\xe9\x98\x9f \"quoted\" ; = [x]");
        QVERIFY(vrt::registry::setValue(key, QStringLiteral("watermark_key_userid"), text));
        QCOMPARE(vrt::registry::value(key, QStringLiteral("watermark_key_userid")).toString(), text);
    }
};

QTEST_GUILESS_MAIN(TestVrtRegistry)
#include "tst_vrtregistry.moc"
