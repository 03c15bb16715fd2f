// The fading note: its opacity timeline, following the host and giving way to it, hover and
// click, and its painting.

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTest>

#include "widgets/vxpermissionbubble.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

// sendEvent returns after the event has been handled, so callers can check the note's state on the
// next line.
void sendPlain(QObject *o, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(o, &event);
}

void sendPress(QWidget *w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// qFuzzyCompare is relative and does not work against 0.0, so both sides are shifted by one: an
// end value of 0 is compared as 1 with 1. The fade must also be running, since a finished one
// keeps its end value.
bool fadingTo(VxPermissionBubble &note, double end)
{
    QPropertyAnimation *fade = note.fadeAnimation();
    return fade->state() == QAbstractAnimation::Running && qFuzzyCompare(fade->endValue().toDouble() + 1, end + 1);
}

// Runs the fade-in to its end, so the note stands fully visible with its timer running.
void finishFade(VxPermissionBubble &note)
{
    QPropertyAnimation *fade = note.fadeAnimation();
    // Reaching the full duration ends the animation inside this call, so whatever follows a fade
    // has already happened on return. The same call also completes a fade-out, which hides the
    // note.
    fade->setCurrentTime(fade->duration());
}

// An icon made from one pixmap is not enlarged beyond it, so side sets the largest size that can
// be drawn: 200 is more than the note has room for, 16 is less.
QIcon solidIcon(const QColor &colour, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Bounding box of the pixels close to colour.
QRect extentOf(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle, which adds nothing when united with a pixel's; without a match
    // it stays empty, and callers test for that.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The tolerance lets slightly blended edge pixels count: for red, a red channel of 220
            // is 35 off and passes, 210 is 45 off and does not. The alpha test leaves out
            // transparent pixels, whose channels read as black.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40 && c.alpha() > 200)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

// Drives the note mostly by hand: the tests set the fade's current time, emit the timer's timeout
// and send events directly, then read opacity, fade, timer and host. A pop-up fades in, stays
// while the timer runs, fades out and then lets go of its host. One test runs the same course on
// the real clock. The last tests grab the note as an image and measure coloured pixels.
class TestPermissionBubble : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture: init makes a new one before each test function and data row, and
    // cleanup deletes it afterwards.
    QWidget *m_host = nullptr;

private slots:
    void init()
    {
        m_host = new QWidget;
        m_host->setGeometry(100, 100, 400, 300);
        m_host->show();
        m_host->activateWindow();
        // The reaction to hover depends on whether the host is the active window, so the tests
        // start from a host known to be active.
        QVERIFY(QTest::qWaitForWindowActive(m_host));
    }
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    void fadeInStayFadeOut()
    {
        VxPermissionBubble note;
        QVERIFY(!note.isVisible());
        QCOMPARE(note.size(), VZELStyle::dpiScaledSize(QSize(200, 60)));
        note.move(150, 160);
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        QVERIFY(note.isVisible());
        QCOMPARE(note.host(), m_host);
        QVERIFY(fadingTo(note, 1.0));
        QCOMPARE(note.fadeAnimation()->duration(), 800);
        QCOMPARE(note.fadeAnimation()->easingCurve().type(), QEasingCurve::Linear);
        QCOMPARE(note.windowOpacity(), 0.0);

        note.fadeAnimation()->setCurrentTime(400);
        // The fade is linear, so 400 of 800 ms gives 0.5. Qt keeps window opacity in steps of
        // 1/255, which reads back as about 0.498, hence the tolerance.
        QVERIFY(qAbs(note.windowOpacity() - 0.5) < 0.02);
        QVERIFY(!note.autoHideTimer()->isActive());
        finishFade(note);
        QCOMPARE(note.windowOpacity(), 1.0);
        QVERIFY(note.autoHideTimer()->isActive());
        QCOMPARE(note.autoHideTimer()->interval(), 1800);

        // Emitting the signal by hand saves the 1800 ms wait. It does not stop the timer as a real
        // single shot would, so the inactive timer below shows that the note stops it.
        QVERIFY(QMetaObject::invokeMethod(note.autoHideTimer(), "timeout"));
        QVERIFY(fadingTo(note, 0.0));
        QVERIFY(!note.autoHideTimer()->isActive());
        note.fadeAnimation()->setCurrentTime(400);
        QVERIFY(qAbs(note.windowOpacity() - 0.5) < 0.02);
        QVERIFY(note.isVisible());
        finishFade(note);
        QVERIFY(!note.isVisible());
        // Once hidden the note has no host, and onPopOff then reports false because there is
        // nothing left to fade.
        QVERIFY(!note.host());
        QVERIFY(!note.onPopOff());
    }

    void wholeTimelineInRealTime()
    {
        VxPermissionBubble note;
        note.move(150, 160);
        QElapsedTimer clock;
        clock.start();
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        // Polling notices each change a little late. A late reading here shortens the measured
        // stay, which is why the lower bounds lie 100 ms under the nominal times.
        QTRY_VERIFY_WITH_TIMEOUT(note.windowOpacity() >= 1.0, 2000);
        const qint64 opaque = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(fadingTo(note, 0.0), 6000);
        const qint64 fading = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!note.isVisible(), 6000);
        const qint64 hidden = clock.elapsed();
        const QString times = QStringLiteral("%1 %2 %3").arg(opaque).arg(fading).arg(hidden);
        // Readings of 820, 2640 and 3460 would pass: 820 ms to appear, 1820 ms of stay and 820 ms
        // to vanish. The wide upper bounds leave room for a slow machine.
        QVERIFY2(opaque >= 700 && opaque < 2000, qPrintable(times));
        // 1800 ms fully visible, then 800 ms of fading.
        QVERIFY2(fading - opaque >= 1700 && fading - opaque < 3000, qPrintable(times));
        QVERIFY2(hidden - fading >= 700 && hidden - fading < 2000, qPrintable(times));
    }

    void followsTheHost()
    {
        VxPermissionBubble note;
        note.move(150, 160);
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        // The note must keep this distance from the host's inner corner. The move may reach the
        // host later, so the comparison below is retried.
        const QPoint offset = note.pos() - m_host->mapToGlobal(QPoint(0, 0));
        m_host->move(m_host->pos() + QPoint(37, 21));
        QTRY_COMPARE(note.pos(), m_host->mapToGlobal(QPoint(0, 0)) + offset);
    }

    void hostWorkFadesOut_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("press") << 0;
        QTest::newRow("resize") << 1;
        QTest::newRow("deactivate") << 2;
    }
    void hostWorkFadesOut()
    {
        QFETCH(int, kind);
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        finishFade(note);
        QVERIFY(note.autoHideTimer()->isActive());
        if (kind == 0) {
            sendPress(m_host);
        } else if (kind == 1) {
            // Sending the event leaves the host's real size alone and avoids waiting for the
            // window system; the note reacts to the event itself.
            QResizeEvent resize(QSize(500, 300), m_host->size());
            QCoreApplication::sendEvent(m_host, &resize);
        } else {
            sendPlain(m_host, QEvent::WindowDeactivate);
        }
        QVERIFY(fadingTo(note, 0.0));
        QVERIFY(!note.autoHideTimer()->isActive());
    }

    void hoverKeepsWhileHostIsActive()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        finishFade(note);
        QVERIFY(QMetaObject::invokeMethod(note.autoHideTimer(), "timeout"));
        QVERIFY(fadingTo(note, 0.0));
        // 300 of 800 ms into the fade-out the opacity is about 0.625, so the 1.0 read below can
        // come only from the Enter event.
        note.fadeAnimation()->setCurrentTime(300);
        sendPlain(&note, QEvent::Enter);
        QCOMPARE(note.windowOpacity(), 1.0);
        QCOMPARE(note.fadeAnimation()->state(), QAbstractAnimation::Stopped);
        // The timer stays off while the pointer rests on the note. Leaving starts the whole 1800
        // ms again, not a remainder.
        QVERIFY(!note.autoHideTimer()->isActive());
        QVERIFY(note.isVisible());
        sendPlain(&note, QEvent::Leave);
        QVERIFY(note.autoHideTimer()->isActive());
        QCOMPARE(note.autoHideTimer()->interval(), 1800);
    }

    void hoverDoesNotStopTheFadeWhileAnotherWindowIsActive()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        finishFade(note);
        QWidget other;
        other.setGeometry(500, 100, 200, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // True here because the note still has its host; compare the false result after hiding in
        // fadeInStayFadeOut.
        QVERIFY(note.onPopOff());
        sendPlain(&note, QEvent::Enter);
        // With the host inactive, Enter must leave the fade-out running, unlike in
        // hoverKeepsWhileHostIsActive.
        QVERIFY(fadingTo(note, 0.0));
    }

    void clickActivatesTheHost()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        // Stops a quarter of the way in, at opacity 0.25, so that the jump to 1.0 after the press
        // is visible.
        note.fadeAnimation()->setCurrentTime(200);
        QWidget other;
        other.setGeometry(500, 100, 200, 200);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        sendPress(&note);
        QCOMPARE(note.windowOpacity(), 1.0);
        QCOMPARE(note.fadeAnimation()->state(), QAbstractAnimation::Stopped);
        QVERIFY(!note.autoHideTimer()->isActive());
        // Window activation is answered by the window system some time later, so it is polled; the
        // opacity, fade and timer change within the press itself.
        QTRY_VERIFY(m_host->isActiveWindow());
        QVERIFY(note.isVisible());
    }

    void newPopUpRestartsFromZero()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), QIcon());
        finishFade(note);
        // The first pop-up has left the opacity at 1.0 and the timer running. Both must be reset,
        // or the old timer would cut the new note short.
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encryption removed"), QIcon());
        QCOMPARE(note.windowOpacity(), 0.0);
        QVERIFY(fadingTo(note, 1.0));
        QCOMPARE(note.text(), QStringLiteral("Encryption removed"));
        QVERIFY(!note.autoHideTimer()->isActive());
    }

    void nullArgumentsDoNothing()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, nullptr, QStringLiteral("Encrypted"), QIcon());
        // Nothing can be read from a null note, so this call is only required to return.
        VxPermissionBubble::popUp(nullptr, m_host, QStringLiteral("Encrypted"), QIcon());
        QVERIFY(!note.isVisible());
        QVERIFY(!note.host());
    }

    void destroyedWhileFading()
    {
        auto *note = new VxPermissionBubble;
        VxPermissionBubble::popUp(note, m_host, QStringLiteral("Encrypted"), QIcon());
        note->fadeAnimation()->setCurrentTime(300);
        delete note;
        // The host keeps working without the note.
        sendPress(m_host);
        m_host->move(m_host->pos() + QPoint(5, 5));
        // Lets pending move events arrive while the note is already gone, so a leftover link to it
        // would show up here.
        QTest::qWait(20);
    }

    void hostDestroyedWhileShowing()
    {
        VxPermissionBubble note;
        // A separate host, because m_host is deleted again by cleanup.
        auto *host = new QWidget;
        host->show();
        VxPermissionBubble::popUp(&note, host, QStringLiteral("Encrypted"), QIcon());
        finishFade(note);
        delete host;
        QVERIFY(!note.host());
        // A press normally activates the host; with host() null it must do nothing of the kind,
        // and the note stays up.
        sendPress(&note);
        QTest::qWait(20);
        QVERIFY(note.isVisible());
    }

    void emptyNotePaintsOnlyItsFrame()
    {
        VxPermissionBubble note;
        const QImage shot = note.grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::lightGray));
        QCOMPARE(shot.pixelColor(note.width() - 1, note.height() - 1), QColor(Qt::lightGray));
        const QColor inside = shot.pixelColor(note.width() / 2, note.height() / 2);
        // The middle is translucent, 210 of 255, while the frame corners are opaque light grey.
        // That alpha passes the test in extentOf, so the background is told from black by its
        // colour alone.
        QCOMPARE(inside.alpha(), 210);
        QVERIFY(extentOf(shot, Qt::black).isEmpty());
    }

    void largeIconIsDrawnAtTheBoxHeight()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QString(), solidIcon(Qt::red, 200));
        const QRect red = extentOf(note.grab().toImage(), Qt::red);
        // The icon fills the height less a margin of px(10) at the top and bottom. Where px(10) is
        // 10 and the note is 200 by 60, side is 40, total is 50 and the icon starts at 75.
        const int side = note.height() - 2 * vxscale::px(10);
        QCOMPARE(red.height(), side);
        QCOMPARE(red.width(), side);
        // Centred with the gap that a text would follow.
        const int total = side + vxscale::px(10);
        QCOMPARE(red.left(), (note.width() - total) / 2);
    }

    void longTextWrapsInsideTheLimit()
    {
        VxPermissionBubble note;
        note.resize(VZELStyle::dpiScaledSize(QSize(260, 90)));
        // A single word without spaces, so it can be kept within the limit only by breaking inside
        // the word.
        const QString text(60, QLatin1Char('W'));
        VxPermissionBubble::popUp(&note, m_host, text, QIcon());
        const QRect ink = extentOf(note.grab().toImage(), Qt::black);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.width() <= vxscale::px(150), qPrintable(QString::number(ink.width())));
        QVERIFY(ink.left() >= (note.width() - vxscale::px(150)) / 2);
        // More than one line: the word was broken.
        QVERIFY(ink.height() > note.fontMetrics().height() * 3 / 2);
    }

    void textFollowsTheIcon()
    {
        VxPermissionBubble note;
        VxPermissionBubble::popUp(&note, m_host, QStringLiteral("Encrypted"), solidIcon(Qt::red, 16));
        const QImage shot = note.grab().toImage();
        const QRect red = extentOf(shot, Qt::red);
        const QRect ink = extentOf(shot, Qt::black);
        QCOMPARE(red.width(), 16);
        // QRect::right() is the last column inside, so this bound is one less than where the text
        // starts. With a text 70 wide, a gap of 10 and a note 200 wide, the icon covers 52 to 67,
        // the text starts at 78 and the bound is 77.
        QVERIFY(ink.left() >= red.right() + vxscale::px(10));
        const int textWidth = note.fontMetrics().horizontalAdvance(QStringLiteral("Encrypted"));
        const int left = (note.width() - (textWidth + vxscale::px(10) + 16)) / 2;
        QCOMPARE(red.left(), left);
    }
};

CORVANE_WIDGET_TEST_MAIN(TestPermissionBubble)
#include "tst_permissionbubble.moc"
