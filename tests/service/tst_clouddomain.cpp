// Cloud domain lookup over the mapped registry and the domain file, and the Date text of the
// signed headers.

#include <QtTest>

#include "core/webaddresses.h"
#include "service/clouddomain.h"
#include "service/requestsigning.h"
#include "vrtdirs.h"
#include "vrtregistry.h"

namespace {

// The hive is left out because setInstallRoot() puts it in front; kUserInfoKey below already
// contains its hive.
const QString kCommonKey = QStringLiteral("Software\\Lumivard\\Office\\6.0\\Common");
const QString kUserInfoKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\ZELCloud\\userinfo");

// A null value removes InstallRoot, which is how a test row says that the hive has none. An empty
// but non-null string would be stored as a value instead.
void setInstallRoot(const QString &hive, const QString &value)
{
    const QString key = hive + QLatin1Char('\\') + kCommonKey;
    if (value.isNull())
        vrt::registry::remove(key, "InstallRoot");
    else
        QVERIFY(vrt::registry::setValue(key, "InstallRoot", value));
}

// Null removes the value here too, so that the lookup takes its section from the language.
void setDomainSection(const QString &section)
{
    if (section.isNull())
        vrt::registry::remove(kUserInfoKey, "domainSection");
    else
        QVERIFY(vrt::registry::setValue(kUserInfoKey, "domainSection", section));
}

QString root() { return vrt::dirs::root(); }

} // namespace

// initTestCase() writes the deployment setting, the registry value and the domain file that later
// slots read, and Qt Test runs the slots in the order they are declared. Two results last for the
// whole process: the path from cloudDomainConfigPath() and the address from accountApiBase(). A
// new slot that calls either of them earlier, in another registry state, changes what the other
// slots see.
class TstCloudDomain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSettings deployment(corvane::deploymentFilePath(), QSettings::IniFormat);
        // The zh_CN and empty-language rows expect this name as their section, so it is written
        // before any lookup runs.
        deployment.setValue("cloud/default_section", "zelcloud");
        deployment.sync();

        // The configuration path is worked out once: from the registry as it is now.
        setInstallRoot("HKEY_CURRENT_USER", root() + "/suite");
        // This first call fixes the path under /suite. The second call, after the value has moved
        // to /elsewhere, must still give /suite, and the domain file is then written to that path.
        QCOMPARE(cloudDomainConfigPath(), root() + "/suite/dozeze6/cfgs/domain_fala.cfg");
        setInstallRoot("HKEY_CURRENT_USER", root() + "/elsewhere");
        QCOMPARE(cloudDomainConfigPath(), root() + "/suite/dozeze6/cfgs/domain_fala.cfg");

        QDir().mkpath(root() + "/suite/dozeze6/cfgs");
        QSettings file(cloudDomainConfigPath(), QSettings::IniFormat);
        file.setValue("zelcloud/0", "https://groups.zelcloud.example");
        file.setValue("zelcloud/1", "https://account.zelcloud.example");
        file.setValue("default/1", "https://account.default.example");
        file.setValue("default/43", "https://last.default.example");
        // Key 44 has to be present: the row that asks for it expects nothing, which shows that the
        // key range ends the lookup and not a missing entry.
        file.setValue("default/44", "https://beyond.default.example");
        file.setValue("partner/1", "https://account.partner.example");
        file.setValue("partner/0", "https://groups.partner.example");
        file.setValue("emptyone/0", "https://groups.emptyone.example");
        file.sync();
    }

    // Qt Test calls this before each test function and each data row, so a section set by one row
    // does not carry over to the next.
    void init() { setDomainSection(QString()); }

    void dateText_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("text");
        QTest::newRow("single-digit day") << QDateTime(QDate(2026, 1, 5), QTime(8, 7, 9), Qt::UTC)
                                          << "Mon, 5 Jan 2026 08:07:09 GMT";
        QTest::newRow("leap day, last second") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC)
                                               << "Thu, 29 Feb 2024 23:59:59 GMT";
        QTest::newRow("Sunday midnight") << QDateTime(QDate(2025, 12, 21), QTime(0, 0, 0), Qt::UTC)
                                         << "Sun, 21 Dec 2025 00:00:00 GMT";
        // 01:30 at two hours ahead of UTC is 23:30 on the day before, so weekday, day, month and
        // year all change with the shift.
        QTest::newRow("local time is written in UTC")
            << QDateTime(QDate(2026, 1, 1), QTime(1, 30, 0), Qt::OffsetFromUTC, 2 * 3600)
            << "Wed, 31 Dec 2025 23:30:00 GMT";
    }

    void dateText()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, text);
        QCOMPARE(rfc1123Date(when), text);
    }

    void currentDateIsNow()
    {
        // The text carries whole seconds: 12:00:05.900 is written as 12:00:05 and reads back
        // earlier than the moment it was made. The margins, two seconds below and one above, take
        // up that loss.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const QDateTime parsed = QLocale::c().toDateTime(rfc1123Date(), "ddd, d MMM yyyy hh:mm:ss 'GMT'");
        QVERIFY(parsed.isValid());
        QDateTime utc = parsed;
        // The quoted GMT in the format is matched as plain letters, so the parsed value counts as
        // local time. setTimeSpec() relabels the same clock fields as UTC; toUTC() would shift
        // them by the local offset.
        utc.setTimeSpec(Qt::UTC);
        QVERIFY(utc >= before.addSecs(-1) && utc <= QDateTime::currentDateTimeUtc().addSecs(1));
    }

    // Letter case and the separator make no difference for zh-CN, and an empty language gives the
    // same section. Another region of the language, zh_TW, goes to default.
    void sectionOfLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("section");
        QTest::newRow("empty") << "" << "zelcloud";
        QTest::newRow("zh_CN") << "zh_CN" << "zelcloud";
        QTest::newRow("ZH-cn") << "ZH-cn" << "zelcloud";
        QTest::newRow("zh-CN") << "zh-CN" << "zelcloud";
        QTest::newRow("en_US") << "en_US" << "default";
        QTest::newRow("zh_TW") << "zh_TW" << "default";
    }

    void sectionOfLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, section);
        QCOMPARE(cloudDomainSection(language), section);
    }

    // Without a domainSection the language picks the section, and a key missing there gives an
    // empty address. With one set, that section is asked first and default second, whatever the
    // language: emptyone with zh_CN and key 1 yields default/1, not zelcloud/1.
    void domainFallbacks_data()
    {
        QTest::addColumn<QString>("domainSection");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("address");
        QTest::newRow("no section set, zh_CN: default cloud section")
            << QString() << "zh_CN" << 1 << "https://account.zelcloud.example";
        QTest::newRow("no section set, ZH-cn") << QString() << "ZH-cn" << 0 << "https://groups.zelcloud.example";
        QTest::newRow("no section set, en_US: section default")
            << QString() << "en_US" << 1 << "https://account.default.example";
        // default/43 exists in the file, so an empty result here shows that zelcloud does not fall
        // back to it.
        QTest::newRow("no section set, missing key: no second try") << QString() << "zh_CN" << 43 << QString();
        QTest::newRow("key 43 is looked up") << QString() << "en_US" << 43 << "https://last.default.example";
        QTest::newRow("key 44 is never read") << QString() << "en_US" << 44 << QString();
        QTest::newRow("negative key") << QString() << "en_US" << -1 << QString();
        QTest::newRow("section set and holding the key")
            << "partner" << "zh_CN" << 1 << "https://account.partner.example";
        QTest::newRow("section set, key empty there: default's key")
            << "emptyone" << "zh_CN" << 1 << "https://account.default.example";
        QTest::newRow("section set, key in neither") << "emptyone" << "zh_CN" << 2 << QString();
        QTest::newRow("unknown section: default's key")
            << "nosuchsection" << "en_US" << 1 << "https://account.default.example";
    }

    void domainFallbacks()
    {
        QFETCH(QString, domainSection);
        QFETCH(QString, language);
        QFETCH(int, key);
        QFETCH(QString, address);
        setDomainSection(domainSection);
        QCOMPARE(cloudDomainUrl(language, key), address);
    }

    // init() has removed domainSection, so the first call finds zelcloud/1. After the switch to
    // partner, cloudDomainUrl() follows the registry while accountApiBase() keeps its first
    // answer.
    void accountBaseIsKeptOnceFound()
    {
        QCOMPARE(accountApiBase(), QString("https://account.zelcloud.example"));
        setDomainSection("partner");
        QCOMPARE(cloudDomainUrl("zh_CN", 1), QString("https://account.partner.example"));
        QCOMPARE(accountApiBase(), QString("https://account.zelcloud.example"));
    }

    void installRoot_data()
    {
        QTest::addColumn<QString>("currentUser");
        QTest::addColumn<QString>("localMachine");
        QTest::addColumn<QString>("expected");
        // Root, slash and filler come to exactly 200 characters; with a root of 40 that is 40 + 1
        // + 159.
        const QString longRoot = root() + "/" + QString(200 - root().size() - 1, QLatin1Char('r'));
        QTest::newRow("current user first") << "/cu" << "/lm" << "/cu/dozeze6";
        QTest::newRow("local machine when the user has none") << QString() << "/lm" << "/lm/dozeze6";
        QTest::newRow("neither") << QString() << QString() << QString();
        QTest::newRow("200 characters read whole") << longRoot << QString() << longRoot + "/dozeze6";
        // The oversized user value is skipped as a whole, not cut, and the search goes on to the
        // local machine.
        QTest::newRow("longer than the buffer counts as missing")
            << QString(300, QLatin1Char('x')) << "/lm" << "/lm/dozeze6";
    }

    void installRoot()
    {
        QFETCH(QString, currentUser);
        QFETCH(QString, localMachine);
        QFETCH(QString, expected);
        setInstallRoot("HKEY_CURRENT_USER", currentUser);
        setInstallRoot("HKEY_LOCAL_MACHINE", localMachine);
        QCOMPARE(installRootFromRegistry(), expected);
    }

    void registryString_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("string") << QVariant("partner") << "partner";
        QTest::newRow("absent") << QVariant() << "fallback";
        QTest::newRow("list is no string") << QVariant(QStringList{"a", "b"}) << "fallback";
        // These two rows mark the limit from both sides: 259 bytes come back whole, and one more
        // gives the fallback instead of a shortened text.
        QTest::newRow("259 bytes fit") << QVariant(QString(259, 'a')) << QString(259, 'a');
        QTest::newRow("260 bytes do not") << QVariant(QString(260, 'a')) << "fallback";
    }

    void registryString()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        // An invalid QVariant stands for an absent value, so whatever the row before stored is
        // removed.
        if (stored.isValid())
            QVERIFY(vrt::registry::setValue(kUserInfoKey, "probe", stored));
        else
            vrt::registry::remove(kUserInfoKey, "probe");
        QCOMPARE(readCloudUserInfoValue("probe", "fallback"), expected);
        QCOMPARE(readRegistryString("HKEY_CURRENT_USER", "SOFTWARE\\Lumivard\\ZELCloud\\userinfo", "probe",
                                    "fallback"),
                 expected);
    }

    void profileStrings()
    {
        const QString path = root() + "/profile.ini";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written as raw text because QSettings would quote the comma. QSettings reads an unquoted
        // comma as a list separator, yet the reader must return the whole value, including its
        // second equals sign.
        file.write("[s]\nplain=https://a.example\nwithcomma=https://a.example/x?a=1,2\n");
        file.close();
        QCOMPARE(readProfileString("s", path, "plain"), QString("https://a.example"));
        QCOMPARE(readProfileString("s", path, "withcomma"), QString("https://a.example/x?a=1,2"));
        QCOMPARE(readProfileString("s", path, "missing"), QString());
        QCOMPARE(readProfileString("t", path, "plain"), QString());
        QCOMPARE(readProfileString("s", root() + "/nothere.ini", "plain"), QString());
        // Asking for a value in an absent file must not create that file.
        QVERIFY(!QFile::exists(root() + "/nothere.ini"));
    }
};

// Runs on a QCoreApplication, without a GUI. The .moc include below is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(TstCloudDomain)

#include "tst_clouddomain.moc"
