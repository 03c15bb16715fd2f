// The member tree model and view: check propagation, ordering, building and filtering.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

#include "widgets/membertreemodel.h"
#include "widgets/membertreeview.h"
#include "widgets/treenode.h"
#include "widgets/vxtreeviewfiltermodel.h"
#include "membermergecases.h"
#include "widgettestmain.h"

namespace {

// Most tests need only the id and the e-mail: the id identifies a member and the e-mail decides
// its place in a group. Lookups below pass an empty name and e-mail for that reason.
MemberItem member(const QString &id, const QString &nickname, const QString &email, int checkState = 0)
{
    MemberItem m;
    m.userid = id;
    m.nickname = nickname;
    m.email = email;
    m.checkState = checkState;
    return m;
}

// Already in e-mail order, so the position in this vector is also the member's row in its group.
MemberItemVector threeMembers()
{
    return {member("1", "Ann", "ann@corp.test"), member("2", "Ben", "ben@corp.test"),
            member("3", "Cid", "cid@corp.test")};
}

// The id keeps the sign but the e-mail uses the absolute value, so 7 and -7 are different members
// that tie in the sort order. Padding to three digits makes text order match number order (m007
// before m010), which holds for values below 1000.
MemberItemVector numbered(const IntList &numbers)
{
    MemberItemVector out;
    for (int n : numbers)
        out << member(QString::number(n), QStringLiteral("N"), QStringLiteral("m%1@corp.test").arg(std::abs(n), 3, 10, QChar('0')));
    return out;
}

// Reads the e-mails in row order through the model's public interface, so it shows the order a
// view would see.
QStringList childMails(const MemberTreeModel &model, int group)
{
    QStringList out;
    const QModelIndex g = model.index(group, 0);
    for (int i = 0; i < model.rowCount(g); ++i)
        out << model.index(i, 0, g).data(MemberTreeModel::EmailRole).toString();
    return out;
}

} // namespace

class TestMemberTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void triState_data()
    {
        QTest::addColumn<QString>("steps");   // g<state> for the group, m<row><state> for a member
        QTest::addColumn<IntList>("members");
        QTest::addColumn<int>("groupState");
        QTest::addColumn<int>("checkedCount");
        QTest::newRow("check group") << "g2" << IntList{2, 2, 2} << 2 << 3;
        QTest::newRow("then uncheck one") << "g2 m10" << IntList{2, 0, 2} << 1 << 2;
        QTest::newRow("then uncheck all") << "g2 m10 m00 m20" << IntList{0, 0, 0} << 0 << 0;
        // Setting the group to 1 must not spread to the members: one stays checked and two stay
        // unchecked.
        QTest::newRow("partial touches only the group") << "m02 g1" << IntList{2, 0, 0} << 1 << 1;
        // Repeating a state must not raise the group's count again, or it would reach 3 with a
        // single member checked.
        QTest::newRow("same state changes no count") << "m02 m02 m02" << IntList{2, 0, 0} << 1 << 1;
        QTest::newRow("members one by one") << "m02 m12 m22" << IntList{2, 2, 2} << 2 << 3;
        QTest::newRow("uncheck group") << "m02 g0" << IntList{0, 0, 0} << 0 << 0;
    }
    // Runs the steps on one model, then checks the members, the group's state and its stored count
    // separately, since each could go wrong alone. The model tester fails the test if the model's
    // signals and structure disagree along the way.
    void triState()
    {
        QFETCH(QString, steps);
        QFETCH(IntList, members);
        QFETCH(int, groupState);
        QFETCH(int, checkedCount);
        MemberTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addGroups({"Dept"});
        model.addGroupMembers("Dept", threeMembers());
        const QModelIndex group = model.index(0, 0);
        // A member step has one digit for the row and the rest for the state: m10 sets row 1 to 0,
        // and m02 sets row 0 to 2. setData must return true even when the state does not change.
        for (const QString &step : steps.split(' ')) {
            if (step.startsWith('g'))
                QVERIFY(model.setData(group, step.mid(1).toInt(), Qt::CheckStateRole));
            else
                QVERIFY(model.setData(model.index(step.mid(1, 1).toInt(), 0, group), step.mid(2).toInt(),
                                      Qt::CheckStateRole));
        }
        for (int i = 0; i < members.size(); ++i)
            QCOMPARE(model.index(i, 0, group).data(Qt::CheckStateRole).toInt(), members.at(i));
        QCOMPARE(group.data(Qt::CheckStateRole).toInt(), groupState);
        QCOMPARE(model.nodeFromIndex(group)->groupInfo().checkedCount, checkedCount);
    }

    // Checking a large group must not signal each member on its own, which would mean at least 500
    // signals. Two are allowed, and the first has to span rows 0 to 499.
    void groupCheckIsOneRange()
    {
        MemberTreeModel model;
        model.addGroups({"Big"});
        MemberItemVector many;
        for (int i = 0; i < 500; ++i)
            many.append(member(QString::number(i), "N", QStringLiteral("m%1@corp.test").arg(i, 4, 10, QChar('0'))));
        model.addGroupMembers("Big", many);
        // The spy starts after the group is filled, so it sees nothing but the effect of the
        // toggle.
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.toggleCheck(model.index(0, 0));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 499);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), 2);
    }

    // Pinned groups come before the others, and both parts are sorted by name without regard to
    // case. That order is applied by addGroups, not by pinGroup.
    void pinnedFirstOrder()
    {
        MemberTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.pinGroup("Recent");
        model.addGroups({"zeta", "Alpha"});
        QCOMPARE(model.groups(), QStringList({"Recent", "Alpha", "zeta"}));
        // Pinning an existing group leaves it in place until the next addGroups.
        model.pinGroup("zeta");
        QCOMPARE(model.groups(), QStringList({"Recent", "Alpha", "zeta"}));
        // Pinning an unknown name creates the group, at the end for now; the next addGroups moves
        // it up among the pinned ones.
        model.pinGroup("Later");
        QCOMPARE(model.groups(), QStringList({"Recent", "Alpha", "zeta", "Later"}));
        model.addGroups({"beta", "Gamma"});
        // The pinned groups are sorted by name and not by when they were pinned: Later was pinned
        // last yet comes first. Among the rest, beta stands before Gamma, which a case-sensitive
        // sort would reverse.
        QCOMPARE(model.groups(), QStringList({"Later", "Recent", "zeta", "Alpha", "beta", "Gamma"}));
        // A reset would invalidate the persistent indexes with which a view remembers its
        // selection and open groups, so regrouping has to work without one.
        QCOMPARE(resets.count(), 0);
    }

    // One long sequence in which each step relies on the groups and members left by the one
    // before, so a step cannot be moved or dropped without reworking the numbers after it.
    void buildingOperations()
    {
        MemberTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &MemberTreeModel::itemCountChange);
        // Repeated names are kept as two separate groups. The signal's flag is still false
        // afterwards, as groups without members do not count.
        model.addGroups({"Dept", "Dept"});
        QCOMPARE(counts.last().at(0).toBool(), false);
        // Members go into each group of that name, and a repeat within one call is kept, so two
        // groups of three make six. They arrive unsorted, and one is already checked, which the
        // group's count must pick up.
        model.addGroupMembers("Dept", {member("2", "B", "b@x"), member("1", "A", "a@x", 2), member("2", "B", "b@x")});
        QCOMPARE(model.memberCount(), 6);   // both groups, the repeated member twice
        QCOMPARE(counts.last().at(0).toBool(), true);
        QCOMPARE(childMails(model, 0), QStringList({"a@x", "b@x", "b@x"}));
        QCOMPARE(model.nodeFromIndex(model.index(0, 0))->groupInfo().checkedCount, 1);
        // Into the first group of the name that lacks the id.
        model.addMemberToGroup("Dept", member("3", "C", "C@x"));
        QCOMPARE(childMails(model, 0), QStringList({"a@x", "b@x", "b@x", "C@x"}));
        QCOMPARE(model.rowCount(model.index(1, 0)), 3);
        model.addMemberToGroup("Dept", member("3", "C", "C@x"));
        QCOMPARE(model.rowCount(model.index(1, 0)), 4);
        const int before = counts.count();
        // Both groups hold id 3 by now, so nothing is added and the count stays at 6 + 1 + 1 = 8.
        // The count signal is still sent once.
        model.addMemberToGroup("Dept", member("3", "C", "C@x"));
        QCOMPARE(model.memberCount(), 8);
        QCOMPARE(counts.count(), before + 1);
        // Merging in the middle keeps the children in e-mail order.
        model.addGroupMembers("Dept", {member("4", "AB", "ab@x"), member("5", "Z", "z@x")});
        // The order ignores case: C@x stays between b@x and z@x, while a plain character
        // comparison would put the capital before a@x.
        QCOMPARE(childMails(model, 0), QStringList({"a@x", "ab@x", "b@x", "b@x", "C@x", "z@x"}));
        TreeNode *group = model.nodeFromIndex(model.index(0, 0));
        // A child position outside the range gives null, on either side.
        QVERIFY(!group->child(-1));
        QVERIFY(!group->child(group->childCount()));
        // Each node must report its real position after the insertion in the middle, since later
        // rows have moved down.
        for (int i = 0; i < group->childCount(); ++i)
            QCOMPARE(group->child(i)->row(), i);
        int row = -1;
        // The id alone is enough to find the member; its row, 5, is the place of z@x in the list
        // above.
        QVERIFY(group->indexOfMember(member("5", "", ""), &row));
        QCOMPARE(row, 5);
        // A member node has no children, so the search there finds nothing, even for an id that
        // exists in the group.
        QVERIFY(!group->child(0)->indexOfMember(member("5", "", ""), &row));
        model.clear();
        QCOMPARE(counts.last().at(0).toBool(), false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.memberCount(), 0);
    }

    // Members merged into a group go in at their places in as few insertions as it takes,
    // each after the members equal to it; past 32 separate insertions they are appended and
    // the group re-sorted.
    void groupMergeInsertsExactRanges_data() { addMemberMergeCases(1); }

    // Checks which insertions the model announces as well as the final order, because a view
    // relies on the announced ranges to place its rows.
    void groupMergeInsertsExactRanges()
    {
        QFETCH(IntList, existing);
        QFETCH(IntList, fresh);
        QFETCH(QStringList, ranges);
        QFETCH(int, layoutChanges);
        MemberTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The empty group A puts Dept in row 1, so indexes built with the wrong parent row do not
        // pass by chance.
        model.addGroups({"A", "Dept"});
        model.addGroupMembers("Dept", numbered(existing));
        // Both spies start after the first fill, so they record the second merge alone.
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        model.addGroupMembers("Dept", numbered(fresh));
        QCOMPARE(insertedRanges(inserts), ranges);
        QCOMPARE(layouts.count(), layoutChanges);
        // Works out the expected order independently: old members first, then new ones, sorted
        // stably by absolute value. With an existing 5 and a new -5 the result is 5, -5, and the
        // ids tell the two apart although their e-mails are equal.
        IntList all = existing + fresh;
        std::stable_sort(all.begin(), all.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        const QModelIndex group = model.index(1, 0);
        QCOMPARE(model.rowCount(group), all.size());
        for (int row = 0; row < all.size(); ++row) {
            TreeNode *node = model.nodeFromIndex(model.index(row, 0, group));
            QCOMPARE(node->memberItem().userid, QString::number(all.at(row)));
            QCOMPARE(node->row(), row);
        }
    }

    void memberInTwoGroups()
    {
        MemberTreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addGroups({"One", "Two"});
        model.addGroupMembers("One", {member("7", "Sam", "sam@x"), member("8", "Tim", "tim@x")});
        model.addGroupMembers("Two", {member("7", "Sam", "sam@x")});
        QVERIFY(!model.isMemberChecked(member("7", "", "")));
        // Checks both copies of Sam. Group One becomes partial because Tim stays unchecked, while
        // Two holds Sam alone and becomes fully checked.
        model.setMemberCheckState(member("7", "", ""), true);
        QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), 1);
        QCOMPARE(model.index(1, 0).data(Qt::CheckStateRole).toInt(), 2);
        QVERIFY(model.isMemberChecked(member("7", "", "")));
        // Setting the state through an index changes that one copy, unlike the call by member
        // above. A member counts as checked as long as any copy is.
        model.setData(model.index(0, 0, model.index(1, 0)), 0, Qt::CheckStateRole);
        QVERIFY(model.isMemberChecked(member("7", "", "")));   // still checked in "One"
    }

    // The search ignores case and matches inside a name, so RIAN finds Marianne. Testers watch
    // both the tree model and the filter on top of it, as an error in either would upset the view.
    void filterKeepsMatchingMembers()
    {
        MemberTreeView view;
        VxTreeviewFilterModel *proxy = view.filterModel();
        QAbstractItemModelTester tester(view.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.addGroups({"Sales", "Research", "Linden team"});
        view.addGroupMembers("Sales", {member("1", "Marianne", "m@x"), member("2", "Olaf", "o@x")});
        view.addGroupMembers("Research", {member("1", "Marianne", "m@x"), member("3", "Per", "p@x")});
        view.addGroupMembers("Linden team", {member("4", "Kai", "k@x")});
        view.setFilterText("RIAN");
        QCOMPARE(proxy->rowCount(), 2);
        for (int g = 0; g < 2; ++g) {
            const QModelIndex group = proxy->index(g, 0);
            QCOMPARE(proxy->rowCount(group), 1);
            QCOMPARE(proxy->index(0, 0, group).data(MemberTreeModel::NameRole).toString(), QStringLiteral("Marianne"));
        }
        // Marianne is shown in two groups but is reported once, since shownMembers leaves out
        // repeated ids.
        QCOMPARE(view.shownMembers().size(), 1);
        // A group matched by its name alone shows without children.
        view.setFilterText("linden");
        QCOMPARE(proxy->rowCount(), 1);
        QCOMPARE(proxy->rowCount(proxy->index(0, 0)), 0);
        QVERIFY(view.shownMembers().isEmpty());
        // A member added while filtered reveals its group.
        view.setFilterText("olaf");
        QCOMPARE(proxy->rowCount(), 1);
        view.addMemberToGroup("Research", member("5", "Olaf Berg", "ob@x"));
        QCOMPARE(proxy->rowCount(), 2);
        view.setFilterText(QString());
        QCOMPARE(proxy->rowCount(), 3);
        // Ids 1 to 5 give five members, while memberCount counts Marianne in both groups and gives
        // six.
        QCOMPARE(view.shownMembers().size(), 5);
        QCOMPARE(view.memberCount(), 6);
    }

    // Groups with members shown, after each keystroke of a typed, erased and retyped search;
    // hasChildren agrees with the rows the filter keeps.
    void filterHasChildrenPerKeystroke_data()
    {
        // Each pattern is paired with the names of the groups that show members, joined by commas
        // in the order of the filter's rows. An empty string means no group shows any, though a
        // group may still be visible through its own name.
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QStringList>("withChildren");   // per pattern, groups shown with members
        QTest::newRow("narrowing") << QStringList{"a", "ar", "ari", "arian"}
                                   << QStringList{"Linden team,Research,Sales", "Research,Sales", "Research,Sales",
                                                  "Research,Sales"};
        QTest::newRow("narrowing to none") << QStringList{"o", "ol", "olx"}
                                           << QStringList{"Sales", "Sales", ""};
        QTest::newRow("widening") << QStringList{"kai@y", "kai", "ka", "k"}
                                  << QStringList{"", "Linden team", "Linden team", "Linden team"};
        // Neither linden nor lind occurs in a member, so Linden team shows bare. The single l also
        // finds Olaf, which brings in the members of Sales, while Linden team still has none to
        // show.
        QTest::newRow("name only, then a member") << QStringList{"linden", "lind", "l"}
                                                  << QStringList{"", "", "Sales"};
        QTest::newRow("cleared") << QStringList{"per", ""} << QStringList{"Research", "Linden team,Research,Sales"};
    }

    // All patterns run on the same view, so whatever the filter keeps from one keystroke to the
    // next is tested too; a new view per pattern would hide stale results.
    void filterHasChildrenPerKeystroke()
    {
        QFETCH(QStringList, patterns);
        QFETCH(QStringList, withChildren);
        MemberTreeView view;
        VxTreeviewFilterModel *proxy = view.filterModel();
        QAbstractItemModelTester proxyTester(proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.addGroups({"Sales", "Research", "Linden team"});
        view.addGroupMembers("Sales", {member("1", "Marianne", "m@x"), member("2", "Olaf", "o@x")});
        view.addGroupMembers("Research", {member("1", "Marianne", "m@x"), member("3", "Per", "p@x")});
        view.addGroupMembers("Linden team", {member("4", "Kai", "kai@x")});
        for (int i = 0; i < patterns.size(); ++i) {
            view.setFilterText(patterns.at(i));
            QStringList shown;
            for (int g = 0; g < proxy->rowCount(); ++g) {
                const QModelIndex group = proxy->index(g, 0);
                // A view draws the expand arrow from hasChildren, so it must not promise rows the
                // filter has removed.
                QCOMPARE(proxy->hasChildren(group), proxy->rowCount(group) > 0);
                if (proxy->hasChildren(group))
                    shown << group.data(MemberTreeModel::NameRole).toString();
            }
            QCOMPARE(shown.join(','), withChildren.at(i));
        }
    }

    // A member added to a hidden group while a search runs: the group shows, also through
    // the next narrowing keystroke, and reports its member.
    void filterMemberAddedThenNarrowed()
    {
        MemberTreeView view;
        VxTreeviewFilterModel *proxy = view.filterModel();
        view.addGroups({"Sales", "Linden team"});
        view.addGroupMembers("Sales", {member("2", "Olaf", "o@x")});
        view.addGroupMembers("Linden team", {member("4", "Kai", "k@x")});
        view.setFilterText("ol");
        QCOMPARE(proxy->rowCount(), 1);
        view.addMemberToGroup("Linden team", member("5", "Olga", "olga@x"));
        QCOMPARE(proxy->rowCount(), 2);
        // Olga still matches but Olaf does not, so Sales goes and Linden team must remain. A
        // filter that rechecks only the groups accepted for the shorter pattern has to count the
        // one that appeared in between.
        view.setFilterText("olg");
        QCOMPARE(proxy->rowCount(), 1);
        const QModelIndex group = proxy->index(0, 0);
        QCOMPARE(group.data(MemberTreeModel::NameRole).toString(), QStringLiteral("Linden team"));
        QVERIFY(proxy->hasChildren(group));
        QCOMPARE(proxy->rowCount(group), 1);
    }

    // Sends real mouse clicks, so the view must be shown and exposed before row positions mean
    // anything. The steps build on each other: the click counts are totals from the start of the
    // test.
    void viewClicks()
    {
        MemberTreeView view;
        view.setListMode(1);
        view.resize(320, 400);
        view.addGroups({"Dept", "Empty"});
        view.addGroupMembers("Dept", threeMembers());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicks(&view, &MemberTreeView::itemBtnClicked);
        MemberTreeModel *model = view.treeModel();
        // Indexes for the view come from view.model(), while the tree model's own indexes serve to
        // read stored state; the two kinds must not be mixed.
        const QModelIndex group = view.model()->index(0, 0);
        const QRect groupRect = view.visualRect(group);
        // The name opens the group and selects the arrow; a second click closes it.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, groupRect.topLeft() + QPoint(60, 10));
        QVERIFY(view.isExpanded(group));
        // The open state is kept twice, in the view and in the tree model under ExpandedRole, and
        // both have to change with each click.
        QVERIFY(model->index(0, 0).data(MemberTreeModel::ExpandedRole).toBool());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, groupRect.topLeft() + QPoint(60, 10));
        QVERIFY(!view.isExpanded(group));
        QVERIFY(!model->index(0, 0).data(MemberTreeModel::ExpandedRole).toBool());
        // The check box checks every member; a second click unchecks them.
        const QPoint box(groupRect.right() - 10, groupRect.center().y());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box);
        // This is the first report, so the two clicks on the name before it sent none.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(1).toBool(), true);
        QVERIFY(view.isMemberChecked(threeMembers().at(2)));
        QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), 2);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box);
        QVERIFY(!view.isMemberChecked(threeMembers().at(0)));
        // A group without members ignores clicks.
        const QRect emptyRect = view.visualRect(view.model()->index(1, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(emptyRect.right() - 10, emptyRect.center().y()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, emptyRect.topLeft() + QPoint(60, 10));
        // Still the two clicks on the check box of Dept; neither click on the empty group was
        // reported.
        QCOMPARE(clicks.count(), 2);
        // Outside pick mode a member click reports without changing anything.
        view.setListMode(0);
        // The second click on the name closed the group, and a row inside a closed group has no
        // rectangle to click.
        view.expand(group);
        const QRect memberRect = view.visualRect(view.model()->index(0, 0, group));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, memberRect.topLeft() + QPoint(60, 10));
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(clicks.at(2).at(1).toBool(), true);
        QVERIFY(!view.isMemberChecked(threeMembers().at(0)));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestMemberTreeModel)
#include "tst_membertreemodel.moc"
