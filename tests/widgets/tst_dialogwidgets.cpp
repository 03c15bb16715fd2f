// The small widgets of the permission dialogs: tiny tip, popup tip, list rows, the tab
// widget with its bar and the member search panel.

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "mouseinput.h"
#include "vclicklabel.h"
#include "vdrawhelpfunc.h"
#include "vxlinklabel.h"
#include "widgets/memberlistmodel.h"
#include "widgets/memberlistview.h"
#include "widgets/vlistitemwidget.h"
#include "widgets/vlistitemwidgetv2.h"
#include "widgets/vtabwidgetwithbar.h"
#include "widgets/vxmemberitemsearchwidget.h"
#include "widgets/vxpermissionpopuptip.h"
#include "widgets/vxpermissiontinytip.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

// The box layout under root that holds widget directly.
QLayout *layoutHolding(QLayout *root, QWidget *widget)
{
    // Widget and spacer items return null from layout(), so the recursion ends here for them. The
    // same check covers a widget that has no layout at all.
    if (!root)
        return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem *item = root->itemAt(i);
        if (item->widget() == widget)
            return root;
        // The search goes depth first and passes the innermost layout up, so the caller gets the
        // row itself and not the outer layout around it.
        if (QLayout *found = layoutHolding(item->layout(), widget))
            return found;
    }
    return nullptr;
}

void sendPlain(QWidget *w, QEvent::Type type)
{
    // sendEvent() delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

QColor pixelAt(QWidget *w, const QPoint &p)
{
    return w->grab().toImage().pixelColor(p);
}

// The name is built from the id, so the same arguments give an equal record. memberSearchPanel()
// relies on this to add a duplicate and to look a member up again.
MemberItem member(const QString &id, const QString &mail)
{
    MemberItem item;
    item.userid = id;
    item.nickname = QStringLiteral("User %1").arg(id);
    item.email = mail;
    return item;
}

// Counts the mouse moves that reach a widget.
class MoveCounter : public QObject
{
public:
    // One total for every object the filter is installed on; listRowsSwallowMouseMoves() watches
    // two with one counter.
    int moves = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            ++moves;
        // Returning false lets the event go on, so counting does not change what the list
        // receives.
        return false;
    }
};

} // namespace

// The slots share no fields: each builds its own widgets, and those with a _data partner run once
// per row of its table. Expected sizes mostly go through the same scaling helpers as the widgets,
// so they hold at other display scales. Many checks use grab(), which paints a widget without
// showing it; slots that need real geometry, timers or pointer events show theirs first.
class TestDialogWidgets : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the rule for the closing time: a positive time below one second is used as
    // given, while -1, 0 and anything longer end at one second. So 300 stays 300, but 5000 becomes
    // 1000.
    void tinyTipClosesItself_data()
    {
        QTest::addColumn<int>("autoCloseMs");
        QTest::addColumn<int>("expectedMs");
        QTest::newRow("none given") << -1 << 1000;
        QTest::newRow("zero") << 0 << 1000;
        QTest::newRow("shorter") << 300 << 300;
        QTest::newRow("longer than a second") << 5000 << 1000;
    }
    void tinyTipClosesItself()
    {
        QFETCH(int, autoCloseMs);
        QFETCH(int, expectedMs);
        VxPermissionTinyTip tip(nullptr, autoCloseMs);
        tip.setTitle(QStringLiteral("Setup finished"), QStringLiteral("icon_right"));
        tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(240, 100)));
        QElapsedTimer clock;
        clock.start();
        tip.show();
        QVERIFY(tip.isVisible());
        // The polling macro runs the event loop, without which the tip's timer could not fire. Its
        // limit of 3000 is well above the longest expected time.
        QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 3000);
        const qint64 elapsed = clock.elapsed();
        // The lower bound leaves a tenth of slack: 270 for an expected 300, and 900 for 1000.
        QVERIFY2(elapsed >= expectedMs * 9 / 10, qPrintable(QString::number(elapsed)));
        // The one-second timer never fires early, so a close before it is the shorter one;
        // the generous bound for the others leaves room for a loaded machine.
        const qint64 limit = expectedMs < 1000 ? 1000 : 4000;
        QVERIFY2(elapsed < limit, qPrintable(QString::number(elapsed)));
    }

    void tinyTipButtonClosesAtOnce()
    {
        QWidget parent;
        parent.setGeometry(100, 100, 400, 300);
        parent.show();
        VxPermissionTinyTip tip(&parent, -1);
        tip.setTitle(QStringLiteral("Please confirm"), QStringLiteral("warn"));
        tip.setButtonText(QStringLiteral("OK"));
        tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(240, 100)));
        // The button is looked up by its object name, so renaming it in the tip breaks this test
        // and tinyTipRowsFollowTheirTexts().
        auto *button = tip.findChild<QPushButton *>(QStringLiteral("tinyTipButton"));
        QVERIFY(button);
        QElapsedTimer clock;
        // The click has to be queued before exec(), which blocks until the tip closes. With the
        // button as context object, the call is dropped if the button is gone by then.
        QTimer::singleShot(50, button, [button] { button->click(); });
        clock.start();
        tip.exec();
        // 600 lies between the click at 50 and the tip's own close at one second, so passing shows
        // that the button closed it.
        QVERIFY(clock.elapsed() < 600);
        QVERIFY(!tip.isVisible());
    }

    void tinyTipRowsFollowTheirTexts()
    {
        VxPermissionTinyTip tip(nullptr, -1);
        auto *content = tip.findChild<QLabel *>(QStringLiteral("tinyTipContent"));
        auto *button = tip.findChild<QPushButton *>(QStringLiteral("tinyTipButton"));
        QVERIFY(content && button);
        // The rows are found through the widgets they hold, so the test does not depend on their
        // place in the tip's layout.
        QLayout *contentRow = layoutHolding(tip.layout(), content);
        QLayout *buttonRow = layoutHolding(tip.layout(), button);
        QVERIFY(contentRow && buttonRow);
        // The tip is never shown here, so isVisible() would be false for every child. isHidden()
        // tells whether the child itself was hidden.
        QVERIFY(content->isHidden() && button->isHidden());
        // An empty content row has side margins of 30 and no height of its own. Once it has a
        // text, the margins change to 4 above and none at the sides.
        QCOMPARE(contentRow->contentsMargins(), VZELStyle::dpiScaledMargins(QMargins(30, 0, 30, 0)));
        QCOMPARE(buttonRow->contentsMargins(), QMargins());

        tip.setContentText(QStringLiteral("Passwords were applied to the document."));
        tip.setButtonText(QStringLiteral("OK"));
        QVERIFY(!content->isHidden() && !button->isHidden());
        QCOMPARE(content->text(), QStringLiteral("Passwords were applied to the document."));
        QCOMPARE(contentRow->contentsMargins(), VZELStyle::dpiScaledMargins(QMargins(0, 4, 0, 0)));
        // The gap of 16 above the button exists only while the button has a text. Before that the
        // row's margins are all zero, so the tip does not reserve room for it.
        QCOMPARE(buttonRow->contentsMargins(), VZELStyle::dpiScaledMargins(QMargins(0, 16, 0, 0)));
        QCOMPARE(button->size(), VZELStyle::dpiScaledSize(QSize(90, 26)));
    }

    void tinyTipCentresOnParent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("half");
        QTest::newRow("even") << QSize(240, 100) << QPoint(120, 50);
        // Half of an odd size is rounded up, so 241 by 101 gives 121 and 51, where plain integer
        // division would give 120 and 50.
        QTest::newRow("odd width rounds up") << QSize(241, 101) << QPoint(121, 51);
    }
    void tinyTipCentresOnParent()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, half);
        QWidget parent;
        parent.setGeometry(200, 150, 500, 400);
        VxPermissionTinyTip tip(&parent, -1);
        tip.resize(size);
        tip.moveToParentCenter();
        // The centre of a 500 by 400 rect is (249, 199), since its last column is 499 and its last
        // row 399. With the parent at (200, 150) that is (449, 349) on the screen, so the even tip
        // lands at (329, 299) and the odd one at (328, 298).
        QCOMPARE(tip.pos(), parent.mapToGlobal(parent.rect().center()) - half);
    }

    void tinyTipWithoutParentStays()
    {
        VxPermissionTinyTip tip(nullptr, -1);
        tip.move(33, 44);
        tip.resize(241, 100);
        // With no parent there is nothing to centre on, and the call has to leave the position as
        // it was.
        tip.moveToParentCenter();
        QCOMPARE(tip.pos(), QPoint(33, 44));
    }

    void tinyTipPaintsWhiteWithFrame()
    {
        VxPermissionTinyTip tip(nullptr, -1);
        tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(240, 100)));
        const QImage shot = tip.grab().toImage();
        // The outermost pixel belongs to the frame, which has its own colour; the white starts
        // further in.
        QCOMPARE(shot.pixelColor(0, 0), QColor(QStringLiteral("#f0f0f0")));
        // Inside the shadow's ring and below the title.
        QCOMPARE(shot.pixelColor(tip.width() / 2, tip.height() * 2 / 3), QColor(QStringLiteral("#ffffff")));
    }

    // Selection decides the colours before hovering does: a selected row has a blue bar and a
    // white rest whether hovered or not. Hovering only darkens rows that are not selected, and a
    // row without an item is painted like one that is not selected.
    void listRowPainting_data()
    {
        QTest::addColumn<bool>("withItem");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("barColour");
        QTest::addColumn<QString>("restColour");
        QTest::newRow("no item") << false << false << false << "#f2f2f2" << "#f2f2f2";
        QTest::newRow("no item hovered") << false << false << true << "#e6e6e6" << "#e6e6e6";
        QTest::newRow("not selected") << true << false << false << "#f2f2f2" << "#f2f2f2";
        QTest::newRow("not selected hovered") << true << false << true << "#e6e6e6" << "#e6e6e6";
        QTest::newRow("selected") << true << true << false << "#7db4ec" << "#ffffff";
        QTest::newRow("selected hovered") << true << true << true << "#7db4ec" << "#ffffff";
    }
    void listRowPainting()
    {
        QFETCH(bool, withItem);
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(QString, barColour);
        QFETCH(QString, restColour);
        QListWidget list;
        // The item belongs to the list because selection is kept there; an item outside a list
        // cannot be selected. The row itself is never placed in the list and only reads the item's
        // state.
        auto *item = new QListWidgetItem(&list);
        VListItemWidget row(nullptr, QStringLiteral("Encrypt by Account"), withItem ? item : nullptr);
        row.resize(160, 46);
        item->setSelected(selected);
        if (hovered)
            sendPlain(&row, QEvent::Enter);
        const QImage shot = row.grab().toImage();
        const int bar = vxscale::px(5);
        // The two samples sit on either side of the bar's edge. At scale 1 the bar covers columns
        // 0 to 4, so column 4 has the bar's colour and column 5 the rest.
        QCOMPARE(shot.pixelColor(bar - 1, 1), QColor(barColour));
        QCOMPARE(shot.pixelColor(bar, 1), QColor(restColour));
        QCOMPARE(shot.pixelColor(row.width() - 1, row.height() - 1), QColor(restColour));
        // Bold follows the pointer alone, so a selected row that is not hovered keeps the normal
        // weight.
        QCOMPARE(row.textLabel()->font().bold(), hovered);

        sendPlain(&row, QEvent::Leave);
        // Leaving restores the plain background colour at once and in each data row, the selected
        // ones included, as this value does not depend on the selection.
        QCOMPARE(row.backgroundColor(), QColor("#f2f2f2"));
        (void)row.grab();
        // The font is checked only after another grab, so a row that sets its weight while
        // painting has had the chance to do so.
        QVERIFY(!row.textLabel()->font().bold());
    }

    void listRowV2Painting_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::newRow("plain") << false << false;
        QTest::newRow("hovered") << false << true;
        QTest::newRow("selected") << true << false;
        QTest::newRow("selected hovered") << true << true;
    }
    void listRowV2Painting()
    {
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QListWidget list;
        auto *item = new QListWidgetItem(&list);
        VListItemWidgetV2 row(nullptr, QStringLiteral("Encrypt by Password"), item, QString());
        QPalette palette = row.palette();
        // Red stands out from both fill colours, so any pixel the row leaves unpainted shows up as
        // red.
        palette.setColor(QPalette::Window, Qt::red);
        row.setPalette(palette);
        row.resize(180, 46);
        item->setSelected(selected);
        if (hovered)
            sendPlain(&row, QEvent::Enter);
        const QImage shot = row.grab().toImage();
        // The fill depends on the selection alone. The hovered data rows expect the same two
        // colours as the others.
        const QColor fill = selected ? QColor(224, 225, 227) : QColor(245, 245, 245);
        // The last two columns stay unpainted.
        QCOMPARE(shot.pixelColor(row.width() - 1, 10), QColor(Qt::red));
        // At a width of 180, columns 178 and 179 stay red and 177 is the last one filled.
        QCOMPARE(shot.pixelColor(row.width() - 2, 10), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(row.width() - 3, 10), fill);
        // Square corners on the right, rounded ones on the left.
        QCOMPARE(shot.pixelColor(row.width() - 3, 0), fill);
        // Only the selected fill leaves out the left corner. Without a selection the colour
        // reaches (0, 0), so the two cases need opposite checks.
        if (selected)
            QVERIFY(shot.pixelColor(0, 0) != fill);
        else
            QCOMPARE(shot.pixelColor(0, 0), fill);
    }

    void listRowsShowMarkupAsText_data()
    {
        QTest::addColumn<bool>("secondGeneration");
        QTest::addColumn<QString>("text");
        QTest::newRow("image") << false << QStringLiteral("<img src=x>");
        QTest::newRow("bold") << false << QStringLiteral("<b>x</b>");
        QTest::newRow("image v2") << true << QStringLiteral("<img src=x>");
        QTest::newRow("bold v2") << true << QStringLiteral("<b>x</b>");
    }
    void listRowsShowMarkupAsText()
    {
        QFETCH(bool, secondGeneration);
        QFETCH(QString, text);
        // The row has no parent, so this pointer owns it. The label is a child of the row and goes
        // with it.
        QScopedPointer<QWidget> row;
        QLabel *label = nullptr;
        if (secondGeneration) {
            auto *v2 = new VListItemWidgetV2(nullptr, text, nullptr, QString());
            row.reset(v2);
            label = v2->textLabel();
        } else {
            auto *v1 = new VListItemWidget(nullptr, text, nullptr);
            row.reset(v1);
            label = v1->textLabel();
        }
        row->resize(300, 46);
        (void)row->grab();
        // text() returns the given string even when a label renders it as markup, so this only
        // shows that the row did not alter it. The width check that follows tells how it is drawn.
        QCOMPARE(label->text(), text);
        // Rendered markup would take the width of "x" or a broken picture, not of the tags.
        QVERIFY2(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(text),
                 qPrintable(QString::number(label->sizeHint().width())));
    }

    void listRowsSwallowMouseMoves()
    {
        QListWidget list;
        list.resize(200, 200);
        auto *first = new QListWidgetItem(&list);
        auto *second = new QListWidgetItem(&list);
        auto *row = new VListItemWidget(&list, QStringLiteral("Encrypt by Account"), first);
        auto *rowV2 = new VListItemWidgetV2(&list, QStringLiteral("Encrypt by Password"), second, QString());
        list.setItemWidget(first, row);
        list.setItemWidget(second, rowV2);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // A list that follows the pointer (for its entered signal) would see them otherwise.
        list.setMouseTracking(true);
        MoveCounter counter;
        // The rows are children of the viewport, and a mouse event that a widget ignores goes on
        // to its parent. Watching both the viewport and the list catches a move at either step.
        list.viewport()->installEventFilter(&counter);
        list.installEventFilter(&counter);
        // A move without buttons is what hovering produces. Both generations of row have to accept
        // it, or the counter rises above zero.
        for (QWidget *w : {static_cast<QWidget *>(row), static_cast<QWidget *>(rowV2)})
            sendMouse(w, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton, w->mapToGlobal(QPoint(5, 5)));
        QCOMPARE(counter.moves, 0);
    }

    void tabWidgetHandsOutItsBar()
    {
        VTabWidgetWithBar tabs;
        tabs.addTab(new QWidget, QStringLiteral("Account"));
        tabs.addTab(new QWidget, QStringLiteral("Password"));
        QTabBar *bar = tabs.tabBar();
        QVERIFY(bar);
        // The bar handed out still belongs to the tab widget, so a caller may hide or use it but
        // must not delete it.
        QCOMPARE(bar->parentWidget(), &tabs);
        QCOMPARE(bar->count(), 2);
        bar->hide();
        tabs.setCurrentIndex(1);
        // A hidden bar still follows setCurrentIndex(), so switching pages does not depend on the
        // bar being on show.
        QCOMPARE(bar->currentIndex(), 1);
    }

    void popupTipLinkAndCross()
    {
        QWidget page;
        // The tip is a child of the page, which deletes it at the end of the test.
        auto *tip = new VxPermissionPopupTip(&page);
        QSignalSpy clicked(tip, &VxPermissionPopupTip::clicked);
        page.show();
        tip->show();
        QVERIFY(tip->isVisible());
        QVERIFY(tip->testAttribute(Qt::WA_NativeWindow));
        VxLinkLabel *link = tip->linkLabel();
        // The label holds the sentence inside markup that sets its colour, so the test looks for
        // parts and not for the whole string.
        QVERIFY(link->normalText().contains(QStringLiteral("Failed to load all users. Click to refresh.")));
        QVERIFY(link->normalText().contains(QStringLiteral("color:#666666")));
        QVERIFY(link->linkText().contains(QStringLiteral("color:#4586d8")));
        // The signal is emitted directly, with a made-up target, because the tip must react to any
        // link. One activation gives one clicked() and hides the tip.
        emit link->linkActivated(QStringLiteral("anything"));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!tip->isVisible());

        tip->show();
        QTest::mouseClick(tip->closeLabel(), Qt::LeftButton);
        QVERIFY(!tip->isVisible());
        // The count stays at 1 from the link before: the cross closes the tip without emitting
        // clicked(), so a listener can tell a request to refresh from a plain close.
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!tip->closeLabel()->pixmap(Qt::ReturnByValue).isNull());
    }

    void popupTipPaintsTheThemeGradient()
    {
        VxPermissionPopupTip tip;
        tip.resize(300, 40);
        // The expected colours come from the theme itself, so changing the theme's gradient does
        // not break this test.
        const QGradientStops stops =
            VDrawHelpFunc::getGradientFromTheme(QStringLiteral("VxHintWidget"), QStringLiteral("background")).stops();
        const QImage shot = tip.grab().toImage();
        const QColor top = shot.pixelColor(tip.width() - 2, 0);
        const QColor bottom = shot.pixelColor(tip.width() - 2, tip.height() - 1);
        // Pixel rows lie slightly inside the gradient's ends, so their colours need not equal the
        // stops. A difference of up to 8 per channel passes: 100 against 108 is near, 100 against
        // 109 is not.
        auto near = [](const QColor &a, const QColor &b) {
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
        };
        QVERIFY2(near(top, stops.first().second), qPrintable(top.name()));
        QVERIFY2(near(bottom, stops.last().second), qPrintable(bottom.name()));
    }

    void listRowV2ScalesItsIcon()
    {
        const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("row-icon.png"));
        // The picture is deliberately not square. Scaled with its proportions kept it would be 24
        // by 15, but the test expects the full square of 24, so the icon fills its place whatever
        // the shape of the file.
        QImage picture(64, 40, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(file));
        VListItemWidgetV2 row(nullptr, QStringLiteral("Encrypt by Hardware"), nullptr, file);
        auto *icon = row.findChild<QLabel *>(QStringLiteral("rowIcon"));
        QVERIFY(icon);
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).size(), VZELStyle::dpiScaledSize(QSize(24, 24)));
        // The margin and the spacing are compared as plain pixels, without the display scale that
        // applies to the icon and the font size.
        QCOMPARE(row.layout()->contentsMargins(), QMargins(15, 0, 0, 0));
        QCOMPARE(row.layout()->spacing(), 7);
        QVERIFY(row.textLabel()->styleSheet().contains(vxscale::css(14)));
    }

    void memberSearchPanel()
    {
        VxMemberItemSearchWidget panel;
        panel.resize(300, 300);
        MemberListView *list = panel.memberList();
        QSignalSpy relayed(&panel, &VxMemberItemSearchWidget::itemBtnClicked);
        // The ids arrive out of order and "1" is added again below, so the count of 3 shows that a
        // member already in the list is not added twice.
        panel.mergeMembers({member("3", "c@example.com"), member("1", "a@example.com")});
        panel.addMember(member("2", "b@example.com"));
        panel.addMember(member("1", "a@example.com"));
        QCOMPARE(list->memberCount(), 3);
        QCOMPARE(list->memberModel()->listMode(), int(MemberListModel::PickMode));

        panel.show();
        // The row's rectangle is only reliable once the panel has been shown and laid out, so this
        // wait comes before visualRect().
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QModelIndex first = list->model()->index(0, 0);
        const QRect rowRect = list->visualRect(first);
        pressAt(list->viewport(), rowRect.center());
        QCOMPARE(relayed.count(), 1);
        // The index carried by the signal is read through both the panel and the list, which must
        // name the same member. The second argument is true because the press checks a row that
        // was unchecked.
        const QModelIndex source = relayed.at(0).at(0).value<QModelIndex>();
        QCOMPARE(panel.memberAt(source).userid, list->memberAt(source).userid);
        QCOMPARE(relayed.at(0).at(1).toBool(), true);

        const MemberItem two = member("2", "b@example.com");
        panel.setMemberChecked(two, true);
        const QModelIndex twoIndex = list->indexOfMember(two);
        QCOMPARE(twoIndex.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        list->setListMode(MemberListModel::RemovableMode);
        panel.setMemberChecked(two, false);
        // In RemovableMode the panel ignores the request to uncheck, so the tick set in the
        // earlier mode stays. The index is looked up again here, since one taken before the mode
        // change may no longer be valid.
        QCOMPARE(list->indexOfMember(two).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        auto *result = panel.findChild<QLabel *>(QStringLiteral("searchResultLabel"));
        auto *valid = panel.findChild<QLabel *>(QStringLiteral("validAccountsLabel"));
        QCOMPARE(result->text(), QStringLiteral("Contact list search result."));
        QCOMPARE(valid->text(), QStringLiteral("Valid accounts found and can be added."));
        // Each label has its own switch: hiding the first must leave the second as it was set.
        panel.setSearchResultLabelVisible(false);
        panel.setValidAccountsLabelVisible(true);
        QVERIFY(result->isHidden());
        QVERIFY(!valid->isHidden());

        panel.clearMembers();
        QCOMPARE(list->memberCount(), 0);
    }
};

CORVANE_WIDGET_TEST_MAIN(TestDialogWidgets)
#include "tst_dialogwidgets.moc"
