// The host's interface language: its names, the choice at start over the setting under the
// root over the system locale, and the translations installed for it, the module's included.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "vapptranslators.h"
#include "vrtdirs.h"
#include "vrtlanguage.h"
#include "vrtregistry.h"

namespace {

const QString kSetting = QStringLiteral("UILanguage");

void writeSetting(const QString &value)
{
    QVERIFY(vrt::registry::setValue(vrt::uiLanguageSettingsKey(), kSetting, value));
}

QString moduleText()
{
    return QCoreApplication::translate("VxCorvaneInstance", "Document");
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        vrt::setUiLanguage(QString());
        vrt::registry::remove(vrt::uiLanguageSettingsKey(), kSetting);
        vrt::VAppTranslators::instance()->uninstallTranslation(QStringLiteral(CORVANE_MUI_DIR));
        QVERIFY(vrt::installInterfaceTranslations());
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
        QTest::newRow("hyphen") << "zh-CN" << "zh_CN";
        QTest::newRow("upper case") << "ZH_cn" << "zh_CN";
        QTest::newRow("locale with codeset") << "zh_CN.UTF-8" << "zh_CN";
        QTest::newRow("language only") << "zh" << "zh_CN";
        QTest::newRow("other Chinese") << "zh_TW" << "zh_CN";
        QTest::newRow("en_US") << "en_US" << "en_US";
        QTest::newRow("other English") << "en_GB.UTF-8" << "en_US";
        QTest::newRow("French") << "fr_FR" << "";
        QTest::newRow("C locale") << "C" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("not a name") << "zhx" << "";
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QCOMPARE(vrt::supportedUiLanguage(name), language);
    }

    // The tests run in the C locale: English unless the setting or the host says otherwise.
    void chosenOverSettingOverLocale()
    {
        QCOMPARE(vrt::uiLanguage(), QStringLiteral("en_US"));
        writeSetting(QStringLiteral("zh_CN"));
        QCOMPARE(vrt::uiLanguage(), QStringLiteral("zh_CN"));
        // The file under the root holds it, as the host keeps its settings.
        const QString file = vrt::registry::hiveFile(QStringLiteral("HKEY_CURRENT_USER"));
        QVERIFY(file.startsWith(vrt::dirs::root()));
        QVERIFY(QFileInfo(file).size() > 0);

        vrt::setUiLanguage(QStringLiteral("en_US"));
        QCOMPARE(vrt::uiLanguage(), QStringLiteral("en_US"));
        vrt::setUiLanguage(QString());
        QCOMPARE(vrt::uiLanguage(), QStringLiteral("zh_CN"));

        // A setting the host does not come in leaves it to the locale.
        writeSetting(QStringLiteral("fr_FR"));
        QCOMPARE(vrt::uiLanguage(), QStringLiteral("en_US"));
    }

    // The module's Chinese file is installed in Chinese only; in English the module shows its
    // own English texts.
    void moduleTranslationFollowsTheLanguage()
    {
        vrt::VAppTranslators *translators = vrt::VAppTranslators::instance();
        const QString mui = QStringLiteral(CORVANE_MUI_DIR);
        const QStringList files{QStringLiteral("corvane.qm")};

        QVERIFY(translators->installTranslation(mui, files));
        QVERIFY(translators->installedFiles(mui).isEmpty());
        QCOMPARE(moduleText(), QStringLiteral("Document"));

        vrt::setUiLanguage(QStringLiteral("zh_CN"));
        QVERIFY(translators->installTranslation(mui, files));
        QCOMPARE(translators->installedFiles(mui), files);
        QCOMPARE(moduleText(), QString::fromUtf8("文档"));

        vrt::setUiLanguage(QStringLiteral("en_US"));
        QVERIFY(translators->installTranslation(mui, files));
        QVERIFY(translators->installedFiles(mui).isEmpty());
        QCOMPARE(moduleText(), QStringLiteral("Document"));
    }

    // The login words as English spells them, with the space before "login"; in Chinese they
    // stay joined. Each file goes in only in its own language.
    void moduleEnglishTextsFollowTheLanguage()
    {
        vrt::VAppTranslators *translators = vrt::VAppTranslators::instance();
        const QString mui = QStringLiteral(CORVANE_MUI_DIR);
        const QStringList files{QStringLiteral("corvane.qm"), QStringLiteral("corvane_en.qm")};
        const auto shown = [] {
            return QCoreApplication::translate("QObject", "wechat") + QCoreApplication::translate("QObject", "login");
        };

        vrt::setUiLanguage(QStringLiteral("en_US"));
        QVERIFY(translators->installTranslation(mui, files));
        QCOMPARE(translators->installedFiles(mui), QStringList{QStringLiteral("corvane_en.qm")});
        QCOMPARE(shown(), QStringLiteral("WeChat login"));

        vrt::setUiLanguage(QStringLiteral("zh_CN"));
        QVERIFY(translators->installTranslation(mui, files));
        QCOMPARE(translators->installedFiles(mui), QStringList{QStringLiteral("corvane.qm")});
        QCOMPARE(shown(), QString::fromUtf8("微信登录"));

        vrt::setUiLanguage(QStringLiteral("en_US"));
        translators->uninstallTranslation(mui);
    }

    // The host's own texts and Qt's standard ones.
    void hostTranslations()
    {
        const auto ribbon = [] { return QCoreApplication::translate("VxMainWindow", "Security"); };
        const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(ribbon(), QStringLiteral("Security"));

        vrt::setUiLanguage(QStringLiteral("zh_CN"));
        QVERIFY(vrt::installInterfaceTranslations());
        QCOMPARE(ribbon(), QString::fromUtf8("安全"));
        QCOMPARE(qtCancel(), QString::fromUtf8("取消"));
        // The module installs its own folder afterwards; the host's texts stay.
        QVERIFY(vrt::VAppTranslators::instance()->installTranslation(QStringLiteral(CORVANE_MUI_DIR),
                                                                     {QStringLiteral("corvane.qm")}));
        QCOMPARE(moduleText(), QString::fromUtf8("文档"));
        QCOMPARE(ribbon(), QString::fromUtf8("安全"));

        vrt::setUiLanguage(QStringLiteral("en_US"));
        QVERIFY(vrt::installInterfaceTranslations());
        QCOMPARE(ribbon(), QStringLiteral("Security"));
        QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
