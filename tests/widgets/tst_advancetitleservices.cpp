// The account title against the stand-in services: the company list comes from the company
// service with the session of the signed-in account, once per quiet period and in the
// background, and a failing service leaves the title without companies.

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "accountservicesfixture.h"
#include "vhostcore.h"
#include "vxapplication.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgettestmain.h"

using namespace accountfixture;

namespace {

// Counts the log entries whose target is exactly /api/company. A target with a query string or a
// deeper path is not counted, and neither is an entry that is not an object, since it reads as an
// empty target.
int companyRequests(const QJsonArray &log)
{
    int count = 0;
    for (const QJsonValue &entry : log) {
        if (entry.toObject().value(QStringLiteral("target")).toString() == QLatin1String("/api/company"))
            ++count;
    }
    return count;
}

} // namespace

// The tests share one service process and one session, while init() resets the service and signs
// in again before each test and each data row. The exact request counts depend on this, because
// every row starts its own title and expects a single request.
class TestAdvanceTitleServices : public QObject
{
    Q_OBJECT

private:
    ZelServicesProcess m_services;
    // Filled once in initTestCase() and reused by init(), so the real sign-in happens one time for
    // the whole run.
    QString m_sessionId;

    // Builds a title and waits in two stages: first for initFinished, up to 5 seconds, then for
    // the list fetch to end, up to 15 more. It returns null on a timeout, because QVERIFY cannot
    // be used in a function that returns a value. Callers must check the result before using it.
    std::unique_ptr<VAdvancePermissionDlgTitle> readyTitle()
    {
        std::unique_ptr<VAdvancePermissionDlgTitle> title(new VAdvancePermissionDlgTitle);
        QSignalSpy ready(title.get(), &VAdvancePermissionDlgTitle::initFinished);
        if (!ready.wait(5000)
            || !QTest::qWaitFor([&title] { return !title->companyListRefresher().isFetching(); }, 15000))
            return nullptr;
        return title;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(startServices(&m_services), qPrintable(m_services.errorOutput()));
        VxApplication::instance()->initCore();
        m_sessionId = m_services.signIn(QStringLiteral("alice.owner"));
        QVERIFY(!m_sessionId.isEmpty());
    }

    void init()
    {
        QVERIFY(m_services.resetControl());
        VHostCore *core = VHostCore::instance();
        // Signing in again here also undoes a test that replaced the account, so the order of the
        // tests does not matter.
        core->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QStringLiteral("alice@example.com"),
                     QStringLiteral("5001"), m_sessionId);
        core->setActiveDocument(core->newDocument());
    }

    void companiesFromTheService()
    {
        auto title = readyTitle();
        QVERIFY(title);
        QCOMPARE(title->companies(),
                 (QMap<qint64, QString>{{5001, "Corvane Test Company"}, {5002, "Corvane Partner Ltd"}}));
        // The current company follows the id given at sign-in: "5001" is looked up in the list and
        // gives the name shown in the label.
        QCOMPARE(title->currentCompanyId(), 5001);
        QCOMPARE(title->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Corvane Test Company"));
        QCOMPARE(title->findChild<QPushButton *>(QStringLiteral("switchButton"))->toolTip(), QStringLiteral("选择账号授权"));
        QCOMPARE(companyRequests(m_services.requestLog()), 1);

        // Within the quiet period the list is not asked for again.
        title->requestUpdateControl(0);
        QTRY_COMPARE(title->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Alice Marsh"));
        QCOMPARE(companyRequests(m_services.requestLog()), 1);
    }

    void failingCompanyService_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("server error") << QJsonObject{{"status", 500}};
        QTest::newRow("empty body") << QJsonObject{{"body", "empty"}};
        QTest::newRow("malformed body") << QJsonObject{{"body", "malformed"}};
        QTest::newRow("dropped connection") << QJsonObject{{"drop", true}};
    }
    void failingCompanyService()
    {
        QFETCH(QJsonObject, fault);
        // The rows hold only the way of failing; the path is merged in here so that the fault
        // applies to the company service.
        fault.insert(QStringLiteral("path"), QStringLiteral("/api/company"));
        QVERIFY(m_services.addFault(fault));
        // The fault has to be in place before this call, because the title asks for the list on
        // its own once it is created.
        auto title = readyTitle();
        QVERIFY(title);
        QVERIFY(title->companies().isEmpty());
        // The title is never shown, so isVisible() would be false in any case. isHidden() is true
        // only if the label itself was hidden.
        QVERIFY(title->findChild<QLabel *>(QStringLiteral("nameLabel"))->isHidden());
        QVERIFY(title->findChild<QPushButton *>(QStringLiteral("switchButton"))->isHidden());
        QCOMPARE(companyRequests(m_services.requestLog()), 1);
    }

    // The list comes in the background: a slow company service leaves the GUI thread
    // running, and the list still arrives.
    void slowCompanyServiceDoesNotStallTheWindow()
    {
        QVERIFY(m_services.addFault({{"path", "/api/company"}, {"delay_ms", 3000}}));
        // Built directly and not through readyTitle(), since the checks below need the state
        // between initFinished and the arrival of the list.
        VAdvancePermissionDlgTitle title;
        QSignalSpy ready(&title, &VAdvancePermissionDlgTitle::initFinished);
        QElapsedTimer clock;
        clock.start();
        qint64 lastTick = 0;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            // A tick is due every 20 ms on the GUI thread. If that thread were blocked for the
            // 3000 ms delay, ticks at 40 and 3040 would give a gap of 3000, well over the limit of
            // 1500.
            longestGap = qMax(longestGap, now - lastTick);
            lastTick = now;
        });
        ticker.start();
        // The dialog goes on at once; the bar is filled when the list lands.
        QVERIFY(ready.wait(2000));
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QStringLiteral("init took %1 ms").arg(clock.elapsed())));
        QVERIFY(title.companyListRefresher().isFetching());
        QVERIFY(title.findChild<QLabel *>(QStringLiteral("nameLabel"))->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!title.companyListRefresher().isFetching(), 20000);
        QVERIFY2(clock.elapsed() >= 3000, "the list came before the service answered");
        QVERIFY2(longestGap < 1500, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longestGap)));
        // The arrival of the list must not emit initFinished a second time.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(title.companies(),
                 (QMap<qint64, QString>{{5001, "Corvane Test Company"}, {5002, "Corvane Partner Ltd"}}));
        QCOMPARE(title.findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Corvane Test Company"));
    }

    // A title closed while its list is on the way: the late answer finds nobody and is dropped.
    void lateListForAClosedTitleIsDropped()
    {
        QVERIFY(m_services.addFault({{"path", "/api/company"}, {"delay_ms", 3000}}));
        auto title = std::make_unique<VAdvancePermissionDlgTitle>();
        // Waits until the request is in the service's log, so that the title is destroyed with its
        // fetch already begun.
        QTRY_COMPARE_WITH_TIMEOUT(companyRequests(m_services.requestLog()), 1, 10000);
        QSignalSpy gone(title.get(), &QObject::destroyed);
        title.reset();
        QCOMPARE(gone.count(), 1);
        // Waits for the workers of the global pool, then delivers what they posted to this thread.
        // A late answer is therefore handled inside this test; reaching the end without a crash is
        // the result, so no check follows.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void refusedSessionLeavesThePersonWithoutSwitch()
    {
        // Replaces the account from init() with one that has company id 0 and a session the
        // service does not know. With id 0 the label falls back to the person's name, whereas the
        // failing-service rows keep id 5001 and end with the label hidden.
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("0"), QStringLiteral("not-a-session"));
        auto title = readyTitle();
        QVERIFY(title);
        QCOMPARE(title->currentCompanyId(), 0);
        QCOMPARE(title->findChild<QLabel *>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Alice Marsh"));
        QVERIFY(title->findChild<QPushButton *>(QStringLiteral("switchButton"))->isHidden());
    }
};

CORVANE_HOST_TEST_MAIN(TestAdvanceTitleServices)
#include "tst_advancetitleservices.moc"
