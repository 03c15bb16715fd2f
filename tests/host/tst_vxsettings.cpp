// The host settings stores and the logger keep their data under the host root, in the
// same store as the suite's registry keys, and never in the home folder.

#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "vrtdirs.h"
#include "vrtrecords.h"
#include "vrtregistry.h"
#include "vxcommonsettings.h"
#include "vxlogger.h"
#include "vxpluginssettings.h"
#include "vxsecdocsettings.h"

namespace {

// Hidden files are asked for explicitly because the iterator skips them by default, and settings
// often sit in dot folders. The list is in the iterator's order, not sorted.
QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace

// Writes through the settings stores and the logger, then reads the data back by another route,
// mainly the registry view of the same key. A listing of the home folder taken before the first
// write is compared with one taken after the last test, so the first and last slots belong
// together.
class TstVxSettings : public QObject
{
    Q_OBJECT

private:
    QString m_home;
    QStringList m_homeFilesBefore;

private slots:
    void initTestCase()
    {
        // The test has to be started with ZEL_ROOT set; without it the data would have no separate
        // root to be checked against.
        QVERIFY(!qEnvironmentVariable("ZEL_ROOT").isEmpty());
        QCOMPARE(vrt::dirs::root(), QDir(qEnvironmentVariable("ZEL_ROOT")).absolutePath());
        m_home = QDir::homePath();
        // Must be taken before any store is opened, or a stray file would already be part of the
        // listing.
        m_homeFilesBefore = filesUnder(m_home);
    }

    void storesLiveAtTheirRegistryKeys_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<QString>("keyPath");
        QTest::newRow("plugins") << 0 << "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins";
        QTest::newRow("common") << 1 << "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common";
        QTest::newRow("secdoc") << 2 << "HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\Common\\Secdoc";
    }

    void storesLiveAtTheirRegistryKeys()
    {
        QFETCH(int, store);
        QFETCH(QString, keyPath);
        // The slash makes a group, which the registry view sees as a subkey. For store 0 the key
        // is "group0/value": the value 10 is read back as "value" under "...\plugins\group0".
        const QString key = QStringLiteral("group%1/value").arg(store);
        {
            // Kept in a block of its own so that the store is destroyed before the value is read
            // back, and the reads cannot lean on the open object.
            std::unique_ptr<VSettings> s;
            if (store == 0)
                s = std::make_unique<VxPluginsSettings>();
            else if (store == 1)
                s = std::make_unique<VxCommonSettings>();
            else
                s = std::make_unique<VxSecdocSettings>();
            s->setValue(key, store + 10);
            s->sync();
            QCOMPARE(s->status(), QSettings::NoError);
            QVERIFY(s->fileName().startsWith(vrt::dirs::root() + '/'));
        }
        // Read back through the registry view of the same key and a fresh store.
        QCOMPARE(vrt::registry::value(keyPath + "\\group" + QString::number(store), "value").toInt(), store + 10);
        if (store == 0)
            QCOMPARE(VxPluginsSettings().value(key).toInt(), 10);
    }

    void pluginGroupsMeetTheirNativeKey()
    {
        // The host login window's record: its login type is read from the native key,
        // the rest from the plug-in settings; both are the same store.
        vrt::registry::setValue("HKEY_CURRENT_USER\\Software\\Lumivard\\Office\\6.0\\plugins\\officespace\\loginwin\\new",
                                "last_login_type", "wechat");
        VxPluginsSettings plugins;
        // Each beginGroup() goes one level deeper, so together the three reach
        // plugins\officespace\loginwin\new, the key written above.
        plugins.beginGroup("officespace");
        plugins.beginGroup("loginwin");
        plugins.beginGroup("new");
        QCOMPARE(plugins.value("last_login_type").toString(), QString("wechat"));
    }

    void groupsSeparateStores()
    {
        // The temporary store is destroyed at the end of the statement, and QSettings writes out
        // pending changes at that point.
        VxPluginsSettings().setValue("corvane/isAllowOpenV3dlg", "false");
        QVERIFY(!VxCommonSettings().contains("corvane/isAllowOpenV3dlg"));
        QCOMPARE(VxPluginsSettings().value("corvane/isAllowOpenV3dlg").toString(), QString("false"));
    }

    void loggerWritesUnderTheRoot()
    {
        VxLogger::writeError("tessmoor", "url:http://127.0.0.1/x code:7");
        VxLogger::writeWarning("mainwindow", "second");
        const QString file = vrt::records::filePath(VxLogger::recordsName());
        QVERIFY(file.startsWith(vrt::dirs::root() + '/'));
        QVERIFY(QFileInfo::exists(file));
        const QList<QJsonObject> lines = vrt::records::read(VxLogger::recordsName());
        // The exact count means that the root must hold no log lines from an earlier run.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).value("level").toString(), QString("error"));
        QCOMPARE(lines.at(0).value("category").toString(), QString("tessmoor"));
        QCOMPARE(lines.at(0).value("message").toString(), QString("url:http://127.0.0.1/x code:7"));
        QCOMPARE(lines.at(1).value("level").toString(), QString("warning"));
    }

    void cleanupTestCase()
    {
        // The root holds everything; the home folder got nothing new.
        QCOMPARE(filesUnder(m_home), m_homeFilesBefore);
        // The working directory is checked as well, since a relative file name would put a store
        // there and not in the home folder.
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/HKEY_CURRENT_USER.ini"));
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstVxSettings)
#include "tst_vxsettings.moc"
