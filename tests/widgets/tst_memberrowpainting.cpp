// Member row geometry at the display factor of the run (1 or 1.5), and pixel probes on
// rows painted by the member list's delegate.

#include <QImage>
#include <QPainter>
#include <QTest>

#include "vzelstyle.h"
#include "widgets/memberitemrect.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/membertreemodel.h"
#include "widgets/membertreeview.h"
#include "widgets/userrightslistview.h"
#include "widgettestmain.h"

namespace {

// Picks between the two sets of expected numbers below. The fuzzy compare tolerates rounding in
// the factor, and any value other than 1 takes the numbers worked out for 1.5.
bool atFactorOne()
{
    return qFuzzyCompare(VZELStyle::dpi(), 1.0);
}

// The name and e-mail are fixed, so two rows built here can differ in pixels only through the
// fields a test sets afterwards.
MemberItem member(const QString &id, int rights = 0)
{
    MemberItem m;
    m.userid = id;
    m.nickname = QStringLiteral("Nora");
    m.email = QStringLiteral("nora@corp.test");
    m.rights = rights;
    return m;
}

// Calls the view's delegate directly on an off-screen image, so no window is shown and no real
// mouse is involved; hover is just a state flag in the hand-built option. The row sits at the
// origin, which lets callers pass image.rect() to memberItemRect and use the result as pixel
// coordinates.
QImage paintIndex(QAbstractItemView *view, const QModelIndex &index, bool hovered)
{
    const QRect rect(0, 0, 400, MemberListView::memberRowHeight());
    QImage image(rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it needs a fill before painting. Pixels the delegate
    // leaves alone stay white, which means a probe expecting white also passes where nothing was
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.font = view->font();
    option.state = QStyle::State_Enabled;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    view->itemDelegate()->paint(&painter, option, index);
    return image;
}

QImage paintRow(MemberListView *view, int row, bool hovered)
{
    return paintIndex(view, view->model()->index(row, 0), hovered);
}

// Building the colour from a QRgb drops the alpha, so the result compares equal to an opaque
// expected colour.
QColor pixel(const QImage &image, const QPoint &p)
{
    return QColor(image.pixel(p));
}

// Counts exact matches, so blended pixels at the edges of glyphs do not count. QRect's bottom()
// and right() are the last pixels inside the rectangle, hence the <= in both loops. The area must
// lie within the image.
int countColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                ++n;
    return n;
}

} // namespace

// Qt Test runs each private slot and feeds it the rows of the slot of the same name ending in
// _data. The class is defined in a .cpp file, so its moc output has to be included at the end of
// the file.
class TestMemberRowPainting : public QObject
{
    Q_OBJECT

private slots:
    // The expected rectangles are literal pixels for each factor rather than a repeat of the
    // formula, so a change in rounding or in an offset shows up here. Row names start with the
    // element number that is passed to memberItemRect.
    void elements_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QRect>("row");
        QTest::addColumn<QRect>("expected");
        // This row keeps its size at both factors. At 1.5 it is therefore lower than a real row of
        // 72, which squeezes the text lines: the name is 14 high here but 26 in the 72 pixel row.
        const QRect narrow(0, 0, 300, 48);
        const QRect wide = atFactorOne() ? QRect(0, 0, 600, 48) : QRect(0, 0, 600, 72);
        // The size follows the factor but the offset (10, 100) does not. The moved rows fail if an
        // element ignores the row's own origin: the name's x goes from 57 to 67 and its y from 7
        // to 107.
        const QRect moved = atFactorOne() ? QRect(10, 100, 300, 48) : QRect(10, 100, 450, 72);
        if (atFactorOne()) {
            QTest::newRow("1 check box") << 1 << narrow << QRect(7, 16, 16, 16);
            QTest::newRow("2 avatar") << 2 << narrow << QRect(10, 8, 32, 32);
            QTest::newRow("3 text area") << 3 << narrow << QRect(30, 0, 230, 48);
            // The name gets the smaller of a fixed cap and the space that ends 100 before the
            // row's right edge. At width 300 that space is 300 - 100 - 57 = 143; at width 600 it
            // would be 443, so the cap of 160 applies. Element 5 has no cap and gets the 443.
            QTest::newRow("4 name capped, narrow") << 4 << narrow << QRect(57, 7, 143, 17);
            QTest::newRow("4 name capped, wide") << 4 << wide << QRect(57, 7, 160, 17);
            QTest::newRow("5 name") << 5 << wide << QRect(57, 7, 443, 17);
            QTest::newRow("6 detail") << 6 << narrow << QRect(57, 26, 200, 15);
            QTest::newRow("7 detail") << 7 << wide << QRect(57, 26, 200, 15);
            QTest::newRow("8 button column") << 8 << narrow << QRect(259, 0, 40, 48);
            QTest::newRow("9 button") << 9 << narrow << QRect(271, 16, 16, 16);
            QTest::newRow("11 detail icon") << 11 << narrow << QRect(57, 28, 12, 12);
            // The text starts after the 12 pixel icon and a gap of 4, at 57 + 16 = 73, and loses
            // the same 16 from the detail width: 200 - 16 = 184.
            QTest::newRow("12 detail text") << 12 << narrow << QRect(73, 26, 184, 15);
            QTest::newRow("moved 4") << 4 << moved << QRect(67, 107, 143, 17);
            QTest::newRow("moved 9") << 9 << moved << QRect(281, 116, 16, 16);
            QTest::newRow("moved 12") << 12 << moved << QRect(83, 126, 184, 15);
        } else {
            QTest::newRow("1 check box") << 1 << narrow << QRect(11, 12, 24, 24);
            QTest::newRow("2 avatar") << 2 << narrow << QRect(15, 0, 48, 48);
            QTest::newRow("3 text area") << 3 << narrow << QRect(45, 0, 195, 48);
            // The same rule at 1.5: the space ends 150 before the right edge, so 300 - 150 - 85 =
            // 65, while the wide row reaches the scaled cap of 240.
            QTest::newRow("4 name capped, narrow") << 4 << narrow << QRect(85, 10, 65, 14);
            QTest::newRow("4 name capped, wide") << 4 << wide << QRect(85, 10, 240, 26);
            QTest::newRow("5 name") << 5 << wide << QRect(85, 10, 365, 26);
            // Here the text area is the limit instead of the scaled width of 300: it ends at 45 +
            // 195 = 240, which leaves 240 - 85 = 155.
            QTest::newRow("6 detail") << 6 << narrow << QRect(85, 27, 155, 11);
            QTest::newRow("7 detail") << 7 << wide << QRect(85, 39, 300, 23);
            QTest::newRow("8 button column") << 8 << narrow << QRect(239, 0, 60, 48);
            QTest::newRow("9 button") << 9 << narrow << QRect(257, 12, 24, 24);
            QTest::newRow("11 detail icon") << 11 << narrow << QRect(85, 24, 18, 18);
            QTest::newRow("12 detail text") << 12 << narrow << QRect(109, 27, 131, 11);
            QTest::newRow("moved 4") << 4 << moved << QRect(95, 110, 215, 26);
            QTest::newRow("moved 9") << 9 << moved << QRect(417, 124, 24, 24);
            QTest::newRow("moved 12") << 12 << moved << QRect(119, 139, 276, 23);
        }
        // These three numbers give back the row unchanged at either factor, so they stand outside
        // the branch.
        QTest::newRow("0 is the row") << 0 << moved << moved;
        QTest::newRow("13 is the row") << 13 << moved << moved;
        QTest::newRow("10 is the row") << 10 << narrow << narrow;
    }
    void elements()
    {
        QFETCH(int, element);
        QFETCH(QRect, row);
        QFETCH(QRect, expected);
        QCOMPARE(memberItemRect(element, row), expected);
    }

    // The size hint has to follow the list mode for a row that is already in the model, so the
    // mode changes after the member is added. The static row height must agree with the tall hint,
    // because the painting helper sizes its image from it.
    void rowHeights()
    {
        MemberListModel model;
        model.addMember(member(QStringLiteral("1")));
        const QSize big = model.index(0, 0).data(Qt::SizeHintRole).toSize();
        model.setListMode(MemberListModel::CompactAddMode);
        const QSize small = model.index(0, 0).data(Qt::SizeHintRole).toSize();
        QCOMPARE(big, atFactorOne() ? QSize(300, 48) : QSize(450, 72));
        QCOMPARE(small, atFactorOne() ? QSize(300, 30) : QSize(450, 45));
        QCOMPARE(MemberListView::memberRowHeight(), atFactorOne() ? 48 : 72);
    }

    // Each row gives three expected colours: row background, button column and separator line. The
    // marked flag stands for the mouse being over the button, separately from hover on the row.
    // Removing tints the whole row as well as the button, while adding recolours the button alone.
    void backgrounds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("checkState");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QColor>("row");
        QTest::addColumn<QColor>("button");
        QTest::addColumn<QColor>("separator");
        const QColor white(Qt::white);
        QTest::newRow("pick, checked") << 1 << 2 << false << false << QColor(223, 238, 255) << QColor(223, 238, 255)
                                       << QColor(207, 227, 246);
        QTest::newRow("pick, hovered") << 1 << 0 << true << false << QColor("#f4f4f4") << QColor("#f4f4f4")
                                       << QColor(238, 238, 238);
        QTest::newRow("removable, plain") << 3 << 0 << false << true << white << white << QColor(238, 238, 238);
        QTest::newRow("removable, hovered") << 3 << 0 << true << false << QColor("#f4f4f4") << QColor("#f4f4f4")
                                            << QColor(238, 238, 238);
        QTest::newRow("removable, remove hover") << 3 << 0 << true << true << QColor("#fee5e6") << QColor("#ff4646")
                                                 << QColor(238, 238, 238);
        // A check state of 2 colours the row in mode 1 but must have no effect in mode 3, neither
        // on the background nor on the separator.
        QTest::newRow("removable, checked is no pick") << 3 << 2 << false << false << white << white
                                                       << QColor(238, 238, 238);
        QTest::newRow("compact add, plain") << 2 << 0 << false << false << QColor(251, 251, 251)
                                            << QColor(251, 251, 251) << QColor(238, 238, 238);
        QTest::newRow("compact add, add hover") << 2 << 0 << true << true << QColor("#f4f4f4") << QColor("#85c561")
                                                << QColor(238, 238, 238);
    }
    void backgrounds()
    {
        QFETCH(int, mode);
        QFETCH(int, checkState);
        QFETCH(bool, hovered);
        QFETCH(bool, marked);
        QFETCH(QColor, row);
        QFETCH(QColor, button);
        QFETCH(QColor, separator);
        MemberListView view;
        view.setListMode(mode);
        MemberItem m = member(QStringLiteral("1"));
        m.checkState = checkState;
        m.marked = marked;
        view.addMember(m);
        const QImage image = paintRow(&view, 0, hovered);
        const QRect r = image.rect();
        const QRect buttonColumn = memberItemRect(8, r);
        // This point lies left of the check box and above it, so it shows plain row background.
        QCOMPARE(pixel(image, QPoint(2, 2)), row);
        // The column shares its first pixel with the text area: in the 300 wide row of the
        // geometry test at factor 1 it starts at 259, and the text area covers 30 to 259. One
        // pixel further in belongs to the column alone, and y = 2 stays above the icon.
        QCOMPARE(pixel(image, QPoint(buttonColumn.left() + 1, 2)), button);
        QCOMPARE(pixel(image, QPoint(3, r.bottom())), separator);
    }

    // A member row of the tree in pick mode paints as the same member's row of a pick list.
    void treeMemberRowPaintsAsListRow_data()
    {
        QTest::addColumn<int>("checkState");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("nickname");
        QTest::newRow("plain") << 0 << false << QString() << QStringLiteral("Nora");
        QTest::newRow("hovered") << 0 << true << QString() << QStringLiteral("Nora");
        QTest::newRow("checked") << 2 << false << QString() << QStringLiteral("Nora");
        QTest::newRow("checked, hovered") << 2 << true << QString() << QStringLiteral("Nora");
        QTest::newRow("phone") << 0 << false << QStringLiteral("13800001111") << QStringLiteral("Nora");
        QTest::newRow("checked, phone") << 2 << false << QStringLiteral("13800001111") << QStringLiteral("Nora");
        // The name is too long for its line, so the tree and the list must also shorten it at the
        // same place to give equal images.
        QTest::newRow("elided name") << 0 << false << QString()
                                     << QStringLiteral("Nora Katharina Annelie Lindqvist-Hallberg of Uppsala");
    }
    void treeMemberRowPaintsAsListRow()
    {
        QFETCH(int, checkState);
        QFETCH(bool, hovered);
        QFETCH(QString, phone);
        QFETCH(QString, nickname);
        MemberItem m = member(QStringLiteral("1"));
        m.nickname = nickname;
        m.phonenumber = phone;
        m.checkState = checkState;
        MemberListView list;
        list.setListMode(MemberListModel::PickMode);
        list.addMember(m);
        MemberTreeView tree;
        tree.setListMode(1);
        tree.addGroups({QStringLiteral("Team")});
        tree.addGroupMembers(QStringLiteral("Team"), {m});
        const QModelIndex treeRow = tree.model()->index(0, 0, tree.model()->index(0, 0));
        // Makes sure the index is the member below the group and not the group row, before its
        // picture is compared.
        QCOMPARE(treeRow.data(MemberTreeModel::NameRole).toString(), nickname);
        const QImage listImage = paintRow(&list, 0, hovered);
        const QImage treeImage = paintIndex(&tree, treeRow, hovered);
        // Compares the whole image pixel by pixel, so a difference of one shade or one pixel in
        // any part of the row fails.
        QCOMPARE(treeImage, listImage);
        // The check box is there: the row differs from the same member unchecked or checked.
        m.checkState = checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        MemberListView other;
        other.setListMode(MemberListModel::PickMode);
        other.addMember(m);
        // Equal images alone would also result if both views ignored the check state, so the
        // opposite state has to change the picture.
        QVERIFY(paintRow(&other, 0, hovered) != listImage);
    }

    // The tag needs a hovered row and partial rights together. The last three rows are hovered
    // too, so there it is the rights that keep the tag away.
    void extraTextTag_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("tag");
        QTest::newRow("partial, hovered") << 0x03 << true << true;
        QTest::newRow("partial, not hovered") << 0x03 << false << false;
        QTest::newRow("full") << 0x3F << true << false;
        QTest::newRow("full control") << 0xDF << true << false;
        QTest::newRow("no access") << 0x20 << true << false;
    }
    void extraTextTag()
    {
        QFETCH(int, rights);
        QFETCH(bool, hovered);
        QFETCH(bool, tag);
        MemberListView view;
        view.setListMode(MemberListModel::RemovableMode);
        view.setExtraText(QStringLiteral("Limited permissions"));
        view.addMember(member(QStringLiteral("1"), rights));
        const QImage image = paintRow(&view, 0, hovered);
        const QRect nameLine = memberItemRect(4, image.rect());
        // Covers the height of the name line from the name's left edge to the last but one pixel
        // column, because the tag may be drawn well to the right of a short name.
        const QRect area(nameLine.left(), nameLine.top(), image.width() - nameLine.left() - 1, nameLine.height());
        // How many pixels match depends on the font, so the test asks only whether there are any.
        QCOMPARE(countColour(image, area, QColor(102, 182, 58)) > 0, tag);
    }

    // A cell's colour depends on three things: whether the row is hovered, whether the mouse is
    // over this cell, and whether the right is set. The mouse colour wins over the set colour, and
    // a row that is not hovered shows no cell colour even for a right that is set.
    void rightCells_data()
    {
        QTest::addColumn<int>("rights");
        QTest::addColumn<int>("hoveredRight");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QColor>("readCell");
        const QColor white(Qt::white);
        QTest::newRow("set, other cell hovered") << 0x01 << 0x02 << true << QColor("#e0eed9");
        QTest::newRow("set, under the mouse") << 0x01 << 0x01 << true << QColor("#cde0c3");
        QTest::newRow("not set, under the mouse") << 0x00 << 0x01 << true << QColor("#cde0c3");
        QTest::newRow("not set, other cell") << 0x00 << 0x02 << true << QColor("#f4f4f4");
        QTest::newRow("row not hovered") << 0x01 << 0x01 << false << white;
    }
    void rightCells()
    {
        QFETCH(int, rights);
        QFETCH(int, hoveredRight);
        QFETCH(bool, hovered);
        QFETCH(QColor, readCell);
        UserRightsListView view;
        view.setListMode(MemberListModel::RightsGridMode);
        const int h = MemberListView::memberRowHeight();
        // The test supplies the cell rectangles itself, and both fit in the 400 pixel wide image.
        // Only the first cell is probed; the second gives the mouse another place to be.
        view.setRightRect(0x01, QRect(300, 0, 40, h));
        view.setRightRect(0x02, QRect(350, 0, 40, h));
        MemberItem m = member(QStringLiteral("1"), rights);
        m.hoveredRight = hoveredRight;
        view.addMember(m);
        const QImage image = paintRow(&view, 0, hovered);
        // A corner of the cell, clear of its icon.
        QCOMPARE(pixel(image, QPoint(301, 1)), readCell);
    }
};

CORVANE_WIDGET_TEST_MAIN(TestMemberRowPainting)
#include "tst_memberrowpainting.moc"
