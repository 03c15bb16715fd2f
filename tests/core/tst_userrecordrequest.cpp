// Request 0x1B06 (who is signed in) at both moments of the core: until it is up the account
// comes from the cloud client's control object that the cloud-space plug-in hands the host,
// then from the host's cloud-account service. The two know different accounts here.

#include <QtTest>

#include "core/vxcorvaneinstance.h"
#include "vcorenotify.h"
#include "vhostcore.h"
#include "vrtregistry.h"
#include "vxapplication.h"

namespace {

struct Answer
{
    qintptr value = 99;
    VCoreUserRecord user;
};

Answer askUserRecord()
{
    Answer answer;
    VCoreNotifyRecord record;
    record.code = 0x1B06;
    record.value = answer.value;
    record.userRecord = &answer.user;
    VHostCore::instance()->sendSecurityRequest(record);
    answer.value = record.value;
    return answer;
}

} // namespace

class TstUserRecordRequest : public QObject
{
    Q_OBJECT

private slots:
    void accountByTheMomentOfTheCore()
    {
        const auto cloud = vrt::registry::userSettings(QStringLiteral("Lumivard"), QStringLiteral("zelcloud"));
        QVERIFY(cloud);
        cloud->setValue(QStringLiteral("userinfo/userId"), QStringLiteral("1005"));
        cloud->setValue(QStringLiteral("userinfo/userName"), QStringLiteral("Petra Novak"));
        cloud->setValue(QStringLiteral("userinfo/email"), QStringLiteral("petra@example.com"));
        cloud->setValue(QStringLiteral("userinfo/companyId"), QStringLiteral("88"));
        cloud->sync();
        VHostCore::instance()->signIn(QStringLiteral("5"), QStringLiteral("reader"), QStringLiteral("r@x"),
                                      QStringLiteral("0"), QStringLiteral("sess"));

        QVERIFY(VxCorvaneInstance::instance());
        bool coreWasUp = true;
        Answer before;
        // Connected after the module, so its filter is registered when this runs.
        connect(VxApplication::instance(), &VxApplication::coreAppInited, this, [&] {
            coreWasUp = VxApplication::isCoreInited();
            before = askUserRecord();
        });
        VxApplication::instance()->initCore();
        QVERIFY(!coreWasUp);
        QVERIFY(VxApplication::isCoreInited());
        QVERIFY(VxApplication::getPluginExControl());

        QCOMPARE(before.value, qintptr(0));
        QCOMPARE(before.user.handled, 1);
        QCOMPARE(QString::fromStdU16String(before.user.userId), QStringLiteral("1005"));
        QCOMPARE(QString::fromStdU16String(before.user.userName), QStringLiteral("Petra Novak"));
        QCOMPARE(QString::fromStdU16String(before.user.email), QStringLiteral("petra@example.com"));
        QCOMPARE(before.user.isCompanyAccount, 1);
        QVERIFY(before.user.sessionId.empty());

        const Answer after = askUserRecord();
        QCOMPARE(after.value, qintptr(0));
        QCOMPARE(QString::fromStdU16String(after.user.userId), QStringLiteral("5"));
        QCOMPARE(QString::fromStdU16String(after.user.sessionId), QStringLiteral("sess"));
        QCOMPARE(after.user.isCompanyAccount, 0);

        // The core signed out: nothing, though the cloud client still knows its account.
        VHostCore::instance()->signOut();
        const Answer signedOut = askUserRecord();
        QCOMPARE(signedOut.value, qintptr(99));
        QCOMPARE(signedOut.user.handled, 0);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel"));
    TstUserRecordRequest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userrecordrequest.moc"
