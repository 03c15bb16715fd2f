// The security center's section actions through the host's command list: the account,
// authentication and password sections each open the permission dialog on their own page
// (the entry set while the command runs, and cleared after), and a request for more rights
// leaves the account section's link on "already apply", whatever answer comes after.

#include <QtTest>
#include <QtWidgets>

#include <memory>

#include "applicationfixture.h"
#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "dialogs/protection/vxdocumentsecuritycentersections.h"
#include "modalanswerer.h"
#include "vcommands.h"
#include "vapplication.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"

namespace {

// Sends the press and the release as a pair to the middle of the widget, because a QLabel has no
// click() that a test could call.
void releaseOn(QWidget *w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

} // namespace

class TstSecurityCenterActions : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase and shared by the test functions, so init() calls
    // resetControl() to keep one test's settings and request log from reaching the next.
    applyfixture::Services m_services;
    QTemporaryDir m_dir;
    // Owned here while the application gets the bare pointer, so the window has to outlive
    // whatever a test still has running; cleanup() destroys it last but for the core's reset.
    std::unique_ptr<VxMainWindow> m_window;

    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
    }

    // QtTest calls this before each data row too, not just once per function, so the three rows of
    // sectionsOpenTheirPage each get a fresh window and command list.
    void init()
    {
        core()->reset();
        QVERIFY(m_services.process().resetControl());
        m_window = std::make_unique<VxMainWindow>();
        VApplication::instance()->setCurrentMainWindow(m_window.get());
        QVERIFY(m_window->commands()->command(QStringLiteral("DocumentEncryption")));
    }

    void cleanup()
    {
        // The order matters: worker tasks end first, then the events they posted are delivered
        // while window and core still stand, and then the two are taken down.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        m_window.reset();
        core()->reset();
    }

    void sectionsOpenTheirPage_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("entry");
        QTest::newRow("account") << "VxDocumentSecurityCenterDlgAccountEncryptSetting" << "accountEncryt" << 0;
        QTest::newRow("password") << "VxDocumentSecurityCenterDlgPasswordEncryptSetting" << "AddPassword" << 1;
        QTest::newRow("authentication") << "VxDocumentSecurityCenterDlgAuthenticateSetting" << "Authorization" << 2;
    }

    void sectionsOpenTheirPage()
    {
        QFETCH(QString, section);
        QFETCH(QString, link);
        QFETCH(int, entry);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        // The link's name doubles as the file name, for instance AddPassword.docx, so no row meets
        // a file that an earlier row saved.
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("%1.docx").arg(link)));
        QVERIFY(SUCCEEDED(core()->save(doc)));
        core()->setActiveDocument(doc);

        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *part = dialog.findChild<QWidget *>(section);
        QVERIFY(part);
        QLabel *label = part->findChild<QLabel *>(link);
        QVERIFY2(label, qPrintable(link));
        // The permission dialog opens while the section's entry is set; it is closed at once.
        ModalAnswerer permission;
        permission.setTimeout(10000);
        // -2 is neither one of the entries 0 to 2 nor the cleared value -1, so a callback that
        // never ran cannot pass for a result.
        int entrySeen = -2;
        QString opened;
        // Armed before the click: a modal dialog would hold releaseOn() until it closes, and no
        // later statement could then close it. The entry is read in here because it is back at -1
        // once the command has ended.
        permission.run([&](QWidget *w) {
            entrySeen = VxCorvaneInstance::instance()->securityCenterEntry();
            opened = w->metaObject()->className();
            w->close();
        });
        releaseOn(label);
        QTRY_VERIFY_WITH_TIMEOUT(permission.answered(), 10000);
        QCOMPARE(entrySeen, entry);
        QVERIFY2(opened.contains(QStringLiteral("CorvaneDlg")), qPrintable(opened));
        QTRY_COMPARE(VxCorvaneInstance::instance()->securityCenterEntry(), -1);
    }

    // The request for more rights went out: the link stays disabled on "already apply", also
    // when the rights answer of the section arrives after it.
    void alreadyApplyStaysDisabled()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        m_services.openDocument(QLatin1String(applyfixture::kPlan), 0x01);
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QVERIFY(account);
        QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
        QVERIFY(link);
        // The link has to be enabled first, since Qt does not hand mouse events to a disabled
        // widget and the release would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(link->isEnabled() && link->isVisible(), 10000);
        releaseOn(link);
        QTRY_VERIFY_WITH_TIMEOUT(link->text().contains(QStringLiteral("already apply")), 10000);
        QVERIFY(!link->isEnabled());
        bool sent = false;
        for (const QJsonValue &entry : m_services.process().requestLog())
            sent |= entry.toObject().value(QStringLiteral("path")).toString()
                    == QStringLiteral("/wxapi/v1/doc/%1/request").arg(QLatin1String(applyfixture::kPlan));
        QVERIFY(sent);

        // Calls the slot by name. The account section lives in this thread, so the call is direct
        // and the answer has been handled when the next line checks the link; a slot that does not
        // match the arguments makes it return false.
        QVERIFY(QMetaObject::invokeMethod(account, "onRightsStringBack", Q_ARG(QString, QStringLiteral("read")),
                                          Q_ARG(bool, false), Q_ARG(bool, true)));
        QVERIFY(!link->isEnabled());
        QVERIFY(link->text().contains(QStringLiteral("already apply")));
        // A second release on the disabled link must send nothing, so the log is counted again
        // after the pending events have run.
        releaseOn(link);
        QCoreApplication::processEvents();
        // Each match adds one. The prefix is wider than the exact path looked for above, so a
        // different call below the same path would also push the total past 1.
        int requests = 0;
        for (const QJsonValue &entry : m_services.process().requestLog())
            requests += entry.toObject().value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/wxapi/v1/doc/"));
        QCOMPARE(requests, 1);
    }
};

int main(int argc, char **argv)
{
    // Runs before the application object exists; the core is then set up before the test object
    // and its services are created.
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    app.initCore();
    TstSecurityCenterActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenteractions.moc"
