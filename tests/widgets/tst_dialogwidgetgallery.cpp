// Renders the small dialog widgets, the fading note, the account title, the USB-key page and
// the help menu into PNG files under $CORVANE_BUILD_DIR/gallery, and checks that no label or
// button text is cut.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "textfit.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxhardwareencryptionservice.h"
#include "widgets/vadvancepermissiondlgtitle.h"
#include "widgets/vcompanyspopupmenu.h"
#include "widgets/vlistitemwidget.h"
#include "widgets/vlistitemwidgetv2.h"
#include "widgets/vxauthenticationhelpwidget.h"
#include "widgets/vxhardwareencryptionwidgetv2.h"
#include "widgets/vxmemberitemsearchwidget.h"
#include "widgets/vxpermissionbubble.h"
#include "widgets/vxpermissionpopuptip.h"
#include "widgets/vxpermissiontinytip.h"
#include "widgets/vxwidgetscale.h"
#include "galleryoutput.h"
#include "widgettestmain.h"

// Each test slot puts one or more widgets into a chosen state and hands them to save(), which
// sizes and shows the widget, checks its texts, grabs it and writes a PNG. initTestCase() has to
// succeed first, because it fills m_out, the folder that the pictures go to, and signs in the
// account whose company accountTitle() expects. Two things outlive a single slot: the VHostCore
// instance and the hardware key service, which hardwarePage() empties before and after its use.
// The help menu is the one picture written without save(), as it is already open as a popup.
class TestDialogWidgetGallery : public QObject
{
    Q_OBJECT

private:
    QDir m_out;

    // Every visible text under root fits its widget, and no label reaches past root's edge.
    void verifyTextsFit(QWidget *root, const QString &name)
    {
        // A failing QVERIFY2 returns from this helper only, so save() carries on and still writes
        // the picture, which then shows the text that did not fit.
        const QStringList clipped = TextFit::clippedTexts(root);
        QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped.join(QStringLiteral("; "))));
        const QList<QLabel *> labels = root->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // isVisibleTo() leaves out labels hidden inside root. Labels with no text, such as
            // those that only hold a picture, have nothing to cut.
            if (!label->isVisibleTo(root) || label->text().isEmpty())
                continue;
            // The label may sit several parents deep, so its corner is mapped into root's
            // coordinates before the comparison. In a root 300 wide, a label 80 wide at x 230 ends
            // at column 309, past the last column 299, and fails.
            const QRect placed(label->mapTo(root, QPoint(0, 0)), label->size());
            QVERIFY2(root->rect().contains(placed),
                     qPrintable(QStringLiteral("%1: label \"%2\" is cut off at the edge").arg(name, label->text())));
        }
    }

    void save(QWidget *widget, const QString &name, const QSize &size = QSize())
    {
        // A default QSize is -1 by -1 and so not valid, which selects the widget's natural size. A
        // given size is a request: resize() still respects the widget's minimum size.
        if (size.isValid())
            widget->resize(size);
        else
            widget->adjustSize();
        widget->show();
        // Layouts settle when the widget is shown, so the texts are measured only after this wait.
        // Exposure belongs to the top-level window, hence window().
        QVERIFY(QTest::qWaitForWindowExposed(widget->window()));
        verifyTextsFit(widget, name);
        const QPixmap shot = widget->grab();
        QVERIFY2(!shot.isNull(), qPrintable(name));
        const QString file = m_out.filePath(name + QStringLiteral(".png"));
        QVERIFY2(shot.save(file), qPrintable(file));
    }

private slots:
    // QTest runs this before the first test slot and skips the test slots if it fails, so none of
    // them writes without a gallery folder.
    void initTestCase()
    {
        QVERIFY(openGalleryFolder(&m_out));
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("10001"), QStringLiteral("Alice Marsh"), QString(), QStringLiteral("5001"),
                     QStringLiteral("sid-gallery"));
        core->setActiveDocument(core->newDocument());
    }

    void tinyTips()
    {
        // The long time does not hold the tip open for 100 seconds: the data rows of
        // tinyTipClosesItself() expect 5000 to close after about 1000. The picture is therefore
        // taken straight after the tip is shown.
        VxPermissionTinyTip plain(nullptr, 100000);
        plain.setTitle(QStringLiteral("Setup finished"), QStringLiteral("icon_right"));
        save(&plain, QStringLiteral("tiny_tip"), VZELStyle::dpiScaledSize(QSize(240, 100)));
        VxPermissionTinyTip full(nullptr, 100000);
        full.setTitle(QStringLiteral("Please confirm"), QStringLiteral("warn"));
        // The content row and the button stay hidden until they get a text, so this second tip is
        // the one that shows the full layout. Latin and Chinese words together test both scripts
        // for clipping.
        full.setContentText(QStringLiteral("The passwords do not match. 两次密码不一致。"));
        full.setButtonText(QStringLiteral("OK"));
        full.setButtonStyleSheet(QStringLiteral("QPushButton { background: #4586d8; color: white; border: none; }"));
        save(&full, QStringLiteral("tiny_tip_text_button"), VZELStyle::dpiScaledSize(QSize(300, 120)));
    }

    void popupTip()
    {
        VxPermissionPopupTip tip;
        save(&tip, QStringLiteral("popup_tip"));
    }

    void listRows()
    {
        QListWidget list;
                const QStringList texts{QStringLiteral("Encrypt by Account"), QStringLiteral("Encrypt by Password"),
                                QStringLiteral("Encrypt by Hardware")};
        for (const QString &text : texts) {
            auto *item = new QListWidgetItem(&list);
            // The list sizes a row by its item's hint, not by the widget set on it, so the hint
            // has to carry the scaled height.
            item->setSizeHint(VZELStyle::dpiScaledSize(QSize(190, 46)));
            list.setItemWidget(item, new VListItemWidget(&list, text, item));
        }
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Row 1 is selected, row 2 gets an Enter event and row 0 is left alone, so one picture
        // shows three states without moving the real pointer.
        list.item(1)->setSelected(true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(list.itemWidget(list.item(2)), &enter);
        // The frame is added on both sides so that the viewport keeps the full width. With a frame
        // of 1 at scale 1 the list is 192 by 152, and its three rows need 138 in height.
        save(&list, QStringLiteral("list_rows"),
             VZELStyle::dpiScaledSize(QSize(190, 150)) + QSize(2 * list.frameWidth(), 2 * list.frameWidth()));

        QListWidget listV2;
        // Paired with texts by index, so this list needs at least as many entries as texts.
        const QStringList icons{QStringLiteral("icon_right"), QStringLiteral("permission_tip"),
                                QStringLiteral("permission_docsafe")};
        for (int i = 0; i < texts.size(); ++i) {
            auto *item = new QListWidgetItem(&listV2);
            item->setSizeHint(VZELStyle::dpiScaledSize(QSize(200, 46)));
            listV2.setItemWidget(item, new VListItemWidgetV2(&listV2, texts.at(i), item,
                                                             pixmapPathFormat().arg(icons.at(i))));
        }
        listV2.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        listV2.item(0)->setSelected(true);
        save(&listV2, QStringLiteral("list_rows_v2"),
             VZELStyle::dpiScaledSize(QSize(200, 150)) + QSize(2 * listV2.frameWidth(), 2 * listV2.frameWidth()));

        // The second-generation dialog's page list: its longest page names in its 150 wide
        // column, each row with its 24 px icon; a name longer than the column takes two lines.
        QListWidget column;
        // Without a frame the viewport gets the whole 150, so no frame width is added to the size
        // below.
        column.setFrameShape(QFrame::NoFrame);
        const QStringList pages{QStringLiteral("ZEL account encryption"), QStringLiteral("Encrypt by Password"),
                                QStringLiteral("Docment Authenticate")};
        for (const QString &page : pages) {
            auto *item = new QListWidgetItem(&column);
            // A vertical list makes its rows at least as wide as the viewport, so a hint width of
            // 0 gives the width of the column.
            item->setSizeHint(QSize(0, vxscale::px(46)));
            column.setItemWidget(item, new VListItemWidgetV2(&column, page, item, pixmapPathFormat().arg(icons.at(0))));
        }
        column.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column.item(0)->setSelected(true);
        save(&column, QStringLiteral("list_rows_v2_column"), VZELStyle::dpiScaledSize(QSize(150, 150)));
    }

    void memberSearch()
    {
        VxMemberItemSearchWidget panel;
        MemberItemVector members;
        const QStringList names{QStringLiteral("Ann Example"), QStringLiteral("李娜"), QStringLiteral("Bob Sample")};
        for (int i = 0; i < names.size(); ++i) {
            MemberItem item;
            // The ids run from 20001 to 20003, so no two entries count as the same member.
            item.userid = QString::number(20001 + i);
            item.nickname = names.at(i);
            item.email = QStringLiteral("user%1@example.com").arg(i);
            members.append(item);
        }
        panel.mergeMembers(members);
        save(&panel, QStringLiteral("member_search"), VZELStyle::dpiScaledSize(QSize(320, 260)));
    }

    void fadingNote()
    {
        QWidget host;
        // The host is declared before the note and is therefore destroyed after it.
        host.setGeometry(100, 100, 400, 300);
        host.show();
        VxPermissionBubble note;
        note.move(150, 150);
        const QIcon icon(pixmapPathFormat().arg(QStringLiteral("icon_right")));
        VxPermissionBubble::popUp(&note, &host, QStringLiteral("Encrypted"), icon);
        // Moving the fade to its end at once makes the picture independent of how much of it had
        // played.
        note.fadeAnimation()->setCurrentTime(note.fadeAnimation()->duration());
        // Passing the note's own size keeps what popUp() left, where the default argument would
        // run adjustSize(). It is read again after the second popUp(), which brings a longer text.
        save(&note, QStringLiteral("fading_note"), note.size());
        VxPermissionBubble::popUp(&note, &host, QStringLiteral("Encryption removed"), icon);
        save(&note, QStringLiteral("fading_note_removed"), note.size());
    }

    void accountTitle()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *company = new VAdvancePermissionDlgTitle(&window);
        // The callback fills the map with fixed entries, so the picture does not depend on an
        // outside company list. The three bars get two, one and no companies.
        company->companyListRefresher().setFetch([](QMap<qint64, QString> *out) {
            *out = {{5001, QStringLiteral("Corvane Test Company")}, {5002, QStringLiteral("Corvane Partner Ltd")}};
        });
        company->setIcon(QIcon(pixmapPathFormat().arg(QStringLiteral("logo_zel"))));
        company->setTitle(QStringLiteral("Advanced permission"));
        auto *person = new VAdvancePermissionDlgTitle(&window);
        person->companyListRefresher().setFetch(
            [](QMap<qint64, QString> *out) { *out = {{5001, QStringLiteral("Corvane Test Company")}}; });
        person->setIcon(QIcon(pixmapPathFormat().arg(QStringLiteral("logo_zel"))));
        person->setTitle(QStringLiteral("Advanced permission"));
        auto *simple = new VAdvancePermissionDlgTitle(&window);
        simple->companyListRefresher().setFetch([](QMap<qint64, QString> *) {});
        simple->setupSimpleTitle();
        simple->setTitleText(QStringLiteral("Advanced permission 高级权限"));
        layout->addWidget(company);
        layout->addWidget(person);
        layout->addWidget(simple);
        // The lists come in the background.
        QTRY_COMPARE(company->companies().size(), 2);
        QTRY_COMPARE(person->companies().size(), 1);
        // 5001 is both the id passed to signIn() and a key of the fetched map.
        QCOMPARE(company->currentCompanyId(), 5001);
        // 0 is the id that the menu below lists as the person account. The name may change after
        // the call returns, so the next line polls for it.
        person->requestUpdateControl(0);
        QTRY_VERIFY(!person->findChild<QLabel *>(QStringLiteral("nameLabel"))->text().contains("Company"));
        // Fixing the heights stops the layout from stretching the bars in the 96 high window. It
        // comes after the names have loaded, so the hints reflect the final texts.
        for (auto *bar : {company, person, simple})
            bar->setFixedHeight(bar->sizeHint().height());
        save(&window, QStringLiteral("account_titles"), VZELStyle::dpiScaledSize(QSize(520, 96)));

        QMap<qint64, QString> entries = company->companies();
        // entries is a copy, so the bar's own list is untouched. QMap sorts by key, which puts 0
        // ahead of 5001 and 5002.
        entries.insert(0, QStringLiteral("Person Account"));
        VCompanysPopupMenu menu(nullptr, entries, 5001);
        save(&menu, QStringLiteral("companies_menu"));
    }

    void hardwarePage()
    {
        // The dialog's font, as its style gives it to the page.
        QFont dialogFont = QApplication::font();
        dialogFont.setPixelSize(vxscale::px(12));
        const QSize pageSize = VZELStyle::dpiScaledSize(QSize(500, 120));
        // The service is one shared instance, so keys are pulled out before the empty page is
        // refreshed. The second page is created and refreshed only after plugIn().
        VxHardwareEncryptionService::instance()->pullOutAll();
        VxHardwareEncryptionWidgetV2 empty;
        empty.setFont(dialogFont);
        empty.refresh(false, false);
        empty.iconLabel()->setPixmap(QPixmap(pixmapPathFormat().arg(QStringLiteral("permission_docsafe"))));
        save(&empty, QStringLiteral("usb_key_page_empty"), pageSize);
        // A date counted back from today keeps the key two days past it on whatever day the test
        // runs.
        VxHardwareEncryptionService::instance()->plugIn(
            {QStringLiteral("K-1001"), QStringLiteral("Alice Marsh"), QDate::currentDate().addDays(-2)});
        VxHardwareEncryptionWidgetV2 plugged;
        plugged.setFont(dialogFont);
        plugged.refresh(false, false);
        plugged.iconLabel()->setPixmap(QPixmap(pixmapPathFormat().arg(QStringLiteral("permission_docsafe"))));
        save(&plugged, QStringLiteral("usb_key_page_expired_key"), pageSize);
        // A layout that needs more than the requested size would push the page beyond it, and this
        // comparison would then fail.
        QCOMPARE(plugged.size(), pageSize);
        VxHardwareEncryptionService::instance()->pullOutAll();
    }

    void helpMenu()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *help = new VxAuthenticationHelpWidget(&window);
        layout->addWidget(new QLabel(QStringLiteral("Document DNA"), &window));
        layout->addWidget(help);
        layout->addStretch();
        save(&window, QStringLiteral("authentication_help"), VZELStyle::dpiScaledSize(QSize(200, 40)));
        QMenu *menu = help->menu();
        // popup() returns at once, where exec() would block the test. The window is on screen by
        // now, so the position is asked for after it has been placed.
        menu->popup(help->menuPosition());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QString file = m_out.filePath(QStringLiteral("authentication_help_menu.png"));
        QVERIFY(menu->grab().save(file));
        // An open popup holds the mouse and keyboard input, so it is put away before the window
        // goes out of scope.
        menu->hide();
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class definition, as done
// below.
CORVANE_HOST_TEST_MAIN(TestDialogWidgetGallery)
#include "tst_dialogwidgetgallery.moc"
