// Title bars, state tag, link label, revoke pop-up, label row and result toast.

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "../support/showntexts.h"
#include "mouseinput.h"
#include "vframelesswindowhelper.h"
#include "vhittestevent.h"
#include "widgets/applypermissionresultwidget.h"
#include "widgets/userlinelinklabel.h"
#include "widgets/vxcorvaneclearwidget.h"
#include "widgets/vxcorvanetitlewidget.h"
#include "widgets/vxcorvanetitlewidgetv2.h"
#include "widgets/vxpermissiondocstattagwidget.h"
#include "widgets/vxpermissioninfolabelwidget.h"
#include "widgettestmain.h"

// Builds small widgets on their own or in a plain window, acts on them with mouse input, events or
// setters, and checks text, geometry, signals and pixels. Inner labels and buttons are mostly
// reached by object name, so renaming one breaks its test. The drag tests also use the shared
// frameless window helper, whose moving state must be ended by a release before the next press is
// judged.
class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("draggable");
        QTest::addColumn<int>("answer");
        // The bar is 200 by 32, so its columns run from 0 to 199 and its rows from 0 to 31. The
        // outermost pixels answer 0 and the caption answer 2 starts one pixel inside, up to (198,
        // 30). A bar that is not draggable answers 0 even in the middle.
        QTest::newRow("outer column") << QPoint(0, 10) << true << 0;
        QTest::newRow("outer row") << QPoint(50, 31) << true << 0;
        QTest::newRow("one inside") << QPoint(1, 1) << true << 2;
        QTest::newRow("last inside") << QPoint(198, 30) << true << 2;
        QTest::newRow("not draggable") << QPoint(50, 10) << false << 0;
    }
    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, draggable);
        QFETCH(int, answer);
        VxCorvaneTitleWidget bar;
        bar.resize(200, 32);
        bar.setDraggable(draggable);
        QCOMPARE(VHitTestEvent::query(&bar, point), answer);
    }

    void captionDragMovesWindow()
    {
        QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        // Without margins the bar lies against the window's edges, as a title bar does.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new VxCorvaneTitleWidget(&window);
        layout->addWidget(bar);
        layout->addStretch();
        window.setGeometry(100, 100, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The helper is used through this pointer from here on, so the test ends here if there is
        // none.
        QVERIFY(VFramelessWindowHelper::instance());

        const QPoint grab(60, 10);
        pressAt(bar, grab);
        QVERIFY(VFramelessWindowHelper::instance()->isMoving());
        // The target is in global coordinates, worked out before the window moves. Moving the
        // pointer by (40, 25) takes the window from (100, 100) to (140, 125).
        dragTo(bar, bar->mapToGlobal(grab) + QPoint(40, 25));
        QCOMPARE(window.pos(), QPoint(140, 125));
        releaseAt(bar, grab);
        QVERIFY(!VFramelessWindowHelper::instance()->isMoving());

        // The close button is no caption.
        QSignalSpy closed(bar, &VxCorvaneTitleWidget::closeBtnPressed);
        // The click must emit the signal once and leave the window where the drag put it.
        QTest::mouseClick(bar->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(window.pos(), QPoint(140, 125));
    }

    void captionThroughPassiveLabel()
    {
        // A plain label on the bar passes the press on; a button keeps it.
        QWidget window(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new VxCorvaneTitleWidgetV2(&window);
        layout->addWidget(bar);
        window.setGeometry(100, 100, 400, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *title = bar->findChild<QLabel *>(QStringLiteral("titleLabel"));
        title->setText(QStringLiteral("Title"));
        // Lets the layout give the label room for its new text, so that the point (2, 2) lies on
        // it.
        QCoreApplication::processEvents();
        pressAt(title, QPoint(2, 2));
        QVERIFY(VFramelessWindowHelper::instance()->isMoving());
        releaseAt(title, QPoint(2, 2));
        auto *close = bar->findChild<QPushButton *>(QStringLiteral("closeButton"));
        // The earlier release has ended the first move, so a moving state here could come only
        // from the button's press.
        pressAt(close, QPoint(2, 2));
        QVERIFY(!VFramelessWindowHelper::instance()->isMoving());
        releaseAt(close, QPoint(2, 2));
    }

    void titlePainting()
    {
        VxCorvaneTitleBase base;
        base.resize(200, 32);
        base.setTitle(QStringLiteral("Title"));
        // Without a right widget no title is drawn: only the background.
        const QImage image = base.grab().toImage();
        // Samples the middle row, where letters would cross; a title drawn there would change some
        // of these pixels.
        for (int x = 0; x < 200; x += 3)
            QCOMPARE(QColor(image.pixel(x, 16)), QColor(QStringLiteral("#e3e3e5")));

        VxCorvaneTitleWidgetV2 v2;
        v2.resize(300, 40);
        QSignalSpy closed(&v2, &VxCorvaneTitleWidgetV2::closeBtnPressed);
        QTest::mouseClick(v2.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        const QImage v2Image = v2.grab().toImage();
        // Row 39 is the last of 40, so this reads the line along the bottom edge.
        QCOMPARE(QColor(v2Image.pixel(150, 39)), QColor(QStringLiteral("#d3d3d3")));
        QCOMPARE(v2.sizeHint(), QSize(0, 40));
    }

    // An elided title is the bar's tool tip, shown as written, from the moment the text or its
    // room changes (no painting needed); a title that fits has none.
    void titleToolTipFollowsTheRoom()
    {
        // The tags make a tip that is treated as markup differ from the title.
        const QString title = QStringLiteral("<b>Quarterly</b> plan of the northern region, second draft");
        VxCorvaneTitleWidget bar;
        bar.resize(600, 32);
        bar.setTitle(title);
        // A hidden widget gets its resize event only when it is shown, so the bar is shown first
        // to make each resize take effect at once.
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(bar.toolTip().isEmpty());
        bar.resize(120, 32);
        QCOMPARE(shownToolTip(bar.toolTip()), title);
        bar.setTitle(QStringLiteral("Plan"));
        QVERIFY(bar.toolTip().isEmpty());
        bar.setTitle(title);
        QCOMPARE(shownToolTip(bar.toolTip()), title);
        // The same title fits again at 900, so the tip must go because of the width alone.
        bar.resize(900, 32);
        QVERIFY(bar.toolTip().isEmpty());
    }

    void stateTag()
    {
        VxPermissionDocStatTagWidget tag;
        auto *text = tag.findChild<QLabel *>(QStringLiteral("tagText"));
        auto *icon = tag.findChild<QLabel *>(QStringLiteral("tagIcon"));
        QCOMPARE(text->text(), QStringLiteral("Unprotected"));
        // The tag is never shown, so isVisible would be false for any child; isHidden tells
        // whether the icon itself was hidden.
        QVERIFY(icon->isHidden());
        QVERIFY(tag.styleSheet().contains(QStringLiteral("rgba(246, 94, 99, 255)")));

        tag.setEvidenceState(2);
        QCOMPARE(text->text(), QStringLiteral("HasBeenTampered"));
        // Kept to compare after setProtected, which changes the text and the colour but not the
        // icon.
        const QImage tampered = icon->pixmap(Qt::ReturnByValue).toImage();
        tag.setProtected(true);
        QCOMPARE(text->text(), QStringLiteral("Protected"));
        QVERIFY(tag.styleSheet().contains(QStringLiteral("rgba(31, 187, 125, 255)")));
        QVERIFY(!icon->isHidden());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(), tampered); // setProtected keeps the picture

        // State 3 keeps the icon label but gives it a fully transparent picture, unlike state 0
        // below, which hides the label.
        tag.setEvidenceState(3);
        QCOMPARE(text->text(), QStringLiteral("Protected"));
        QVERIFY(text->styleSheet().contains(QStringLiteral("#FFFFFF")));
        const QImage empty = icon->pixmap(Qt::ReturnByValue).toImage();
        for (int y = 0; y < empty.height(); ++y)
            for (int x = 0; x < empty.width(); ++x)
                QCOMPARE(qAlpha(empty.pixel(x, y)), 0);

        tag.setEvidenceState(0);
        // The state decides the text here even though setProtected(true) was called before.
        QCOMPARE(text->text(), QStringLiteral("UnEvidence"));
        QVERIFY(icon->isHidden());
    }

    void linkLabelUnderline()
    {
        UserLineLinkLabel label;
        QSignalSpy clicked(&label, &UserLineLinkLabel::labelClicked);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &enter);
        QVERIFY(label.font().underline());
        QCoreApplication::sendEvent(&label, &leave);
        QVERIFY(!label.font().underline());
        label.setUnderline(true);
        // Once set by setUnderline, the line survives the pointer leaving; without it, Leave
        // removes the line.
        QCoreApplication::sendEvent(&label, &leave);
        QVERIFY(label.font().underline());
        // Takes effect at once, with no further Leave event.
        label.setUnderline(false);
        QVERIFY(!label.font().underline());
        // The signal comes with the press, without a release, and the right button counts too.
        QTest::mousePress(&label, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
    }

    void clearPopup()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        auto *control = new QPushButton(QStringLiteral("Clear list"), &window);
        control->setGeometry(250, 20, 100, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VxCorvaneClearWidget popup(control);
        QSignalSpy cleared(&popup, &VxCorvaneClearWidget::clearBtnClicked);
        QSignalSpy cancelled(&popup, &VxCorvaneClearWidget::cancelBtnClicked);
        popup.show();
        // The drawn size is the minimum; the popup grows taller to show its whole warning.
        QCOMPARE(popup.width(), 260);
        QVERIFY(popup.height() >= 100);
        auto *message = popup.findChild<QLabel *>(QStringLiteral("messageLabel"));
        // The wrapped text needs this height at the label's present width; a smaller label would
        // cut off the warning.
        QVERIFY(message->height() >= message->heightForWidth(message->width()));
        const QPoint corner = control->mapToGlobal(control->rect().bottomRight());
        // The popup's right edge reaches 5 pixels past the control and its top lies 5 above the
        // control's bottom. With the window's inside at (100, 100) the corner is (449, 143), so
        // the popup stands at (194, 138).
        QCOMPARE(popup.pos(), QPoint(corner.x() - 260 + 5, corner.y() - 5));
        // The arrow points at the control's centre, in the popup's own coordinates: with those
        // numbers 399 - 194 = 205.
        QCOMPARE(popup.arrowX(), popup.mapFromGlobal(control->mapToGlobal(control->rect().center())).x());
        QTest::mouseClick(popup.findChild<QPushButton *>(QStringLiteral("clearButton")), Qt::LeftButton);
        QTest::mouseClick(popup.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cancelled.count(), 1);

        popup.hide();
        // Moved while the popup is hidden, so the second show must work out the position again and
        // not reuse the first.
        window.move(150, 120);
        popup.show();
        const QPoint moved = control->mapToGlobal(control->rect().bottomRight());
        QCOMPARE(popup.pos(), QPoint(moved.x() - 260 + 5, moved.y() - 5));
    }

    void labelRow()
    {
        VxPermissionInfoLabelWidget row;
        // Clearing a row that has nothing in it must be harmless.
        row.clear();
        QCOMPARE(row.count(), 0);
        row.addTextLabel(QStringLiteral("<b>Ann</b>"), QStringLiteral("color: #333333;"));
        // QPointer turns null when its label is destroyed, which shows that the row owns what
        // addWidget is given.
        QPointer<QLabel> handed = new QLabel(QStringLiteral("link"));
        row.addWidget(handed);
        QCOMPARE(row.count(), 2);
        auto *first = row.findChildren<QLabel *>().first();
        QCOMPARE(first->textFormat(), Qt::PlainText);
        row.clear();
        QCOMPARE(row.count(), 0);
        // No event loop runs between clear and this check, so the label must be deleted directly
        // and not with deleteLater.
        QVERIFY(handed.isNull());

        QPointer<QLabel> orphan = new QLabel(QStringLiteral("orphan"));
        {
            // The inner scope destroys the row without a clear, and its label must go with it.
            VxPermissionInfoLabelWidget scoped;
            scoped.addWidget(orphan);
        }
        QVERIFY(orphan.isNull());
    }

    void resultToast()
    {
        ApplyPermissionResultWidget toast;
        QVERIFY(toast.windowFlags().testFlag(Qt::FramelessWindowHint));
        toast.setText(QStringLiteral("Request sent"));
        auto *label = toast.findChild<QLabel *>();
        QCOMPARE(label->text(), QStringLiteral("Request sent"));
        QVERIFY(label->styleSheet().contains(QStringLiteral("rgba(0, 0, 0, 127)")));
        // The toast offers nothing to press.
        QVERIFY(toast.findChildren<QPushButton *>().isEmpty());
    }
};

CORVANE_WIDGET_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
