// The host's probe of its services address: reachable, refused, silent, an address change,
// the refresh after the services stop, and the GUI thread never waiting on a refresh.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <memory>

#include "loopbackaddress.h"
#include "vsecdocserverhelper.h"
#include "vxdocsecurityclientservices.h"
#include "vxserverreachability.h"
#include "zelservicesprocess.h"

namespace {
constexpr int kProbeMs = VxServerReachability::kProbeTimeoutMs;

// The longest stretch between ticks of a 10 ms timer of this thread, while it runs.
class TickWatch : public QObject
{
public:
    TickWatch()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = qMax(m_longest, m_clock.restart());
        });
        m_clock.start();
        m_timer.start();
    }
    qint64 longestGapMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};
} // namespace

class TestServerReachability : public QObject
{
    Q_OBJECT

    ZelServicesProcess m_services;

    int healthRequestsLogged() const
    {
        int count = 0;
        for (const QJsonValue &entry : m_services.requestLog())
            count += entry.toObject().value(QStringLiteral("path")).toString() == QLatin1String("/api/health");
        return count;
    }

private slots:
    void initTestCase() { QVERIFY2(m_services.start(), qPrintable(m_services.errorOutput())); }

    void cleanupTestCase() { SecDocServerHelper::setDomain(QString()); }

    // The host's own instance follows the services address it is given.
    void hostFollowsItsServicesAddress()
    {
        SecDocServerHelper::setDomain(QString());
        QVERIFY(!docSecurityClientServ().isDocSecurityServerReachable());
        SecDocServerHelper::setDomain(m_services.baseUrl() + QStringLiteral("/"));
        QCOMPARE(VxServerReachability::instance().address(), m_services.baseUrl());
        // The first call waits for the first probe instead of guessing.
        QVERIFY(docSecurityClientServ().isDocSecurityServerReachable());
        QVERIFY(VxServerReachability::instance().isKnown());
        LoopbackAddress refusing(LoopbackAddress::Mode::Refusing);
        QVERIFY(refusing.isValid());
        SecDocServerHelper::setDomain(refusing.url());
        QVERIFY(!docSecurityClientServ().isDocSecurityServerReachable());
        SecDocServerHelper::setDomain(QString());
        QVERIFY(!docSecurityClientServ().isDocSecurityServerReachable());
        QVERIFY(!VxServerReachability::instance().isKnown());
        // The probe stays out of the services' request log.
        QCOMPARE(healthRequestsLogged(), 0);
    }

    void reachableAndRefused()
    {
        VxServerReachability reachability;
        QVERIFY(!reachability.isReachable());
        reachability.setAddress(m_services.baseUrl());
        QVERIFY(reachability.isReachable());

        LoopbackAddress refusing(LoopbackAddress::Mode::Refusing);
        QVERIFY(refusing.isValid());
        QElapsedTimer clock;
        clock.start();
        reachability.setAddress(refusing.url());
        QVERIFY(!reachability.isReachable());
        QVERIFY(reachability.isKnown());
        // A refused connection is an answer: no time-out was needed.
        QVERIFY2(clock.elapsed() < kProbeMs, qPrintable(QString::number(clock.elapsed())));

        // An address that answers, but not with the services' health answer.
        reachability.setAddress(m_services.baseUrl() + QStringLiteral("/nothing"));
        QVERIFY(!reachability.isReachable());
        reachability.setAddress(m_services.baseUrl());
        QVERIFY(reachability.isReachable());
    }

    // A listener that never answers: the probe runs into its time-out in the background while
    // the GUI thread goes on; once it ended, the answer is false and comes at once.
    void silentListenerTimesOutInTheBackground()
    {
        LoopbackAddress silent(LoopbackAddress::Mode::Silent);
        QVERIFY(silent.isValid());
        VxServerReachability reachability;
        TickWatch ticks;
        QElapsedTimer clock;
        clock.start();
        reachability.setAddress(silent.url());
        QVERIFY(clock.elapsed() < kProbeMs / 2);
        QVERIFY(silent.waitForConnection(10000));
        QTRY_VERIFY_WITH_TIMEOUT(reachability.isKnown(), 4 * kProbeMs);
        // It was the time-out that ended the probe.
        QVERIFY2(clock.elapsed() >= kProbeMs - 100, qPrintable(QString::number(clock.elapsed())));
        // A probe on this thread would have held it for the whole time-out.
        QVERIFY2(ticks.longestGapMs() < kProbeMs - 500, qPrintable(QString::number(ticks.longestGapMs())));
        clock.restart();
        QVERIFY(!reachability.isReachable());
        QVERIFY2(clock.elapsed() < kProbeMs / 2, qPrintable(QString::number(clock.elapsed())));
    }

    // A new address while a probe of the old one hangs: the old probe is given up, its answer
    // dropped, and the new one is probed without waiting for the old time-out.
    void addressChangeDuringAProbe()
    {
        LoopbackAddress silent(LoopbackAddress::Mode::Silent);
        QVERIFY(silent.isValid());
        VxServerReachability reachability;
        reachability.setAddress(silent.url());
        QVERIFY(silent.waitForConnection(10000));
        QVERIFY(!reachability.isKnown());
        QElapsedTimer clock;
        clock.start();
        reachability.setAddress(m_services.baseUrl());
        QVERIFY(reachability.isReachable());
        QVERIFY2(clock.elapsed() < kProbeMs - 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reachability.address(), m_services.baseUrl());
    }

    // Services that stop are seen unreachable at the next refresh, without a call waiting.
    void refreshSeesTheServicesStop()
    {
        ZelServicesProcess services;
        QVERIFY2(services.start(), qPrintable(services.errorOutput()));
        VxServerReachability reachability;
        reachability.setAddress(services.baseUrl());
        QVERIFY(reachability.isReachable());
        QVERIFY(services.stop());
        QElapsedTimer longest;
        qint64 longestCall = 0;
        auto reachable = [&] {
            longest.restart();
            const bool answer = reachability.isReachable();
            longestCall = qMax(longestCall, longest.elapsed());
            return answer;
        };
        longest.start();
        QTRY_VERIFY_WITH_TIMEOUT(!reachable(), 3 * (VxServerReachability::kRefreshIntervalMs + kProbeMs));
        QVERIFY2(longestCall < kProbeMs / 2, qPrintable(QString::number(longestCall)));
        QVERIFY(reachability.isKnown());
    }
};

QTEST_GUILESS_MAIN(TestServerReachability)

#include "tst_serverreachability.moc"
