// The title bars' account and feedback widgets on the stand-in account: signed out a click
// asks to sign in and the pointer opens nothing; signed in the pointer resting a second or a
// click opens the menu once; long names are elided; the feedback link's records and address.

#include <QtTest>
#include <QtWidgets>

#include "../support/showntexts.h"
#include "core/webaddresses.h"
#include "deploymentfile.h"
#include "tlvtesting.h"
#include "vcloudaccountservice.h"
#include "vhostcore.h"
#include "vrtrecords.h"
#include "vxapplication.h"
#include "vzelstyle.h"
#include "widgets/vxaccountinfowidget.h"
#include "widgets/vxfeedbackwidget.h"

namespace {

// The fields after the library's identity values of every usage record since `from`.
QStringList usageSince(int from)
{
    QStringList out;
    const QList<QJsonObject> records = vrt::records::read(QStringLiteral("pelmstat"));
    // With `from` taken from usageCount() before an action, only what the action added is
    // returned: a count of 4 and six records now give entries 4 and 5. Nothing new gives an empty
    // list.
    for (int i = from; i < records.size(); ++i)
        out << records.at(i).value(QStringLiteral("fields")).toString();
    return out;
}

int usageCount()
{
    return vrt::records::read(QStringLiteral("pelmstat")).size();
}

QStringList openedAddresses()
{
    // The service's records hold calls of several kinds; only openRedirect counts here, and its
    // first argument is the address. The order of the records is kept, so last() is the newest.
    QStringList out;
    for (const QJsonObject &record : vrt::records::read(VCloudAccountService::recordsName()))
        if (record.value(QStringLiteral("method")).toString() == QLatin1String("openRedirect"))
            out << record.value(QStringLiteral("args")).toArray().first().toString();
    return out;
}

QWidget *signInPrompt()
{
    // The dialog is looked up by class name through the meta-object, so its header is not needed.
    // A hidden one does not count, and null means that no prompt is up. The caller does not own
    // the result.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("VxSignInDialog") && w->isVisible())
            return w;
    return nullptr;
}

bool endsWithRecord(const QStringList &records, const QString &tail)
{
    // Only the tail is compared, as it holds the codes of the action; the fields before it are
    // left out of the check. An empty list gives false.
    for (const QString &r : records)
        if (r.endsWith(tail))
            return true;
    return false;
}

} // namespace

class TstTitleAccountWidgets : public QObject
{
    Q_OBJECT

private:
    VHostCore *core() { return VHostCore::instance(); }

private slots:
    void initTestCase()
    {
        // The addresses expected by signedInMenu() and feedbackRecords() come from this text; it
        // is written before the core starts.
        QVERIFY(writeDeploymentFile(
            "[web]\naccount=https://account.example.test\nfeedback=https://feedback.example.test:8443\n"));
        VxApplication::instance()->initCore();
    }

    void cleanup()
    {
        if (QWidget *prompt = signInPrompt())
            prompt->close();
        core()->reset();
        tlv::testing::resetAll();
    }

    void signedOutClickAsksToSignIn()
    {
        VxAccountInfoWidget account(nullptr);
        account.resize(120, 40);
        account.show();
        QVERIFY(QTest::qWaitForWindowExposed(&account));
        QCOMPARE(account.findChild<VxCenterLabel *>()->text(), QString("Unlogin"));
        QVERIFY(account.findChild<QPushButton *>(QStringLiteral("arrowButton"))->isHidden());
        QVERIFY(account.avatarPath().endsWith(QStringLiteral("unloggin.png")));
        // The event is sent straight to the widget, so the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&account, &enter);
        QVERIFY(!account.hoverTimer()->isActive());
        const int before = usageCount();
        // A release on the name passes on to the widget.
        QTest::mouseClick(account.findChild<VxCenterLabel *>(), Qt::LeftButton);
        // Polled, because the prompt need not be up yet when the click returns.
        QTRY_VERIFY(signInPrompt());
        QVERIFY(endsWithRecord(usageSince(before), QStringLiteral("#@+#6#@+#100")));
        QVERIFY(!account.menu()->isVisible());
    }

    // Signing in shows the name and the arrow; the pointer resting a second opens the menu,
    // leaving before stops it; a click while it is open does not open it again.
    void signedInMenu()
    {
        VxAccountInfoWidget account(nullptr);
        account.resize(160, 40);
        account.show();
        QVERIFY(QTest::qWaitForWindowExposed(&account));
        // The widget was built signed out, so this checks that it follows a later sign-in without
        // being rebuilt.
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Ann"));
        QTRY_COMPARE(account.findChild<VxCenterLabel *>()->text(), QString("Ann"));
        QVERIFY(!account.findChild<QPushButton *>(QStringLiteral("arrowButton"))->isHidden());

        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&account, &enter);
        QVERIFY(account.hoverTimer()->isActive());
        QCOMPARE(account.hoverTimer()->interval(), 1000);
        QCoreApplication::sendEvent(&account, &leave);
        QVERIFY(!account.hoverTimer()->isActive());

        int shown = 0;
        bool openedTwice = false;
        // aboutToShow comes before the menu is on screen, so the zero timer defers the second
        // attempt until events run again. It then tries to open the menu once more, notes whether
        // that counted, and closes it so that the test can go on.
        connect(account.menu(), &QMenu::aboutToShow, this, [&] {
            ++shown;
            QTimer::singleShot(0, [&] {
                // Opening again while it is up does nothing.
                account.onPopUpMenu();
                openedTwice = shown > 1;
                account.menu()->close();
            });
        });
        QCoreApplication::sendEvent(&account, &enter);
        // The limit must lie well above the one second the hover timer waits.
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 3000);
        QCoreApplication::sendEvent(&account, &leave);
        // This has to be read before the click: the click's own opening raises shown to 2, which
        // also turns openedTwice true.
        QVERIFY(!openedTwice);
        QTest::mouseClick(&account, Qt::LeftButton);
        // One opening by hover and one by click make 2; had either repeated attempt opened the
        // menu again, the count would be higher.
        QCOMPARE(shown, 2);

        // The entry opens the user center.
        QAction *entry = account.menu()->actions().value(0);
        QVERIFY(entry);
        QCOMPARE(entry->property("menuItem").toInt(), 0);
        account.onMenuTriggered(entry);
        QTRY_VERIFY(openedAddresses().contains("https://account.example.test/center/"));
    }

    void longNameElided()
    {
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Bartholomew Featherstonehaugh"));
        VxAccountInfoWidget account(nullptr);
        auto *name = account.findChild<VxCenterLabel *>();
        QVERIFY(name->text() != QLatin1String("Bartholomew Featherstonehaugh"));
        // U+2026 is the single ellipsis character, not three dots.
        QVERIFY(name->text().contains(QChar(0x2026)));
        QCOMPARE(shownToolTip(name->label()->toolTip()), QString("Bartholomew Featherstonehaugh"));
        // Measured in the label's own font, the shortened text must fit the 50 units scaled to the
        // display.
        QVERIFY(name->label()->fontMetrics().horizontalAdvance(name->text()) <= int(VZELStyle::dpiScaled(50)));
        // The same user id with a short name: it fits whole, so the tool tip with the full name
        // must be gone again.
        core()->signIn(QStringLiteral("1001"), QStringLiteral("Bo"));
        QTRY_COMPARE(name->text(), QString("Bo"));
        QVERIFY(name->label()->toolTip().isEmpty());
    }

    void feedbackRecords_data()
    {
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QString>("record");
        // The parent's object name alone decides which record is written.
        QTest::newRow("security center") << "VxDocumentSecurityCenterDlgTitle" << "#@+#10#@+#11";
        QTest::newRow("other title") << "VxCorvaneTitleWidgetV2" << "#@+#7#@+#1";
    }

    void feedbackRecords()
    {
        QFETCH(QString, parentName);
        QWidget parent;
        parent.setObjectName(parentName);
        auto *feedback = new VxFeedbackWidget(&parent);
        const int before = usageCount();
        const int opened = openedAddresses().size();
        // A press is enough; the widget does not wait for the release. Both counts are taken
        // before it, so exactly one new address must follow.
        QTest::mousePress(feedback, Qt::LeftButton);
        QFETCH(QString, record);
        QVERIFY2(endsWithRecord(usageSince(before), record), qPrintable(usageSince(before).join('\n')));
        QTRY_COMPARE(openedAddresses().size(), opened + 1);
        const QUrl url(openedAddresses().last());
        QCOMPARE(url.host(), QString("feedback.example.test"));
        QCOMPARE(url.port(), 8443);
        QCOMPARE(url.path(), QString("/feedback/front"));
        // The value travels percent-encoded in the address, so it is decoded fully before it is
        // compared with the Chinese for "document security".
        QCOMPARE(QUrlQuery(url).queryItemValue("product_name", QUrl::FullyDecoded), QString::fromUtf8("文档安全"));
    }
};

// VxApplication has to exist before qExec(), since initTestCase() starts the core through its
// instance.
int main(int argc, char **argv)
{
    VZELStyle::prepareApplication();
    VxApplication app(argc, argv);
    TstTitleAccountWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titleaccountwidgets.moc"
