// The stand-in host's window services: mouse watch, pop-ups, link labels and drawing aids.

#include <QCursor>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "vclicklabel.h"
#include "vdrawhelpfunc.h"
#include "vmousewatch.h"
#include "vpopupwidget.h"
#include "vxlinklabel.h"
#include "vxtranslucentscrollbarstyle.h"
#include "widgettestmain.h"

namespace {

// Exercises the host's small window services one by one, each test building its own widgets. The
// mouse watch is an exception in that it is shared by the application, so its registrations are
// compared with the count found at the start. This widget counts the watch's events and passes
// everything on to QWidget, so its normal handling is unchanged.
class WatchCounter : public QWidget
{
public:
    int watchEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        if (static_cast<int>(event->type()) == VMouseWatch::EventType)
            ++watchEvents;
        return QWidget::event(event);
    }
};

} // namespace

class TestHostStyle : public QObject
{
    Q_OBJECT

private slots:
    void mouseWatchPostsAndForgets()
    {
        VMouseWatch *watch = VMouseWatch::forApplication();
        QCOMPARE(VMouseWatch::forApplication(), watch);
        // On the heap because the test deletes it midway, while it is still registered.
        auto *widget = new WatchCounter;
        const int before = watch->registeredCount();
        watch->registerWidget(widget, 0);
        // Registering the same widget again must not add a second entry, hence before + 1.
        watch->registerWidget(widget, 0);
        QCOMPARE(watch->registeredCount(), before + 1);
        // Moved relative to where the pointer is, since its starting place is unknown.
        QCursor::setPos(QCursor::pos() + QPoint(7, 3));
        QTRY_VERIFY(widget->watchEvents > 0);
        const int seen = widget->watchEvents;
        QTest::qWait(300);
        QCOMPARE(widget->watchEvents, seen); // no move, no event
        // Deletion alone has to remove the entry; the test never unregisters the widget.
        delete widget;
        QCOMPARE(watch->registeredCount(), before);
        QCursor::setPos(QCursor::pos() + QPoint(5, 5));
        QTest::qWait(300); // a stale pointer would crash here
    }

    void popupExecReturnsWhenHidden()
    {
        QWidget anchor;
        anchor.setGeometry(100, 100, 80, 30);
        anchor.show();
        VPopupWidgetEx popup(&anchor, 4, Qt::Popup);
        auto *content = new QLabel(QStringLiteral("content"));
        content->setFixedSize(120, 60);
        popup.setContentWidget(content);
        QCOMPARE(popup.contentWidget(), content);
        QCOMPARE(popup.popupType(), 4);
        const QPoint at = VPopupWidget::getWidgetGlobalBottomLeftPos(&anchor);
        // The anchor is 30 px high, so y = 30 is the first row below it and the pop-up does not
        // cover it.
        QCOMPARE(at, anchor.mapToGlobal(QPoint(0, 30)));
        bool wasVisible = false;
        // Has to be queued before exec(), which returns only once the pop-up is hidden. The timer
        // fires inside exec()'s event loop, records that the pop-up was up and hides it; without
        // it the test would hang.
        QTimer::singleShot(0, &popup, [&] {
            wasVisible = popup.isVisible();
            popup.hide();
        });
        popup.exec(&anchor, at);
        QVERIFY(wasVisible);
        QVERIFY(!popup.isVisible());
        // The platform may add a frame around the pop-up's client area.
        QVERIFY((popup.geometry().topLeft() - at).manhattanLength() <= 8);
    }

    void clickLabel()
    {
        VClickLabel label;
        // mouseClick() aims at the widget's centre by default, so the label gets a definite size
        // first.
        label.resize(50, 20);
        QSignalSpy spy(&label, &VClickLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // Only the left button counts as a click, so the total stays at 1.
        QTest::mouseClick(&label, Qt::RightButton);
        QCOMPARE(spy.count(), 1);
    }

    void linkLabelTexts()
    {
        VxLinkLabel label;
        label.setNormalText(QStringLiteral("<a href=\"online\">plain</a>"));
        // Setting the hover text must not change what is displayed until the pointer enters.
        label.setLinkText(QStringLiteral("<a href=\"online\"><u>hover</u></a>"));
        QVERIFY(label.text().contains(QStringLiteral("plain")));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&label, &enter);
        QVERIFY(label.text().contains(QStringLiteral("hover")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &leave);
        QVERIFY(label.text().contains(QStringLiteral("plain")));
    }

    void centreRect_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("even") << QRect(0, 0, 100, 50) << QSize(20, 10) << QRect(40, 20, 20, 10);
        // Centred within the rectangle and then shifted by its origin: 10 + (30 - 16) / 2 = 17 and
        // 20 + 7 = 27.
        QTest::newRow("offset") << QRect(10, 20, 30, 30) << QSize(16, 16) << QRect(17, 27, 16, 16);
        // A larger size is neither clipped nor shrunk: (10 - 20) / 2 = -5, so it sticks out by 5
        // on each side.
        QTest::newRow("larger than cell") << QRect(0, 0, 10, 10) << QSize(20, 20) << QRect(-5, -5, 20, 20);
    }
    void centreRect()
    {
        QFETCH(QRect, rect);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        QCOMPARE(calcCenterRect(rect, size), expected);
    }

    void themeGradient()
    {
        const QLinearGradient hint = VDrawHelpFunc::getGradientFromTheme(QStringLiteral("VxHintWidget"),
                                                                        QStringLiteral("background"));
        const QLinearGradient unknown = VDrawHelpFunc::getGradientFromTheme(QStringLiteral("Nope"), QStringLiteral("x"));
        // In this mode the coordinates run from 0 to 1 across the filled shape, so one gradient
        // serves any widget size.
        QCOMPARE(hint.coordinateMode(), QGradient::ObjectBoundingMode);
        QCOMPARE(hint.stops().size(), 2);
        // An unknown theme name still returns a gradient, but not the one of the hint widget.
        QVERIFY(hint.stops() != unknown.stops());
    }

    void translucentScrollBar()
    {
        // QWidget::setStyle() does not take ownership. Declared before the bar, the style is
        // destroyed after it.
        VxTranslucentScrollBarStyle styleObject(nullptr, 8);
        VxTranslucentScrollBarStyle *style = &styleObject;
        QScrollBar bar(Qt::Vertical);
        bar.setStyle(style);
        QCOMPARE(bar.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar), 8);
        bar.setRange(0, 100);
        bar.setPageStep(100);
        bar.resize(8, 200);
        // The option is filled by hand, so the geometry follows from these numbers and not from
        // the bar's current state.
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 100;
        option.pageStep = 100;
        option.sliderPosition = 0;
        option.rect = bar.rect();
        const QRect handle = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
        // The handle takes pageStep / (range + pageStep) of the groove: 100 / 200 of 200 px. The
        // groove has the full length because there are no arrow buttons, as the next check
        // confirms.
        QCOMPARE(handle.height(), 100);
        QVERIFY(style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, &bar).isEmpty());
    }

    // The family the style sheets name is drawn with the installed CJK family, Latin and CJK alike.
    void interfaceFontResolves()
    {
        QLabel label(QStringLiteral("Protected 已保护"));
        label.setStyleSheet(QStringLiteral("font-family:'%1';").arg(VZELStyle::interfaceFontFamily()));
        // A style sheet's font is applied when the widget is polished, which normally happens on
        // showing; this label is never shown.
        label.ensurePolished();
        // QFontInfo reports the font actually matched, whereas label.font() would only repeat the
        // requested family.
        QCOMPARE(QFontInfo(label.font()).family(), VZELStyle::interfaceFontSubstitutes().first());
        // 0x4FDD is the CJK character 保 from the label's text.
        QVERIFY(QFontMetrics(label.font()).inFontUcs4(0x4FDD));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestHostStyle)
#include "tst_hoststyle.moc"
