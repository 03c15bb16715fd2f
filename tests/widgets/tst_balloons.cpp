// Balloon painting and the hover protocol driven by mouse-watch events.

#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "vmousewatch.h"
#include "widgets/bubbletipwidget.h"
#include "widgets/docsecbubblewidget.h"
#include "widgets/tipsbasewidget.h"
#include "widgets/titletipswidget.h"
#include "widgets/vxbubbletipslabel.h"
#include "widgets/vxhoverballoon.h"
#include "widgets/vxmousewatchclient.h"
#include "widgets/vxtitletipslabel.h"
#include "widgettestmain.h"

namespace {

// Renders the widget into a pixmap that is thrown away. This runs the paint code without showing a
// window, which is needed because the balloon settles its arrow offset while painting.
void paintOnce(QWidget *w)
{
    (void)w->grab();
}

// Posts the event, so it is handled only when the event loop next runs. The queue takes ownership
// and deletes it, which is why it is created with new.
void postWatchEvent(QWidget *w)
{
    QCoreApplication::postEvent(w, new QEvent(static_cast<QEvent::Type>(kMouseWatchEventType)));
}

// Sends the event at once, unlike postWatchEvent(); the handlers are done when this returns.
void sendPlain(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

// A move with no button held, at (5, 5) inside the widget, with the matching global position. The
// hover tests send it after Enter to bring the balloon up.
void sendMove(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

} // namespace

// Each test builds its own widgets, but the mouse cursor is shared by all of them, so the hover
// tests place it themselves. A balloon comes up after Enter and a move. It goes down only after
// Leave, a watch event with the cursor off the balloon, and the hide delay.
class TestBalloons : public QObject
{
    Q_OBJECT

private slots:
    void arrowCentredOnceAndKept()
    {
        // An offset of 0 asks for centring at the next paint: 200 / 2 - 12 / 2 = 94. The result is
        // then kept, so the resize to 300 leaves 94 in place until the offset is set to 0 again,
        // which gives 150 - 6 = 144.
        DocSecBubbleWidget balloon(nullptr, 0, 0);
        balloon.setAttribute(Qt::WA_TranslucentBackground);
        balloon.resize(200, 100);
        paintOnce(&balloon);
        QCOMPARE(balloon.arrowOffset(), 200 / 2 - 12 / 2);
        balloon.resize(300, 100);
        paintOnce(&balloon);
        QCOMPARE(balloon.arrowOffset(), 94);
        balloon.setArrowOffset(0);
        paintOnce(&balloon);
        QCOMPARE(balloon.arrowOffset(), 144);
        balloon.setArrowOffset(-5);
        // A negative offset is clamped to 0, the same value that asks for centring.
        QCOMPARE(balloon.arrowOffset(), 0);
    }

    void arrowPainted_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("top") << 0;
        QTest::newRow("bottom") << 1;
    }
    void arrowPainted()
    {
        QFETCH(int, direction);
        DocSecBubbleWidget balloon(nullptr, 40, direction);
        // Without a translucent background the grabbed image would be filled behind the balloon,
        // and the alpha checks could not tell painted from unpainted parts.
        balloon.setAttribute(Qt::WA_TranslucentBackground);
        balloon.resize(200, 100);
        const QImage image = balloon.grab().toImage();
        // Inside the arrow near its tip the balloon is white; beside the tip it is see-through.
        const int tipX = 40 + 6;
        // The offset 40 is the arrow's left edge and 6 is half its width, so the tip is at x = 46.
        // The sampled row is y = 9 for an arrow at the top and y = 91 for one at the bottom of the
        // 100 pixel height.
        const int tipY = direction == 0 ? 6 + 3 : 100 - 6 - 3;
        QCOMPARE(QColor(image.pixel(tipX, tipY)), QColor(Qt::white));
        // The point beside the tip is (76, 1) or (76, 98). A faint alpha below 40 is allowed; only
        // solid paint fails.
        QVERIFY(qAlpha(image.pixel(tipX + 30, direction == 0 ? 1 : 98)) < 40);
        // The body's middle is opaque white.
        QCOMPARE(image.pixel(100, 50), qRgb(255, 255, 255));
    }

    void noArrowForOtherDirections()
    {
        DocSecBubbleWidget balloon(nullptr, 0, 2);
        balloon.setAttribute(Qt::WA_TranslucentBackground);
        balloon.resize(100, 60);
        const QImage image = balloon.grab().toImage();
        // No body: nothing opaque in the middle.
        QVERIFY(qAlpha(image.pixel(50, 30)) < 40);
    }

    void bubbleHoverTimings()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new VxBubbleTipsLabel(&window);
        label->setText(QStringLiteral("hover me"));
        label->setTipsText(QStringLiteral("A tip"));
        layout->addWidget(label);
        window.setGeometry(50, 50, 200, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(VMouseWatch::forApplication()->isRegistered(label));
        BubbleTipWidget *tips = label->tipsWidget();
        QVERIFY(!tips->isVisible());

        sendPlain(label, QEvent::Enter);
        sendMove(label);
        QVERIFY(!tips->isVisible()); // shown from the event loop, not inside the move
        QTRY_VERIFY(tips->isVisible());
        // Placed below the label, centred on it.
        const QPoint anchor = label->mapToGlobal(QPoint(label->width() / 2, label->height()));
        // The tip's own width decides its left edge: with the anchor at x = 150 and a tip 60 wide,
        // it starts at 120.
        QCOMPARE(tips->pos(), QPoint(anchor.x() - tips->width() / 2, anchor.y()));

        // While hovered, watch events are ignored.
        QCursor::setPos(1000, 1000);
        postWatchEvent(label);
        // Waits longer than the hide delay, so a hide timer started by mistake would have fired
        // before the check.
        QTest::qWait(vxhover::kHideDelayMs + 100);
        QVERIFY(tips->isVisible());

        // Cursor on the balloon: it stays.
        sendPlain(label, QEvent::Leave);
        QCursor::setPos(tips->mapToGlobal(tips->rect().center()));
        postWatchEvent(label);
        QTest::qWait(vxhover::kHideDelayMs + 100);
        QVERIFY(tips->isVisible());

        // Cursor elsewhere: hidden about 200 ms after the watch event.
        QCursor::setPos(1000, 1000);
        QElapsedTimer clock;
        clock.start();
        postWatchEvent(label);
        // Delivers the posted watch event, which starts the hide delay. The balloon must still be
        // up right after it.
        QCoreApplication::processEvents();
        QVERIFY(tips->isVisible());
        QTRY_VERIFY(!tips->isVisible());
        // The allowance of 20 ms is there because Qt's default coarse timers may fire slightly
        // early.
        QVERIFY2(clock.elapsed() >= vxhover::kHideDelayMs - 20, qPrintable(QString::number(clock.elapsed())));

        // Re-entering before the timer fires keeps it up.
        sendPlain(label, QEvent::Enter);
        sendMove(label);
        QTRY_VERIFY(tips->isVisible());
        sendPlain(label, QEvent::Leave);
        postWatchEvent(label);
        QCoreApplication::processEvents();
        // The cursor is still off the balloon and the delay is running, so only this Enter keeps
        // the balloon up. No move is needed for that.
        sendPlain(label, QEvent::Enter);
        QTest::qWait(vxhover::kHideDelayMs + 100);
        QVERIFY(tips->isVisible());
    }

    void disabledTipsNeverShow()
    {
        VxBubbleTipsLabel label;
        label.setTipsEnabled(false);
        label.show();
        sendPlain(&label, QEvent::Enter);
        sendMove(&label);
        // Showing happens from the event loop, so an immediate check would pass even if a show
        // were pending.
        QTest::qWait(50);
        QVERIFY(!label.tipsWidget()->isVisible());
    }

    void activatedTextIsRelayed()
    {
        VxBubbleTipsLabel label;
        QSignalSpy spy(&label, &VxBubbleTipsLabel::tipsLabelActived);
        label.onShowTips();
        QVERIFY(label.tipsWidget()->isVisible());
        // Emits the balloon's signal in place of a real click on a link. The label must hide the
        // balloon and pass the text on exactly once.
        emit label.tipsWidget()->tipsLabelActived(QStringLiteral("link"));
        QVERIFY(!label.tipsWidget()->isVisible());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("link"));
    }

    void titleTipHeadline()
    {
        TitleTipsWidget tip;
        tip.setTipsText(QString());
        // With no text the label is hidden and the spacing drops to 0, so the headline stands
        // alone at height 50. Setting a text brings back the spacing of 6 and grows the tip to 76.
        QVERIFY(tip.textLabel()->isHidden());
        QCOMPARE(tip.tipsLayout()->spacing(), 0);
        QCOMPARE(tip.height(), 50);
        QCOMPARE(tip.width(), 240);
        tip.setTipsText(QStringLiteral("Be cautious to use this."));
        QVERIFY(!tip.textLabel()->isHidden());
        QCOMPARE(tip.tipsLayout()->spacing(), 6);
        QCOMPARE(tip.height(), 76);

        // The text starts above the title; placeTextBelowTitle() swaps the two within the same
        // layout.
        QCOMPARE(tip.tipsLayout()->indexOf(tip.textLabel()), 0);
        tip.placeTextBelowTitle();
        QCOMPARE(tip.tipsLayout()->indexOf(tip.titleLabel()), 0);
        QCOMPARE(tip.tipsLayout()->indexOf(tip.textLabel()), 1);
    }

    void titleTipPlacementAndArrow()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 200);
        auto *label = new VxTitleTipsLabel(&window);
        label->setGeometry(300, 20, 60, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->onShowTips();
        TitleTipsWidget *tip = label->tipsWidget();
        QTRY_VERIFY(tip->isVisible());
        const QPoint corner = label->mapToGlobal(label->rect().bottomRight());
        // The tip's right edge reaches 20 past the label's corner. For a window at (100, 100) the
        // corner is (459, 139), since bottomRight() is the last pixel inside, so a tip 240 wide
        // goes to (239, 142).
        QCOMPARE(tip->pos(), QPoint(corner.x() - tip->width() + 20, corner.y() + 3));
        // The arrow points at the label's centre, expressed in the tip's own coordinates. In the
        // same example the centre is at x = 429, which gives 429 - 239 = 190.
        const int centre = tip->mapFromGlobal(label->mapToGlobal(label->rect().center())).x();
        QCOMPARE(tip->arrowX(), centre);
        tip->hide();

        // With no label to point at, the arrow falls back to the middle of the body: for a width
        // of 100, QRect's integer centre is 49.
        TipsBaseWidget orphan;
        orphan.resize(100, 50);
        QCOMPARE(orphan.arrowX(), QRect(0, 5, 100, 45).center().x());
    }

    void titleTipHoverHides()
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 100);
        auto *label = new VxTitleTipsLabel(&window);
        label->setGeometry(10, 10, 60, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        sendPlain(label, QEvent::Enter);
        sendMove(label);
        QTRY_VERIFY(label->tipsWidget()->isVisible());
        sendPlain(label, QEvent::Leave);
        // Moves the cursor clear of both label and tip; over the tip, the watch event would not
        // hide it.
        QCursor::setPos(2000, 2000);
        postWatchEvent(label);
        QTRY_VERIFY(!label->tipsWidget()->isVisible());
    }
};

CORVANE_WIDGET_TEST_MAIN(TestBalloons)
#include "tst_balloons.moc"
