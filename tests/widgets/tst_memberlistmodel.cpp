// The member list model, its filter and the list views: counters, merging, rights changes,
// clicks and the rights grid.

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QThreadPool>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

#include "service/vxcorvaneheadiconmgr.h"
#include "widgets/memberitemrect.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/userrightslistview.h"
#include "widgets/vxpermissionfiltermodel.h"
#include "vhostcore.h"
#include "membermergecases.h"
#include "widgettestmain.h"

using Counters = QMap<int, int>;

namespace {

// An empty email argument is replaced by user<id>@corp.test, so this helper cannot build a member
// without an e-mail. Tests that need one clear or overwrite the field afterwards.
MemberItem member(const QString &id, int rights = 0, const QString &email = QString())
{
    MemberItem m;
    m.userid = id;
    m.nickname = QStringLiteral("Name ") + id;
    m.email = email.isEmpty() ? QStringLiteral("user%1@corp.test").arg(id) : email;
    m.rights = rights;
    return m;
}

// The map is keyed by right: five single bits, and 0xDF for the full-control column. QMap compares
// keys as well as values, so a model has to report all six keys, zeros included, to match. In the
// tables below a row with 0x3F counts in all six columns, while 0x23 counts only under read and
// edit.
Counters makeCounters(int read, int edit, int copy, int print, int saveAs, int full)
{
    return {{0x01, read}, {0x02, edit}, {0x04, copy}, {0x08, print}, {0x10, saveAs}, {0xDF, full}};
}

// Sent straight to the widget, so two presses in a row never turn into a double click.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos)
{
    // A mouse event tells the button that caused it apart from the buttons still held. A press has
    // left in both, a release has left as cause and nothing held, a move has neither.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    // sendEvent runs the widget's handlers before it returns and does not take ownership, so the
    // event can live on the stack and a test can check the result on the next line.
    QCoreApplication::sendEvent(target, &event);
}

QStringList ids(const MemberItemVector &rows)
{
    QStringList out;
    for (const MemberItem &m : rows)
        out << m.userid;
    return out;
}

// Member "m<number>" with the e-mail m<number>@corp.test (three digits) and the given id.
MemberItem numbered(int number, const QString &id = QString())
{
    return member(id.isEmpty() ? QString::number(number) : id, 0,
                  QStringLiteral("m%1@corp.test").arg(number, 3, 10, QChar('0')));
}

} // namespace

// Qt Test runs the private slots one by one and calls a slot once for each row its _data partner
// adds. The tests build their own models and views, so they share nothing except what lives
// outside them: the signed-in account in VHostCore and the icon file of one user id.
class TestMemberListModel : public QObject
{
    Q_OBJECT

private slots:
    // The operation text selects the branch that counters() runs after it has added member 1 with
    // 0x01; only "none" skips that add.
    void counters_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Counters>("expected");
        QTest::addColumn<int>("rows");
        QTest::newRow("fresh model") << "none" << makeCounters(0, 0, 0, 0, 0, 0) << 0;
        QTest::newRow("add read") << "add" << makeCounters(1, 0, 0, 0, 0, 0) << 1;
        QTest::newRow("duplicate id ignored") << "add-duplicate" << makeCounters(1, 0, 0, 0, 0, 0) << 1;
        QTest::newRow("set 0x3F") << "set" << makeCounters(1, 1, 1, 1, 1, 1) << 1;
        QTest::newRow("remove") << "remove" << makeCounters(0, 0, 0, 0, 0, 0) << 0;
        // Member 1 stays at 0x01 because its second record is dropped, 2 brings 0x3F and 3 brings
        // 0x23. That makes read 3, edit 2 and the others 1; had the repeated record replaced the
        // first, edit would be 3.
        QTest::newRow("merge recounts") << "merge" << makeCounters(3, 2, 1, 1, 1, 1) << 3;
        QTest::newRow("clear") << "clear" << makeCounters(0, 0, 0, 0, 0, 0) << 0;
    }
    void counters()
    {
        QFETCH(QString, operation);
        QFETCH(Counters, expected);
        QFETCH(int, rows);
        MemberListModel model;
        // The tester listens to the model's signals and checks its consistency around them,
        // turning a violation into a failure of the running test. It is declared after the model
        // so that it is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(&model, &MemberListModel::itemCountChange);
        if (operation != QLatin1String("none"))
            model.addMember(member(QStringLiteral("1"), 0x01));
        if (operation == QLatin1String("add-duplicate"))
            model.addMember(member(QStringLiteral("1"), 0x3F, QStringLiteral("other@corp.test")));
        if (operation == QLatin1String("set"))
            QVERIFY(model.setData(model.index(0, 0), 0x3F, MemberListModel::RightsRole));
        if (operation == QLatin1String("remove") || operation == QLatin1String("set")) {
            if (operation == QLatin1String("remove"))
                model.removeMemberAt(model.index(0, 0));
        }
        // The list mixes two new ids with one the model already holds, so the counters have to
        // take in the new rows and leave the repeated one out.
        if (operation == QLatin1String("merge"))
            model.addMembers({member(QStringLiteral("2"), 0x3F), member(QStringLiteral("3"), 0x23),
                              member(QStringLiteral("1"), 0x3F)});
        if (operation == QLatin1String("clear"))
            model.clear();
        QCOMPARE(model.rightCounters(), expected);
        QCOMPARE(model.rowCount(), rows);
        // last() needs at least one recorded signal, and a model that was never touched has sent
        // none. After a rejected duplicate the last signal is still the one from the first add,
        // which carries 1.
        if (operation != QLatin1String("none") && operation != QLatin1String("set"))
            QCOMPARE(counts.last().at(0).toInt(), rows);
    }

    void duplicateAddSendsNothing()
    {
        MemberListModel model;
        model.addMember(member(QStringLiteral("1"), 0x01));
        // The spies are made after the first add, so whatever they record comes from the duplicate
        // alone.
        QSignalSpy counts(&model, &MemberListModel::itemCountChange);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        model.addMember(member(QStringLiteral("1"), 0x3F, QStringLiteral("x@y.z")));
        QCOMPARE(counts.count(), 0);
        QCOMPARE(inserts.count(), 0);
        // The id alone decides what a duplicate is: the second record differs in rights and
        // e-mail, yet the first one stays as it was.
        QCOMPARE(model.memberAt(model.index(0, 0)).rights, 0x01);
    }

    void mergeOrdersAndNeverResets()
    {
        MemberListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The filter sits on the model during all the merges, with a tester of its own, so an
        // insertion announced at the wrong rows would also show up in the proxy.
        VxPermissionFilterModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);

        MemberItem self = member(QStringLiteral("9"), 0xDF, QStringLiteral("zz@corp.test"));
        self.buttonEnabled = false;
        self.rightsEditable = false;
        model.addMembers({member(QStringLiteral("1"), 0, QStringLiteral("Bob@corp.test")),
                          member(QStringLiteral("2"), 0, QStringLiteral("alice@corp.test")), self,
                          member(QStringLiteral("2"), 0, QStringLiteral("dup@corp.test"))});
        // alice goes before Bob only when case is ignored, since a capital B has a lower code than
        // a small a. The second record with id 2 is dropped.
        QCOMPARE(ids(model.members()), QStringList({"9", "2", "1"}));
        // An entry gives the parent's row, -1 at the top level, then the first and last inserted
        // row. Three new rows in an empty model make one insertion.
        QCOMPARE(insertedRanges(inserts), QStringList({"-1:0-2"}));

        // Existing rows stay, new ids are merged at their places.
        model.addMembers({member(QStringLiteral("3"), 0, QStringLiteral("carol@corp.test")),
                          member(QStringLiteral("1"), 0, QStringLiteral("aaa@corp.test")),
                          member(QStringLiteral("4"), 0, QStringLiteral("ALAN@corp.test"))});
        // ALAN sorts before alice and lands at row 1, carol goes to the end. The ranges count rows
        // as they stand when the insertion happens: carol is at 4, not 3, because ALAN is already
        // in. Member 1 keeps its place although the new record has an earlier e-mail.
        QCOMPARE(ids(model.members()), QStringList({"9", "4", "2", "1", "3"}));
        QCOMPARE(insertedRanges(inserts), QStringList({"-1:0-2", "-1:1-1", "-1:4-4"}));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(model.indexOfMember(member(QStringLiteral("3"))).row(), 4);

        // A row appended out of order is put in place by the next merge.
        model.addMember(member(QStringLiteral("5"), 0, QStringLiteral("a@corp.test")));
        QCOMPARE(insertedRanges(inserts).last(), QStringLiteral("-1:5-5"));
        // A merge with nothing to add still has to restore the order, and without a model reset,
        // so views can keep their selection and scroll position.
        model.addMembers({});
        QCOMPARE(ids(model.members()), QStringList({"9", "5", "4", "2", "1", "3"}));
        QCOMPARE(resets.count(), 0);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.indexOfMember(model.members().at(row)).row(), row);
    }

    // Fresh rows go in at their places in as few insertions as it takes, each after the rows
    // equal to it; past 32 separate insertions they are appended and the rows re-sorted.
    void mergeInsertsExactRanges_data() { addMemberMergeCases(-1); }

    // The case table gives the rows already present, the rows to merge, the expected insertions
    // and the number of layoutChanged signals. The test checks these signals first and then the
    // final order, which it works out independently with a stable sort.
    void mergeInsertsExactRanges()
    {
        QFETCH(IntList, existing);
        QFETCH(IntList, fresh);
        QFETCH(QStringList, ranges);
        QFETCH(int, layoutChanges);
        auto rows = [](const IntList &numbers) {
            MemberItemVector out;
            for (int n : numbers)
                out << (n < 0 ? numbered(-n, QStringLiteral("second %1").arg(-n)) : numbered(n));
            return out;
        };
        MemberListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addMembers(rows(existing));
        // The spies start after the existing rows are in, so they see only the second merge.
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
        model.addMembers(rows(fresh));
        QCOMPARE(insertedRanges(inserts), ranges);
        QCOMPARE(layouts.count(), layoutChanges);
        // Whatever the way in, the rows end in e-mail order, equal ones in arrival order.
        IntList all = existing;
        for (int n : fresh)
            all << n;
        // Comparing absolute values makes 5 and -5 equal, as their e-mails are, and the stable
        // sort leaves them in arrival order, existing rows before fresh ones.
        std::stable_sort(all.begin(), all.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        QCOMPARE(ids(model.members()), ids(rows(all)));
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.indexOfMember(model.members().at(row)).row(), row);
    }

    // The table covers the three levels of the order: disabled button first, then rights that
    // cannot be edited, then e-mail without regard to case. In the flag cases the e-mails point
    // the other way, so an order that looked at them too early would fail.
    void memberOrderIsTotal_data()
    {
        QTest::addColumn<bool>("aButton");
        QTest::addColumn<bool>("aEditable");
        QTest::addColumn<QString>("aMail");
        QTest::addColumn<bool>("bButton");
        QTest::addColumn<bool>("bEditable");
        QTest::addColumn<QString>("bMail");
        QTest::addColumn<int>("expected");   // -1 a first, 1 b first, 0 equal
        QTest::newRow("disabled button first") << false << true << "z" << true << true << "a" << -1;
        QTest::newRow("fixed rights first") << true << false << "z" << true << true << "a" << -1;
        QTest::newRow("both fixed before one fixed") << false << false << "z" << true << false << "a" << -1;
        QTest::newRow("mail ignoring case") << true << true << "B@x" << true << true << "a@x" << 1;
        // Here a has fixed rights and the earlier e-mail, b has a disabled button. b goes first,
        // which shows that the button flag outranks both.
        QTest::newRow("crossed flags: button decides") << true << false << "a" << false << true << "z" << 1;
        // Equal rows: neither goes first, whatever their user ids.
        QTest::newRow("same mail ignoring case") << true << true << "a@x" << true << true << "A@X" << 0;
        QTest::newRow("no mail on either") << true << true << "" << true << true << "" << 0;
    }
    void memberOrderIsTotal()
    {
        QFETCH(bool, aButton);
        QFETCH(bool, aEditable);
        QFETCH(QString, aMail);
        QFETCH(bool, bButton);
        QFETCH(bool, bEditable);
        QFETCH(QString, bMail);
        QFETCH(int, expected);
        MemberItem a = member(QStringLiteral("7"), 0, aMail);
        a.buttonEnabled = aButton;
        a.rightsEditable = aEditable;
        // The ids 7 and 10 order one way as numbers and the other way as text, so a tie broken by
        // id in either manner would make one of the zero cases fail.
        MemberItem b = member(QStringLiteral("10"), 0, bMail);
        b.buttonEnabled = bButton;
        b.rightsEditable = bEditable;
        // member() turns an empty address into a default one, so the e-mails are set again here;
        // otherwise the case without e-mail would compare user7 with user10.
        a.email = aMail;
        b.email = bMail;
        // Both directions are checked: for an expected 0 neither may be less than the other.
        // Sorting algorithms rely on this and on a member never being less than itself.
        QCOMPARE(a < b, expected < 0);
        QCOMPARE(b < a, expected > 0);
        QVERIFY(!(a < a));
    }

    // Members equal under the order (phone-only members have no e-mail) keep the order they
    // arrived in: in one merge, merged among existing rows, and through the full re-sort.
    void equalMembersKeepArrivalOrder_data()
    {
        QTest::addColumn<int>("extraRows");
        QTest::newRow("merged in place") << 0;
        // More separate insertions than the merge makes one by one: appended and re-sorted.
        QTest::newRow("re-sorted") << 40;
    }

    // Two merges bring three phone-only members each, and the test then reads back just those
    // rows. With extraRows at 40 the second merge also has to spread 40 addresses among the
    // existing ones, which pushes it over the limit for separate insertions.
    void equalMembersKeepArrivalOrder()
    {
        QFETCH(int, extraRows);
        // The e-mail has to be cleared after the call, as member() would fill in a default address
        // and the rows would no longer be equal.
        auto phoneOnly = [](const QString &id) {
            MemberItem m = member(id);
            m.email.clear();
            m.phonenumber = QStringLiteral("1380000") + id;
            return m;
        };
        MemberListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        MemberItemVector spread;
        for (int i = 0; i < extraRows; ++i)
            spread.append(member(QString::number(5000 + i), 0, QStringLiteral("m%1@corp.test").arg(i, 3, 10, QChar('0'))));
        // The ids 30, 4, 200 are sorted neither as numbers nor as text, so only arrival order can
        // give the expected list. The same holds for 9, 1000, 11 in the second merge.
        model.addMembers(spread + MemberItemVector{phoneOnly("30"), phoneOnly("4"), phoneOnly("200")});

        MemberItemVector later{phoneOnly("9"), phoneOnly("1000"), phoneOnly("11")};
        for (int i = 0; i < extraRows; ++i)
            later.append(member(QString::number(7000 + i), 0, QStringLiteral("m%1x@corp.test").arg(i, 3, 10, QChar('0'))));
        model.addMembers(later);

        QStringList phoneRows;
        for (const MemberItem &m : model.members())
            if (m.email.isEmpty())
                phoneRows << m.userid;
        QCOMPARE(phoneRows, QStringList({"30", "4", "200", "9", "1000", "11"}));
        // Empty e-mails sort first.
        QCOMPARE(model.members().first().userid, QStringLiteral("30"));
    }

    // A head icon saved after its row was shown replaces the remembered missing icon, and
    // the row is told.
    void savedIconReplacesTheMissingOne()
    {
        const QString id = QStringLiteral("880077");
        // A file left by an earlier run would give the row an icon at once, and the missing-icon
        // case would not be reached.
        QFile::remove(VxCorvaneHeadIconMgr::iconFilePath(id));
        MemberListModel model;
        model.addMember(member(id));
        const QModelIndex row = model.index(0, 0);
        // This read is more than a check: it is what makes the missing icon be looked up and
        // remembered before the new one is saved.
        QVERIFY(model.data(row, MemberListModel::AvatarRole).value<QIcon>().isNull());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        QThreadPool pool;
        QObject owner;
        // The manager is never handed to the model, so the model has to learn of the saved icon by
        // itself.
        auto *icons = new VxCorvaneHeadIconMgr(&owner, &pool);
        QImage picture(12, 12, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        icons->saveIcon(id, png);
        // The saving is given a thread pool, so the notice may come after saveIcon returns.
        // QTRY_COMPARE keeps processing events until the count is 1 or the wait runs out.
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), row);
        QVERIFY(!model.data(row, MemberListModel::AvatarRole).value<QIcon>().isNull());
    }

    // The touched column is the number of rows with editable rights, whether or not their value
    // changes; it is 2 in each case because the third row is locked. The counters still include
    // the locked row.
    void grantAndRevoke_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::addColumn<int>("right");
        QTest::addColumn<IntList>("before");
        QTest::addColumn<IntList>("after");
        QTest::addColumn<int>("touched");
        QTest::addColumn<Counters>("expected");
        // The last row's rights are not editable.
        QTest::newRow("grant edit adds read") << true << 0x02 << IntList{0x00, 0x20, 0x04} << IntList{0x03, 0x23, 0x04} << 2
                                              << makeCounters(2, 2, 1, 0, 0, 0);
        // 0x2F lacks only 0x10 and becomes 0x3F, so it joins the locked 0x3F row in the full
        // count. 0x01 becomes 0x11 and does not.
        QTest::newRow("grant completes full") << true << 0x10 << IntList{0x2F, 0x01, 0x3F} << IntList{0x3F, 0x11, 0x3F} << 2
                                              << makeCounters(3, 2, 2, 2, 3, 2);
        // 0x40 is not stored in a row, and a row at 0x00 does not gain read either, yet both
        // editable rows count as touched.
        QTest::newRow("grant auth is masked") << true << 0x40 << IntList{0x01, 0x00, 0x00} << IntList{0x01, 0x00, 0x00} << 2
                                              << makeCounters(1, 0, 0, 0, 0, 0);
        // Taking read away takes the other rights with it and leaves just 0x20: both 0x3F and 0x01
        // end there. The counters of 1 come from the locked row alone.
        QTest::newRow("revoke read leaves no access") << false << 0x01 << IntList{0x3F, 0x01, 0x3F} << IntList{0x20, 0x20, 0x3F} << 2
                                                      << makeCounters(1, 1, 1, 1, 1, 1);
        // Other rights go singly: 0x3F without 0x04 is 0x3B, which no longer counts as full. The
        // 0x20 mark stays in both editable rows.
        QTest::newRow("revoke copy keeps no access") << false << 0x04 << IntList{0x3F, 0x20, 0x05} << IntList{0x3B, 0x20, 0x05} << 2
                                     << makeCounters(2, 1, 1, 1, 1, 0);
        // Neither editable row has 0x08, so nothing changes, and a row at 0x00 does not pick up
        // the 0x20 mark. The one print right counted belongs to the locked row.
        QTest::newRow("revoke counts unchanged rows") << false << 0x08 << IntList{0x01, 0x00, 0x08} << IntList{0x01, 0x00, 0x08} << 2
                                                      << makeCounters(1, 0, 0, 1, 0, 0);
    }
    void grantAndRevoke()
    {
        QFETCH(bool, grant);
        QFETCH(int, right);
        QFETCH(IntList, before);
        QFETCH(IntList, after);
        QFETCH(int, touched);
        QFETCH(Counters, expected);
        MemberListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < before.size(); ++i) {
            MemberItem m = member(QString::number(i + 1), before.at(i));
            // Only the last row is locked. The rows are added singly because addMember appends; a
            // merge would sort the locked row to the front and the rows would no longer match the
            // before and after lists.
            m.rightsEditable = i + 1 < before.size();
            model.addMember(m);
        }
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QCOMPARE(grant ? model.grantRightToAll(right) : model.revokeRightFromAll(right), touched);
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(model.memberAt(model.index(i, 0)).rights, after.at(i));
        QCOMPARE(model.rightCounters(), expected);
        // One dataChanged is expected for the whole call, also in the cases where no value
        // changes, rather than one per row.
        QCOMPARE(changes.count(), 1);
    }

    void setDataRules()
    {
        MemberListModel model;
        model.addMember(member(QStringLiteral("1")));
        const QModelIndex row = model.index(0, 0);
        // The flag roles take a real boolean only: the number 1 and the text "true" are both
        // refused instead of being converted.
        QVERIFY(!model.setData(row, 1, MemberListModel::MarkedRole));
        QVERIFY(!model.setData(row, QStringLiteral("true"), MemberListModel::ButtonEnabledRole));
        // EnabledRole is refused even with a boolean, so the flag cannot be changed through
        // setData; the hover test below sets it in the member before merging.
        QVERIFY(!model.setData(row, true, MemberListModel::EnabledRole));
        QVERIFY(!model.setData(QModelIndex(), true, MemberListModel::MarkedRole));
        // A boolean sets the check state directly: true gives 2, the value of Qt::Checked.
        QVERIFY(model.setData(row, true, Qt::CheckStateRole));
        QCOMPARE(row.data(Qt::CheckStateRole).toInt(), 2);
        QVERIFY(model.setData(row, 2, Qt::CheckStateRole));   // not a boolean: toggles
        QCOMPARE(row.data(Qt::CheckStateRole).toInt(), 0);
        // An invalid QVariant is not a boolean either, so it toggles as well, here from 0 back to
        // 2.
        QVERIFY(model.setData(row, QVariant(), Qt::CheckStateRole));
        QCOMPARE(row.data(Qt::CheckStateRole).toInt(), 2);
        // The text role, unlike the flags, converts what it gets: the number 12 is stored as "12".
        QVERIFY(model.setData(row, 12, MemberListModel::ExtraTextRole));
        QCOMPARE(row.data(MemberListModel::ExtraTextRole).toString(), QStringLiteral("12"));
        QVERIFY(!model.data(row, Qt::DisplayRole).isValid());
        QCOMPARE(model.data(row, Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter));
    }

    // A company-sized merge (its search keys folded on several threads) keeps every row's
    // own key, drops repeated ids and orders the rows by e-mail.
    void largeMergeKeepsEachRowsKey()
    {
        MemberListModel model;
        MemberItemVector list;
        // The list is in reverse e-mail order, so a record's place in the input differs from its
        // final row. A key that stayed with the input position would belong to the wrong member.
        for (int i = 9999; i >= 0; --i)
            list.append(member(QString::number(100000 + i), 0, QStringLiteral("Mail%1@Corp.test").arg(i, 5, 10, QChar('0'))));
        list.append(member("100007"));   // a repeated id: the first record stays
        model.addMembers(list);
        QCOMPARE(model.rowCount(), 10000);
        for (int row = 0; row < model.rowCount(); ++row) {
            const MemberItem m = model.memberAt(model.index(row, 0));
            QCOMPARE(m.email, QStringLiteral("Mail%1@Corp.test").arg(row, 5, 10, QChar('0')));
            // The key is computed afresh from the record in this row and compared with the stored
            // one, both for the searched text and for the sort address.
            const MemberSearchKey expected = MemberSearchKey::forMember(m);
            QCOMPARE(model.searchKeyAt(row).text, expected.text);
            QCOMPARE(model.searchKeyAt(row).sortMail, expected.sortMail);
        }
        VxPermissionFilterModel proxy;
        proxy.setSourceModel(&model);
        proxy.setFilterText(QStringLiteral("MAIL0999"));
        // The text matches Mail09990 to Mail09999, ten rows, and its capitals show that case is
        // ignored.
        QCOMPARE(proxy.rowCount(), 10);
    }

    // The filter texts follow what a user types: longer texts can only drop rows, a shorter or
    // unrelated one has to bring rows back. An implementation that retests only the visible rows
    // would pass the first kind and fail the second.
    void filterNarrowsAndWidens()
    {
        MemberListModel model;
        VxPermissionFilterModel proxy;
        proxy.setSourceModel(&model);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        MemberItem phone = member(QStringLiteral("3"), 0, QStringLiteral("x@corp.test"));
        phone.phonenumber = QStringLiteral("13800001234");
        model.addMembers({member(QStringLiteral("1"), 0, QStringLiteral("Anna.Lind@corp.test")),
                          member(QStringLiteral("2"), 0, QStringLiteral("bo@corp.test")), phone});
        QCOMPARE(proxy.rowCount(), 3);
        proxy.setFilterText(QStringLiteral("LIN"));
        QCOMPARE(proxy.rowCount(), 1);
        proxy.setFilterText(QStringLiteral("LIND"));
        QCOMPARE(proxy.rowCount(), 1);
        proxy.setFilterText(QStringLiteral("lindx"));
        QCOMPARE(proxy.rowCount(), 0);
        // After lindx nothing is visible, so the row for Anna.Lind can return only if hidden rows
        // are tested again.
        proxy.setFilterText(QStringLiteral("l"));
        QCOMPARE(proxy.rowCount(), 1);
        // The inherited setter has to filter like setFilterText. The match is in the phone number
        // 13800001234, as neither the names nor the e-mails contain 0000.
        proxy.setFilterFixedString(QStringLiteral("0000"));
        QCOMPARE(proxy.rowCount(), 1);
        // Rows added while filtered are tested too.
        model.addMember(member(QStringLiteral("4"), 0, QStringLiteral("p0000@corp.test")));
        QCOMPARE(proxy.rowCount(), 2);
        proxy.setFilterText(QString());
        QCOMPARE(proxy.rowCount(), 4);
        model.removeMemberAt(model.index(0, 0));
        QCOMPARE(proxy.rowCount(), 3);
    }

    // In pick mode the row as a whole acts as the button: a click in the text area sends the two
    // button signals, not itemClicked, and flips the check state between 0 and 2.
    void pickModeClicks()
    {
        MemberListView view;
        view.setListMode(MemberListModel::PickMode);
        view.resize(300, 200);
        view.mergeMembers({member(QStringLiteral("1")), member(QStringLiteral("2"))});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy about(&view, &MemberListView::itemBtnAboutToClicked);
        QSignalSpy clicked(&view, &MemberListView::itemBtnClicked);
        QSignalSpy plain(&view, &MemberListView::itemClicked);
        const QRect row = view.visualRect(view.model()->index(0, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(60, 10));
        QCOMPARE(about.count(), 1);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(plain.count(), 0);
        QCOMPARE(clicked.at(0).at(1).toBool(), true);
        // The signal sent ahead of the click already carries the state the row is going to have,
        // true for a row that was unchecked.
        QCOMPARE(about.at(0).at(1).toBool(), true);
        QCOMPARE(view.members().at(0).checkState, 2);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(60, 10));
        QCOMPARE(clicked.at(1).at(1).toBool(), false);
        QCOMPARE(view.members().at(0).checkState, 0);
        // Mode-bound setters.
        view.setMemberButtonEnabled(member(QStringLiteral("1")), false);
        // Switching a row's button off has no effect in pick mode; the flag stays true.
        QCOMPARE(view.members().at(0).buttonEnabled, true);
    }

    // In removable mode the text area and the button are separate: the first sends itemClicked,
    // the second removes the row.
    void removableModeClicks()
    {
        MemberListView view;
        view.setListMode(MemberListModel::RemovableMode);
        view.resize(300, 200);
        view.mergeMembers({member(QStringLiteral("1")), member(QStringLiteral("2"))});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The four handlers write to one list, so the test can check the order between different
        // signals, which separate spies would not show. They are connected after the merge, whose
        // own count signal would otherwise be the first entry.
        QStringList order;
        connect(&view, &MemberListView::itemBtnAboutToClicked, this, [&] { order << "about"; });
        connect(&view, &MemberListView::itemCountChange, this, [&](int n) { order << QString::number(n); });
        connect(&view, &MemberListView::itemBtnClicked, this, [&] { order << "clicked"; });
        connect(&view, &MemberListView::itemClicked, this, [&] { order << "item"; });
        const QRect row = view.visualRect(view.model()->index(0, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(60, 10));
        QCOMPARE(order, QStringList{"item"});
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
        // The row is removed between the two button signals: the count drops to 1 before
        // itemBtnClicked is sent, so a receiver of that signal finds the list already without the
        // member.
        QCOMPARE(order, QStringList({"item", "about", "1", "clicked"}));
        QCOMPARE(view.memberCount(), 1);
        // Checking belongs to pick mode; here the call leaves the state at 0.
        view.setMemberChecked(view.members().at(0), true);
        QCOMPARE(view.members().at(0).checkState, 0);
        // A disabled button makes the row ignore every click.
        view.setMemberButtonEnabled(view.members().at(0), false);
        order.clear();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 10, row.center().y()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, row.topLeft() + QPoint(60, 10));
        QCOMPARE(order, QStringList());
        QCOMPARE(view.memberCount(), 1);
    }

    // Moving over a row's button marks the row (role 38), moving off unmarks it; a row whose
    // button is disabled is never marked. A row that is not enabled (role 39) takes no click.
    void hoverMarksAndDisabledRows()
    {
        MemberListView view;
        view.setListMode(MemberListModel::RemovableMode);
        view.resize(300, 200);
        MemberItem disabled = member(QStringLiteral("2"));
        disabled.enabled = false;
        view.mergeMembers({member(QStringLiteral("1")), disabled});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex first = view.model()->index(0, 0);
        const QRect row = view.visualRect(first);
        // The point comes from memberItemRect, so the test follows the row layout instead of
        // repeating its pixel offsets.
        const QPoint onButton = memberItemRect(8, row).center();
        const QPoint offButton = row.topLeft() + QPoint(60, 10);
        sendMouse(view.viewport(), QEvent::MouseMove, onButton);
        QVERIFY(first.data(MemberListModel::MarkedRole).toBool());
        sendMouse(view.viewport(), QEvent::MouseMove, offButton);
        QVERIFY(!first.data(MemberListModel::MarkedRole).toBool());
        // The button is disabled while the pointer is away from it, so the mark checked next could
        // only come from the new move.
        view.setMemberButtonEnabled(view.members().at(0), false);
        sendMouse(view.viewport(), QEvent::MouseMove, onButton);
        QVERIFY(!first.data(MemberListModel::MarkedRole).toBool());

        const QModelIndex second = view.model()->index(1, 0);
        QVERIFY(!second.data(MemberListModel::EnabledRole).toBool());
        QSignalSpy item(&view, &MemberListView::itemClicked);
        QSignalSpy button(&view, &MemberListView::itemBtnClicked);
        const QRect secondRow = view.visualRect(second);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, secondRow.topLeft() + QPoint(60, 10));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, memberItemRect(8, secondRow).center());
        QCOMPARE(item.count() + button.count(), 0);
        QCOMPARE(view.memberCount(), 2);
    }

    // Rights are copied only for ids in both lists: 2 takes 0x3F, 1 keeps 0x01, and 3 is not added
    // to the target. A missing source makes the call return false.
    void syncRights()
    {
        MemberListView target;
        MemberListView source;
        target.mergeMembers({member(QStringLiteral("1"), 0x01), member(QStringLiteral("2"), 0x01)});
        source.mergeMembers({member(QStringLiteral("2"), 0x3F), member(QStringLiteral("3"), 0x3F)});
        QVERIFY(!target.syncRightsFrom(nullptr, true));
        QVERIFY(target.syncRightsFrom(&source, true));
        QCOMPARE(target.memberByUserId(QStringLiteral("1")).rights, 0x01);
        QCOMPARE(target.memberByUserId(QStringLiteral("2")).rights, 0x3F);
        QCOMPARE(target.rightCounters().value(0xDF), 1);
        // Looking up an unknown id gives a member with an empty userid, which is how absence is
        // recognised.
        QVERIFY(target.memberByUserId(QStringLiteral("3")).userid.isEmpty());
    }

    // The dialogs copy the rights grid with false: the signed-in account's row stays as it
    // was, the other rows the source lists take its rights.
    void syncRightsKeepsSignedInRow_data()
    {
        QTest::addColumn<bool>("includeCurrentUser");
        QTest::addColumn<int>("ownRights");
        QTest::newRow("with the signed-in account") << true << 0x3F;
        QTest::newRow("without the signed-in account") << false << 0x01;
    }
    void syncRightsKeepsSignedInRow()
    {
        QFETCH(bool, includeCurrentUser);
        QFETCH(int, ownRights);
        // The core is one shared instance, so the account signed in here stays known to it until
        // the signOut at the end.
        VHostCore::instance()->signIn(QStringLiteral("1"), QStringLiteral("Name 1"));
        MemberListView target;
        MemberListView source;
        target.mergeMembers({member(QStringLiteral("1"), 0x01), member(QStringLiteral("2"), 0x01),
                             member(QStringLiteral("4"), 0x03)});
        source.mergeMembers({member(QStringLiteral("1"), 0x3F), member(QStringLiteral("2"), 0x3F),
                             member(QStringLiteral("3"), 0x3F)});
        QVERIFY(target.syncRightsFrom(&source, includeCurrentUser));
        QCOMPARE(target.memberByUserId(QStringLiteral("1")).rights, ownRights);
        QCOMPARE(target.memberByUserId(QStringLiteral("2")).rights, 0x3F);
        QCOMPARE(target.memberByUserId(QStringLiteral("4")).rights, 0x03);
        // Member 2 has full control in both cases and member 1 only when the own row is included.
        // For edit, member 4 with 0x03 adds one more, giving 3 or 2.
        QCOMPARE(target.rightCounters().value(0xDF), ownRights == 0x3F ? 2 : 1);
        QCOMPARE(target.rightCounters().value(0x02), ownRights == 0x3F ? 3 : 2);
        QCOMPARE(target.memberCount(), 3);
        VHostCore::instance()->signOut();
    }

    // A click on a cell toggles its right, and signalCount expects one signal per click on a cell,
    // however many bits change. The entry 0 in the clicks means a click on the name.
    void rightsGridClicks_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<IntList>("clicks");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("0x23 edit") << 0x23 << IntList{0x02} << 0x21 << 1;
        // Switching read off also takes edit away and leaves 0x20, whereas switching edit off, in
        // the case before, leaves read in place.
        QTest::newRow("0x23 read") << 0x23 << IntList{0x01} << 0x20 << 1;
        // Any other right brings read along: 0x20 with 0x04 and 0x01 is 0x25. The row at 0x00
        // below becomes 0x09 in the same way, without gaining 0x20.
        QTest::newRow("0x20 copy") << 0x20 << IntList{0x04} << 0x25 << 1;
        QTest::newRow("0x2F full") << 0x2F << IntList{0xDF} << 0x3F << 1;
        // The first click fills the row to 0x3F, the second finds it full and takes everything
        // away, down to 0x20.
        QTest::newRow("0x2F full twice") << 0x2F << IntList{0xDF, 0xDF} << 0x20 << 2;
        QTest::newRow("0x00 print") << 0x00 << IntList{0x08} << 0x09 << 1;
        QTest::newRow("name area") << 0x23 << IntList{0} << 0x23 << 0;
        // All five single rights but no no-access mark: full control completes the row.
        QTest::newRow("0x1F full") << 0x1F << IntList{0xDF} << 0x3F << 1;
        QTest::newRow("0x1F full twice") << 0x1F << IntList{0xDF, 0xDF} << 0x20 << 2;
        QTest::newRow("0x1E full adds read") << 0x1E << IntList{0xDF} << 0x3F << 1;
    }
    void rightsGridClicks()
    {
        QFETCH(int, rights);
        QFETCH(IntList, clicks);
        QFETCH(int, expected);
        QFETCH(int, signalCount);
        UserRightsListView view;
        view.setListMode(MemberListModel::RightsGridMode);
        view.resize(500, 200);
        const int keys[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0xDF};
        // The cells are 30 wide at a step of 36, from x 260 to 469, so all six fit in the 500 wide
        // view. Their positions are relative to the row, which is why they are translated to the
        // row's corner before clicking.
        for (int i = 0; i < 6; ++i)
            view.setRightRect(keys[i], QRect(260 + i * 36, 0, 30, MemberListView::memberRowHeight()));
        view.mergeMembers({member(QStringLiteral("1"), rights), member(QStringLiteral("2"), 0x01)});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy checked(&view, &UserRightsListView::userRightChecked);
        const QRect row = view.visualRect(view.model()->index(0, 0));
        for (int key : clicks) {
            // Key 0 has no cell; it stands for a small spot left of the columns.
            const QRect cell = key ? view.rightRects().value(key).translated(row.topLeft())
                                   : QRect(row.topLeft() + QPoint(60, 10), QSize(4, 4));
            sendMouse(view.viewport(), QEvent::MouseMove, cell.center());
            sendMouse(view.viewport(), QEvent::MouseButtonPress, cell.center());
            // Only a press on a rights cell counts as pressed; on the name it does not.
            QCOMPARE(view.isPressed(), key != 0);
            sendMouse(view.viewport(), QEvent::MouseButtonRelease, cell.center());
            QVERIFY(!view.isPressed());
        }
        QCOMPARE(view.memberByUserId(QStringLiteral("1")).rights, expected);
        QCOMPARE(checked.count(), signalCount);
        // The second row always adds 1 for its own read right. With expected 0x20 the count is 0 +
        // 1, with 0x21 it is 1 + 1.
        QCOMPARE(view.rightCounters().value(0x01), (expected & 1) + 1);
        QCOMPARE(view.memberByUserId(QStringLiteral("2")).rights, 0x01);
    }

    void rightsGridHoverMovesBetweenRows()
    {
        UserRightsListView view;
        view.setListMode(MemberListModel::RightsGridMode);
        view.resize(500, 200);
        view.setRightRect(0x01, QRect(260, 0, 30, MemberListView::memberRowHeight()));
        view.setRightRect(0x02, QRect(300, 0, 30, MemberListView::memberRowHeight()));
        MemberItem fixed = member(QStringLiteral("2"), 0x01);
        fixed.rightsEditable = false;
        view.mergeMembers({member(QStringLiteral("1"), 0x01), fixed});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QAbstractItemModel *rows = view.model();
        // The row with fixed rights sorts first.
        const QRect fixedRow = view.visualRect(rows->index(0, 0));
        const QRect freeRow = view.visualRect(rows->index(1, 0));
        // x 275 lies in the first column (260 to 289) and 315 in the second (300 to 329).
        QTest::mouseMove(view.viewport(), freeRow.topLeft() + QPoint(275, 20));
        QCOMPARE(rows->index(1, 0).data(MemberListModel::HoveredRightRole).toInt(), 0x01);
        QTest::mouseMove(view.viewport(), fixedRow.topLeft() + QPoint(315, 20));
        // -1 means that no right is hovered. Moving to another row has to clear the old one, or
        // two rows would be highlighted at once.
        QCOMPARE(rows->index(1, 0).data(MemberListModel::HoveredRightRole).toInt(), -1);
        QCOMPARE(rows->index(0, 0).data(MemberListModel::HoveredRightRole).toInt(), 0x02);
        // Rights that are not editable: hover, but a click does nothing.
        QSignalSpy checked(&view, &UserRightsListView::userRightChecked);
        sendMouse(view.viewport(), QEvent::MouseButtonPress, fixedRow.topLeft() + QPoint(315, 20));
        sendMouse(view.viewport(), QEvent::MouseButtonRelease, fixedRow.topLeft() + QPoint(315, 20));
        QCOMPARE(checked.count(), 0);
        QCOMPARE(view.memberByUserId(QStringLiteral("2")).rights, 0x01);
        // Releasing outside every row clears the pressed look.
        sendMouse(view.viewport(), QEvent::MouseButtonPress, fixedRow.topLeft() + QPoint(315, 20));
        // The pressed look appears even on a row whose rights cannot be edited; only the change
        // itself is held back.
        QVERIFY(view.isPressed());
        sendMouse(view.viewport(), QEvent::MouseButtonRelease, QPoint(5, view.viewport()->height() - 3));
        QVERIFY(!view.isPressed());
        QCOMPARE(checked.count(), 0);
        // x 60 is left of both columns, so the hover ends although the pointer is still on the
        // same row.
        QTest::mouseMove(view.viewport(), fixedRow.topLeft() + QPoint(60, 20));
        QCOMPARE(rows->index(0, 0).data(MemberListModel::HoveredRightRole).toInt(), -1);
    }
};

CORVANE_HOST_TEST_MAIN(TestMemberListModel)
#include "tst_memberlistmodel.moc"
