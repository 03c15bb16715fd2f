// zelhost's interface language: --lang over the setting under its root over the system locale,
// the host's ribbon and the module's dialog in that language, and a name it does not come in
// refused.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "vrtdirs.h"
#include "vrtlanguage.h"
#include "vrtregistry.h"

class TestZelhostLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Run
    {
        int code = -1;
        QString out;
    };

    // Runs zelhost on a fresh root with the setting (none when empty) and the arguments.
    Run run(const QString &name, const QString &setting, const QStringList &arguments, const QString &script)
    {
        const QString root = m_dir.filePath(name);
        if (!QDir().mkpath(root))
            return {};
        if (!setting.isEmpty()) {
            vrt::dirs::setRoot(root);
            if (!vrt::registry::setValue(vrt::uiLanguageSettingsKey(), QStringLiteral("UILanguage"), setting))
                return {};
        }
        const QString scriptPath = root + QStringLiteral("/language.zs");
        QFile file(scriptPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
            return {};
        file.close();
        QProcess zelhost;
        zelhost.setWorkingDirectory(root);
        zelhost.setProcessChannelMode(QProcess::MergedChannels);
        zelhost.start(QStringLiteral(ZELHOST_EXECUTABLE),
                      QStringList{QStringLiteral("--root"), root, QStringLiteral("--script"), scriptPath} + arguments);
        Run result;
        if (!zelhost.waitForFinished(60000)) {
            zelhost.kill();
            zelhost.waitForFinished();
            result.out = QStringLiteral("zelhost did not finish");
            return result;
        }
        result.code = zelhost.exitCode();
        result.out = QString::fromUtf8(zelhost.readAll());
        return result;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void chosenLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("securityTab");
        QTest::addColumn<QString>("otherTab");
        const QString chinese = QString::fromUtf8("安全");
        const QString english = QStringLiteral("Security");
        // The tests run in the C locale, which is not one the host comes in: English.
        QTest::newRow("system locale") << "" << QStringList() << english << chinese;
        QTest::newRow("setting") << "zh_CN" << QStringList() << chinese << english;
        QTest::newRow("--lang over the setting") << "zh_CN" << QStringList{"--lang", "en_US"} << english << chinese;
        QTest::newRow("--lang") << "" << QStringList{"--lang", "zh_CN"} << chinese << english;
    }
    void chosenLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, arguments);
        QFETCH(QString, securityTab);
        QFETCH(QString, otherTab);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const Run shown = run(name, setting, arguments, QStringLiteral("tab %1\nquit\n").arg(securityTab));
        QVERIFY2(shown.code == 0, qPrintable(shown.out));
        const Run other = run(name + QStringLiteral("-other"), setting, arguments,
                              QStringLiteral("tab %1\nquit\n").arg(otherTab));
        QVERIFY2(other.code == 1 && other.out.contains(otherTab), qPrintable(other.out));
    }

    // The module's compact dialog, opened from the ribbon, is in the host's language: its form
    // title is translated.
    void moduleFollowsTheHost()
    {
        const QString script = QStringLiteral("new doc.zdoc\ntrigger AccountEncyption\nwait dialog CorvaneDlgV3\n"
                                              "expect dialog %1\nanswer name pushButton_close\nwait idle\nquit\n");
        const Run chinese = run(QStringLiteral("module-zh"), QString(), {QStringLiteral("--lang"), QStringLiteral("zh_CN")},
                                script.arg(QString::fromUtf8("对话框")));
        QVERIFY2(chinese.code == 0, qPrintable(chinese.out));
        const Run english = run(QStringLiteral("module-en"), QString(), {QStringLiteral("--lang"), QStringLiteral("en_US")},
                                script.arg(QStringLiteral("Dialog")));
        QVERIFY2(english.code == 0, qPrintable(english.out));
    }

    void unknownLanguageRefused()
    {
        const Run refused = run(QStringLiteral("refused"), QString(), {QStringLiteral("--lang"), QStringLiteral("fr_FR")},
                                QStringLiteral("quit\n"));
        QCOMPARE(refused.code, 2);
        QVERIFY2(refused.out.contains(QStringLiteral("unknown language 'fr_FR'")), qPrintable(refused.out));
    }
};

QTEST_GUILESS_MAIN(TestZelhostLanguage)
#include "tst_zelhostlanguage.moc"
