// The offline page package: registered only when its SHA-256 matches the configured digest,
// under a prefix of its own (so it neither replaces nor poses as a module page), and then
// trusted with the bridge.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "dialogs/advanced/pageorigin.h"
#include "dialogs/advanced/webpagepackage.h"
#include "vrtdirs.h"
#include "webpagepackageinstall.h"
#include "webviewfixture.h"
#include "widgettestmain.h"

namespace {

void configureDigest(const QString &digest)
{
    setDeployedWebPagePackageDigest(digest);
}

// The result is lowercase hex, 64 characters long. An unreadable file gives an empty array, which
// initTestCase rules out for the default fixture before other slots use it.
QByteArray fixtureDigest(const QString &fixture = QStringLiteral(WEBDLG_PACKAGE_FIXTURE))
{
    QFile file(fixture);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

} // namespace

class TestWebPagePackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before anything asks for the package path, since the path expected below lies under
        // this office folder.
        vrt::dirs::setOffice(vrt::dirs::root() + QStringLiteral("/office"));
        QVERIFY(!fixtureDigest().isEmpty());
    }

    void registeredOnlyWithItsDigest()
    {
        const QString path = webPagePackagePath();
        QCOMPARE(QDir::fromNativeSeparators(path), vrt::dirs::root() + QStringLiteral("/office/addons/corvane/webdlg/webdlg.data"));
        configureDigest(QString::fromLatin1(fixtureDigest()));
        // The digest is already the right one here, so the missing file alone causes the refusal.
        QVERIFY(!registerWebPagePackage()); // no file yet

        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(WEBDLG_PACKAGE_FIXTURE), path));
        // The right file is now in place. An empty digest must still refuse it instead of
        // switching the check off.
        configureDigest(QString());
        QVERIFY(!registerWebPagePackage());
        QByteArray wrong = fixtureDigest();
        // Changes one hex digit and keeps the length: a leading 7 becomes 0, a leading 0 becomes
        // 1. The refusal therefore comes from the comparison, not from a malformed digest.
        wrong[0] = wrong[0] == '0' ? '1' : '0';
        configureDigest(QString::fromLatin1(wrong));
        QVERIFY(!registerWebPagePackage());
        // A refused package must leave no trace: no resource mounted, and no address handed out
        // for its pages.
        QVERIFY(!QFile::exists(QStringLiteral(":/webdlgpackage/webdlg/myright.html")));
        QVERIFY(webPagePackageUrl(QStringLiteral("webdlg/myright.html")).isEmpty());

        // A package with more than its page folder would show that folder at its own path.
        const QString extra = QStringLiteral(WEBDLG_PACKAGE_EXTRA_FIXTURE);
        // QFile::copy does not overwrite, so the earlier package has to be removed before another
        // takes its place.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(extra, path));
        // This digest belongs to the extra package itself, so only the package's contents can be
        // the reason for the refusal.
        configureDigest(QString::fromLatin1(fixtureDigest(extra)));
        QVERIFY(!registerWebPagePackage());
        QVERIFY(!QFile::exists(QStringLiteral(":/webdlg2/index.html")));
        QVERIFY(!QFile::exists(QStringLiteral(":/webdlgpackage/webdlg/myright.html")));

        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(QStringLiteral(WEBDLG_PACKAGE_FIXTURE), path));
        // Digests are compared without regard to case, so a configured value in capitals still
        // matches.
        configureDigest(QString::fromLatin1(fixtureDigest()).toUpper());
        QVERIFY(registerWebPagePackage());
        // Registering again once the package is mounted also reports success, so callers need not
        // remember whether it was done.
        QVERIFY(registerWebPagePackage());
        QCOMPARE(webPagePackageUrl(QStringLiteral("webdlg/myright.html")),
                 QStringLiteral("qrc:/webdlgpackage/webdlg/myright.html"));
        QVERIFY(QFile::exists(QStringLiteral(":/webdlgpackage/webdlg/myright.html")));
        // Its pages are trusted under the package's prefix only.
        QVERIFY(!isTrustedPageUrl(QUrl(QStringLiteral("qrc:/webdlg/myright.html"))));
        QVERIFY(isTrustedPageUrl(QUrl(QStringLiteral("qrc:/webdlgpackage/webdlg/myright.html"))));
    }

    void packagePagesGetTheBridge()
    {
        // Relies on the slot above having left the matching package and digest in place; Qt Test
        // runs slots in the order they are declared.
        QVERIFY(registerWebPagePackage());
        VxPermissionWebView view;
        QVERIFY(webviewtest::load(&view, webPagePackageUrl(QStringLiteral("webdlg/myright.html"))));
        QCOMPARE(webviewtest::pageState(&view).value(QStringLiteral("bridge")).toBool(), true);
    }
};

CORVANE_HOST_TEST_MAIN(TestWebPagePackage)
#include "tst_webpagepackage.moc"
