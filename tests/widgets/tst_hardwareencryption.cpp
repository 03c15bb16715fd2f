// The USB-key pages: the host page and the second-generation layout built on it, driven by
// the host's simulated key reader (plug in, select, validate, renew, auto-detection).

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "vxhardwareencryptioninfowidget.h"
#include "vxhardwareencryptionservice.h"
#include "vxhardwareencryptionwidget.h"
#include "vxlinklabel.h"
#include "widgets/vxhardwareencryptioninfowidgetv2.h"
#include "widgets/vxhardwareencryptionwidgetv2.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

// Drives both generations of the USB-key page through a simulated reader that the whole process
// shares. Each test plugs keys into the service, makes the page look at them by refresh, timer,
// link or delayed refresh, and then reads back the selection, the validity, the texts and the
// number of statusChanged signals. Plugging in is not enough on its own: the page is refreshed
// before its state is checked. Days are counted from today, so a negative number makes an expired
// key whenever the test runs.
VUsbKeyInfo key(const QString &serial, int daysLeft)
{
    return {serial, QStringLiteral("Alice Marsh"), QDate::currentDate().addDays(daysLeft)};
}

VxHardwareEncryptionService *service()
{
    return VxHardwareEncryptionService::instance();
}

// Searches the whole widget tree by object name, which both page generations share; renaming the
// check box in either would make this return null.
QCheckBox *checkBoxOf(QWidget *page)
{
    return page->findChild<QCheckBox *>(QStringLiteral("checkKey"));
}

QLabel *infoLabelOf(QWidget *page)
{
    return page->findChild<QLabel *>(QStringLiteral("labelKeyInfo"));
}

} // namespace

class TestHardwareEncryption : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The service is a singleton,
    // so a key left plugged in by one test would otherwise show up in the next.
    void init() { service()->pullOutAll(); }

    void secondGenerationLayout()
    {
        VxHardwareEncryptionWidgetV2 page;
        QLabel *icon = page.findChild<QLabel *>(QStringLiteral("icon"));
        QVERIFY(icon);
        QCOMPARE(icon->minimumSize(), QSize(72, 72));
        // The page is not shown yet, so isVisible() would be false for every child; isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(page.requestButton()->isHidden());
        QCOMPARE(page.requestButton()->text(), QStringLiteral("Apply for hardware."));
        QCOMPARE(page.descriptionLabel()->text(),
                 QStringLiteral("Plug in a USB Key to hardware encrypt the file's open access. \nPassword protection "
                                "and document permissions will become invalid."));
        // The page must have put its own info part in place of the host's; the cast gives null for
        // the plain class.
        auto *info = qobject_cast<VxHardwareEncryptionInfoWidgetV2 *>(page.infoWidget());
        QVERIFY(info);
        QCOMPARE(info->size(), VZELStyle::dpiScaledSize(QSize(400, 66)));
        QCOMPARE(info->checkBox()->size(), VZELStyle::dpiScaledSize(QSize(16, 16)));
        QVERIFY(info->checkBox()->styleSheet().contains(QStringLiteral(":/icons/16x16/icon_checkbox_checked.png")));
        // The page sets no texts of its own on the host's widgets.
        QVERIFY(page.detectLink()->text().isEmpty());
        QVERIFY(info->infoLabel()->text().isEmpty());
        // A style sheet that names a missing image fails silently, so the resources are loaded
        // here directly.
        QVERIFY(!QPixmap(QStringLiteral(":/icons/16x16/icon_checkbox_checked.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/icons/16x16/icon_checkbox_unchecked.png")).isNull());
        // In the dialog's font a line of the link takes the 16 px the page gives it.
        QFont dialogFont = page.font();
        // The font is set before the page is shown, because the link's height follows from the
        // layout done with it.
        dialogFont.setPixelSize(vxscale::px(12));
        page.setFont(dialogFont);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Showing the page must not bring back a button that was hidden explicitly.
        QVERIFY(page.requestButton()->isHidden());
        QCOMPARE(page.detectLink()->height(), vxscale::px(16));
    }

    void plugInSelectAndValidate_data()
    {
        QTest::addColumn<bool>("secondGeneration");
        QTest::newRow("host page") << false;
        QTest::newRow("second generation") << true;
    }
    void plugInSelectAndValidate()
    {
        QFETCH(bool, secondGeneration);
        // Held by the base class, so the same steps run against both generations.
        std::unique_ptr<VxHardwareEncryptionWidget> page(secondGeneration ? new VxHardwareEncryptionWidgetV2
                                                                          : new VxHardwareEncryptionWidget);
        QSignalSpy status(page.get(), &VxHardwareEncryptionWidget::statusChanged);
        QSignalSpy selection(page.get(), &VxHardwareEncryptionWidget::selectionChanged);
        // With the first argument true, a refresh reports statusChanged once even though no key is
        // there.
        page->refresh(true, false);
        QCOMPARE(status.count(), 1);
        QVERIFY(!page->hasUsbKey());
        QVERIFY(!page->validateSelection());

        service()->plugIn(key(QStringLiteral("K-1001"), 30));
        page->refresh(true, false);
        QCOMPARE(status.count(), 2);
        QVERIFY(page->hasUsbKey());
        QVERIFY(!page->hasSelection());
        QVERIFY(infoLabelOf(page.get())->text().contains(QStringLiteral("Alice Marsh")));

        // The box is clicked as a user would do it, so the selection goes through the page's own
        // handling and is reported once.
        QCheckBox *check = checkBoxOf(page.get());
        QVERIFY(check);
        check->click();
        QCOMPARE(selection.count(), 1);
        QVERIFY(page->hasSelection());
        QVERIFY(page->validateSelection());

        // A selection keeps across a refresh that keeps it, and only then.
        page->refresh(false, true);
        QVERIFY(page->hasSelection());
        page->refresh(false, false);
        QVERIFY(!page->hasSelection());

        // A click toggles the box, so this selects the key again only because the last refresh had
        // cleared it.
        check->click();
        QVERIFY(page->validateSelection());
        service()->pullOut(QStringLiteral("K-1001"));
        // No refresh has run since the key was pulled out, so validation must consult the reader
        // rather than what the page last showed.
        QVERIFY(!page->validateSelection());
        // The second argument asks to keep the selection, but a key that is gone cannot stay
        // selected.
        page->refresh(true, true);
        QVERIFY(!page->hasUsbKey());
        QVERIFY(!page->hasSelection());
    }

    void expiredKeyIsRenewedThroughTheInfoLink()
    {
        VxHardwareEncryptionWidgetV2 page;
        // The key ran out three days ago: it can still be selected, but it does not validate until
        // it is renewed.
        service()->plugIn(key(QStringLiteral("K-2002"), -3));
        page.refresh(false, false);
        checkBoxOf(&page)->click();
        QVERIFY(page.hasSelection());
        QVERIFY(!page.validateSelection());
        QLabel *info = infoLabelOf(&page);
        QVERIFY(info->text().contains(QStringLiteral("href=\"renew\"")));

        QSignalSpy status(&page, &VxHardwareEncryptionWidget::statusChanged);
        QSignalSpy renewed(service(), &VxHardwareEncryptionService::PostponeSucceed);
        // Emits the label's signal directly, standing in for a click on the "renew" anchor. The
        // counts are read right after it, so the renewal and the page's update must both happen
        // before the emit returns.
        emit info->linkActivated(QStringLiteral("renew"));
        QCOMPARE(renewed.count(), 1);
        QCOMPARE(status.count(), 1);
        QVERIFY(page.hasSelection());
        QVERIFY(page.validateSelection());
        // Once renewed, the key has no link to offer, while the selection made before the renewal
        // stays.
        QVERIFY(!info->text().contains(QStringLiteral("href")));
    }

    void renewingAKeyThatIsGoneFails()
    {
        QSignalSpy renewed(service(), &VxHardwareEncryptionService::PostponeSucceed);
        // An unknown serial and an empty one are both refused by the return value, without a
        // success signal.
        QVERIFY(!service()->postpone(QStringLiteral("K-none")));
        QVERIFY(!service()->postpone(QString()));
        QCOMPARE(renewed.count(), 0);
    }

    void autoDetectionNoticesChanges()
    {
        VxHardwareEncryptionWidgetV2 page;
        // Auto-detection starts here, so the timer is looked up only afterwards.
        page.init();
        QTimer *timer = page.findChild<QTimer *>(QStringLiteral("autoDetectionTimer"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), VxHardwareEncryptionWidget::autoDetectionIntervalMs());
        QSignalSpy status(&page, &VxHardwareEncryptionWidget::statusChanged);
        // QTimer::timeout is a private signal that cannot be emitted from outside, so it is
        // invoked by name. This runs a detection at once instead of waiting for the interval.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(status.count(), 0);
        service()->plugIn(key(QStringLiteral("K-3003"), 30));
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(status.count(), 1);
        QVERIFY(page.hasUsbKey());
        // The key is already known by now: a tick reports only a change since the last look, so
        // the count stays at 1.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(status.count(), 1);
    }

    void delayedRefreshRunsLater()
    {
        VxHardwareEncryptionWidgetV2 page;
        service()->plugIn(key(QStringLiteral("K-4004"), 30));
        QSignalSpy status(&page, &VxHardwareEncryptionWidget::statusChanged);
        page.delayRefresh();
        // Nothing may be reported before control returns to the event loop; the wait below runs
        // that loop for up to a second.
        QCOMPARE(status.count(), 0);
        QVERIFY(status.wait(1000));
        QVERIFY(page.hasUsbKey());
    }

    void detectLinkAndRequestButton()
    {
        VxHardwareEncryptionWidgetV2 page;
        service()->plugIn(key(QStringLiteral("K-5005"), 30));
        page.refresh(false, false);
        checkBoxOf(&page)->click();
        QSignalSpy status(&page, &VxHardwareEncryptionWidget::statusChanged);
        // Following the link detects again and drops the selection, although the key is still
        // plugged in.
        emit page.detectLink()->linkActivated(QStringLiteral("detect"));
        QCOMPARE(status.count(), 1);
        QVERIFY(!page.hasSelection());
        QVERIFY(!page.detectLink()->text().isEmpty());

        // The counter belongs to the shared service, so only its increase is checked.
        const int before = service()->keyRequests();
        page.requestButton()->click();
        QCOMPARE(service()->keyRequests(), before + 1);
    }

    void hostPageHidesItsDescriptionAndDetectLink()
    {
        VxHardwareEncryptionWidget page;
        // isVisible() is true only inside a shown window, so without this the checks before hiding
        // would fail.
        page.show();
        QWidget *description = page.findChild<QLabel *>(QStringLiteral("labelDescription"));
        QWidget *detect = page.findChild<VxLinkLabel *>(QStringLiteral("linkDetect"));
        QVERIFY(description && detect);
        QVERIFY(description->isVisible() && detect->isVisible());
        page.setDescriptionVisible(false);
        page.setDetectBtnVisible(false);
        QVERIFY(!description->isVisible());
        QVERIFY(!detect->isVisible());
    }

    void securityFlagReportsAChange()
    {
        VxHardwareEncryptionWidgetV2 page;
        QSignalSpy status(&page, &VxHardwareEncryptionWidget::statusChanged);
        page.setSecurityFlag(true);
        // Setting the same value again is no change and must stay silent.
        page.setSecurityFlag(true);
        QCOMPARE(status.count(), 1);
        QVERIFY(page.securityFlag());
    }

    void secondGenerationInfoPartShowsThePageBackground()
    {
        VxHardwareEncryptionWidgetV2 page;
        page.resize(VZELStyle::dpiScaledSize(QSize(500, 111)));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *info = page.infoWidget();
        const QImage shot = page.grab().toImage();
        // A point 3 px in from the info part's bottom right corner, turned into page coordinates
        // because the picture is of the whole page. It has the page's colour only if the info part
        // paints no background of its own there.
        const QPoint inside = info->mapTo(&page, QPoint(info->width() - 3, info->height() - 3));
        QCOMPARE(shot.pixelColor(inside), QColor(QStringLiteral("#f7f7f7")));

        // The host's own info part paints a white box.
        VxHardwareEncryptionInfoWidget plain;
        plain.resize(200, 60);
        QCOMPARE(plain.grab().toImage().pixelColor(100, 55), QColor(QStringLiteral("#ffffff")));
    }
};

CORVANE_WIDGET_TEST_MAIN(TestHardwareEncryption)
#include "tst_hardwareencryption.moc"
