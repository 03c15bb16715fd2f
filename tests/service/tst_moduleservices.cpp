// The service layer's accessors to the module instance: installed when the library loads,
// they answer the instance's own member service, pool and only-add switch; without them the
// service layer gets null and false.

#include <QThreadPool>
#include <QtTest>

#include "core/moduleservicesinstall.h"
#include "core/vxcorvaneinstance.h"
#include "service/moduleservices.h"
#include "service/vxcorvaneheadiconmgr.h"
#include "service/vxcorvanememberservice.h"
#include "vxapplication.h"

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
        QCOMPARE(moduleservices::instance(), static_cast<QObject *>(instance));
        QCOMPARE(moduleservices::memberService(), instance->memberService());
        QCOMPARE(moduleservices::threadPool(), instance->threadPool());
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
        QVERIFY(!moduleservices::memberService());
        QVERIFY(!moduleservices::threadPool());
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", true);
        QVERIFY(!moduleservices::onlyAddPermission());
        VxCorvaneInstance::instance()->setProperty("VxCorvaneInstance_OnlyAddPermission", false);
        moduleservices::userChanged(); // does nothing, and does not crash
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
