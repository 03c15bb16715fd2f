// The lower layers' accessors to the module instance and the account relay: installed when the
// library loads, they answer the instance itself, its member service, pool, only-add switch and
// state, and the relay; without them the lower layers get null and false.

#include <QThreadPool>
#include <QtTest>

#include "core/moduleservicesinstall.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxfalaipcserviceinstance.h"
#include "service/moduleservices.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxcorvanememberservice.h"
#include "vxapplication.h"
#include "widgets/clouduserinfo.h"

class TestModuleServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VxApplication::instance()->initCore(); }

    void installedAtLoadAnswerTheInstance()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        QVERIFY(instance->memberService());
        QCOMPARE(moduleservices::instance(), static_cast<ModuleInstance *>(instance));
        QCOMPARE(moduleservices::existingInstance(), static_cast<ModuleInstance *>(instance));
        QCOMPARE(moduleservices::instance()->moduleObject(), static_cast<QObject *>(instance));
        QCOMPARE(moduleservices::memberService(), instance->memberService());
        QCOMPARE(moduleservices::threadPool(), instance->threadPool());
        QCOMPARE(moduleservices::accountRelay(), static_cast<AccountRelay *>(VxFalaipcServiceInstance::instance()));
    }

    // What the dialogs set through the interface is the instance's own state.
    void stateIsTheInstances()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        ModuleInstance *module = moduleservices::instance();
        module->setSecurityCenterEntry(3);
        QCOMPARE(instance->securityCenterEntry(), 3);
        module->setSecurityCenterEntry(-1);
        QCOMPARE(instance->securityCenterEntry(), -1);
        module->setSaveAsRetryPending(true);
        module->setFileExportPending(true);
        QVERIFY(instance->isSaveAsRetryPending());
        QVERIFY(instance->isFileExportPending());
        module->setSaveAsRetryPending(false);
        module->setFileExportPending(false);
        QVERIFY(!instance->isSaveAsRetryPending());
        QVERIFY(!instance->isFileExportPending());
    }

    // Without a signed-in account the relay's record says so; the record a caller hands in is
    // overwritten, not kept.
    void accountRecordComesFromTheRelay()
    {
        CloudUserInfo record;
        record.logined = true;
        record.userId = QStringLiteral("stale");
        moduleservices::accountUserInfo(&record);
        CloudUserInfo expected;
        VxFalaipcServiceInstance::instance()->userInfo(&expected);
        QCOMPARE(record.logined, expected.logined);
        QCOMPARE(record.userId, expected.userId);
    }

    void onlyAddPermissionFollowsTheInstance()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(!moduleservices::onlyAddPermission());
        instance->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        QVERIFY(moduleservices::onlyAddPermission());
        instance->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        QVERIFY(!moduleservices::onlyAddPermission());
    }

    void withoutAccessorsNothingAnswers()
    {
        moduleservices::install(moduleservices::Accessors());
        QVERIFY(!moduleservices::instance());
        QVERIFY(!moduleservices::existingInstance());
        QVERIFY(!moduleservices::accountRelay());
        QVERIFY(!moduleservices::memberService());
        QVERIFY(!moduleservices::threadPool());
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        QVERIFY(!moduleservices::onlyAddPermission());
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        moduleservices::userChanged(); // does nothing, and does not crash
        CloudUserInfo record;
        record.userId = QStringLiteral("kept");
        moduleservices::accountUserInfo(&record);
        QCOMPARE(record.userId, QStringLiteral("kept"));
        moduleservices::requestSignIn(); // does nothing
        installModuleServices();
        QCOMPARE(moduleservices::memberService(), VxCorvaneInstance::instance()->memberService());
    }

    // The head-icon manager is made on the instance's member service and pool.
    void headIconManagerOnTheInstance()
    {
        VxCorvaneHeadIconMgr *manager = VxCorvaneHeadIconMgr::instance();
        QVERIFY(manager);
        QCOMPARE(manager->parent(), static_cast<QObject *>(VxCorvaneInstance::instance()->memberService()));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestModuleServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moduleservices.moc"
