// Pictures of every page of the first-generation permission dialog at the display factor of
// the run (ZEL_DPI_FACTOR), each with every visible text whole.

#include <QtTest>
#include <QtWidgets>

#include "dialogs/permission/vxzelcorvanedlg.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "textfit.h"
#include "tlvtesting.h"
#include "ui_corvanedlg.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtlanguage.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

// Each data row puts the shared host core into one state, opens the dialog on the row's page and
// checks that the expected widget is visible and the window has its scaled size. It then saves a
// picture and looks for cut texts. The rights server is started once before the rows and its
// address given to the helper, which the rows then rely on. Rows share the core singleton, so each
// one resets it before its setup.
class TstCorvaneDlgShots : public QObject
{
    Q_OBJECT

private:
    // Holds the documents the rows save and is deleted with the test object; the pictures go to
    // CORVANE_SHOTS_DIR and stay.
    QTemporaryDir m_dir;
    // The rights server the pages find reachable.
    ZelServicesProcess m_services;

    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(QDir().mkpath(QStringLiteral(CORVANE_SHOTS_DIR)));
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void cleanupTestCase()
    {
        SecDocServerHelper::setDomain(QString());
        QThreadPool::globalInstance()->waitForDone();
        // Deferred deletes normally wait for an event loop, so they are delivered by hand here,
        // once the pool's tasks have ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<bool>("memberPage");
        QTest::addColumn<QString>("shown");
        QTest::newRow("account web") << 0 << true << false << false << "webAccountView";
        QTest::newRow("account sign-in") << 1 << false << false << false << "notLoginPage";
        // Has the same flags as the rights row below; only the expected name differs, and pages()
        // reads that name to set up a second account.
        QTest::newRow("account not author") << 1 << true << false << false << "AccountForbiddenForNotAutherPage";
        QTest::newRow("account rights") << 1 << true << false << false << "permissionControlPage";
        QTest::newRow("account members") << 1 << true << false << true << "changePermissionAccountPage";
        QTest::newRow("account hardware") << 1 << true << true << false << "AccountForbiddenForHardwarePage";
        QTest::newRow("password") << 2 << true << false << false << "passwordEncryptionPage";
        QTest::newRow("password hardware") << 2 << true << true << false << "pwdForbiddenForHardwarePage";
        QTest::newRow("hardware") << 3 << true << false << false << "HardwareEncrypty";
    }

    void pages()
    {
        QFETCH(int, page);
        QFETCH(bool, signedIn);
        QFETCH(bool, hardware);
        QFETCH(bool, memberPage);
        QFETCH(QString, shown);
        // The sign-in row makes no account call of its own, so it relies on these resets to start
        // without one.
        core()->reset();
        tlv::testing::resetAll();
        // The web account row is the account row of a company account.
        if (signedIn)
            core()->signIn("1001", "Owner", QString(), shown == QLatin1String("webAccountView") ? "5001" : QString());
        // Account 1001 saves the document in the protection format, grants 2001 an entry, and then
        // 2001 signs in. The dialog thus meets a document that another account created.
        const bool notAuthor = shown == QLatin1String("AccountForbiddenForNotAutherPage");
        const QString path = m_dir.filePath(QStringLiteral("Quarterly report.docx"));
        VHostDocument *doc = core()->newDocument(path, 12);
        QVERIFY(SUCCEEDED(core()->saveAs(doc, path, notAuthor ? core()->protectionFormatCode() : 12)));
        core()->setActiveDocument(doc);
        if (notAuthor) {
            doc->comDocument()->securityDocument()->rights()->setPrincipal(u"2001", 2, 0x03, nullptr);
            core()->signIn("2001", "Reader", QString(), QString());
        }
        if (hardware)
            doc->comDocument()->setHardwareEncrypted(1);
        QVERIFY(docSecurityClientServ().isDocSecurityServerReachable());

        VxZelCorvaneDlg dialog(nullptr, page, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Ui_DlgDocSecurity *f = dialog.formRecord();
        // The members row has the same setup as the rights row; this click is what brings up its
        // page.
        if (memberPage)
            QTest::mouseClick(f->addOrRemoveAccountBtn, Qt::LeftButton);
        // findChild also returns hidden widgets, so finding the name is not enough and visibility
        // is checked too.
        QWidget *expected = dialog.findChild<QWidget *>(shown);
        QVERIFY2(expected && expected->isVisible(), qPrintable(shown));
        // The cast truncates: a scaled width of 1187.5 is expected as 1187.
        QCOMPARE(dialog.size(), QSize(int(VZELStyle::dpiScaled(950)), int(VZELStyle::dpiScaled(548))));

        // Pictures of another interface language than English carry its name.
        const QString language = vrt::uiLanguage() == QLatin1String("en_US") ? QString() : QLatin1Char('-') + vrt::uiLanguage();
        // With dpi() at 1.5 and English texts, the row "account sign-in" gives
        // corvanedlg-account-sign-in-x1.5.png; under de_DE the name ends in -x1.5-de_DE.png.
        const QString file = QStringLiteral("%1/corvanedlg-%2-x%3%4.png")
                                 .arg(QStringLiteral(CORVANE_SHOTS_DIR), QString(QTest::currentDataTag()).replace(' ', '-'),
                                      QString::number(VZELStyle::dpi()), language);
        // Saved before the text check, so a row that fails on a cut text still leaves its picture.
        QVERIFY(dialog.grab().save(file));
        const QString cut = TextFit::report(&dialog, QTest::currentDataTag());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // A failed check returns before this line; the reset at the head of the next row covers
        // that case.
        core()->reset();
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstCorvaneDlgShots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvanedlgshots.moc"
