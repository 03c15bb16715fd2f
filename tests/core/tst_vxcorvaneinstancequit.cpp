// The module instance at quit: built with the core application already up it attaches at
// once; quitting runs on_appAboutToQuit before onTerm, removes every registration and
// notifier, and drains every pool before anything their work uses is destroyed.

#include <QtTest>

#include <atomic>

#include "core/modulelockcount.h"
#include "core/vxcorvaneinstance.h"
#include "ivdocument.h"
#include "service/vxcorvanememberservice.h"
#include "tlvtesting.h"
#include "vapptranslators.h"
#include "vrtlanguage.h"
#include "vhostcore.h"
#include "vhostcore_p.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

VHostCorePrivate *host()
{
    return VHostCore::instance()->d_func();
}

// Polls `done` for up to five seconds on a worker thread.
bool waitOnWorker(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

class TstVxCorvaneInstanceQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitOrderAndTeardown()
    {
        VxApplication::instance()->initCore();
        QList<VHostDocument *> docs{VHostCore::instance()->newDocument("/docs/a.zdoc"),
                                    VHostCore::instance()->newDocument("/docs/b.zdoc")};

        const int locksBefore = moduleLockCount().load();
        const long referencesBefore = tlv::testing::outstandingReferences();
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance);
        IVCoreNotifyFilter *filter = instance;
        IEventNotify *sink = instance;

        // The core was up before the instance: attached inside the constructor.
        QVERIFY(host()->coreFilters.contains(filter));
        QVERIFY(host()->collectionFilters.contains(filter));
        QVERIFY(host()->serviceFilters.contains(filter));
        QVERIFY(host()->eventSinks.contains(sink));
        const QString translationDir = instance->translationDir();
        QCOMPARE(vrt::VAppTranslators::instance()->installedFiles(translationDir), QStringList{"corvane.qm"});

        // What the host does on a document's arrival: filter and save notifier on each.
        IVCoreNotify *notifier = instance->docSaveUserVerifyNotifier();
        for (VHostDocument *doc : docs) {
            QVERIFY(SUCCEEDED(doc->comDocument()->registerNotifyFilter(filter)));
            QVERIFY(SUCCEEDED(doc->comDocument()->addCoreNotify(VCoreNotifySaving, notifier)));
        }
        QCOMPARE(moduleLockCount().load(), locksBefore + 1);

        // Slow work on every pool, each touching the member service, which goes with the
        // instance. The detection-pool task only ends once the member service is stopped,
        // which on_appAboutToQuit does before onTerm drains that pool.
        VxCorvaneMemberService *service = instance->memberService();
        std::atomic<bool> generalDone{false}, globalDone{false}, detectionDone{false}, sawStopped{false};
        instance->threadPool()->start([&] {
            QThread::msleep(150);
            (void)service->isStopped();
            generalDone = true;
        });
        QThreadPool::globalInstance()->start([&] {
            QThread::msleep(150);
            globalDone = true;
        });
        instance->docProtectionDetectPool()->start([&] {
            sawStopped = waitOnWorker([&] { return service->isStopped(); });
            QThread::msleep(50);
            detectionDone = service->isStopped();
        });
        instance->bubbleDetectPool()->detect("/docs/a.zdoc", 0);
        instance->docProtectionDetectPool()->detect("/docs/b.zdoc", 0);

        bool destroyed = false, drainedAtTeardown = false;
        connect(instance, &QObject::destroyed, [&] {
            destroyed = true;
            drainedAtTeardown = generalDone && globalDone && detectionDone;
        });

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();

        QVERIFY(destroyed);
        QVERIFY(sawStopped);
        QVERIFY(drainedAtTeardown);
        QVERIFY(!VxCorvaneInstance::existingInstance());
        QVERIFY(qApp->findChildren<VxCorvaneInstance *>().isEmpty());

        QVERIFY(!host()->coreFilters.contains(filter));
        QVERIFY(!host()->collectionFilters.contains(filter));
        QVERIFY(!host()->serviceFilters.contains(filter));
        QVERIFY(!host()->eventSinks.contains(sink));
        for (VHostDocument *doc : docs) {
            QVERIFY(!doc->d_func()->filters.contains(filter));
            QVERIFY(doc->d_func()->coreNotifies.isEmpty());
        }
        // The notifier was freed with the instance; every host interface taken was released.
        QCOMPARE(moduleLockCount().load(), locksBefore);
        QCOMPARE(tlv::testing::outstandingReferences(), referencesBefore);

        QVERIFY(vrt::VAppTranslators::instance()->installedFiles(translationDir).isEmpty());
        QCOMPARE(QCoreApplication::translate("VxCorvaneInstance", "Document"), QString("Document"));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    // A host in Chinese: the module's translation is installed.
    vrt::setUiLanguage(QStringLiteral("zh_CN"));
    TstVxCorvaneInstanceQuit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxcorvaneinstancequit.moc"
