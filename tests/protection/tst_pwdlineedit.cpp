// The password fields: nothing leaves them by any copy or cut road, the Caps Lock and copy
// balloons come and go with the keys and the focus, their placement at the screen edges, the
// reveal button, and the dialog they watch.

#include <QtTest>
#include <QtWidgets>

#include "vrtkeyboard.h"
#include "vzelstyle.h"
#include "widgets/vxcustomborderlineedit.h"
#include "widgets/vxpwdlineedit.h"
#include "widgets/vxpwdlineeditreveal.h"
#include "widgets/vxpwdtooltipwidget.h"

namespace {

const QString kSentinel = QStringLiteral("clipboard before");

// A dialog with one revealable password field that has the focus.
struct Field
{
    Field()
    {
        dialog.resize(320, 120);
        edit = new VxPwdLineEditReveal(&dialog);
        edit->setGeometry(20, 40, 200, 28);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog does not show");
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
    }
    QDialog dialog;
    VxPwdLineEditReveal *edit = nullptr;
};

bool sendKey(QWidget *w, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(w, &release);
    return press.isAccepted();
}

} // namespace

class TstPwdLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        vrt::keyboard::setCapsLockOn(false);
        QApplication::clipboard()->setText(kSentinel);
    }

    void construction()
    {
        QWidget parent;
        VxPwdLineEdit edit(&parent);
        QCOMPARE(edit.styleSheet(), QStringLiteral("lineedit-password-character: 42"));
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(edit.maxLength(), 255);
        QCOMPARE(edit.tipTimeout(), 10000);
        QCOMPARE(edit.capsLockTip()->property("qtspyName").toString(), QStringLiteral("qs_pn_PwdLineEdit_CapsLockTip"));
        QCOMPARE(edit.copyTip()->property("qtspyName").toString(), QStringLiteral("qs_pn_PwdLineEdit_CopyTip"));
        QCOMPARE(edit.copyTip()->borderColor(), QColor(Qt::black));
        QVERIFY(!edit.capsLockTip()->isVisible() && !edit.copyTip()->isVisible());
    }

    // Every copy and cut road, masked and revealed: the text stays, the clipboard keeps what
    // it had, and the copy balloon tells why (except a cut of nothing, which says nothing).
    void copyAndCutRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<bool>("select");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("ctrl+c masked") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << true << true;
        QTest::newRow("ctrl+c revealed") << int(Qt::Key_C) << int(Qt::ControlModifier) << true << true << true;
        QTest::newRow("ctrl+c nothing selected") << int(Qt::Key_C) << int(Qt::ControlModifier) << true << false << true;
        QTest::newRow("ctrl+x revealed") << int(Qt::Key_X) << int(Qt::ControlModifier) << true << true << true;
        QTest::newRow("ctrl+x nothing selected") << int(Qt::Key_X) << int(Qt::ControlModifier) << true << false << false;
        QTest::newRow("ctrl+insert revealed") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << true << true << true;
        QTest::newRow("shift+delete revealed") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true << true << true;
    }

    void copyAndCutRefused()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, revealed);
        QFETCH(bool, select);
        QFETCH(bool, balloon);
        Field f;
        QTest::keyClicks(f.edit, QStringLiteral("s3cret"));
        if (revealed)
            f.edit->onShowBtnClicked();
        QCOMPARE(f.edit->echoMode(), revealed ? QLineEdit::Normal : QLineEdit::Password);
        if (select)
            f.edit->selectAll();
        else
            f.edit->deselect();

        QVERIFY(sendKey(f.edit, key, Qt::KeyboardModifiers(modifiers)));
        QCOMPARE(f.edit->text(), QStringLiteral("s3cret"));
        QCOMPARE(QApplication::clipboard()->text(), kSentinel);
        QCOMPARE(f.edit->copyTip()->isVisible(), balloon);
    }

    // Ctrl+Shift+C is not one of them: it goes on to the line edit, which ignores it.
    void ctrlShiftCGoesToTheLineEdit()
    {
        Field f;
        QTest::keyClicks(f.edit, QStringLiteral("abc"));
        f.edit->onShowBtnClicked();
        f.edit->selectAll();
        QVERIFY(!sendKey(f.edit, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
        QVERIFY(!f.edit->copyTip()->isVisible());
        QVERIFY(sendKey(f.edit, Qt::Key_C, Qt::ControlModifier));
        QVERIFY(f.edit->copyTip()->isVisible());
    }

    // The field's context menu, revealed, offers no copy and no cut, but the rest.
    void contextMenuOffersNoCopy()
    {
        Field f;
        QTest::keyClicks(f.edit, QStringLiteral("abc"));
        f.edit->onShowBtnClicked();
        f.edit->selectAll();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), f.edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(f.edit, &event);
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList names;
        for (QAction *a : menu->actions())
            names << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        QVERIFY2(names.contains(QStringLiteral("Paste")), qPrintable(names.join(',')));
        QVERIFY2(!names.contains(QStringLiteral("Copy")), qPrintable(names.join(',')));
        QVERIFY(!names.contains(QStringLiteral("Cut")));
        menu->close();
        QCOMPARE(QApplication::clipboard()->text(), kSentinel);
    }

    // Dragging the text out stays off even when someone turns it on.
    void dragStaysOff()
    {
        Field f;
        QTest::keyClicks(f.edit, QStringLiteral("abcdef"));
        f.edit->onShowBtnClicked();
        QVERIFY(!f.edit->dragEnabled());
        f.edit->setDragEnabled(true);
        f.edit->selectAll();
        QTest::mousePress(f.edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, 14));
        QVERIFY(!f.edit->dragEnabled());
        f.edit->setDragEnabled(true);
        QMouseEvent move(QEvent::MouseMove, QPoint(60, 14), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.edit, &move);
        QTest::mouseRelease(f.edit, Qt::LeftButton, Qt::NoModifier, QPoint(60, 14));
        QVERIFY(!f.edit->dragEnabled());
    }

    // Caps Lock: the press that turns it on shows the balloon, the one that turns it off
    // does not; any other key hides it.
    void capsLockBalloon_data()
    {
        QTest::addColumn<bool>("onBefore");
        QTest::addColumn<bool>("balloon");
        QTest::newRow("turned on") << false << true;
        QTest::newRow("turned off") << true << false;
    }

    void capsLockBalloon()
    {
        QFETCH(bool, onBefore);
        QFETCH(bool, balloon);
        Field f;
        QTRY_VERIFY(f.edit->hasFocus());
        vrt::keyboard::setCapsLockOn(onBefore);
        f.edit->hideTips();
        QTest::keyClick(f.edit, Qt::Key_CapsLock);
        QCOMPARE(vrt::keyboard::isCapsLockOn(), !onBefore);
        QCOMPARE(f.edit->capsLockTip()->isVisible(), balloon);
        QTest::keyClick(f.edit, Qt::Key_A);
        QVERIFY(!f.edit->capsLockTip()->isVisible());
    }

    // Focus in with Caps Lock on shows it, focus out hides it; a Move, Resize or Hide of
    // the dialog hides it too.
    void capsLockOnFocusAndDialogMoves()
    {
        vrt::keyboard::setCapsLockOn(true);
        Field f;
        QTRY_VERIFY(f.edit->capsLockTip()->isVisible());
        f.edit->clearFocus();
        QVERIFY(!f.edit->capsLockTip()->isVisible());
        f.edit->setFocus();
        QTRY_VERIFY(f.edit->capsLockTip()->isVisible());
        f.dialog.move(f.dialog.pos() + QPoint(30, 0));
        QTRY_VERIFY(!f.edit->capsLockTip()->isVisible());
        f.edit->showTip(f.edit->capsLockTip());
        f.dialog.resize(330, 130);
        QTRY_VERIFY(!f.edit->capsLockTip()->isVisible());
    }

    // A visible balloon is not moved by a second showTip; it hides after its time-out, on
    // a press on it, and its timer starts with every show.
    void visibleBalloonStaysAndTimesOut()
    {
        Field f;
        QTest::keyClicks(f.edit, QStringLiteral("x"));
        sendKey(f.edit, Qt::Key_C, Qt::ControlModifier);
        VxPwdToolTipWidget *tip = f.edit->copyTip();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->timeout(), 10000);
        QVERIFY(tip->isTimerActive());
        const QPoint at = tip->pos();
        f.edit->setText(QStringLiteral("a much longer text now"));
        f.edit->setCursorPosition(20);
        f.edit->showTip(tip);
        QCOMPARE(tip->pos(), at);
        tip->timeoutslot();
        QVERIFY(!tip->isVisible());
        f.edit->showTip(tip);
        QVERIFY(tip->isVisible());
        QTest::mouseClick(tip, Qt::LeftButton);
        QVERIFY(!tip->isVisible());
    }

    // The placement rule at the screen edges (screen 0,0 1000x800; balloon 200x90).
    void placement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("corner");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("room everywhere") << QPoint(300, 300) << 0 << QPoint(283, 300);
        QTest::newRow("left edge clamps") << QPoint(5, 300) << 0 << QPoint(0, 300);
        QTest::newRow("ends exactly at the right edge") << QPoint(817, 300) << 0 << QPoint(800, 300);
        QTest::newRow("one past the right edge") << QPoint(818, 300) << 1 << QPoint(818 + 17 - 200, 300);
        QTest::newRow("arrow beyond the right edge") << QPoint(990, 300) << 1 << QPoint(800, 300);
        QTest::newRow("bottom opens upwards") << QPoint(300, 730) << 2 << QPoint(283, 640);
        QTest::newRow("bottom band may leave") << QPoint(300, 729) << 0 << QPoint(283, 729);
        QTest::newRow("bottom right") << QPoint(900, 760) << 3 << QPoint(900 + 17 - 200, 670);
    }

    void placement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(int, corner);
        QFETCH(QPoint, topLeft);
        int got = -1;
        QCOMPARE(VxPwdToolTipWidget::placement(anchor, QSize(200, 90), QRect(0, 0, 1000, 800), 17, &got), topLeft);
        QCOMPARE(got, corner);
    }

    // showAt places the arrow tip on the anchor.
    void arrowPointsAtTheAnchor()
    {
        Field f;
        sendKey(f.edit, Qt::Key_C, Qt::ControlModifier);
        VxPwdToolTipWidget *tip = f.edit->copyTip();
        QVERIFY(tip->isVisible());
        const QPoint anchor = f.edit->mapToGlobal(f.edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().topRight()) + QPoint(0, f.edit->height() / 2);
        QCOMPARE(tip->mapToGlobal(tip->arrowTip()), anchor);
    }

    // A field with no dialog above it at construction watches the dialog from its first show.
    void watchesTheDialogFromItsFirstShow()
    {
        QWidget container;
        auto *edit = new VxPwdLineEdit(&container);
        QVERIFY(!edit->isDialogWatched());
        QDialog dialog;
        container.setParent(&dialog);
        dialog.resize(300, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(edit->isDialogWatched());
        edit->showTip(edit->copyTip());
        QVERIFY(edit->copyTip()->isVisible());
        dialog.move(dialog.pos() + QPoint(10, 10));
        QTRY_VERIFY(!edit->copyTip()->isVisible());
        container.setParent(nullptr);
    }

    // The reveal button: shown by text, hidden without; right margin its width; focus out
    // hides it and keeps the revealed state; focus in brings it back.
    void revealButton()
    {
        Field f;
        QTRY_VERIFY(f.edit->hasFocus());
        QPushButton *button = f.edit->findChild<QPushButton *>(QStringLiteral("pwdRevealButton"));
        QVERIFY(button);
        QVERIFY(button->isHidden());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::keyClicks(f.edit, QStringLiteral("pw"));
        QVERIFY(!button->isHidden());
        QCOMPARE(f.edit->textMargins().right(), button->width());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.edit->isRevealed());
        QCOMPARE(f.edit->echoMode(), QLineEdit::Normal);
        QVERIFY(button->styleSheet().contains(QStringLiteral("ihide")));
        f.edit->clearFocus();
        QVERIFY(button->isHidden());
        QCOMPARE(f.edit->textMargins(), QMargins());
        QVERIFY(f.edit->isRevealed());
        f.edit->setFocus();
        QTRY_VERIFY(!button->isHidden());
        f.edit->clear();
        QVERIFY(button->isHidden());
        f.edit->setText(QStringLiteral("x"));
        f.edit->onShowBtnClicked();
        QVERIFY(!f.edit->isRevealed());
        QCOMPARE(f.edit->echoMode(), QLineEdit::Password);
        QVERIFY(button->styleSheet().contains(QStringLiteral("ishow")));
        const QString size = QString::number(VZELStyle::dpiScaled(16), 'g', 6);
        QVERIFY(button->styleSheet().contains(QStringLiteral("icon-size:%1px %1px").arg(size)));
    }

    void customBorderPaints()
    {
        VxCustomBorderLineEdit edit;
        edit.resize(120, 28);
        const QImage image = edit.grab().toImage();
        QCOMPARE(image.pixelColor(0, 10).name(), QStringLiteral("#b3b3b3"));
    }
};

int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    QApplication app(argc, argv);
    TstPwdLineEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pwdlineedit.moc"
