// The data-collection object records every posted event.

#include "vdcinfoc.h"
#include "vrtrecords.h"

#include <QtTest>

class TestVDcInfoC : public QObject
{
    Q_OBJECT

private slots:
    void recordsEventsInMemoryAndFile()
    {
        VDcInfoC *dc = VDcInfoC::instance();
        QCOMPARE(dc, VDcInfoC::instance());
        dc->clear();

        const QHash<QString, QString> first = {{QStringLiteral("apptype"), QStringLiteral("1")},
                                               {QStringLiteral("action"), QStringLiteral("0")}};
        dc->postGeneralEvent(QStringLiteral("tob_security_statusbar"), first, 0, 0, VDcProbabilityAlways);
        dc->postGeneralEvent(QStringLiteral("raw_event"), {}, 3, 4, VDcProbabilityNever);

        const QList<VDcInfoC::Event> events = dc->events();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).name, QStringLiteral("tob_security_statusbar"));
        QCOMPARE(events.at(0).params, first);
        QCOMPARE(events.at(1).name, QStringLiteral("raw_event"));
        QVERIFY(events.at(1).params.isEmpty());
        QCOMPARE(events.at(1).first, 3u);
        QCOMPARE(events.at(1).second, 4u);
        QCOMPARE(events.at(1).probability, 0);

        const QList<QJsonObject> lines = vrt::records::read(QStringLiteral("telemetry"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).value(QStringLiteral("name")).toString(), QStringLiteral("tob_security_statusbar"));
        const QJsonObject params = lines.at(0).value(QStringLiteral("params")).toObject();
        QCOMPARE(params.size(), 2);
        QCOMPARE(params.value(QStringLiteral("apptype")).toString(), QStringLiteral("1"));
        QCOMPARE(params.value(QStringLiteral("action")).toString(), QStringLiteral("0"));
        QCOMPARE(lines.at(0).value(QStringLiteral("probability")).toInt(), 1);
        QCOMPARE(lines.at(1).value(QStringLiteral("first")).toInt(), 3);

        dc->clear();
        QVERIFY(dc->events().isEmpty());
        QCOMPARE(vrt::records::read(QStringLiteral("telemetry")).size(), 2);
    }

    void postsFromSeveralThreadsKeepEveryLine()
    {
        VDcInfoC::instance()->clear();
        const int before = vrt::records::read(QStringLiteral("telemetry")).size();
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads << QThread::create([t] {
                for (int i = 0; i < 50; ++i)
                    VDcInfoC::instance()->postGeneralEvent(QStringLiteral("e%1_%2").arg(t).arg(i), {}, 0, 0,
                                                           VDcProbabilityAlways);
            });
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            QVERIFY(thread->wait(10000));
            delete thread;
        }
        QCOMPARE(VDcInfoC::instance()->events().size(), 200);
        QCOMPARE(vrt::records::read(QStringLiteral("telemetry")).size(), before + 200);
    }
};

QTEST_GUILESS_MAIN(TestVDcInfoC)
#include "tst_vdcinfoc.moc"
