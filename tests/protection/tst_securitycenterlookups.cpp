// The security center's account-encryption section against the stand-in services: another
// account's own rights and the apply link, the same when the rights answer fails, and the
// creator's list of who holds rights.

#include <QtTest>
#include <QtWidgets>

#include "core/vxcorvaneinstance.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlg.h"
#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01"); // alice's

} // namespace

class TstSecurityCenterLookups : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ZelServicesProcess m_services;

    void signIn(const QString &userId, const QString &account)
    {
        const QString session = m_services.signIn(account);
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn(userId, account, QString(), QStringLiteral("5001"), session);
    }

    void openPlan(const QString &name)
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath(name));
        QVERIFY(SUCCEEDED(core->saveAs(doc, m_dir.filePath(name), core->protectionFormatCode())));
        doc->data().docGuid = kPlan;
        doc->data().creatorId = 10001;
        core->setActiveDocument(doc);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCoreApplication::setApplicationName(QStringLiteral("zel"));
        VxApplication::instance()->initCore();
        QVERIFY(VxCorvaneInstance::instance());
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
    }

    void init() { QVERIFY(m_services.resetControl()); }

    void cleanup()
    {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        VHostCore::instance()->closeAll();
        VHostCore::instance()->signOut();
    }

    // Bob may only read alice's plan: his rights are listed, and as a member of its company
    // he may apply for more. A failed answer lists nothing; the document's company is then
    // unknown too, so no apply link is offered.
    void otherAccountsRights_data()
    {
        QTest::addColumn<bool>("fault");
        QTest::newRow("answered") << false;
        QTest::newRow("rights fail") << true;
    }

    void otherAccountsRights()
    {
        QFETCH(bool, fault);
        signIn(QStringLiteral("10002"), QStringLiteral("bob.reader"));
        openPlan(QStringLiteral("bob.zel"));
        if (fault)
            QVERIFY(m_services.addFault({{"path", "/api/v3/docs/" + kPlan + "/myright"}, {"status", 500}, {"count", -1}}));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QLabel *link = account->findChild<QLabel *>(QStringLiteral("applyPermission"));
        QVERIFY(link);
        QLabel *mine = account->findChild<QLabel *>(QStringLiteral("myRights"));
        QTRY_VERIFY_WITH_TIMEOUT(!mine->text().contains(QStringLiteral("checking")), 15000);
        if (fault)
            QCOMPARE(mine->text(), QString("my permissions"));
        else
            QVERIFY2(mine->text().startsWith(QStringLiteral("my permissionsread")), qPrintable(mine->text()));
        QVERIFY(link->isEnabled());
        QCOMPARE(link->isVisible(), !fault);
        QLabel *creator = account->findChild<QLabel *>(QStringLiteral("creatorName"));
        QTRY_VERIFY_WITH_TIMEOUT(!creator->text().contains(QStringLiteral("checking")), 15000);
        QVERIFY2(creator->text().contains(QStringLiteral("10001")), qPrintable(creator->text()));
    }

    // Alice created the plan: the section lists who holds rights on it.
    void creatorsList()
    {
        signIn(QStringLiteral("10001"), QStringLiteral("alice.owner"));
        openPlan(QStringLiteral("alice.zel"));
        VxDocumentSecurityCenterDlg dialog(nullptr);
        dialog.show();
        auto *account = dialog.findChild<VxDocumentSecurityCenterDlgAccountEncryptSetting *>();
        QVERIFY(account->findChild<QLabel *>(QStringLiteral("addOrRemoveFriend")));
        QLabel *friends = account->findChild<QLabel *>(QStringLiteral("grantedFriends"));
        QTRY_VERIFY_WITH_TIMEOUT(!friends->text().contains(QStringLiteral("checking")), 15000);
        const QString text = QString(friends->text()).remove('\n');
        QVERIFY2(text.startsWith(QStringLiteral("has permissions objects")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Engineeringdepartment")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Bob Lindqvist")), qPrintable(text));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstSecurityCenterLookups test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_securitycenterlookups.moc"
