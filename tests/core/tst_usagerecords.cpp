// Usage records as they reach the usage-statistics library: the identity values, the
// application, the caller's fields, record keys and categories, sampling and the record
// sent once per user; many threads at once lose nothing. Built a second time as
// tst_usagerecordsnolibrary, where the library is missing from the office folder, and a
// third time as tst_usagerecordsuntrusted, where it is there but writable by others.

#include <QCoreApplication>
#include <QThreadPool>
#include <QtTest>

#include "core/vxcorvaneusage.h"
#include "core/webaddresses.h"
#include "samplingdivisor.h"
#include "vhostcore.h"
#include "vrtdirs.h"
#include "vrtrecords.h"
#include "vxapplication.h"

namespace {

const QString kSeparator = QStringLiteral("#@+#");

#ifndef USAGE_WITHOUT_LIBRARY
struct Sent
{
    QString key;
    QString category;
    QStringList fields;
};

QList<Sent> sentRecords()
{
    QList<Sent> out;
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat"))) {
        if (record.value(QStringLiteral("entry")).toString() != QLatin1String("_pelmstat_SendInfoX"))
            continue;
        out.append({record.value(QStringLiteral("key")).toString(), record.value(QStringLiteral("category")).toString(),
                    record.value(QStringLiteral("fields")).toString().split(kSeparator)});
    }
    return out;
}

// The caller's fields of module records: what follows the four identity values.
QList<QStringList> callerFields()
{
    QList<QStringList> out;
    for (const Sent &sent : sentRecords())
        if (sent.key == QLatin1String("D1S1E2"))
            out.append(sent.fields.mid(4));
    return out;
}
#endif

} // namespace

class TestUsageRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("vok"));
        VxApplication::instance()->initCore();
#ifdef USAGE_WITHOUT_LIBRARY
        const QString empty = vrt::dirs::root() + QStringLiteral("/office-without-library");
        QDir().mkpath(empty);
        vrt::dirs::setOffice(empty);
#endif
#ifdef USAGE_UNTRUSTED_LIBRARY
        // The library is there, but anybody may have replaced it.
        const QString placed = vrt::dirs::office() + QStringLiteral("/libpelmstat.so");
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_LIBRARY_DIR) + QStringLiteral("/libpelmstat.so"), placed));
        QVERIFY(QFile::setPermissions(placed, QFile::permissions(placed) | QFileDevice::WriteOther));
#endif
        setSamplingDivisor(QString());
    }

    void init()
    {
        QFile::remove(vrt::records::filePath(QStringLiteral("pelmstat")));
    }

#ifdef USAGE_WITHOUT_LIBRARY
    void missingLibraryMeansOneAttempt()
    {
        QVERIFY(!ensureUsageLibraryLoaded());
        QCOMPARE(usageLibraryGuid(), QStringLiteral("Default"));
        QCOMPARE(usageLibraryDistSrc(), QStringLiteral("Default"));
        sendUsageEvent(3, 0);
        sendUsageClickRecord(2, 3);
        QVERIFY(!sendUsageInfo("e", "p", "c", "k", {"a"}, 2));

        // The library turning up later in the process is not loaded.
        const QString built = QStringLiteral(CORVANE_LIBRARY_DIR) + QStringLiteral("/libpelmstat.so");
        const QString placed = vrt::dirs::office() + QStringLiteral("/libpelmstat.so");
        QVERIFY(QFile::exists(placed) || QFile::copy(built, placed));
        QVERIFY(!ensureUsageLibraryLoaded());
        sendUsageEvent(3, 0);
        QCOMPARE(usageLibraryGuid(), QStringLiteral("Default"));
        QVERIFY(!QFile::exists(vrt::records::filePath(QStringLiteral("pelmstat"))));
    }
#else
    void moduleRecordShape()
    {
        sendUsageRecord({QStringLiteral("6"), QStringLiteral("72")});
        const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
        QJsonObject send;
        for (const QJsonObject &record : records)
            if (record.value("entry").toString() == QLatin1String("_pelmstat_SendInfoX"))
                send = record;
        QCOMPARE(send.value("key").toString(), QStringLiteral("D1S1E2"));
        QCOMPARE(send.value("category").toString(), QStringLiteral("zel_safe"));
        QCOMPARE(send.value("path").toString(), QStringLiteral("/zel/client/app"));
        QCOMPARE(send.value("mode").toInt(), 2);
        QCOMPARE(send.value("endpoint").toString(), corvane::usageStatisticsUrl());
        const QStringList fields = send.value("fields").toString().split(kSeparator);
        QCOMPARE(fields, QStringList({usageLibraryGuid(), "vok", usageLibraryVersion(), usageLibraryDistSrc(), "6", "72"}));
        QVERIFY(usageLibraryGuid() != QLatin1String("Default"));
        QVERIFY(!usageLibraryGuid().isEmpty());
    }

    void frontEnds_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("event 3, -1") << 0 << QStringList{"3"};
        QTest::newRow("event 3, 0") << 1 << QStringList{"3", "0"};
        QTest::newRow("args, both empty") << 2 << QStringList{"6", "84"};
        QTest::newRow("args, only b") << 3 << QStringList{"6", "84", "", "b"};
        QTest::newRow("args, only a") << 4 << QStringList{"6", "84", "a"};
        QTest::newRow("group 6, -1") << 5 << QStringList{"6", "14"};
        QTest::newRow("group 6, 2") << 6 << QStringList{"6", "14", "2"};
        QTest::newRow("group 11") << 7 << QStringList{"11", "3", ""};
        QTest::newRow("group 11 value") << 8 << QStringList{"11", "5", "", "", "9"};
        QTest::newRow("values") << 9 << QStringList{"10", "6", "x", "", "y"};
        QTest::newRow("list, empty") << 10 << QStringList{"8", "2"};
        QTest::newRow("list") << 11 << QStringList{"8", "2", "v"};
        QTest::newRow("team, first, second") << 12 << QStringList{"5", "13", "0", "7"};
        QTest::newRow("team, neither") << 13 << QStringList{"5", "14", "1", "7"};
    }

    void frontEnds()
    {
        QFETCH(int, which);
        QFETCH(QStringList, fields);
        switch (which) {
        case 0: sendUsageEvent(3, -1); break;
        case 1: sendUsageEvent(3, 0); break;
        case 2: sendUsageEventArgs(6, 84, QString(), QString()); break;
        case 3: sendUsageEventArgs(6, 84, QString(), "b"); break;
        case 4: sendUsageEventArgs(6, 84, "a", QString()); break;
        case 5: sendUsageEventOfGroup6(14, -1); break;
        case 6: sendUsageEventOfGroup6(14, 2); break;
        case 7: sendUsageEventOfGroup11(3); break;
        case 8: sendUsageEventOfGroup11Value(9); break;
        case 9: sendUsageEventValues(10, 6, {"x", "", "y"}); break;
        case 10: sendUsageEventList(8, 2, QString()); break;
        case 11: sendUsageEventList(8, 2, "v"); break;
        case 12: sendTeamAuthorizationUsage(true, true, 7); break;
        case 13: sendTeamAuthorizationUsage(false, false, 7); break;
        }
        QCOMPARE(callerFields(), QList<QStringList>{fields});
    }

    void clickRecord()
    {
        VHostCore::instance()->signIn("10001", "alice");
        sendUsageClickRecord(2, 3);
        VHostCore::instance()->signOut();
        sendUsageClickRecord(5, 5);
        const QList<Sent> sent = sentRecords();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).key, QStringLiteral("D1S1E1"));
        QCOMPARE(sent.at(0).category, QStringLiteral("drive_improve"));
        QCOMPARE(sent.at(0).fields, QStringList({usageLibraryGuid(), "10001", usageLibraryVersion(),
                                                 usageLibraryDistSrc(), "vok", "click", "2", "3"}));
        QCOMPARE(sent.at(1).fields.at(1), usageLibraryUuid());
        QCOMPARE(sent.at(1).fields.mid(5), QStringList({"click", "5", "5"}));
    }

    void sampling()
    {
        setSamplingDivisor(QStringLiteral("1"));
        for (int i = 0; i < 5; ++i)
            sendSampledUsageEvent(12, 3, {}, 1000);
        sendPasswordDocumentRecord(QStringLiteral("abc"), 2);
        QCOMPARE(callerFields().size(), 6);
        QCOMPARE(callerFields().last(), QStringList({"12", "4", "abc", "2"}));

        // A default divisor of 1 with the setting unset also sends every record; a huge
        // divisor practically none.
        setSamplingDivisor(QString());
        init();
        for (int i = 0; i < 20; ++i)
            sendSampledUsageEvent(12, 5, {}, 1);
        QCOMPARE(callerFields().size(), 20);
        init();
        setSamplingDivisor(QStringLiteral("2000000000"));
        for (int i = 0; i < 20; ++i)
            sendSampledUsageEvent(12, 5, {}, 1);
        QCOMPARE(callerFields().size(), 0);
        setSamplingDivisor(QString());
    }

    void oncePerUser()
    {
        setSamplingDivisor(QStringLiteral("1"));
        VHostCore::instance()->signIn("10001", "alice");
        sendUsageEventOnceForUser(4);
        sendUsageEventOnceForUser(5);
        VHostCore::instance()->signIn("10002", "bob");
        sendUsageEventOnceForUser(6);
        VHostCore::instance()->signIn("10001", "alice");
        sendUsageEventOnceForUser(7);
        VHostCore::instance()->signOut();
        sendUsageEventOnceForUser(8);
        sendUsageEventOnceForUser(9);
        setSamplingDivisor(QString());
        QCOMPARE(callerFields(), QList<QStringList>({{"12", "2", "", "", "4"},
                                                     {"12", "2", "", "", "6"},
                                                     {"12", "2", "", "", "8"}}));
    }

    void poolAndGuiThreadAtOnce()
    {
        constexpr int kPerThread = 60;
        QThreadPool pool;
        pool.setMaxThreadCount(4);
        for (int t = 1; t <= 4; ++t)
            pool.start(QRunnable::create([t] {
                for (int i = 0; i < kPerThread; ++i)
                    sendUsageEventValues(12, 4, {QString::number(t), QString::number(i)});
            }));
        for (int i = 0; i < kPerThread; ++i)
            sendUsageEventValues(12, 4, {QStringLiteral("0"), QString::number(i)});
        pool.waitForDone();

        QSet<QString> seen;
        for (const QStringList &fields : callerFields()) {
            QCOMPARE(fields.size(), 4);
            seen.insert(fields.mid(2).join(QLatin1Char('/')));
        }
        QCOMPARE(seen.size(), 5 * kPerThread);
        QCOMPARE(callerFields().size(), 5 * kPerThread);
    }

    void memberCap()
    {
        QCOMPARE(maxPermissionMembers(), 400);
    }
#endif
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TestUsageRecords test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_usagerecords.moc"
