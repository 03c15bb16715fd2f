// The authentication help icon: hover image and tool-tip timer, the click signal and the
// menu with its two entries.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "core/vxcorvaneutils.h"
#include "mouseinput.h"
#include "widgets/vxauthenticationhelpwidget.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

// Renders the expected icon from the SVG of that name. Callers pass the label's current size, so
// the comparison is pixel by pixel at the same scale.
QImage iconImage(const QString &name, const QSize &size)
{
    return renderSvgPixmap(svgPathFormat(true).arg(name), size).toImage();
}

// Takes the pixmap by value and converts it, because images can be compared by content with
// QCOMPARE.
QImage shownImage(QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Delivers the event synchronously: the widget's handlers have run when this returns, so the
// caller can check the result on the next line.
void sendPlain(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(w, &event);
}

// Finds the first action whose text matches exactly, or returns null, which callers must check
// before asking for its geometry.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Opening the menu blocks: releaseAt() returns only after the menu has closed. Tests that open it
// therefore queue a zero timer first, and its lambda acts on the open menu from inside the nested
// event loop. Queued after the release, the lambda would come too late to close anything.
class TestAuthenticationHelp : public QObject
{
    Q_OBJECT

private:
    QWidget *m_window = nullptr;
    // Owned by m_window, so cleanup() deletes only the window. The pointer is stale from then
    // until the next init().
    VxAuthenticationHelpWidget *m_help = nullptr;

private slots:
    void init()
    {
        m_window = new QWidget;
        m_window->setGeometry(40, 40, 300, 200);
        m_help = new VxAuthenticationHelpWidget(m_window);
        m_help->move(20, 20);
        // The window has no layout that would size the child, so it must take its own size before
        // the position checks use its height.
        m_help->adjustSize();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    void entries()
    {
        QMenu *menu = m_help->menu();
        QCOMPARE(menu->parent(), m_help);
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Authentication Notice"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Authentication Secret"));
        // The number in this property identifies the entry: 0 is the notice and 1 is the secret.
        QCOMPARE(actions.at(0)->property("menuItem").toInt(), 0);
        QCOMPARE(actions.at(1)->property("menuItem").toInt(), 1);
        for (QAction *action : actions)
            QVERIFY(!action->icon().isNull());
        QCOMPARE(m_help->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(m_help->iconLabel()->size(), VZELStyle::dpiScaledSize(QSize(16, 16)));
        QCOMPARE(shownImage(m_help->iconLabel()),
                 iconImage(QStringLiteral("authenticate_help"), m_help->iconLabel()->size()));
    }

    void pickingAnEntry_data()
    {
        QTest::addColumn<QString>("entry");
        // Each row gives the expected count for both signals, so a pick that also emitted the
        // other entry's signal would fail.
        QTest::addColumn<int>("notices");
        QTest::addColumn<int>("secrets");
        QTest::newRow("notice") << "Authentication Notice" << 1 << 0;
        QTest::newRow("secret") << "Authentication Secret" << 0 << 1;
    }
    void pickingAnEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, notices);
        QFETCH(int, secrets);
        QSignalSpy clicked(m_help, &VxAuthenticationHelpWidget::sig_Clicked);
        QSignalSpy notice(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationNotice);
        QSignalSpy secret(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationSecret);
        QMenu *menu = m_help->menu();
        // Stays at -1 if the lambda never gets as far as the open menu, which the compare with 1
        // below then reports.
        int clicksWhenOpen = -1;
        QPoint openedAt;
        QTimer::singleShot(0, menu, [&] {
            QTRY_VERIFY(menu->isVisible());
            // Sampled while the menu is still open: a count of 1 shows that sig_Clicked is emitted
            // before the menu closes, not after.
            clicksWhenOpen = clicked.count();
            openedAt = menu->pos();
            QAction *action = actionNamed(menu, entry);
            QVERIFY(action);
            // Clicks the entry's rectangle instead of calling trigger(), so the menu's own mouse
            // handling picks the action and closes the menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        });
        releaseAt(m_help, QPoint(4, 4));
        QCOMPARE(clicksWhenOpen, 1);
        QCOMPARE(clicked.count(), 1);
        // The menu opens at the widget's left edge, a scaled gap of 13 below its bottom. With a
        // height of 16 and factor 1 that is 29 pixels below the widget's top.
        QCOMPARE(openedAt, m_help->mapToGlobal(QPoint(0, m_help->height() + vxscale::px(13))));
        QCOMPARE(notice.count(), notices);
        QCOMPARE(secret.count(), secrets);
        QVERIFY(!menu->isVisible());
    }

    void dismissingEmitsNoEntry()
    {
        QSignalSpy notice(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationNotice);
        QSignalSpy secret(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationSecret);
        QMenu *menu = m_help->menu();
        QTimer::singleShot(0, menu, [menu] {
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        releaseAt(m_help, QPoint(4, 4));
        QVERIFY(!menu->isVisible());
        // Counts cannot be negative, so a sum of 0 means that neither signal was emitted.
        QCOMPARE(notice.count() + secret.count(), 0);
    }

    void clickWhileOpenOpensNoSecondMenu()
    {
        QSignalSpy clicked(m_help, &VxAuthenticationHelpWidget::sig_Clicked);
        QMenu *menu = m_help->menu();
        QSignalSpy shown(menu, &QMenu::aboutToShow);
        // Capturing the locals by reference works because releaseAt() below does not return before
        // this lambda has closed the menu.
        QTimer::singleShot(0, menu, [&] {
            QTRY_VERIFY(menu->isVisible());
            // Sent to the widget while its menu is open. The click signal is emitted again, giving
            // 2, but aboutToShow stays at 1 because the menu is not opened anew.
            releaseAt(m_help, QPoint(4, 4));
            QCOMPARE(clicked.count(), 2);
            // Entering while the menu is open switches the image but starts no tool tip.
            sendPlain(m_help, QEvent::Enter);
            QVERIFY(!m_help->toolTipTimer()->isActive());
            QCOMPARE(shownImage(m_help->iconLabel()),
                     iconImage(QStringLiteral("authenticate_help_hover"), m_help->iconLabel()->size()));
            // Ends the nested event loop, which lets the outer releaseAt() return.
            menu->hide();
        });
        releaseAt(m_help, QPoint(4, 4));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(shown.count(), 1);
    }

    void anyButtonCounts_data()
    {
        // The button travels as an int and is cast back to Qt::MouseButton at the release.
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    void anyButtonCounts()
    {
        QFETCH(int, button);
        QSignalSpy clicked(m_help, &VxAuthenticationHelpWidget::sig_Clicked);
        QMenu *menu = m_help->menu();
        QSignalSpy shown(menu, &QMenu::aboutToShow);
        QTimer::singleShot(0, menu, [menu] {
            QTRY_VERIFY(menu->isVisible());
            menu->hide();
        });
        releaseAt(m_help, QPoint(4, 4), static_cast<Qt::MouseButton>(button));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(shown.count(), 1);
    }

    void hoverAndToolTip()
    {
        QTimer *timer = m_help->toolTipTimer();
        QVERIFY(!timer->isActive());
        sendPlain(m_help, QEvent::Enter);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // The timer repeats for as long as the cursor stays, so Leave has to stop it; it does not
        // run out by itself.
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(shownImage(m_help->iconLabel()),
                 iconImage(QStringLiteral("authenticate_help_hover"), m_help->iconLabel()->size()));
        // The first timeout comes after 1000 ms; the limit of 2500 leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2500);
        QCOMPARE(QToolTip::text(), QStringLiteral("Help"));
        sendPlain(m_help, QEvent::Leave);
        QVERIFY(!timer->isActive());
        QCOMPARE(shownImage(m_help->iconLabel()),
                 iconImage(QStringLiteral("authenticate_help"), m_help->iconLabel()->size()));
        // The tool tip belongs to the application, not to the widget, so it is taken down here and
        // not left for the next test.
        QToolTip::hideText();
    }

    void unknownOrNullActionEmitsNothing()
    {
        QSignalSpy notice(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationNotice);
        QSignalSpy secret(m_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationSecret);
        // Called directly, because a real menu would not deliver a null action. The slot must
        // accept it without emitting anything.
        m_help->onMenuTriggered(nullptr);
        QAction stray(QStringLiteral("Other"), nullptr);
        // 7 matches neither entry number, 0 or 1, so the action must be ignored.
        stray.setProperty("menuItem", 7);
        m_help->onMenuTriggered(&stray);
        QCOMPARE(notice.count() + secret.count(), 0);
    }

    void menuStyleFollowsTheScale()
    {
        const QString css = m_help->menu()->styleSheet();
        // A range is used for the 1.5 factor, so a value slightly off still counts. The expected
        // sizes are those of factor 1 times 1.5: 4 and 30 become 6 and 45, 12 becomes 18, and the
        // radius of 3 becomes 4.5 without rounding.
        const bool scaled = VZELStyle::dpi() > 1.4 && VZELStyle::dpi() < 1.6;
        if (VZELStyle::dpi() == 1.0) {
            QVERIFY2(css.contains(QStringLiteral("padding: 4px 30px")), qPrintable(css));
            QVERIFY(css.contains(QStringLiteral("font-size: 12px")));
            QVERIFY(css.contains(QStringLiteral("border-radius: 3px")));
        } else if (scaled) {
            QVERIFY2(css.contains(QStringLiteral("padding: 6px 45px")), qPrintable(css));
            QVERIFY(css.contains(QStringLiteral("font-size: 18px")));
            QVERIFY(css.contains(QStringLiteral("border-radius: 4.5px")));
        } else {
            QSKIP("checked at factors 1 and 1.5");
        }
        // The colours do not depend on the factor. QSKIP returns from the test, so these checks
        // run only at the two factors handled above.
        QVERIFY(css.contains(QStringLiteral("#F1F3F5")));
        QVERIFY(css.contains(QStringLiteral("#36425A")));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestAuthenticationHelp)
#include "tst_authenticationhelp.moc"
