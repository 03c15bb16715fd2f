#pragma once
// Cases of members merged into members already in e-mail order, for the member list and the
// member tree: member n has the e-mail m<n>@corp.test (three digits), -n a second member with
// the e-mail of n. Each case names the rows of each insertion ("first-last") and the layout
// changes the merge makes.

#include <QModelIndex>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVector>

using IntList = QVector<int>;

// Adds the columns existing, fresh, ranges (each prefixed "parentRow:") and layoutChanges.
inline void addMemberMergeCases(int parentRow)
{
    QTest::addColumn<IntList>("existing");
    QTest::addColumn<IntList>("fresh");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<int>("layoutChanges");
    const QString parent = QString::number(parentRow) + QLatin1Char(':');
    auto ranges = [&](const QStringList &plain) {
        QStringList out;
        for (const QString &range : plain)
            out << parent + range;
        return out;
    };
    QTest::newRow("into none") << IntList{} << IntList{5, 1, 3} << ranges({"0-2"}) << 0;
    QTest::newRow("runs, the equal one after") << IntList{0, 2, 4, 6, 8} << IntList{10, 1, -4, 9, 5}
                                               << ranges({"1-1", "4-5", "8-9"}) << 0;
    QTest::newRow("before all") << IntList{7, 8} << IntList{2, 1} << ranges({"0-1"}) << 0;
    IntList even;
    for (int i = 0; i < 40; ++i)
        even << 2 * i;
    IntList odd32;
    QStringList single32;
    for (int i = 0; i < 32; ++i) {
        odd32 << 2 * i + 1;
        single32 << QStringLiteral("%1-%1").arg(2 * i + 1);
    }
    QTest::newRow("32 separate insertions") << even << odd32 << ranges(single32) << 0;
    // More separate insertions than that: appended and re-sorted.
    QTest::newRow("33 are appended and sorted") << even << (odd32 + IntList{65}) << ranges({"40-72"}) << 1;
}

// The rows of each rowsInserted a spy saw, as "parentRow:first-last" (-1 for the top level).
inline QStringList insertedRanges(const QSignalSpy &inserts)
{
    QStringList out;
    for (const QList<QVariant> &args : inserts)
        out << QStringLiteral("%1:%2-%3").arg(args.at(0).toModelIndex().row()).arg(args.at(1).toInt()).arg(args.at(2).toInt());
    return out;
}
