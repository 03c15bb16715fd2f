// Names from the server in the member views' row tips: shown as written, never as markup.

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "../support/showntexts.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreeview.h"
#include "widgettestmain.h"

namespace {

// If a tip took this as markup, the tags would vanish from the shown text and the comparison with
// the raw string would fail.
const QString kMarkupName = QStringLiteral("<img src=\"file:///etc/hostname\"><b>Eve</b>");

MemberItem markupMember()
{
    MemberItem m;
    m.userid = QStringLiteral("7");
    m.nickname = kMarkupName;
    m.phonenumber = QStringLiteral("<i>555</i>");
    return m;
}

// The tip the view shows when the mouse rests on index.
QString tipAt(QAbstractItemView *view, const QModelIndex &index)
{
    QToolTip::hideText();
    const QPoint pos = view->visualRect(index).center();
    QHelpEvent event(QEvent::ToolTip, pos, view->viewport()->mapToGlobal(pos));
    // Item views answer tool tip events in their viewport, and visualRect gives viewport
    // coordinates, so the event goes there and not to the view itself.
    QCoreApplication::sendEvent(view->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// Puts a member whose name and number carry tags into a list and a tree, asks for row tips through
// tipAt and compares the shown text with the raw strings.
class TestOutsideTexts : public QObject
{
    Q_OBJECT

private slots:
    void listRowTip()
    {
        MemberListView view;
        view.setListMode(MemberListModel::RemovableMode);
        view.resize(300, 200);
        view.mergeMembers({markupMember()});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString tip = tipAt(&view, view.model()->index(0, 0));
        QCOMPARE(shownToolTip(tip), kMarkupName + QStringLiteral("\n<i>555</i>"));
    }

    void treeRowTips()
    {
        MemberTreeView view;
        view.setListMode(1);
        view.resize(320, 400);
        const QString group = QStringLiteral("<u>Sales</u>");
        view.addGroups({group});
        view.addGroupMembers(group, {markupMember()});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QModelIndex groupRow = view.model()->index(0, 0);
        QCOMPARE(shownToolTip(tipAt(&view, groupRow)), group);
        // A child of a collapsed row has an empty visual rectangle, so the group must be open
        // before tipAt can aim at the member.
        view.expand(groupRow);
        QCOMPARE(shownToolTip(tipAt(&view, view.model()->index(0, 0, groupRow))),
                 kMarkupName + QStringLiteral("\n<i>555</i>"));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestOutsideTexts)
#include "tst_outsidetexts.moc"
