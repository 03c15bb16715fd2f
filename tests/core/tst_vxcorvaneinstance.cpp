// The module instance before quit: one object per process behind the application property,
// a foreign object under the property gives none, construction before the core application
// is ready and the attachment once it is.

#include <QtTest>

#include "core/modulelockcount.h"
#include "core/vfileusingsetter.h"
#include "core/vxcorvaneinstance.h"
#include "service/vxcorvanememberservice.h"
#include "vapptranslators.h"
#include "vrtlanguage.h"
#include "vhostcore.h"
#include "vhostcore_p.h"
#include "vxapplication.h"

namespace {

// The tests share one process and one VxCorvaneInstance: sameObjectTwice creates it and the later
// slots get the same object back. Qt Test runs the slots in declaration order, and that order
// matters here. The core application stays uninitialised until attachesWhenTheCoreIsReady calls
// initCore, so what is checked before that is the state construction alone leaves.
// hostCallbacksNeverFail then relies on the event sink registered by that attachment.
const char kProperty[] = "__VxCorvane_Instance__";

// Reaches the host's private data, so that the tests can read its registration lists directly.
VHostCorePrivate *host()
{
    return VHostCore::instance()->d_func();
}

} // namespace

class TstVxCorvaneInstance : public QObject
{
    Q_OBJECT

private slots:
    void foreignPropertyObjectGivesNone()
    {
        QObject foreign;
        qApp->setProperty(kProperty, QVariant::fromValue<QObject *>(&foreign));
        QVERIFY(!VxCorvaneInstance::instance());
        QVERIFY(!VxCorvaneInstance::existingInstance());
        // The refusal must leave the property as it was, not replace the foreign pointer.
        QCOMPARE(qApp->property(kProperty).value<QObject *>(), &foreign);
        QVERIFY(qApp->findChildren<VxCorvaneInstance *>().isEmpty());
        // The foreign object dies with this scope, so its pointer must not stay behind; the next
        // test also needs the property empty for an instance to be created.
        qApp->setProperty(kProperty, QVariant());
    }

    void sameObjectTwice()
    {
        QVERIFY(!VxApplication::isCoreAppInited());
        VxCorvaneInstance *first = VxCorvaneInstance::instance();
        QVERIFY(first);
        QCOMPARE(VxCorvaneInstance::instance(), first);
        QCOMPARE(VxCorvaneInstance::existingInstance(), first);
        QCOMPARE(qApp->property(kProperty).value<QObject *>(), first);
        QCOMPARE(first->parent(), qApp);
        // findChildren searches recursively, so a second instance anywhere below the application
        // would raise the count.
        QCOMPARE(qApp->findChildren<VxCorvaneInstance *>().size(), 1);
    }

    void constructionOwnsItsParts()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QCOMPARE(instance->memberService()->parent(), instance);
        QVERIFY(!instance->memberService()->isStopped());
        QCOMPARE(instance->fileUsingSetter()->parent(), instance);
        QCOMPARE(instance->fileUsingSetter()->storePath(),
                 QString("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\Office\\6.0\\plugins\\corvane\\user_file_count"));
        QCOMPARE(instance->threadPool()->parent(), instance);
        QCOMPARE(instance->threadPool()->maxThreadCount(), QThread::idealThreadCount());
        QCOMPARE(instance->bubbleDetectPool()->maxThreadCount(), 2);
        QCOMPARE(instance->docProtectionDetectPool()->maxThreadCount(), 2);
        // The lookup by name succeeds only once the type has been registered at run time.
        QVERIFY(QMetaType::type("MemberItemVector") != QMetaType::UnknownType);
    }

    void translationInstalledFromTheModuleFolder()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        QVERIFY(instance->translationDir().endsWith("/mui/"));
        QVERIFY(QFileInfo::exists(instance->translationDir() + "corvane.qm"));
        QCOMPARE(vrt::VAppTranslators::instance()->installedFiles(instance->translationDir()),
                 QStringList{"corvane.qm"});
        // Without an installed translator, translate returns the source text "Document", so this
        // shows that the file is in use and not merely listed.
        QCOMPARE(QCoreApplication::translate("VxCorvaneInstance", "Document"), QString::fromUtf8("文档"));
    }

    void attachesWhenTheCoreIsReady()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        // The host's lists hold interface pointers. With several bases, each one can have its own
        // address inside the object, so the lookups need the converted pointers.
        IVCoreNotifyFilter *filter = instance;
        IEventNotify *sink = instance;
        QVERIFY(!host()->coreFilters.contains(filter));
        QVERIFY(!host()->eventSinks.contains(sink));
        // An invalid variant means the property was never set, which a plain false would not show.
        QVERIFY(!qApp->property("enableAccountEncryptGuideBubble").isValid());

        VxApplication::instance()->initCore();

        QVERIFY(host()->coreFilters.contains(filter));
        QVERIFY(host()->collectionFilters.contains(filter));
        QVERIFY(host()->serviceFilters.contains(filter));
        // Counting, unlike contains, also catches a sink that was registered twice.
        QCOMPARE(host()->eventSinks.count(sink), 1);
        QCOMPARE(qApp->property("forceShowSecurityFormat"), QVariant(false));
        QCOMPARE(qApp->property("enableAccountEncryptGuideBubble"), QVariant(true));
        QCOMPARE(qApp->property("showAccountEncryptEntryInOptionsDlg"), QVariant(true));
    }

    void hostCallbacksNeverFail()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        VCoreNotifyRecord record;
        record.code = 0x1B08;
        // Starts at a value other than the expected 0, so the check below proves that the filter
        // wrote the answer.
        record.answer = -1;
        // Quiet mode: the sign-in tip is answered without a dialog.
        VHostCore::instance()->setApplicationMode(0x2);
        QCOMPARE(instance->filterNotify(&record), 1);
        QCOMPARE(record.answer, 0);
        VHostCore::instance()->setApplicationMode(0);
        QCOMPARE(instance->filterNotify(nullptr), 1);
        QCOMPARE(VHostCore::instance()->fireEvent(17), 1);
        QVERIFY(SUCCEEDED(instance->adviseEventNotify())); // already advised: no second entry
        QCOMPARE(host()->eventSinks.count(static_cast<IEventNotify *>(instance)), 1);
    }

    void notifierIsCreatedOnceAndAcceptsEverything()
    {
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        // Only the difference matters, as the instance may hold locks of its own. The notifier
        // must not have been requested by an earlier test, or the rise by one would not appear.
        const int locks = moduleLockCount().load();
        auto *notifier = instance->docSaveUserVerifyNotifier();
        QCOMPARE(instance->docSaveUserVerifyNotifier(), notifier);
        QCOMPARE(notifier->refCount(), 1u);
        QCOMPARE(moduleLockCount().load(), locks + 1);
        QCOMPARE(notifier->notify(0x401, nullptr, nullptr), 1);
        QCOMPARE(notifier->AddRef(), 2u);
        QCOMPARE(notifier->Release(), 1u);
        // The module lock follows the notifier's existence, not its references: going from 1 to 2
        // and back leaves it unchanged.
        QCOMPARE(moduleLockCount().load(), locks + 1);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    // A host in Chinese: the module's translation is installed.
    vrt::setUiLanguage(QStringLiteral("zh_CN"));
    TstVxCorvaneInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vxcorvaneinstance.moc"
