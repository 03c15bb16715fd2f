// Web addresses: scheme, host and port from the deployment file, fixed paths and queries,
// unusable or missing bases give no address, and the file is read once.

#include <QtTest>

#include "core/webaddresses.h"

using namespace corvane;

namespace {

// Each test compares the addresses built from a deployment file that initTestCase writes before
// the first lookup. The parsed file is kept for the life of the process, so the rows and the base
// checks all see that first content. fileIsReadOncePerProcess rewrites the file and expects the
// old answers, so it needs an earlier test to have looked an address up.
void writeDeployment(const QMap<QString, QString> &bases)
{
    QSettings file(deploymentFilePath(), QSettings::IniFormat);
    // Drops the keys of a previous call, so the file holds just the given bases.
    file.clear();
    file.beginGroup(kDeploymentWebGroup);
    for (auto it = bases.begin(); it != bases.end(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    file.sync();
}

// Lets the data table choose a function by name; a name not listed here falls through to the usage
// statistics address.
QString addressOf(const QString &which)
{
    // The return address carries its own query and a bare percent sign. Left unencoded, its "&"
    // would end the cb parameter early; "%" has to become "%25".
    if (which == "signin")
        return signInPageUrl("https://drive.example/home?b=1&c=%");
    if (which == "product")
        return productPageUrl();
    if (which == "usbkey")
        return usbKeyApplyUrl();
    return usageStatisticsUrl();
}

} // namespace

class TstWebAddresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Checked before writing, because writeDeployment clears whatever file this path names.
        QVERIFY(deploymentFilePath().startsWith(qEnvironmentVariable("ZEL_ROOT")));
        QVERIFY(deploymentFilePath().endsWith("/deployment.ini"));
        writeDeployment({{"account", "http://127.0.0.1:8080/ignored/path?x=1"},
                         {"product", "https://www.example.org"},
                         {"usbkey", "https://www.example.org:443"},
                         {"usagestats", "ftp://stats.example.org"},
                         {"evidence", "HTTPS://Evidence.Example:8443/"}});
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sign-in, return address fully encoded")
            << "signin" << "http://127.0.0.1:8080/login?cb=https%3A%2F%2Fdrive.example%2Fhome%3Fb%3D1%26c%3D%25";
        QTest::newRow("product page") << "product" << "https://www.example.org/product/";
        QTest::newRow("usb-key page with its query") << "usbkey" << "https://www.example.org:443/zt/usb_key/?from=zeltc/";
        QTest::newRow("scheme other than http(s)") << "usagestats" << "";
    }

    void addresses()
    {
        QFETCH(QString, which);
        QFETCH(QString, expected);
        QCOMPARE(addressOf(which), expected);
    }

    void baseWithoutPath()
    {
        QCOMPARE(deploymentServiceBase("account"), QString("http://127.0.0.1:8080"));
        // Scheme and host come back in lower case and the trailing slash is gone.
        QCOMPARE(deploymentServiceBase("evidence"), QString("https://evidence.example:8443")); // port kept
        QCOMPARE(deploymentServiceBase("nosuchservice"), QString()); // not deployed
    }

    void fileIsReadOncePerProcess()
    {
        writeDeployment({{"product", "https://other.example"}, {"usagestats", "https://stats.example"}});
        QCOMPARE(productPageUrl(), QString("https://www.example.org/product/"));
        // The empty result from the ftp base persists too, although the file now holds a usable
        // https one.
        QCOMPARE(usageStatisticsUrl(), QString());
    }
};

QTEST_GUILESS_MAIN(TstWebAddresses)
#include "tst_webaddresses.moc"
