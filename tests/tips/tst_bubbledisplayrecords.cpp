// Display records of the bubbles and the conversion offer: the protection bubble's cycle of
// counted showings under a fake clock, the policy switch, signed-out users, entries that do
// not parse, the other users' entries, and updates from many threads at once.

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>

#include <atomic>
#include <vector>

#include "core/vxcorvanesettings.h"
#include "tips/bubbleclock.h"
#include "tips/bubbledisplayrecords.h"
#include "tips/docprotectionbubbledetectthreadpool.h"
#include "vhostcore.h"
#include "widgettestmain.h"

namespace {

const QString kDocRecord = QStringLiteral("doc_protection_bubble_conf");
const QString kAccountRecord = QStringLiteral("account_encryption_bubble_conf_v4");
const QString kCvtRecord = QStringLiteral("account_encryption_cvt_v2");
const QString kPolicy = QStringLiteral("ShowDocProtectionBubblePolicy");
const QString kUser = QStringLiteral("4711");

// 2026-03-10 12:00:00 UTC; the tests run in UTC, so local and UTC agree.
const QDateTime kStart(QDate(2026, 3, 10), QTime(12, 0), Qt::LocalTime);

QDateTime g_now = kStart;

quint32 secs(const QDateTime &t)
{
    return static_cast<quint32>(t.toSecsSinceEpoch());
}

QString entryText(qint64 first, const QDateTime &t)
{
    return QStringLiteral("%1-%2").arg(first).arg(secs(t));
}

QJsonObject record(const QString &key)
{
    return QJsonDocument::fromJson(VxCorvaneSettings().value(key).toString().toUtf8()).object();
}

QString entry(const QString &key, const QString &user = kUser)
{
    return record(key).value(user).toString();
}

void setRecordText(const QString &key, const QString &text)
{
    VxCorvaneSettings().setValue(key, text);
}

void setEntry(const QString &key, const QString &user, const QString &text)
{
    QJsonObject object = record(key);
    object.insert(user, text);
    setRecordText(key, QString::fromUtf8(QJsonDocument(object).toJson()));
}

} // namespace

class TstBubbleDisplayRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setBubbleClock([] { return g_now; });
    }

    void init()
    {
        g_now = kStart;
        VxCorvaneSettings settings;
        for (const QString &key : {kDocRecord, kAccountRecord, kCvtRecord, kPolicy})
            settings.remove(key);
        clearBubblePolicyCache();
        VHostCore::instance()->reset();
        VHostCore::instance()->signIn(kUser, QStringLiteral("Ann"));
    }

    // One user's protection bubble from sign-in to "no longer shown", step by step: each step
    // moves the clock, acts, and checks the entry and the decision that follow.
    void protectionCycle()
    {
        enum Action { None, Ensure, Shown };
        const QDateTime t0 = kStart;
        const struct
        {
            const char *step;
            QDateTime now;
            Action action;
            QString entry;
            bool decision;
        } steps[] = {
            {"sign-in creates (0, now)", t0, Ensure, entryText(0, t0), false},
            {"first detection after it shows", t0.addSecs(300), Ensure, entryText(0, t0), true},
            {"first counted end: a day", t0.addSecs(300), Shown, entryText(1, t0.addSecs(300).addDays(1)), false},
            {"within the day", t0.addDays(1), None, entryText(1, t0.addSecs(300).addDays(1)), false},
            {"the day after", t0.addDays(1).addSecs(600), None, entryText(1, t0.addSecs(300).addDays(1)), true},
            {"second counted end: a day", t0.addDays(1).addSecs(600), Shown,
             entryText(2, t0.addDays(2).addSecs(600)), false},
            {"shown again at 2", t0.addDays(3), None, entryText(2, t0.addDays(2).addSecs(600)), true},
            {"third counted end: ten years", t0.addDays(3), Shown, entryText(2, t0.addDays(3).addYears(10)), false},
            {"five years on", t0.addDays(3).addYears(5), None, entryText(2, t0.addDays(3).addYears(10)), false},
            {"ten years on", t0.addDays(3).addYears(10).addSecs(1), None, entryText(2, t0.addDays(3).addYears(10)),
             true},
        };
        for (const auto &step : steps) {
            g_now = step.now;
            if (step.action == Ensure)
                ensureDocProtectionBubbleRecord();
            else if (step.action == Shown)
                recordDocProtectionBubbleShown(false);
            QVERIFY2(entry(kDocRecord) == step.entry, step.step);
            QVERIFY2(shouldShowDocProtectionBubble() == step.decision, step.step);
            QVERIFY2(entry(kDocRecord) == step.entry, step.step); // a usable entry is only read
        }
    }

    // Single steps on a stored entry: what the decision says and what each update writes.
    void protectionEntryRules_data()
    {
        QTest::addColumn<QString>("policy"); // "" leaves the switch unset
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("stored"); // "" for no entry, "<absent-record>" for none at all
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("decision");
        QTest::addColumn<QString>("expected"); // "<absent-record>": the record is not written

        const QDateTime past = kStart.addSecs(-60);
        const QDateTime future = kStart.addSecs(60);
        const QDateTime tomorrow = kStart.addDays(1);
        const QDateTime farAhead = kStart.addDays(5);
        const QString none = QStringLiteral("<absent-record>");
        QTest::newRow("policy 1 while signed out") << "1" << false << none << "decide" << true << none;
        QTest::newRow("policy 1 ignores a future entry") << "1" << true << entryText(1, future) << "decide" << true
                                                         << entryText(1, future);
        QTest::newRow("policy 0 ignores a past entry") << "0" << true << entryText(0, past) << "decide" << false
                                                       << entryText(0, past);
        QTest::newRow("other policy text follows the record") << "yes" << true << entryText(1, future) << "decide"
                                                              << false << entryText(1, future);
        QTest::newRow("signed out: nothing read or written") << "" << false << none << "decide" << false << none;
        QTest::newRow("signed out: ensure writes nothing") << "" << false << none << "ensure" << false << none;
        QTest::newRow("signed out: shown writes nothing") << "" << false << none << "shown" << false << none;
        QTest::newRow("no entry: shown and (0, tomorrow)") << "" << true << "" << "decide" << true
                                                           << entryText(0, tomorrow);
        QTest::newRow("malformed entry: shown and replaced") << "" << true << "7" << "decide" << true
                                                             << entryText(0, tomorrow);
        QTest::newRow("past entry at 2: shown") << "" << true << entryText(2, past) << "decide" << true
                                                << entryText(2, past);
        QTest::newRow("future entry at 1: not shown") << "" << true << entryText(1, future) << "decide" << false
                                                      << entryText(1, future);
        QTest::newRow("unparsable time counts as the epoch") << "" << true << "1-soon" << "decide" << true
                                                             << "1-soon";
        QTest::newRow("counted end at 2: ten years") << "" << true << entryText(2, past) << "shown" << false
                                                     << entryText(2, kStart.addYears(10));
        QTest::newRow("never again at 0: ten years") << "" << true << entryText(0, past) << "neverAgain" << false
                                                     << entryText(0, kStart.addYears(10));
        QTest::newRow("never again without entry: a day") << "" << true << "" << "neverAgain" << false
                                                          << entryText(0, tomorrow);
        QTest::newRow("postpone moves an earlier time") << "" << true << entryText(1, future) << "postpone" << false
                                                        << entryText(1, tomorrow);
        QTest::newRow("postpone keeps a later time") << "" << true << entryText(1, farAhead) << "postpone" << false
                                                     << entryText(1, farAhead);
        QTest::newRow("postpone without entry: nothing") << "" << true << "" << "postpone" << true << "";
        QTest::newRow("postpone malformed: nothing") << "" << true << "x" << "postpone" << true << "x";
        QTest::newRow("time after 2038 read back") << "" << true << "1-4000000000" << "postpone" << false
                                                   << "1-4000000000";
    }

    void protectionEntryRules()
    {
        QFETCH(QString, policy);
        QFETCH(bool, signedIn);
        QFETCH(QString, stored);
        QFETCH(QString, action);
        QFETCH(bool, decision);
        QFETCH(QString, expected);
        const QString none = QStringLiteral("<absent-record>");
        if (!policy.isEmpty())
            VxCorvaneSettings().setValue(kPolicy, policy);
        if (!signedIn)
            VHostCore::instance()->signOut();
        if (stored != none)
            setEntry(kDocRecord, QStringLiteral("other"), QStringLiteral("2-1"));
        if (stored != none && !stored.isEmpty())
            setEntry(kDocRecord, kUser, stored);

        if (action == "decide")
            QCOMPARE(shouldShowDocProtectionBubble(), decision);
        else if (action == "ensure")
            ensureDocProtectionBubbleRecord();
        else if (action == "shown")
            recordDocProtectionBubbleShown(false);
        else if (action == "neverAgain")
            recordDocProtectionBubbleShown(true);
        else if (action == "postpone")
            postponeDocProtectionBubble();

        if (expected == none) {
            QVERIFY(!VxCorvaneSettings().contains(kDocRecord));
            return;
        }
        QCOMPARE(entry(kDocRecord), expected);
        QCOMPARE(entry(kDocRecord, QStringLiteral("other")), QStringLiteral("2-1"));
        if (action != "decide" && policy.isEmpty())
            QCOMPARE(shouldShowDocProtectionBubble(), decision);
    }

    void policyIsReadOncePerProcess()
    {
        VxCorvaneSettings().setValue(kPolicy, QStringLiteral("0"));
        QCOMPARE(bubblePolicy(kPolicy), 0);
        VxCorvaneSettings().setValue(kPolicy, QStringLiteral("1"));
        QCOMPARE(bubblePolicy(kPolicy), 0);
        QVERIFY(!shouldShowDocProtectionBubble());
        QCOMPARE(bubblePolicy(QStringLiteral("SomeOtherPolicy")), 2);
        clearBubblePolicyCache();
        QCOMPARE(bubblePolicy(kPolicy), 1);
    }

    void recordThatIsNoObjectIsReplaced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("array") << "[\"4711\", \"2-1\"]";
        QTest::newRow("broken") << "{\"4711\": \"2-";
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "17";
    }

    void recordThatIsNoObjectIsReplaced()
    {
        QFETCH(QString, text);
        setRecordText(kDocRecord, text);
        QVERIFY(shouldShowDocProtectionBubble());
        QCOMPARE(record(kDocRecord), (QJsonObject{{kUser, entryText(0, kStart.addDays(1))}}));
    }

    void accountEncryptionAnswers()
    {
        // Created once with "?" and a time of this month, then answered.
        ensureAccountEncryptionBubbleRecord();
        const QString created = entry(kAccountRecord);
        QVERIFY2(created.startsWith(QStringLiteral("?-")), qPrintable(created));
        ensureAccountEncryptionBubbleRecord();
        QCOMPARE(entry(kAccountRecord), created);
        recordAccountEncryptionBubbleAnswer(false);
        QCOMPARE(entry(kAccountRecord), entryText(0, kStart));
        recordAccountEncryptionBubbleAnswer(true);
        QCOMPARE(entry(kAccountRecord), QStringLiteral("*"));
        QVERIFY(!alwaysFalse());

        // Signed out, the entries go under "notlogin"; the protection record stays untouched.
        VHostCore::instance()->signOut();
        ensureAccountEncryptionBubbleRecord();
        ensureCvtPasswordDocRecord();
        ensureDocProtectionBubbleRecord();
        QVERIFY(entry(kAccountRecord, QStringLiteral("notlogin")).startsWith(QStringLiteral("?-")));
        QVERIFY(entry(kCvtRecord, QStringLiteral("notlogin")).startsWith(QStringLiteral("?-")));
        QCOMPARE(entry(kAccountRecord), QStringLiteral("*"));
        QVERIFY(!VxCorvaneSettings().contains(kDocRecord));
    }

    void conversionOfferAnswers_data()
    {
        QTest::addColumn<QString>("userKey");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("neverRemind");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted") << "4711" << true << false << "4711" << entryText(1, kStart);
        QTest::newRow("declined") << "4711" << false << false << "4711" << entryText(0, kStart);
        QTest::newRow("declined, never remind") << "4711" << false << true << "4711"
                                                << entryText(0, kStart.addYears(10));
        QTest::newRow("empty key") << "" << false << false << "notlogin" << entryText(0, kStart);
    }

    void conversionOfferAnswers()
    {
        QFETCH(QString, userKey);
        QFETCH(bool, accepted);
        QFETCH(bool, neverRemind);
        QFETCH(QString, member);
        QFETCH(QString, expected);
        ensureCvtPasswordDocRecord();
        const QString created = entry(kCvtRecord);
        QVERIFY(created.startsWith(QStringLiteral("?-")));
        recordCvtPwdDocPrompt(userKey, accepted, neverRemind);
        QCOMPARE(entry(kCvtRecord, member), expected);
        if (member != kUser)
            QCOMPARE(entry(kCvtRecord), created);
    }

    void randomTimeStaysInTheMonth_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("february of a leap year") << QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59), Qt::LocalTime);
        QTest::newRow("december") << QDateTime(QDate(2026, 12, 1), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("april") << QDateTime(QDate(2026, 4, 15), QTime(8, 0), Qt::LocalTime);
    }

    void randomTimeStaysInTheMonth()
    {
        QFETCH(QDateTime, now);
        g_now = now;
        const QDate first(now.date().year(), now.date().month(), 1);
        const qint64 from = QDateTime(first, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
        const qint64 to = QDateTime(first.addMonths(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
        QSet<int> days;
        for (int i = 0; i < 2000; ++i) {
            const qint64 t = randomTimeInCurrentMonth();
            QVERIFY2(t >= from && t < to, qPrintable(QString::number(t)));
            days.insert(QDateTime::fromSecsSinceEpoch(t).date().day());
        }
        QVERIFY(days.contains(1));
        QVERIFY(days.contains(now.date().daysInMonth()));
    }

    // Updates of one record from many threads: each keeps the entries the others wrote.
    void concurrentUpdatesKeepEveryEntry()
    {
        constexpr int kCount = 200;
        DocProtectionBubbleDetectThreadPool pool;
        pool.setMaxThreadCount(2);
        std::vector<QThread *> threads;
        std::atomic<int> ready{0};
        for (int i = 0; i < kCount; ++i) {
            threads.push_back(QThread::create([i, &ready] {
                ++ready;
                while (ready.load() < kCount)
                    QThread::yieldCurrentThread();
                recordCvtPwdDocPrompt(QStringLiteral("user-%1").arg(i), i % 2 == 0, false);
            }));
            threads.back()->start();
        }
        // Detections of 200 documents run at the same time on the pool's two threads.
        for (int i = 0; i < kCount; ++i)
            pool.detect(QStringLiteral("/docs/%1.zdoc").arg(i), 0);
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        pool.waitForDone(-1);
        QCOMPARE(pool.detectingCount(), 0);
        const QJsonObject object = record(kCvtRecord);
        QCOMPARE(object.size(), kCount);
        for (int i = 0; i < kCount; ++i)
            QCOMPARE(object.value(QStringLiteral("user-%1").arg(i)).toString(), entryText(i % 2 == 0 ? 1 : 0, kStart));
        // The first detection created the entry; the others only read it.
        QCOMPARE(entry(kDocRecord), entryText(0, kStart));
    }
};

CORVANE_HOST_TEST_MAIN(TstBubbleDisplayRecords)
#include "tst_bubbledisplayrecords.moc"
