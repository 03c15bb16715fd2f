// Scaling at the process's display factor (the test runs once at 1 and once at 1.5).

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "mouseinput.h"
#include "widgets/memberwidget.h"
#include "widgets/titletipswidget.h"
#include "widgets/vxcorvanetitlewidget.h"
#include "widgets/vxpermissiondocstattagwidget.h"
#include "widgets/vxpermissiontitlebasedlg.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

// Checks scaled sizes, style sheet text, resource paths and window dragging against literal values
// written out for factors 1 and 1.5. Qt Test runs initTestCase() first; it stores the factor in
// m_factor, and the other slots pick their expected value through scaled(). One process therefore
// covers only one column of the expectations, and both factors need a run of their own. The later
// slots move from the bare scaling helpers to real widgets, ending with dialogs that are shown and
// dragged by simulated mouse input.
class TestWidgetsDpi : public QObject
{
    Q_OBJECT

private:
    double m_factor = 1.0;
    // Exact comparison is sound because initTestCase() admits only 1.0 and 1.5, which a double
    // holds exactly.
    bool scaled() const { return m_factor != 1.0; }

private slots:
    void initTestCase()
    {
        m_factor = qEnvironmentVariable("ZEL_DPI_FACTOR", QStringLiteral("1")).toDouble();
        // Expected values exist for these two factors only. Text that is not a number converts to
        // 0.0 and fails here too, and a failure in initTestCase() keeps the remaining slots from
        // running.
        QVERIFY(m_factor == 1.0 || m_factor == 1.5);
        QCOMPARE(VZELStyle::dpi(), m_factor);
    }

    void truncation_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("at1");
        QTest::addColumn<int>("at15");
        QTest::newRow("even") << 32 << 32 << 48;
        // 7 * 1.5 = 10.5 must give 10; rounding to nearest would give 11.
        QTest::newRow("half dropped") << 7 << 7 << 10;
        QTest::newRow("one") << 1 << 1 << 1;
        // -3 * 1.5 = -4.5 must give -4; a floor would give -5.
        QTest::newRow("negative toward zero") << -3 << -3 << -4;
    }
    void truncation()
    {
        QFETCH(int, design);
        QFETCH(int, at1);
        QFETCH(int, at15);
        QCOMPARE(vxscale::px(design), scaled() ? at15 : at1);
        QCOMPARE(VZELStyle::dpiScaledSize(QSize(design, design)).width(), scaled() ? at15 : at1);
        // The fixed 18 scales to exactly 27, so the width check stays independent of the
        // truncation seen in x.
        const QRect r = VZELStyle::dpiScaledRect(QRect(design, 0, 18, 18));
        QCOMPARE(r.x(), scaled() ? at15 : at1);
        QCOMPARE(r.width(), scaled() ? 27 : 18);
        QCOMPARE(VZELStyle::dpiScaledMargins(QMargins(design, 0, 0, 0)).left(), scaled() ? at15 : at1);
    }

    void styleSheetNumbers()
    {
        // Style sheet lengths keep their fraction, unlike px(): 3 becomes 4.5px, while a whole
        // result such as 21 is written without decimals.
        QCOMPARE(vxscale::css(14), scaled() ? QStringLiteral("21px") : QStringLiteral("14px"));
        QCOMPARE(vxscale::css(1), scaled() ? QStringLiteral("1.5px") : QStringLiteral("1px"));
        QCOMPARE(vxscale::css(3), scaled() ? QStringLiteral("4.5px") : QStringLiteral("3px"));

        VxPermissionDocStatTagWidget tag;
        const QString sheet = tag.styleSheet();
        QVERIFY2(sheet.contains(scaled() ? QStringLiteral("border: 1.5px solid") : QStringLiteral("border: 1px solid")),
                 qPrintable(sheet));
        QVERIFY(sheet.contains(scaled() ? QStringLiteral("border-radius: 4.5px") : QStringLiteral("border-radius: 3px")));
        // The icon's fixed size is truncated while the style keeps the fraction.
        QCOMPARE(tag.findChild<QLabel *>(QStringLiteral("tagIcon"))->size(), scaled() ? QSize(24, 24) : QSize(16, 16));
    }

    void iconVariant()
    {
        QCOMPARE(isDisplayScaleOne(), !scaled());
        QCOMPARE(pixmapPathFormat(), scaled() ? QStringLiteral(":/corvane/pixmap/high/%1.png")
                                              : QStringLiteral(":/corvane/pixmap/%1.png"));
        QCOMPARE(svgPathFormat(false), scaled() ? QStringLiteral(":/corvane/pixmap/svg/high/%1.svg")
                                                : QStringLiteral(":/corvane/pixmap/svg/%1.svg"));
        // With true the plain path is expected at both factors.
        QCOMPARE(svgPathFormat(true), QStringLiteral(":/corvane/pixmap/svg/%1.svg"));

        // The hint page's picture comes from the chosen file, at the file's own size.
        MemberWidget page;
        auto *picture = page.findChild<QLabel *>(QStringLiteral("pictureLabel"));
        // QVERIFY leaves the slot on failure, so a missing label is not dereferenced below.
        QVERIFY(picture);
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), scaled() ? QSize(96, 96) : QSize(64, 64));
        QCOMPARE(picture->size(), scaled() ? QSize(96, 96) : QSize(64, 64));
    }

    void titleSizes()
    {
        VxCorvaneTitleWidget bar;
        QCOMPARE(bar.sizeHint(), QSize(0, scaled() ? 48 : 32));
        QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("closeButton"))->minimumSize(),
                 scaled() ? QSize(48, 48) : QSize(32, 32));

        TitleTipsWidget tip;
        QCOMPARE(tip.size(), scaled() ? QSize(360, 114) : QSize(240, 76));
        // Without text the tip shrinks from 76 to 50 design pixels; setting text again must
        // restore the full height.
        tip.setTipsText(QString());
        QCOMPARE(tip.height(), scaled() ? 75 : 50);
        tip.setTipsText(QStringLiteral("Be cautious to use this."));
        QCOMPARE(tip.height(), scaled() ? 114 : 76);
    }

    void dragBand_data()
    {
        QTest::addColumn<int>("offsetFromBand");
        QTest::addColumn<bool>("drags");
        QTest::newRow("last row of the band") << -1 << true;
        QTest::newRow("first row below") << 0 << false;
        // The offset is far above the window, so dragBand() clamps it to row 0 at either factor.
        QTest::newRow("top row") << -1000 << true;
    }
    void dragBand()
    {
        QFETCH(int, offsetFromBand);
        QFETCH(bool, drags);
        VxPermissionTitleBaseDlg dialog;
        // Without a frame, pos() and the client area's origin coincide, so positions compare
        // directly.
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        const int band = dialog.titleHeight();
        QCOMPARE(band, scaled() ? 48 : 32);
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        const QPoint press(20, qMax(0, band + offsetFromBand));
        pressAt(&dialog, press, Qt::RightButton);
        dragTo(&dialog, dialog.mapToGlobal(press) + QPoint(30, 20), Qt::RightButton);
        QCOMPARE(dialog.pos(), drags ? start + QPoint(30, 20) : start);
        releaseAt(&dialog, press, Qt::RightButton);
        const QPoint afterRelease = dialog.pos();
        // mapToGlobal() now starts from the dialog's current position, so this is a fresh 30,20
        // move; with the button released it must change nothing.
        dragTo(&dialog, dialog.mapToGlobal(press) + QPoint(30, 20), Qt::NoButton);
        QCOMPARE(dialog.pos(), afterRelease);
    }

    void clampToWorkArea()
    {
        VxPermissionTitleBaseDlg dialog;
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setGeometry(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect bound = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint press(20, 5);
        // Taken once, before any move: each target below is relative to the original position
        // 100,100, so earlier corrections must not add up.
        const QPoint grab = dialog.mapToGlobal(press);
        pressAt(&dialog, press);

        // Far down and far left in one move: only the vertical correction is made.
        dragTo(&dialog, grab + QPoint(-5000, 5000));
        QCOMPARE(dialog.pos().y(), bound.bottom() - dialog.titleHeight());
        QCOMPARE(dialog.pos().x(), 100 - 5000);

        dragTo(&dialog, grab + QPoint(-5000, 0));
        // 36 design pixels stay visible at the left: with bound.left() at 0 and factor 1.5, x is 0
        // - 300 + 54 = -246.
        QCOMPARE(dialog.pos(), QPoint(static_cast<int>(bound.left() - 300 + VZELStyle::dpiScaled(36)), 100));
        dragTo(&dialog, grab + QPoint(5000, 0));
        // The 5000 offset has to overshoot the work area; on a wider one this limit would not be
        // reached.
        QCOMPARE(dialog.pos(), QPoint(static_cast<int>(bound.right() - VZELStyle::dpiScaled(10)), 100));
        dragTo(&dialog, grab + QPoint(0, -5000));
        QCOMPARE(dialog.pos(), QPoint(100, bound.top()));
        releaseAt(&dialog, press);
    }
};

CORVANE_WIDGET_TEST_MAIN(TestWidgetsDpi)
#include "tst_widgetsdpi.moc"
