// Filling the member list and the member tree in the background: the rows land in slices of
// the event loop, the filter works while they land, and the result equals the synchronous fill.

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <limits>
#include <memory>

#include "service/headiconevents.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreemodel.h"
#include "widgets/membertreeview.h"
#include "widgets/treenode.h"
#include "widgets/vxpermissionfiltermodel.h"
#include "widgets/vxtreeviewfiltermodel.h"
#include "widgettestmain.h"

namespace {

#ifdef CORVANE_SANITIZED_BUILD
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Rows of a large fill. The sanitizer build fills fewer, its fills running many times slower.
// A fill lands in slices of the event loop of some 12 ms each, in batches sized to take a
// part of one: 2,048 rows, or more at a quick pace.
constexpr int kManyRows = kSanitized ? 34000 : 50000;
constexpr int kBatchRows = 2048;
constexpr int kSomeRows = kSanitized ? 2500 : 20000;

// Rows (or groups) of a model under QAbstractItemModelTester, which walks the whole model on
// each change: a tenth in the sanitizer build.
constexpr int tested(int rows)
{
    return kSanitized ? rows / 10 : rows;
}

// Members first..first+count-1; every seventh shares the e-mail of the one before (equal
// rows keep their arrival order), every eleventh has a disabled button, every thirteenth
// fixed rights, every fifth is checked, rights vary.
MemberItemVector members(int first, int count)
{
    MemberItemVector out;
    out.reserve(count);
    for (int i = first; i < first + count; ++i) {
        MemberItem m;
        m.userid = QString::number(i);
        m.nickname = QStringLiteral("Name %1").arg(i);
        const int mail = i % 7 == 0 ? i - 1 : i;
        m.email = QStringLiteral("%1user%2@Corp.test").arg(QChar('a' + (mail * 7919) % 26)).arg(mail);
        if (i % 9 == 0)
            m.phonenumber = QStringLiteral("138%1").arg(i, 8, 10, QChar('0'));
        m.buttonEnabled = i % 11 != 0;
        m.rightsEditable = i % 13 != 0;
        m.checkState = i % 5 == 0 ? Qt::Checked : Qt::Unchecked;
        m.rights = (i % 4 == 0) ? 0x3F : (i % 4 == 1 ? 0x01 : 0x03);
        out.append(m);
    }
    return out;
}

QStringList dumpList(const MemberListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const MemberItem m = model.memberAt(model.index(row, 0));
        const MemberSearchKey &key = model.searchKeyAt(row);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6%7|%8|%9|%10|%11")
                   .arg(m.userid, m.nickname, m.email, m.phonenumber, m.extraText)
                   .arg(int(m.buttonEnabled))
                   .arg(int(m.rightsEditable))
                   .arg(m.checkState)
                   .arg(m.rights)
                   .arg(key.text, key.sortMail);
        if (model.indexOfMember(m).row() != row)
            out << QStringLiteral("index of %1 is not row %2").arg(m.userid).arg(row);
    }
    const QMap<int, int> counters = model.rightCounters();
    for (auto it = counters.cbegin(); it != counters.cend(); ++it)
        out << QStringLiteral("counter %1: %2").arg(it.key()).arg(it.value());
    return out;
}

QStringList proxyIds(const QAbstractItemModel &proxy)
{
    QStringList out;
    for (int row = 0; row < proxy.rowCount(); ++row)
        out << proxy.index(row, 0).data(MemberListModel::EmailRole).toString();
    return out;
}

QStringList dumpTree(const MemberTreeModel &model)
{
    QStringList out;
    out << QStringLiteral("members %1").arg(model.memberCount());
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        const GroupInfo info = model.nodeFromIndex(group)->groupInfo();
        out << QStringLiteral("group %1 pinned %2 count %3 state %4 rows %5")
                   .arg(info.name)
                   .arg(int(info.pinned))
                   .arg(info.checkedCount)
                   .arg(info.checkState)
                   .arg(model.rowCount(group));
        for (int c = 0; c < model.rowCount(group); ++c) {
            const TreeNode *node = model.nodeFromIndex(model.index(c, 0, group));
            const MemberItem m = node->memberItem();
            out << QStringLiteral("  %1|%2|%3|%4|%5").arg(m.userid, m.email).arg(m.checkState).arg(node->row()).arg(
                int(node->parentNode() == model.nodeFromIndex(group)));
        }
    }
    return out;
}

// A view that takes kMs over each insertion, and in which slice of the event loop each came:
// slices are told apart by a call each insertion queues, which runs before the next slice.
class SlowInsertions : public QObject
{
public:
    static constexpr int kMs = 5;

    explicit SlowInsertions(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < kMs) {
            }
            m_sliceOf.append(m_passed);
            QMetaObject::invokeMethod(this, [this] { ++m_passed; }, Qt::QueuedConnection);
        });
    }
    // The most insertions one slice made.
    int mostInOneSlice() const
    {
        int most = 0;
        for (int i = 0; i < m_sliceOf.size(); ++i)
            most = std::max<int>(most, m_sliceOf.count(m_sliceOf.at(i)));
        return most;
    }

private:
    QVector<int> m_sliceOf;   // per insertion: the insertions whose queued call had run
    int m_passed = 0;
};

// Waits for the fills of a model to land, however slowly the machine runs.
template<typename Model>
bool waitForFill(Model *model)
{
    if (!model->isFilling())
        return true;
    QSignalSpy finished(model, &Model::fillFinished);
    return finished.wait(60000) && !model->isFilling();
}

// Builds a tree: groups, a pinned group, some members placed before the fill.
void prepareTree(MemberTreeModel *model)
{
    model->setListMode(1);
    model->addGroups({QStringLiteral("Sales"), QStringLiteral("design"), QStringLiteral("Sales"), QStringLiteral("Empty")});
    model->pinGroup(QStringLiteral("Recent"));
    model->addGroupMembers(QStringLiteral("design"), members(5000, 40));
}

} // namespace

class TestMemberFill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // No worker of one test outlives it.
        QThreadPool::globalInstance()->waitForDone();
    }

    // Batches sized to the pace of the ones before in the same fill: at one microsecond a row,
    // a batch is let have at most the rows of a third of a slice (and never fewer than 2,048),
    // however quick the fill before; placing what is left at once has no bound.
    void queueBatchesKeepToThePace()
    {
        struct PacedFill : MemberFillQueue::Fill
        {
            int left = 40000;
            qint64 nsecsPerRow = 1000;
            QVector<int> asked;
            int placeBatch(int maxRows) override
            {
                asked.append(maxRows);
                const int rows = std::min(left, maxRows);
                QElapsedTimer busy;
                busy.start();
                while (busy.nsecsElapsed() < rows * nsecsPerRow) {
                }
                left -= rows;
                return rows;
            }
            bool isComplete() const override { return left == 0; }
        };
        bool finished = false;
        MemberFillQueue queue([] {}, [&] { finished = true; });
        auto quick = std::make_shared<PacedFill>();
        quick->nsecsPerRow = 0;
        quick->work.reset(new MemberFillWork([] {}));
        queue.append(quick);
        auto paced = std::make_shared<PacedFill>();
        paced->work.reset(new MemberFillWork([] {}));
        queue.append(paced);
        QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
        QVERIFY(paced->asked.size() > 1);
        for (int rows : qAsConst(paced->asked)) {
            QVERIFY2(rows >= kBatchRows, qPrintable(QString::number(rows)));
            QVERIFY2(rows <= 4000, qPrintable(QString::number(rows)));
        }

        auto rest = std::make_shared<PacedFill>();
        rest->left = 3;
        rest->work.reset(new MemberFillWork([] {}));
        queue.append(rest);
        queue.finishAll();
        QCOMPARE(rest->asked, QVector<int>{std::numeric_limits<int>::max()});
    }

    void listFillEqualsMerge_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("extraText");
        QTest::newRow("empty list") << "" << "";
        QTest::newRow("empty list, extra text") << "" << "owner";
        QTest::newRow("sorted rows, ids shared") << "merged" << "";
        QTest::newRow("unsorted rows") << "appended" << "";
        QTest::newRow("two fills queued") << "queued" << "x";
    }

    void listFillEqualsMerge()
    {
        QFETCH(QString, before);
        QFETCH(QString, extraText);
        MemberListView sync;
        MemberListView async;
        QAbstractItemModelTester tester(async.memberModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(async.filterModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (MemberListView *view : {&sync, &async}) {
            view->setListMode(MemberListModel::PickMode);
            view->setExtraText(extraText);
            if (before == QLatin1String("merged"))
                view->mergeMembers(members(tested(2900), tested(300)));
            if (before == QLatin1String("appended"))
                for (const MemberItem &m : members(100, 60))
                    view->memberModel()->addMember(m);   // appended out of order, extra text of their own
        }
        // Repeats inside the list and against the rows before: the first one counts.
        MemberItemVector incoming = members(1, tested(3000)) + members(tested(2990), 20);
        sync.mergeMembers(incoming);
        async.mergeMembersAsync(incoming);
        if (before == QLatin1String("queued")) {
            sync.mergeMembers(members(tested(2500), tested(1500)));
            async.mergeMembersAsync(members(tested(2500), tested(1500)));
        }
        QVERIFY(waitForFill(async.memberModel()));
        QCOMPARE(dumpList(*async.memberModel()), dumpList(*sync.memberModel()));
    }

    void listFillLandsInSlices()
    {
        MemberListView view;
        view.setListMode(MemberListModel::PickMode);
        view.resize(300, 400);
        view.show();
        SlowInsertions slow(view.memberModel());
        QSignalSpy inserts(view.memberModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy finished(view.memberModel(), &MemberListModel::fillFinished);
        // A timer of the GUI thread counts how often the event loop comes round.
        int rounds = 0;
        QVector<int> roundsAtInsert;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, [&] { ++rounds; });
        const MemberItemVector list = members(1, kManyRows);
        int listedAtFirstInsert = -1;
        connect(view.memberModel(), &QAbstractItemModel::rowsInserted, [&] {
            roundsAtInsert.append(rounds);
            // Narrowing while the rows land.
            if (roundsAtInsert.size() == 1) {
                view.filterModel()->setFilterText(QStringLiteral("ER12"));
                // Only the rows placed so far are found.
                listedAtFirstInsert = 0;
                QString notYet;
                for (const MemberItem &m : list) {
                    if (view.containsMember(m))
                        ++listedAtFirstInsert;
                    else
                        notYet = m.userid;
                }
                QCOMPARE(listedAtFirstInsert, view.memberCount());
                // An icon saved for a row still to come tells no row.
                QSignalSpy changed(view.memberModel(), &QAbstractItemModel::dataChanged);
                emit HeadIconEvents::instance()->iconSaved(notYet);
                QCOMPARE(changed.count(), 0);
            }
        });
        ticker.start();
        view.mergeMembersAsync(list);
        // The call itself places nothing.
        QCOMPARE(view.memberCount(), 0);
        QVERIFY(view.memberModel()->isFilling());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(view.memberCount(), kManyRows);
        QVERIFY(listedAtFirstInsert > 0 && listedAtFirstInsert < kManyRows);
        // In batches, the event loop running between the first and the last. A slice ends once
        // it has spent its time: the view's 5 ms per insertion leave room for three, and keep
        // the batches to their smallest size.
        QCOMPARE(inserts.count(), (kManyRows + kBatchRows - 1) / kBatchRows);
        QVERIFY2(slow.mostInOneSlice() <= 3, qPrintable(QString::number(slow.mostInOneSlice())));
        QVERIFY2(roundsAtInsert.last() - roundsAtInsert.first() >= 2,
                 qPrintable(QStringLiteral("%1 rounds").arg(roundsAtInsert.last() - roundsAtInsert.first())));

        MemberListView sync;
        sync.setListMode(MemberListModel::PickMode);
        sync.mergeMembers(list);
        sync.filterModel()->setFilterText(QStringLiteral("ER12"));
        QVERIFY(sync.filterModel()->rowCount() > 100);
        QCOMPARE(proxyIds(*view.filterModel()), proxyIds(*sync.filterModel()));
        QCOMPARE(dumpList(*view.memberModel()), dumpList(*sync.memberModel()));
    }

    void listOperationsDuringFill_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("add one") << "add";
        QTest::newRow("merge") << "merge";
        QTest::newRow("remove") << "remove";
        QTest::newRow("sort") << "sort";
        QTest::newRow("disable a button") << "button";
        QTest::newRow("fix rights") << "editable";
    }

    void listOperationsDuringFill()
    {
        QFETCH(QString, operation);
        MemberListView sync;
        MemberListView async;
        for (MemberListView *view : {&sync, &async}) {
            view->setListMode(MemberListModel::RemovableMode);
            view->mergeMembers(members(kSomeRows, 10));
        }
        const MemberItemVector list = members(1, kSomeRows);
        auto act = [&](MemberListView *view) {
            const MemberItem first = members(kSomeRows, 1).first();
            if (operation == QLatin1String("add"))
                view->addMember(members(kSomeRows + 10000, 1).first());
            else if (operation == QLatin1String("merge"))
                view->mergeMembers(members(kSomeRows - 10, 30));
            else if (operation == QLatin1String("remove"))
                view->removeMember(first);
            else if (operation == QLatin1String("sort"))
                view->sortMembers();
            else if (operation == QLatin1String("button"))
                view->setMemberButtonEnabled(first, false);
            else
                view->setMemberRightsEditable(first, false);
        };
        sync.mergeMembers(list);
        act(&sync);
        async.mergeMembersAsync(list);
        act(&async);
        QVERIFY(!async.memberModel()->isFilling());
        QCOMPARE(dumpList(*async.memberModel()), dumpList(*sync.memberModel()));
    }

    void listClearOrDeleteDropsTheFill()
    {
        MemberListView view;
        view.mergeMembersAsync(members(1, kSomeRows));
        QSignalSpy finished(view.memberModel(), &MemberListModel::fillFinished);
        view.clearMembers();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!view.memberModel()->isFilling());
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(view.memberCount(), 0);

        auto *gone = new MemberListView;
        gone->mergeMembersAsync(members(1, kSomeRows));
        delete gone;   // while the worker may still run
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    // A listener of the first insertion that finishes the fills or clears the list: the rows
    // after it land once, or not at all. An empty fill inserts nothing.
    void listListenerActsWhileRowsLand_data()
    {
        QTest::addColumn<QString>("act");
        QTest::newRow("finish the fills") << "finish";
        QTest::newRow("clear") << "clear";
        QTest::newRow("empty fill") << "empty";
    }

    void listListenerActsWhileRowsLand()
    {
        QFETCH(QString, act);
        const MemberItemVector list = act == QLatin1String("empty") ? MemberItemVector() : members(1, kSomeRows);
        MemberListView sync;
        sync.mergeMembers(list);
        MemberListView async;
        QAbstractItemModelTester tester(async.memberModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        int inserts = 0;
        connect(async.memberModel(), &QAbstractItemModel::rowsInserted, [&] {
            if (++inserts > 1)
                return;
            if (act == QLatin1String("finish"))
                async.sortMembers();
            else
                async.clearMembers();
        });
        async.mergeMembersAsync(list);
        QVERIFY(waitForFill(async.memberModel()));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        if (act == QLatin1String("clear")) {
            QCOMPARE(inserts, 1);
            QCOMPARE(async.memberCount(), 0);
            QVERIFY(!async.containsMember(list.first()));
        } else {
            QCOMPARE(dumpList(*async.memberModel()), dumpList(*sync.memberModel()));
            QVERIFY(act != QLatin1String("empty") || inserts == 0);
        }
    }

    void treeListenerActsWhileRowsLand_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("rows");
        QTest::newRow("finish the fills") << "finish" << kSomeRows;
        QTest::newRow("clear at the first of many batches") << "clear" << kSomeRows;
        QTest::newRow("clear at the only batch") << "clear" << 50;
    }

    void treeListenerActsWhileRowsLand()
    {
        QFETCH(QString, act);
        QFETCH(int, rows);
        const MemberItemVector list = members(1, rows);
        const MemberItem checked = members(3, 1).first();
        MemberTreeModel sync;
        prepareTree(&sync);
        sync.addGroupMembers(QStringLiteral("Sales"), list);
        sync.setMemberCheckState(checked, true);
        MemberTreeModel async;
        QAbstractItemModelTester tester(&async, QAbstractItemModelTester::FailureReportingMode::QtTest);
        prepareTree(&async);
        int inserts = 0;
        connect(&async, &QAbstractItemModel::rowsInserted, [&] {
            if (++inserts > 1)
                return;
            if (act == QLatin1String("finish"))
                async.setMemberCheckState(checked, true);
            else
                async.clear();
        });
        async.addGroupMembersAsync(QStringLiteral("Sales"), list);
        QVERIFY(waitForFill(&async));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        if (act == QLatin1String("clear")) {
            QCOMPARE(inserts, 1);
            QCOMPARE(async.memberCount(), 0);
            // No row of the dropped fill is left to find.
            QVERIFY(!async.isMemberChecked(members(5, 1).first()));
        } else {
            QCOMPARE(dumpTree(async), dumpTree(sync));
        }
    }

    void treeFillEqualsAddGroupMembers()
    {
        MemberTreeModel sync;
        MemberTreeModel async;
        QAbstractItemModelTester tester(&async, QAbstractItemModelTester::FailureReportingMode::QtTest);
        prepareTree(&sync);
        prepareTree(&async);
        // Two groups named "Sales" each get the members; "design" merges into its rows; a
        // name without a group gets nothing; a list with a member twice keeps both.
        const QVector<QPair<QString, MemberItemVector>> fills = {
            {QStringLiteral("Sales"), members(1, tested(3000))},
            {QStringLiteral("design"), members(4990, 30) + members(100, 5)},
            {QStringLiteral("nobody"), members(1, 10)},
            {QStringLiteral("Recent"), members(7, 3) + members(7, 1)},
        };
        for (const auto &fill : fills) {
            sync.addGroupMembers(fill.first, fill.second);
            async.addGroupMembersAsync(fill.first, fill.second);
        }
        QCOMPARE(async.memberCount(), 40);
        QVERIFY(waitForFill(&async));
        QCOMPARE(dumpTree(async), dumpTree(sync));
        // The user id index holds every placed row: a check reaches each group.
        const MemberItem shared = members(5000, 1).first();
        for (MemberTreeModel *model : {&sync, &async}) {
            model->setMemberCheckState(members(2, 1).first(), true);
            model->setMemberCheckState(shared, true);
            model->toggleCheck(model->index(1, 0));
        }
        QVERIFY(async.isMemberChecked(members(2, 1).first()));
        QCOMPARE(dumpTree(async), dumpTree(sync));
    }

    void treeFillLandsInSlicesAndFilters()
    {
        MemberTreeView view;
        view.setListMode(1);
        view.resize(300, 400);
        view.show();
        view.addGroups({QStringLiteral("A"), QStringLiteral("B")});
        SlowInsertions slow(view.treeModel());
        int rounds = 0;
        QVector<int> roundsAtInsert;
        QTimer ticker;
        ticker.setInterval(0);
        connect(&ticker, &QTimer::timeout, [&] { ++rounds; });
        connect(view.treeModel(), &QAbstractItemModel::rowsInserted, [&] {
            roundsAtInsert.append(rounds);
            if (roundsAtInsert.size() == 1)
                view.setFilterText(QStringLiteral("ER12"));
        });
        ticker.start();
        // Two groups sharing some members, in batches that take more than two slices.
        const int half = kManyRows / 2;
        view.addGroupMembersAsync(QStringLiteral("A"), members(1, half + 5000));
        view.addGroupMembersAsync(QStringLiteral("B"), members(half, half - 5000));
        QCOMPARE(view.memberCount(), 0);
        QVERIFY(waitForFill(view.treeModel()));
        QCOMPARE(view.memberCount(), kManyRows);
        QVERIFY2(slow.mostInOneSlice() <= 3, qPrintable(QString::number(slow.mostInOneSlice())));
        QVERIFY2(roundsAtInsert.last() - roundsAtInsert.first() >= 2,
                 qPrintable(QStringLiteral("%1 rounds").arg(roundsAtInsert.last() - roundsAtInsert.first())));

        MemberTreeView sync;
        sync.setListMode(1);
        sync.addGroups({QStringLiteral("A"), QStringLiteral("B")});
        sync.addGroupMembers(QStringLiteral("A"), members(1, half + 5000));
        sync.addGroupMembers(QStringLiteral("B"), members(half, half - 5000));
        sync.setFilterText(QStringLiteral("ER12"));
        QVERIFY(sync.shownMembers().size() > 100);
        QStringList shown;
        QStringList expected;
        for (const MemberItem &m : view.shownMembers())
            shown << m.userid;
        for (const MemberItem &m : sync.shownMembers())
            expected << m.userid;
        QCOMPARE(shown, expected);
        QCOMPARE(dumpTree(*view.treeModel()), dumpTree(*sync.treeModel()));
    }

    // The groups of a fill take their members in row order: a group without rows in whole
    // batches at the end, a group with rows merged in; after each insertion the rows it names
    // are the group's new rows.
    void treeFillInsertsExactRanges()
    {
        MemberTreeModel sync;
        MemberTreeModel async;
        QAbstractItemModelTester tester(&async, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int big = tested(2 * kBatchRows + 904);
        for (MemberTreeModel *model : {&sync, &async}) {
            prepareTree(model);
            model->addGroups({QStringLiteral("Big")});
        }
        using Insert = QPair<QString, QPair<int, int>>;
        auto record = [](MemberTreeModel *model, QVector<Insert> *inserts) {
            connect(model, &QAbstractItemModel::rowsInserted, model,
                    [model, inserts](const QModelIndex &parent, int first, int last) {
                        const TreeNode *group = model->nodeFromIndex(parent);
                        inserts->append({group->groupInfo().name, {first, last}});
                        for (int row = first; row <= last; ++row) {
                            const TreeNode *node = model->nodeFromIndex(model->index(row, 0, parent));
                            QCOMPARE(node->row(), row);
                            QCOMPARE(node->parentNode(), group);
                        }
                    });
        };
        QVector<Insert> syncInserts;
        QVector<Insert> asyncInserts;
        record(&sync, &syncInserts);
        record(&async, &asyncInserts);
        // While the rows land, lookups by user id find the placed rows, and only those.
        const MemberItemVector bigMembers = members(10000, big);
        int checkedFound = -1;
        int checkedPlaced = -1;
        connect(&async, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &parent) {
            if (checkedFound >= 0)
                return;
            checkedFound = int(std::count_if(bigMembers.cbegin(), bigMembers.cend(),
                                             [&](const MemberItem &m) { return async.isMemberChecked(m); }));
            checkedPlaced = 0;
            for (int row = 0; row < async.rowCount(parent); ++row)
                checkedPlaced += async.index(row, 0, parent).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        });
        const QVector<QPair<QString, MemberItemVector>> fills = {
            {QStringLiteral("Big"), bigMembers},
            {QStringLiteral("Empty"), members(700, 7)},
            {QStringLiteral("design"), members(4990, 30) + members(100, 5)},
        };
        for (const auto &fill : fills) {
            sync.addGroupMembers(fill.first, fill.second);
            async.addGroupMembersAsync(fill.first, fill.second);
        }
        QVERIFY(waitForFill(&async));
        // Big in batches one after the other, the first of a known size.
        QVector<Insert> expected;
        int bigRows = 0;
        while (!asyncInserts.isEmpty() && asyncInserts.first().first == QLatin1String("Big")) {
            QCOMPARE(asyncInserts.first().second.first, bigRows);
            bigRows = asyncInserts.first().second.second + 1;
            expected.append(asyncInserts.takeFirst());
        }
        QCOMPARE(bigRows, big);
        QCOMPARE(expected.first().second.second, std::min(big, kBatchRows) - 1);
        asyncInserts = expected + asyncInserts;
        // The groups in row order.
        int designRuns = 0;
        for (const Insert &insert : qAsConst(syncInserts)) {
            if (insert.first == QLatin1String("design")) {
                expected.append(insert);
                ++designRuns;
            }
        }
        QVERIFY(designRuns > 1);
        expected.append({QStringLiteral("Empty"), {0, 6}});
        QCOMPARE(asyncInserts, expected);
        QVERIFY(checkedPlaced > 0);
        QCOMPARE(checkedFound, checkedPlaced);
        QCOMPARE(dumpTree(async), dumpTree(sync));
    }

    // Calls made before the event loop comes round land as one fill; a call made while rows
    // land is a fill of its own, and the end of the fills is told once, after both.
    void treeGroupFillsInARowShareOneFill()
    {
        MemberTreeModel sync;
        MemberTreeModel async;
        QAbstractItemModelTester tester(&async, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList names;
        for (int i = 0; i < tested(60); ++i)
            names << QStringLiteral("Team %1").arg(i);
        sync.addGroups(names);
        async.addGroups(names);
        QSignalSpy landed(&async, &MemberTreeModel::itemCountChange);
        QSignalSpy finished(&async, &MemberTreeModel::fillFinished);
        bool finishedWhileFilling = false;
        connect(&async, &MemberTreeModel::fillFinished, [&] { finishedWhileFilling |= async.isFilling(); });
        // Made as the last rows of the first fill land (its groups land in row order): the
        // queue is empty just after.
        const QString lastGroup = async.groups().last();
        bool lateCall = false;
        connect(&async, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &parent) {
            if (!lateCall && parent.data(MemberTreeModel::NameRole).toString() == lastGroup) {
                lateCall = true;
                async.addGroupMembersAsync(names.first(), members(90000, 5));
            }
        });
        for (int i = 0; i < names.size(); ++i) {
            sync.addGroupMembers(names.at(i), members(i * 7, 20));
            async.addGroupMembersAsync(names.at(i), members(i * 7, 20));
        }
        sync.addGroupMembers(names.first(), members(90000, 5));
        QVERIFY(waitForFill(&async));
        QVERIFY(lateCall);
        QCOMPARE(landed.count(), 2);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!finishedWhileFilling);
        QCOMPARE(dumpTree(async), dumpTree(sync));
    }

    // A large building step has its user id index made on a worker: lookups right after it
    // wait for the index, and an icon saved meanwhile reaches every row of the member.
    void treeIndexMadeOffTheGuiThread()
    {
        MemberTreeModel model;
        model.addGroups({QStringLiteral("A"), QStringLiteral("B")});
        model.addGroupMembers(QStringLiteral("A"), members(1, 6000));
        model.addGroupMembers(QStringLiteral("B"), members(3001, 6000));
        const MemberItem shared = members(4001, 1).first();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit HeadIconEvents::instance()->iconSaved(shared.userid);
        QTRY_COMPARE(changed.count(), 2);
        for (const QList<QVariant> &args : qAsConst(changed)) {
            const QModelIndex row = args.at(0).toModelIndex();
            QCOMPARE(row.data(MemberTreeModel::EmailRole).toString(), shared.email);
            QCOMPARE(args.at(2).value<QVector<int>>(), QVector<int>{MemberTreeModel::AvatarRole});
        }
        QVERIFY(changed.at(0).at(0).toModelIndex().parent() != changed.at(1).at(0).toModelIndex().parent());

        model.addGroupMembers(QStringLiteral("A"), members(20000, 5000));
        const MemberItem late = members(24999, 1).first();
        QVERIFY(!model.isMemberChecked(late));
        model.setMemberCheckState(late, true);
        QVERIFY(model.isMemberChecked(late));
        model.setMemberCheckState(shared, true);
        for (int g = 0; g < 2; ++g)
            QCOMPARE(model.nodeFromIndex(model.index(g, 0))->groupInfo().checkedCount, g == 0 ? 1200 + 1000 + 2 : 1200 + 1);
    }

    void treeOperationsDuringFill_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("check a group") << "group";
        QTest::newRow("check a member") << "member";
        QTest::newRow("add groups") << "groups";
        QTest::newRow("pin a group") << "pin";
        QTest::newRow("add one member") << "one";
        QTest::newRow("add members at once") << "sync";
    }

    void treeOperationsDuringFill()
    {
        QFETCH(QString, operation);
        MemberTreeModel sync;
        MemberTreeModel async;
        prepareTree(&sync);
        prepareTree(&async);
        auto act = [&](MemberTreeModel *model) {
            if (operation == QLatin1String("group"))
                model->toggleCheck(model->index(2, 0));   // the second "Sales"
            else if (operation == QLatin1String("member"))
                model->setMemberCheckState(members(3, 1).first(), true);
            else if (operation == QLatin1String("groups"))
                model->addGroups({QStringLiteral("Sales"), QStringLiteral("aaa")});
            else if (operation == QLatin1String("pin"))
                model->pinGroup(QStringLiteral("Sales"));
            else if (operation == QLatin1String("one"))
                model->addMemberToGroup(QStringLiteral("Sales"), members(3, 1).first());
            else
                model->addGroupMembers(QStringLiteral("Sales"), members(2, 4));
        };
        sync.addGroupMembers(QStringLiteral("Sales"), members(1, kSomeRows));
        act(&sync);
        async.addGroupMembersAsync(QStringLiteral("Sales"), members(1, kSomeRows));
        act(&async);
        QVERIFY(!async.isFilling());
        QCOMPARE(dumpTree(async), dumpTree(sync));
    }

    void treeClearOrDeleteDropsTheFill()
    {
        MemberTreeModel model;
        prepareTree(&model);
        model.addGroupMembersAsync(QStringLiteral("Sales"), members(1, kSomeRows));
        QSignalSpy finished(&model, &MemberTreeModel::fillFinished);
        model.clear();
        QCOMPARE(finished.count(), 1);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.memberCount(), 0);

        auto *gone = new MemberTreeView;
        gone->addGroups({QStringLiteral("A")});
        gone->addGroupMembersAsync(QStringLiteral("A"), members(1, kSomeRows));
        delete gone;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

CORVANE_WIDGET_TEST_MAIN(TestMemberFill)
#include "tst_memberfill.moc"
