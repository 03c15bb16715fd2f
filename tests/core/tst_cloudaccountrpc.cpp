// The host's cloud-account calls as the module uses them: answers come later on the GUI
// thread through the named slot, in the order of the calls; a cancelled call and a call
// whose receiver is gone are never answered.

#include <QtTest>

#include "vcloudaccountservice.h"
#include "vhostcore.h"
#include "vxapplication.h"

namespace {

class Receiver : public QObject
{
    Q_OBJECT

public slots:
    void onCompanyIdResponse(bool ok, QString requestId, VRpcResponse response)
    {
        Q_UNUSED(response);
        answers.append(requestId);
        okFlags.append(ok);
        onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
    }

public:
    QStringList answers;
    QList<bool> okFlags;
    bool onGuiThread = true;
};

VCloudAccountService *service()
{
    return VxApplication::instance()->cloudAccountService();
}

} // namespace

class TstCloudAccountRpc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VxApplication::instance()->initCore();
        QVERIFY(service());
        VHostCore::instance()->signIn("42", "Ada", QString(), "7");
    }

    void answersInOrderOnTheGuiThread()
    {
        Receiver receiver;
        QStringList ids;
        for (int i = 0; i < 5; ++i)
            ids.append(service()->call("getCompanyId", {}, &receiver, "onCompanyIdResponse"));
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 5);
        QVERIFY(receiver.answers.isEmpty());
        QTRY_COMPARE(receiver.answers.size(), 5);
        QCOMPARE(receiver.answers, ids);
        QCOMPARE(receiver.okFlags, QList<bool>({true, true, true, true, true}));
        QVERIFY(receiver.onGuiThread);
    }

    void cancelledAndOrphanedCallsStaySilent()
    {
        Receiver receiver;
        const QString first = service()->call("getCompanyId", {}, &receiver, "onCompanyIdResponse");
        const QString cancelled = service()->call("getCompanyId", {}, &receiver, "onCompanyIdResponse");
        auto *gone = new Receiver;
        service()->call("getCompanyId", {}, gone, "onCompanyIdResponse");
        const QString last = service()->call("getCompanyId", {}, &receiver, "onCompanyIdResponse");
        service()->cancel(cancelled);
        delete gone;
        // Fire and forget: no receiver, no slot.
        service()->call("getCompanyId", {}, nullptr, QString());

        QTRY_COMPARE(receiver.answers.size(), 2);
        QCOMPARE(receiver.answers, QStringList({first, last}));
        // Nothing else arrives later.
        const QString marker = service()->call("getCompanyId", {}, &receiver, "onCompanyIdResponse");
        QTRY_COMPARE(receiver.answers.size(), 3);
        QCOMPARE(receiver.answers.last(), marker);
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstCloudAccountRpc test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cloudaccountrpc.moc"
