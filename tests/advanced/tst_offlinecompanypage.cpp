// The advanced dialog's company list page while the rights server cannot be reached: the
// page of the offline package that the installer put in the office folder, whose links
// resolve where it is registered; a package whose digest differs from the deployment's is
// refused and the page stays empty.

#include <QCryptographicHash>
#include <QFile>
#include <QWebFrame>

#include "core/vxcorvanesettings.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtdirs.h"
#include "vsecdocserverhelper.h"
#include "webpagepackageinstall.h"
#include "webviewfixture.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgettestmain.h"

#include "../host/loopbackaddress.h"

class TestOfflineCompanyPage : public QObject
{
    Q_OBJECT

    LoopbackAddress m_refusing{LoopbackAddress::Mode::Refusing};

private slots:
    void initTestCase()
    {
        QVERIFY(m_refusing.isValid());
        vrt::dirs::setOffice(vrt::dirs::root() + QStringLiteral("/office"));
        SecDocServerHelper::setDomain(m_refusing.url());
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QStringLiteral("alice.owner@corvane.test"),
                     QStringLiteral("5001"), QStringLiteral("offline-session"));
        core->setActiveDocument(core->newDocument());
        VxCorvaneSettings settings;
        settings.setValue(QStringLiteral("old_permissionpage_personal"), 1);
    }

    // The refused package first: a package is registered once per process.
    void companyPageFromThePackage_data()
    {
        QTest::addColumn<bool>("matching");
        QTest::newRow("digest differs") << false;
        QTest::newRow("installed") << true;
    }

    void companyPageFromThePackage()
    {
        QFETCH(bool, matching);
        QFile package(QStringLiteral(WEBDLG_PACKAGE_FIXTURE));
        QVERIFY(package.open(QIODevice::ReadOnly));
        QByteArray digest = QCryptographicHash::hash(package.readAll(), QCryptographicHash::Sha256).toHex();
        if (!matching)
            digest[0] = digest[0] == '0' ? '1' : '0';
        QVERIFY(installWebPagePackage(package.fileName(), digest));

        VxAdvancedPermissionDlg dialog(nullptr, QStringLiteral("/webdlg/index.html"), QString(), 0, false, QString());
        dialog.titleBar()->requestUpdateControl(5001);
        dialog.onDelayShowDialog();
        QCOMPARE(dialog.currentPage(), VxAdvancedPermissionDlg::Page::CompanyList);
        VxPermissionWebView *view = dialog.enterpriseListView();
        QVERIFY(view);
        if (!matching) {
            QTest::qWait(200);
            QVERIFY(view->page()->mainFrame()->url().isEmpty());
            QVERIFY(webviewtest::pageState(view).isEmpty());
            return;
        }
        QTRY_COMPARE(view->page()->mainFrame()->url(), QUrl(QStringLiteral("qrc:/webdlgpackage/webdlg/myright.html")));
        QTRY_VERIFY(webviewtest::pageState(view).value(QStringLiteral("linked")).toBool());
        const QJsonObject state = webviewtest::pageState(view);
        QCOMPARE(state.value(QStringLiteral("bridge")).toBool(), true);
        const QJsonObject param = QJsonDocument::fromJson(state.value(QStringLiteral("param")).toString().toUtf8()).object();
        QCOMPARE(param.value(QStringLiteral("OfflineEnabled")).isBool(), true);
        QCOMPARE(param.value(QStringLiteral("CompanyId")).toInt(), 5001);
    }
};

CORVANE_HOST_TEST_MAIN(TestOfflineCompanyPage)
#include "tst_offlinecompanypage.moc"
