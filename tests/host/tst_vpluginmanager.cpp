// Plug-ins found by name in the office folder and loaded on demand.

#include "vpluginmanager.h"
#include "vrtdirs.h"
#include "vrtrecords.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVPluginManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { vrt::dirs::setOffice(QString()); }

    void loadsCloudSpacePlugin()
    {
        VPluginManager manager;
        VPlugin *plugin = manager.getPlugin(QStringLiteral("officespace"));
        QVERIFY(plugin);
        QCOMPARE(manager.getPlugin(QStringLiteral("officespace")), plugin);
        QCOMPARE(plugin->state(), int(VPlugin::StateNotLoaded));
        QVERIFY(!plugin->resolve("FalaClientInitialize")); // not loaded yet
        QCOMPARE(plugin->localPath(), vrt::dirs::office());
        QCOMPARE(vrt::hasPlugin(QStringLiteral("officespace")), vrt::dirs::office());

        QCOMPARE(plugin->load(1, 0), int(VPlugin::StateLoaded));
        auto init = reinterpret_cast<void (*)()>(plugin->resolve("FalaClientInitialize"));
        QVERIFY(init);
        init();
        const QList<QJsonObject> lines = vrt::records::read(QStringLiteral("officespace"));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().value(QStringLiteral("entry")).toString(), QStringLiteral("FalaClientInitialize"));
        QVERIFY(!plugin->resolve("NoSuchEntry"));
    }

    void unknownOrUnsafeNamesGiveNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << QStringLiteral("nosuchplugin");
        QTest::newRow("empty") << QString();
        QTest::newRow("parent folder") << QStringLiteral("../lib/officespace");
        QTest::newRow("absolute") << QStringLiteral("/usr/lib/libc");
        QTest::newRow("hidden") << QStringLiteral(".officespace");
    }

    void unknownOrUnsafeNamesGiveNothing()
    {
        QFETCH(QString, name);
        VPluginManager manager;
        QVERIFY(!manager.getPlugin(name));
        QVERIFY(vrt::hasPlugin(name).isEmpty());
    }

    void brokenLibraryFailsToLoad()
    {
        QTemporaryDir office;
        QFile file(office.filePath(QStringLiteral("libbroken.so")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library");
        file.close();
        vrt::dirs::setOffice(office.path());

        VPluginManager manager;
        VPlugin *plugin = manager.getPlugin(QStringLiteral("broken"));
        QVERIFY(plugin);
        QCOMPARE(plugin->load(1, 0), int(VPlugin::StateFailed));
        QVERIFY(!plugin->errorString().isEmpty());
        QVERIFY(!plugin->resolve("FalaClientInitialize"));
        QVERIFY(!manager.getPlugin(QStringLiteral("officespace"))); // not in this office folder
    }
};

QTEST_GUILESS_MAIN(TestVPluginManager)
#include "tst_vpluginmanager.moc"
