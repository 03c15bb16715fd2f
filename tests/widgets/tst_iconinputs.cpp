// The search field's typing pause and the icon button's state colours.

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "widgets/vxiconbutton.h"
#include "widgets/vxiconlineedit.h"
#include "widgettestmain.h"

// Drives live widgets with simulated keys, clicks and property changes, then checks their signals,
// layout, colours and painted pixels. The line edit tests watch stopEdited through a spy: typing
// reports after a pause, the clear button at once, and text set by code not at all. The button
// tests set flags and compare the resulting state, its text colour and the icon drawn. Each test
// builds its own widget, so none depends on another having run.
class TestIconInputs : public QObject
{
    Q_OBJECT

private slots:
    void stopEditedOnceAfterTyping()
    {
        VxIconLineEdit edit;
        edit.show();
        QSignalSpy spy(&edit, &VxIconLineEdit::stopEdited);
        // Keys 300 ms apart: the pause restarts with every key.
        QTest::keyClick(&edit, Qt::Key_A);
        QTest::qWait(300);
        QTest::keyClick(&edit, Qt::Key_B);
        QTest::qWait(300);
        QTest::keyClick(&edit, Qt::Key_C);
        QElapsedTimer sinceLastKey;
        sinceLastKey.start();
        // Zero here means that neither 300 ms gap let the pause run out.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(2000));
        // The clock starts only after the key has been handled, so it can read a little less than
        // the timer's delay; 50 ms covers that.
        QVERIFY(sinceLastKey.elapsed() >= VxIconLineEdit::kStopEditDelayMs - 50);
        // wait() returns false when no further signal comes. This proves something only while 1300
        // ms is longer than kStopEditDelayMs.
        QVERIFY(!spy.wait(1300));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(edit.text(), QStringLiteral("abc"));
        QVERIFY(edit.clearButton()->isVisible());
    }

    void setTextIsSilent()
    {
        VxIconLineEdit edit;
        // isVisible() on a child is true only once its parent is shown.
        edit.show();
        QSignalSpy spy(&edit, &VxIconLineEdit::stopEdited);
        edit.setText(QStringLiteral("typed by code"));
        QVERIFY(edit.clearButton()->isVisible());
        edit.setText(QString());
        QVERIFY(!edit.clearButton()->isVisible());
        QVERIFY(!spy.wait(1300));
    }

    void clearButtonEmitsAtOnce()
    {
        VxIconLineEdit edit;
        edit.show();
        QSignalSpy spy(&edit, &VxIconLineEdit::stopEdited);
        QTest::keyClick(&edit, Qt::Key_X);
        QTest::mouseClick(edit.clearButton(), Qt::LeftButton);
        // No event loop wait comes before this check, so the click itself must emit.
        QCOMPARE(spy.count(), 1);
        QVERIFY(edit.text().isEmpty());
        QVERIFY(!edit.clearButton()->isVisible());
        // The typing timer still runs out.
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.count(), 2);
    }

    void layoutAndIcon()
    {
        VxIconLineEdit edit;
        edit.resize(200, 30);
        edit.setIconName(QStringLiteral("icon_serach"));
        edit.setText(QStringLiteral("x"));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QVERIFY(!edit.iconLabel()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(edit.iconLabel()->x() < edit.clearButton()->x());
        // QMargins takes left, top, right, bottom: 33 on the icon's side, 28 on the clear
        // button's.
        QCOMPARE(edit.textMargins(), QMargins(33, 1, 28, 1));
    }

    void stateColours_data()
    {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("underMouse");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("expected");
        // Parts are split by semicolons: the first serves Normal, the last Disable, and Hover and
        // Press share #4586d8.
        const QString links = QStringLiteral("#444444;#4586d8;#4586d8;#c5c5c5");
        QTest::newRow("normal") << links << false << true << false << int(VxIconButton::Normal) << "#444444";
        QTest::newRow("hover") << links << false << true << true << int(VxIconButton::Hover) << "#4586d8";
        QTest::newRow("checked is press") << links << true << true << true << int(VxIconButton::Press) << "#4586d8";
        QTest::newRow("disabled wins") << links << true << false << true << int(VxIconButton::Disable) << "#c5c5c5";
        // Press finds no part of its own among two, so the empty expected value makes
        // stateColours() compare with the palette.
        QTest::newRow("missing part: palette") << QStringLiteral("#424242;#424242") << true << true << false
                                               << int(VxIconButton::Press) << QString();
    }
    void stateColours()
    {
        QFETCH(QString, colours);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(bool, underMouse);
        QFETCH(int, state);
        QFETCH(QString, expected);
        VxIconButton button;
        // Must precede setChecked(), which a button that is not checkable ignores.
        button.setCheckable(true);
        button.setChecked(checked);
        button.setEnabled(enabled);
        // Stands in for a real hover, so the cursor need not move.
        button.setAttribute(Qt::WA_UnderMouse, underMouse);
        button.setTextColors(colours);
        QCOMPARE(int(button.currentState()), state);
        const QColor wanted = expected.isEmpty() ? button.palette().color(QPalette::Active, QPalette::ButtonText)
                                                 : QColor(expected);
        QCOMPARE(button.stateTextColor(button.currentState()), wanted);
    }

    void paintsStateImage()
    {
        // One red image for normal, one blue for pressed: the checked button shows the blue one.
        VxIconButton button;
        button.setIconStyle(VxIconButton::IconOnly);
        button.setBorderWidth(0);
        button.setCheckable(true);
        button.resize(40, 40);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        QPixmap blue(16, 16);
        blue.fill(Qt::blue);
        QIcon icon;
        icon.addPixmap(red, QIcon::Normal, QIcon::Off);
        // Stored under mode Selected with state Off, so the checked look is found by icon mode,
        // not by QIcon::On.
        icon.addPixmap(blue, QIcon::Selected, QIcon::Off);
        button.setIcon(icon);
        // The centre of the 40 x 40 button; a centred 16 px image covers 12 to 27 on both axes.
        QCOMPARE(QColor(button.grab().toImage().pixel(20, 20)), QColor(Qt::red));
        button.setChecked(true);
        QCOMPARE(QColor(button.grab().toImage().pixel(20, 20)), QColor(Qt::blue));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestIconInputs)
#include "tst_iconinputs.moc"
