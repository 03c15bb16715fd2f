// The advanced permission dialog's title: whose behalf it shows, the company switch (toggle
// and pop-up list), the company list fetched in the background and refetched at most every
// 30 s (on a fake clock), the protected document's owner and the simple form.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include "../support/showntexts.h"
#include "core/vxcorvaneutils.h"
#include "core/vxfalaipcserviceinstance.h"
#include "ivdocument.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vpopupwidget.h"
#include "widgets/clouduserinfo.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgets/vcompanyspopupmenu.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

namespace {

using Companies = QMap<qint64, QString>;

const Companies kOne{{5001, QStringLiteral("Corvane Test Company")}};
const Companies kThree{{5003, QStringLiteral("Third Works")},
                       {5001, QStringLiteral("Corvane Test Company")},
                       {5002, QStringLiteral("Corvane Partner Ltd")}};

// A title whose company list comes from `served` and whose clock is `now`.
struct TitleRig
{
    Companies served;
    qint64 now = 1000000;
    int fetches = 0;
    std::unique_ptr<QWidget> window;
    VAdvancePermissionDlgTitle *title = nullptr;

    explicit TitleRig(const Companies &companies)
        : served(companies)
        , window(new QWidget)
    {
        window->resize(480, 40);
        title = new VAdvancePermissionDlgTitle(window.get());
        title->resize(480, title->sizeHint().height());
        title->companyListRefresher().setFetch([this](Companies *out) {
            ++fetches;
            *out = served;
        });
        title->companyListRefresher().setClock([this] { return now; });
        window->show();
    }

    // A fetch still running on the pool reads this rig: it ends before the rig does.
    ~TitleRig() { QThreadPool::globalInstance()->waitForDone(); }
    TitleRig(const TitleRig &) = delete;
    TitleRig &operator=(const TitleRig &) = delete;

    // The fetch started last has run and its list has arrived (fetches count the runs).
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !title->companyListRefresher().isFetching(); }, 5000);
    }

    QLabel *name() const { return title->findChild<QLabel *>(QStringLiteral("nameLabel")); }
    QLabel *avatar() const { return title->findChild<QLabel *>(QStringLiteral("avatarLabel")); }
    QPushButton *switchButton() const { return title->findChild<QPushButton *>(QStringLiteral("switchButton")); }
};

QImage enterpriseImage()
{
    return renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("enterprise")),
                           VZELStyle::dpiScaledSize(QSize(20, 20)))
        .toImage();
}

bool showsEnterprise(QLabel *avatar)
{
    return avatar->pixmap(Qt::ReturnByValue).toImage() == enterpriseImage();
}

VCompanysPopupMenu *openMenu()
{
    auto *popup = qobject_cast<VPopupWidgetEx *>(QApplication::activePopupWidget());
    return popup ? popup->findChild<VCompanysPopupMenu *>() : nullptr;
}

// Clicks the switch; a pop-up that opens is closed again and reported.
bool clickOpensMenu(QPushButton *button)
{
    bool opened = false;
    QTimer guard;
    guard.setInterval(50);
    QObject::connect(&guard, &QTimer::timeout, [&opened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->hide();
        }
    });
    guard.start();
    button->click();
    return opened;
}

QList<QPushButton *> menuButtons(VCompanysPopupMenu *menu)
{
    return menu->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestAdvanceTitle : public QObject
{
    Q_OBJECT

private:
    VHostDocument *m_document = nullptr;

    void openDocument(bool isProtected, qint64 companyId)
    {
        VHostCore *core = VHostCore::instance();
        m_document = core->newDocument();
        if (isProtected) {
            m_document->data().docGuid = QStringLiteral("title-guid");
            m_document->data().companyId = companyId;
            m_document->data().fileId = 880011;
        }
        core->setActiveDocument(m_document);
    }

private slots:
    void init()
    {
        VHostCore::instance()->reset();
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("5001"), QStringLiteral("sid-1"));
        openDocument(false, -1);
    }

    // Company and account names from the server are shown as written, never as markup.
    void namesAreNoMarkup()
    {
        const QString user = QStringLiteral("<img src=\"file:///etc/hostname\">Al");
        VHostCore::instance()->signIn(QStringLiteral("10001"), user, QString(), QStringLiteral("5001"),
                                      QStringLiteral("sid-1"));
        const QString company = QStringLiteral("<b>Bold</b> Works");
        TitleRig rig({{5001, company}});
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(shownLabelText(rig.name()), company);
        QVERIFY(!clickOpensMenu(rig.switchButton()));
        QTRY_COMPARE(shownLabelText(rig.name()), user);
    }

    void oneCompanyToggles()
    {
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QSignalSpy changes(rig.title, &VAdvancePermissionDlgTitle::companyChange);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->currentCompanyId(), 5001);
        QCOMPARE(rig.name()->text(), QStringLiteral("Corvane Test Company"));
        QVERIFY(showsEnterprise(rig.avatar()));
        QVERIFY(!rig.switchButton()->isHidden());
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("使用个人账号授权"));
        QCOMPARE(changes.count(), 0);

        QVERIFY(!clickOpensMenu(rig.switchButton()));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toLongLong(), 0);
        QCOMPARE(rig.title->currentCompanyId(), 0);
        QTRY_COMPARE(rig.name()->text(), QStringLiteral("Alice Marsh"));
        QVERIFY(!showsEnterprise(rig.avatar()));
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("使用企业账号授权"));

        QVERIFY(!clickOpensMenu(rig.switchButton()));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toLongLong(), 5001);
        QTRY_COMPARE(rig.name()->text(), QStringLiteral("Corvane Test Company"));
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("使用个人账号授权"));
    }

    void personalStartTogglesToTheOnlyCompany()
    {
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("0"), QStringLiteral("sid-1"));
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QSignalSpy changes(rig.title, &VAdvancePermissionDlgTitle::companyChange);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->currentCompanyId(), 0);
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("使用企业账号授权"));
        QVERIFY(!clickOpensMenu(rig.switchButton()));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toLongLong(), 5001);
    }

    void companiesMenu_data()
    {
        QTest::addColumn<int>("choice"); // index of the button to click; -1 closes the pop-up
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("emitted");
        QTest::newRow("person account") << 0 << qint64(0) << 1;
        QTest::newRow("another company") << 3 << qint64(5003) << 1;
        QTest::newRow("the current one again") << 2 << qint64(5002) << 0;
        QTest::newRow("closed without a choice") << -1 << qint64(5002) << 0;
    }
    void companiesMenu()
    {
        QFETCH(int, choice);
        QFETCH(qint64, expected);
        QFETCH(int, emitted);
        VHostCore::instance()->signIn(QStringLiteral("10002"), QStringLiteral("Bob Stone"), QString(),
                                      QStringLiteral("5002"), QStringLiteral("sid-2"));
        TitleRig rig(kThree);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QSignalSpy changes(rig.title, &VAdvancePermissionDlgTitle::companyChange);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("选择账号授权"));
        QCOMPARE(rig.name()->text(), QStringLiteral("Corvane Partner Ltd"));

        QStringList texts;
        QList<qint64> ids;
        bool markedCurrent = false;
        bool othersUnmarked = true;
        QPoint openedAt;
        QPoint anchor;
        QTimer::singleShot(0, rig.title, [&] {
            QTRY_VERIFY(openMenu());
            VCompanysPopupMenu *menu = openMenu();
            openedAt = menu->window()->frameGeometry().topLeft();
            anchor = VPopupWidget::getWidgetGlobalBottomLeftPos(rig.switchButton());
            const QImage check = renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("companySelected")),
                                                 VZELStyle::dpiScaledSize(QSize(16, 16)))
                                     .toImage();
            const QList<QPushButton *> buttons = menuButtons(menu);
            for (QPushButton *button : buttons) {
                texts << button->text();
                const qint64 id = button->property("VCompanysPopupMenu_itemId").toLongLong();
                ids << id;
                const QImage icon = button->icon().pixmap(VZELStyle::dpiScaledSize(QSize(16, 16))).toImage();
                if (id == 5002)
                    markedCurrent = icon == check;
                else if (icon == check)
                    othersUnmarked = false;
            }
            if (choice < 0)
                menu->window()->hide();
            else
                buttons.at(choice)->click();
        });
        rig.switchButton()->click();
        QCOMPARE(texts, (QStringList{"Person Account", "Corvane Test Company", "Corvane Partner Ltd", "Third Works"}));
        QCOMPARE(ids, (QList<qint64>{0, 5001, 5002, 5003}));
        QVERIFY(markedCurrent);
        QVERIFY(othersUnmarked);
        // Below the button's bottom-left corner; the offscreen platform adds its 2 px window margin.
        QVERIFY2((openedAt - anchor).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(openedAt.x() - anchor.x()).arg(openedAt.y() - anchor.y())));
        QCOMPARE(changes.count(), emitted);
        QCOMPARE(rig.title->currentCompanyId(), expected);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The pop-up and its menu are gone.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<VPopupWidgetEx *>(top));
    }

    void requestUpdateControl()
    {
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QSignalSpy changes(rig.title, &VAdvancePermissionDlgTitle::companyChange);
        rig.now += 60000;
        rig.title->requestUpdateControl(5001);
        QTest::qWait(20);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(rig.fetches, 1); // no redraw, so no fetch

        rig.title->requestUpdateControl(0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(rig.title->currentCompanyId(), 0);
        // The redraw is queued.
        QCOMPARE(rig.name()->text(), QStringLiteral("Corvane Test Company"));
        QTRY_COMPARE(rig.name()->text(), QStringLiteral("Alice Marsh"));
    }

    void companyListRefetchPeriod_data()
    {
        QTest::addColumn<QList<qint64>>("gaps"); // ms between successive updates
        QTest::addColumn<int>("fetches");
        QTest::newRow("10 s apart") << QList<qint64>{10000} << 1;
        QTest::newRow("31 s apart") << QList<qint64>{31000} << 2;
        QTest::newRow("exactly 30 s") << QList<qint64>{30000} << 1;
        QTest::newRow("quiet measured from the last call") << QList<qint64>{20000, 20000} << 1;
        QTest::newRow("10 then 31") << QList<qint64>{10000, 31000} << 2;
    }
    void companyListRefetchPeriod()
    {
        QFETCH(QList<qint64>, gaps);
        QFETCH(int, fetches);
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.fetches, 1);
        for (qint64 gap : gaps) {
            rig.now += gap;
            rig.title->updateControl();
        }
        QVERIFY(rig.settled());
        QCOMPARE(rig.fetches, fetches);
    }

    void refetchReplacesTheList()
    {
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        rig.served = kThree;
        rig.now += 31000;
        rig.title->updateControl();
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->companies(), kThree);
        QCOMPARE(rig.switchButton()->toolTip(), QStringLiteral("选择账号授权"));
    }

    void protectedDocumentShowsItsOwner_data()
    {
        QTest::addColumn<qint64>("owner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enterprise");
        QTest::newRow("company document") << qint64(5002) << "Corvane Partner Ltd" << true;
        QTest::newRow("personal document") << qint64(0) << "Alice Marsh" << false;
        QTest::newRow("company without record") << qint64(-1) << "Alice Marsh" << false;
    }
    void protectedDocumentShowsItsOwner()
    {
        QFETCH(qint64, owner);
        QFETCH(QString, name);
        QFETCH(bool, enterprise);
        openDocument(true, owner);
        TitleRig rig(kThree);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->currentCompanyId(), qMax<qint64>(owner, 0));
        QCOMPARE(rig.name()->text(), name);
        QCOMPARE(showsEnterprise(rig.avatar()), enterprise);
        QVERIFY(rig.switchButton()->isHidden());
    }

    void companyMissingFromTheList()
    {
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        rig.title->requestUpdateControl(7777);
        QTRY_VERIFY(rig.name()->text().isEmpty());
        QVERIFY(showsEnterprise(rig.avatar()));
        QVERIFY(!rig.avatar()->isHidden());
    }

    void ownCompanyNotListedHidesTheBar()
    {
        TitleRig rig(Companies{{5002, QStringLiteral("Corvane Partner Ltd")}});
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QVERIFY(rig.avatar()->isHidden());
        QVERIFY(rig.name()->isHidden());
        QVERIFY(rig.switchButton()->isHidden());
        // Labels a failed check hid stay hidden: neither the personal account nor a later
        // list that holds the company shows them again.
        rig.title->requestUpdateControl(0);
        QTRY_COMPARE(rig.name()->text(), QStringLiteral("Alice Marsh"));
        QVERIFY(rig.avatar()->isHidden());
        QVERIFY(rig.name()->isHidden());
        rig.served = kOne;
        rig.now += 31000;
        rig.title->requestUpdateControl(5001);
        QTRY_COMPARE(rig.fetches, 2);
        QVERIFY(rig.settled());
        QCOMPARE(rig.name()->text(), QStringLiteral("Corvane Test Company"));
        QVERIFY(rig.avatar()->isHidden());
        QVERIFY(rig.name()->isHidden());
        QVERIFY(!rig.switchButton()->isHidden());
    }

    void unreachableCompanyListShowsThePersonWithoutSwitch()
    {
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("0"), QStringLiteral("sid-1"));
        TitleRig rig(Companies{});
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.name()->text(), QStringLiteral("Alice Marsh"));
        QVERIFY(rig.switchButton()->isHidden());
    }

    void companyIdTextThatIsNoNumber()
    {
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("50x1"), QStringLiteral("sid-1"));
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->currentCompanyId(), 0);
        QCOMPARE(rig.name()->text(), QStringLiteral("Alice Marsh"));
    }

    void signedOutChangesNothing()
    {
        VHostCore::instance()->signOut();
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        QCOMPARE(rig.title->currentCompanyId(), -1);
        QVERIFY(rig.name()->text().isEmpty());
        QCOMPARE(rig.fetches, 0);
    }

    void noActiveDocumentNoInit()
    {
        VHostCore::instance()->reset();
        VHostCore::instance()->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(),
                                      QStringLiteral("5001"), QStringLiteral("sid-1"));
        TitleRig rig(kOne);
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(!ready.wait(200));
        QCOMPARE(rig.title->currentCompanyId(), -1);
    }

    void simpleForm()
    {
        TitleRig rig(kOne);
        rig.title->setTitleText(QStringLiteral("ignored"));
        QVERIFY(!rig.title->findChild<QLabel *>(QStringLiteral("simpleTitleLabel")));
        QSignalSpy ready(rig.title, &VAdvancePermissionDlgTitle::initFinished);
        QVERIFY(ready.wait(5000));
        QVERIFY(rig.settled());
        rig.title->setupSimpleTitle();
        rig.title->setTitleText(QStringLiteral("Advanced permission"));
        auto *caption = rig.title->findChild<QLabel *>(QStringLiteral("simpleTitleLabel"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Advanced permission"));
        QCOMPARE(caption->font().pixelSize(), vxscale::px(22));
        auto *close = rig.title->findChild<QPushButton *>(QStringLiteral("closeButton"));
        QCOMPARE(close->size(), VZELStyle::dpiScaledSize(QSize(16, 16)));
        QVERIFY(close->styleSheet().contains(QStringLiteral("dialog_close_normal")));
        QCOMPARE(rig.title->grab().toImage().pixelColor(rig.title->width() / 2, 2), QColor(Qt::white));

        rig.now += 31000;
        rig.title->updateControl();
        QVERIFY(rig.avatar()->isHidden());
        QVERIFY(rig.name()->isHidden());
        QVERIFY(rig.switchButton()->isHidden());
        QSignalSpy closed(rig.title, &VAdvancePermissionDlgTitle::closeBtnPressed);
        close->click();
        QCOMPARE(closed.count(), 1);
    }

    void accountRecordFromTheHost()
    {
        VxFalaipcServiceInstance *relay = VxFalaipcServiceInstance::instance();
        QSignalSpy changed(relay, &VxFalaipcServiceInstance::userInfoChanged);
        VHostCore::instance()->signIn(QStringLiteral("10002"), QStringLiteral("Bob Stone"), QString(),
                                      QStringLiteral("5002"), QStringLiteral("sid-2"));
        QTRY_VERIFY(changed.count() >= 1);
        CloudUserInfo info;
        QCOMPARE(relay->userInfo(&info), &info);
        QVERIFY(info.logined);
        QCOMPARE(info.userId, QStringLiteral("10002"));
        QCOMPARE(info.userName, QStringLiteral("Bob Stone"));
        QCOMPARE(info.companyId, QStringLiteral("5002"));
        QVERIFY(relay->isSignedIn());

        VHostCore::instance()->signOut();
        info.userName = QStringLiteral("stale");
        relay->userInfo(&info);
        QVERIFY(!info.logined);
        QVERIFY(info.userName.isEmpty());
        QVERIFY(info.flag6 && info.flag40);
        QVERIFY(!relay->isSignedIn());
        QVERIFY(!relay->userInfo(nullptr));
    }

    void roundAvatar()
    {
        const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("title-avatar.png"));
        QImage source(40, 40, QImage::Format_RGB32);
        source.fill(QColor(QStringLiteral("#1fbb7d")));
        QVERIFY(source.save(file));
        const QImage round = VAdvancePermissionDlgTitle::roundAvatarImage(file);
        QCOMPARE(round.size(), VZELStyle::dpiScaledSize(QSize(20, 20)));
        QCOMPARE(round.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(round.pixelColor(round.width() - 1, round.height() - 1).alpha(), 0);
        QCOMPARE(round.pixelColor(round.width() / 2, round.height() / 2), QColor(QStringLiteral("#1fbb7d")));
        const QImage none = VAdvancePermissionDlgTitle::roundAvatarImage(QStringLiteral("/no/such/file.png"));
        QCOMPARE(none.size(), round.size());
        QCOMPARE(none.pixelColor(none.width() / 2, none.height() / 2).alpha(), 0);
    }
};

CORVANE_HOST_TEST_MAIN(TestAdvanceTitle)
#include "tst_advancetitle.moc"
