// The member service going away while rights fetches are still on their way: its destruction
// neither crashes nor waits for work that is not its own, and an answer that arrives later
// reaches nobody.

#include <QtTest>

#include "core/vxcorvaneinstance.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxcorvaneoptrunable.h"
#include "vhostcore.h"
#include "vsecdocserverhelper.h"
#include "vxapplication.h"
#include "zelservicesprocess.h"

namespace {

const QString kPlan = QStringLiteral("3f2a9c1e-7b4d-4e21-9a0c-5d8e6f1b2c01");

int requestsTo(const ZelServicesProcess &services, const QString &path)
{
    int n = 0;
    for (const QJsonValue &entry : services.requestLog())
        n += entry.toObject().value(QStringLiteral("path")).toString() == path ? 1 : 0;
    return n;
}

} // namespace

class TestMemberServiceQuit : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;

    // Asks the service for the plan's rights, which the server answers delayMs late; each
    // delivery counts in *delivered. True once the server has the request.
    bool startSlowFetch(VxCorvaneMemberService *service, int delayMs, int *delivered)
    {
        const QString path = QStringLiteral("/api/v4/docs/%1/rights").arg(kPlan);
        if (!m_services.resetControl() || !m_services.addFault({{"path", path}, {"delay_ms", delayMs}}))
            return false;
        connect(service, &VxCorvaneMemberService::rightsArrived, this, [delivered] { ++*delivered; });
        service->requestDocRights(kPlan, -1);
        return QTest::qWaitFor([&] { return requestsTo(m_services, path) == 1; }, 10000);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Json::Value>("Json::Value");
        VxApplication::instance()->initCore();
        QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput()));
        SecDocServerHelper::setDomain(m_services.baseUrl());
        const QString session = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!session.isEmpty());
        VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", session);
    }

    // Going away waits for its own fetch (bounded by the request's time-out), not for other
    // work on the global pool, and the late answer is not delivered.
    void destroyedWithFetchPending()
    {
        QSemaphore release;
        QThreadPool::globalInstance()->start([&release] { release.tryAcquire(1, 15000); });
        auto *service = new VxCorvaneMemberService;
        int delivered = 0;
        QVERIFY(startSlowFetch(service, 1500, &delivered));

        QElapsedTimer timer;
        timer.start();
        delete service;
        const qint64 elapsed = timer.elapsed();
        release.release();
        QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
        QVERIFY(QThreadPool::globalInstance()->waitForDone(15000));
    }

    // A fetch slower than the shut-down wait is left behind: going away does not wait for
    // it, and when it ends later it frees itself and delivers nothing.
    void destroyedWithSlowFetchLeavesIt()
    {
        auto *service = new VxCorvaneMemberService;
        service->setShutdownWaitMs(100);
        int delivered = 0;
        QVERIFY(startSlowFetch(service, 2000, &delivered));

        QElapsedTimer timer;
        timer.start();
        delete service;
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(VxCorvaneOptRunable::abandonedRunning(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(VxCorvaneOptRunable::abandonedRunning(), 0, 15000);
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }

    void quitWithFetchPending_data()
    {
        QTest::addColumn<QString>("how");
        // The module's own service goes at quit; one owned by the application goes while
        // the application closes; one destroyed at exit goes after it.
        QTest::newRow("module instance") << "instance";
        QTest::newRow("child of the application") << "child";
        QTest::newRow("destroyed at exit") << "static";
    }

    void quitWithFetchPending()
    {
        QFETCH(QString, how);
        const QString path = QStringLiteral("/api/v4/docs/%1/rights").arg(kPlan);
        QVERIFY(m_services.resetControl());
        QVERIFY(m_services.addFault({{"path", path}, {"delay_ms", 3000}}));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--quit-with-fetch", m_services.baseUrl(), m_services.signIn("alice.owner"), how});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

// The child process: quits half a second after asking for rights the server answers late.
// argv = [self, "--quit-with-fetch", servicesUrl, sessionId, how]
int quitWithFetch(int argc, char **argv)
{
    VxApplication app(argc, argv);
    app.initCore();
    SecDocServerHelper::setDomain(QString::fromLatin1(argv[2]));
    VHostCore::instance()->signIn("10001", "alice.owner", QString(), "5001", QString::fromLatin1(argv[3]));
    const QByteArray how(argv[4]);
    VxCorvaneMemberService *service = nullptr;
    static VxCorvaneMemberService *leaked = nullptr;
    if (how == "child")
        service = new VxCorvaneMemberService(&app);
    else if (how == "static")
        service = leaked = new VxCorvaneMemberService;
    else
        service = VxCorvaneInstance::instance()->memberService();
    service->requestDocRights(kPlan, -1);
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    const int code = app.exec();
    if (how == "static") {
        static struct Deleter { ~Deleter() { delete leaked; } } deleter;
    }
    return code;
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--quit-with-fetch") == 0)
        return quitWithFetch(argc, argv);
    VxApplication app(argc, argv);
    TestMemberServiceQuit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_memberservicequit.moc"
