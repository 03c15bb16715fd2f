// Settings stores: which INI group each store writes, per application and per account,
// the text-switch rule and the once-per-process cache of switches.

#include <QtTest>

#include "core/modulesettings.h"
#include "core/vxcorvanesettings.h"
#include "core/vxpermissionmoduleuserreg.h"
#include "vxpluginssettings.h"

namespace {

// The value under `path` of the plug-in store, read straight from its INI file.
QVariant rawPluginValue(const QString &path)
{
    VxPluginsSettings plugins;
    const QString prefix = plugins.group();
    QSettings file(plugins.fileName(), QSettings::IniFormat);
    return file.value(prefix.isEmpty() ? path : prefix + '/' + path);
}

QStringList rawPluginKeys()
{
    VxPluginsSettings plugins;
    return plugins.allKeys();
}

void removePluginKey(const QString &path)
{
    VxPluginsSettings plugins;
    plugins.remove(path);
}

} // namespace

class TstCorvaneSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        VxPluginsSettings plugins;
        plugins.remove("corvane");
        QCoreApplication::setApplicationName("zel");
    }

    void moduleSettingGroups_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("zel, no user") << "zel" << "" << "dontremind" << "corvane/zel/dontremind";
        QTest::newRow("zel, account 42") << "zel" << "42" << "autoEncrypt" << "corvane/zel/42/autoEncrypt";
        QTest::newRow("ux, account 7") << "ux" << "7" << "autoEncrypt_savetip_ignore"
                                       << "corvane/ux/7/autoEncrypt_savetip_ignore";
        QTest::newRow("vok, no user") << "vok" << "" << "dontremind" << "corvane/vok/dontremind";
        QTest::newRow("pdf, account 9001") << "pdf" << "9001" << "autoEncrypt" << "corvane/pdf/9001/autoEncrypt";
    }

    void moduleSettingGroups()
    {
        QFETCH(QString, application);
        QFETCH(QString, user);
        QFETCH(QString, key);
        QFETCH(QString, written);

        QCoreApplication::setApplicationName(application);
        writeModuleSetting(key, true, user, true);

        QCOMPARE(rawPluginValue(written).toString(), QString("true"));
        QCOMPARE(rawPluginKeys(), QStringList{written});
        QCOMPARE(readModuleSetting(key, false, user).toBool(), true);
        // The other level of the same application does not see it.
        const QString otherUser = user.isEmpty() ? QString("42") : QString();
        QCOMPARE(readModuleSetting(key, false, otherUser).toBool(), false);
    }

    void userStoreWithoutAccountIsDefault()
    {
        {
            VxPermissionModuleUserReg settings{QString()};
            settings.setValue("dontremind", 1);
        }
        QCOMPARE(rawPluginValue("corvane/zel/default/dontremind").toInt(), 1);
        // The module-setting reader with no user reads the application level, not "default".
        QVERIFY(!readModuleSetting("dontremind", QVariant(), QString()).isValid());
    }

    void applicationsDoNotShareKeys()
    {
        QCoreApplication::setApplicationName("zel");
        writeModuleSetting("dontremind", true, QString(), false);
        writeModuleSetting("autoEncrypt", true, "42", false);

        QCoreApplication::setApplicationName("ux");
        QCOMPARE(readModuleSetting("dontremind", false, QString()).toBool(), false);
        QCOMPARE(readModuleSetting("autoEncrypt", false, "42").toBool(), false);

        QCoreApplication::setApplicationName("zel");
        QCOMPARE(readModuleSetting("dontremind", false, QString()).toBool(), true);
    }

    void corvaneGroupKeys()
    {
        QCOMPARE(readIsShowEvidenceTip(), -1);
        writeIsShowEvidenceTip(3);
        QCOMPARE(rawPluginValue("corvane/isShowEvidenceTip").toInt(), 3);
        QCOMPARE(readIsShowEvidenceTip(), 3);

        // The authentication notice keeps a JSON object under the same key.
        {
            VxCorvaneSettings settings;
            settings.setValue("isShowEvidenceTip", QString("{\"42\":1}"));
        }
        QCOMPARE(readIsShowEvidenceTip(), 0);
    }

    void textSwitch_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("\"true\"") << QVariant("true") << true;
        QTest::newRow("\"True\"") << QVariant("True") << false;
        QTest::newRow("\"1\"") << QVariant("1") << false;
        QTest::newRow("\"false\"") << QVariant("false") << false;
        QTest::newRow("\" true\"") << QVariant(" true") << false;
        QTest::newRow("empty") << QVariant("") << false;
        QTest::newRow("bool true") << QVariant(true) << true;
    }

    void textSwitch()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, on);
        if (stored.isValid()) {
            VxCorvaneSettings settings;
            settings.setValue("isAllowOpenNewPwDlg", stored);
        }
        std::atomic<int> cache{-1};
        QCOMPARE(readCachedTextSwitch("isAllowOpenNewPwDlg", cache), on);
        QCOMPARE(cache.load(), on ? 1 : 0);
    }

    void switchKeepsItsFirstValue()
    {
        removePluginKey("corvane/isAllowOpenV3dlg");
        QVERIFY(isAllowOpenV3dlg());
        {
            VxCorvaneSettings settings;
            settings.setValue("isAllowOpenV3dlg", "false");
        }
        QVERIFY(isAllowOpenV3dlg());

        std::atomic<int> cache{-1};
        QVERIFY(!readCachedTextSwitch("isAllowOpenV3dlg", cache));
        {
            VxCorvaneSettings settings;
            settings.setValue("isAllowOpenV3dlg", "true");
        }
        QVERIFY(!readCachedTextSwitch("isAllowOpenV3dlg", cache));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zel");
    TstCorvaneSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanesettings.moc"
