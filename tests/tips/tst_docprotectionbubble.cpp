// The document-protection bubble over a status-bar label of a stand-in main window: its page
// and rows by the account's role, the grantee list and height, its place over the anchor and
// inside the window, the hide and return with a 1 px anchor, counted and uncounted ends, and
// rights answers meant for another document.

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>

#include <json/value.h>

#include "applicationfixture.h"
#include "bubblefixture.h"
#include "core/documentfunctions.h"
#include "core/vxcorvanesettings.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/bubbleclock.h"
#include "tips/docprotectionbubble.h"
#include "modalanswerer.h"
#include "vapplication.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vdcinfoc.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "widgets/userlinelinklabel.h"
#include "widgets/vxpermissioninfolabelwidget.h"
#include "widgets/vxwidgetscale.h"
#include "widgettestmain.h"

using applyfixture::kContract;
using applyfixture::kPlan;
using bubblefixture::answerAvatars;
using bubblefixture::kBudget;
using bubblefixture::openDoc;
using bubblefixture::openPlan;

namespace {

const QDateTime kNow(QDate(2026, 5, 4), QTime(9, 30), Qt::LocalTime);

QStringList rowTexts(VxPermissionInfoLabelWidget *row)
{
    QStringList texts;
    for (QLabel *label : row->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

QString protectionEntry()
{
    const QString text = VxCorvaneSettings().value(QStringLiteral("doc_protection_bubble_conf")).toString();
    return QJsonDocument::fromJson(text.toUtf8()).object().value(VHostCore::instance()->account().userId).toString();
}

} // namespace

class TstDocProtectionBubble : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
        setBubbleClock([] { return kNow; });
    }

    void init()
    {
        VHostCore::instance()->reset();
        QVERIFY(m_services.process().resetControl());
        VxCorvaneSettings().remove(QStringLiteral("doc_protection_bubble_conf"));
        m_window = std::make_unique<VxMainWindow>();
        m_window->setGeometry(40, 40, 1000, 640);
        m_anchor = new QLabel(QStringLiteral("Document protected"));
        m_anchor->setFixedSize(140, 20);
        m_window->statusBar()->addPermanentWidget(m_anchor);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        VHostCore::instance()->reset();
    }

    void pagesByRole_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("guid");
        QTest::addColumn<qint64>("creator");
        QTest::addColumn<QStringList>("principals");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("row"); // texts of the info row, links included
        QTest::addColumn<int>("listRows");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("height"); // design pixels

        const QStringList plan{"10001/2/DF", "1002/4/03", "10002/2/01"};
        const QStringList six{"10001/2/DF", "10003/2/01", "10004/2/03", "10005/2/01",
                              "10006/2/01", "10007/2/03", "10008/2/01"};
        const QStringList budget{"10003/2/DF", "3001/3/07", "10001/2/43", "1001/4/01"};
        QTest::newRow("owner alone") << "alice.owner" << QByteArray(kPlan) << qint64(10001) << QStringList{"10001/2/DF"}
                                     << "page" << " My account " << QStringList{} << 0 << false << 147;
        QTest::newRow("owner with a group and a person")
            << "alice.owner" << QByteArray(kPlan) << qint64(10001) << plan << "page_2" << " My account "
            << QStringList{"Granted for 1 group and 1 person,can", "modify permission"} << 2 << false << 155;
        QTest::newRow("owner with two groups")
            << "alice.owner" << QByteArray(kPlan) << qint64(10001) << QStringList{"10001/2/DF", "3001/3/07", "3002/3/01"}
            << "page_2" << " My account " << QStringList{"Granted for 2 groups,can", "modify permission"} << 2 << false
            << 155;
        QTest::newRow("owner with six") << "alice.owner" << QByteArray(kPlan) << qint64(10001) << six
                                        << "page_2" << " My account "
                                        << QStringList{"Granted for 6 persons,can", "modify permission"} << 3 << true
                                        << 207;
        QTest::newRow("reader") << "bob.reader" << QByteArray(kPlan) << qint64(10001) << plan << "page_3"
                                << " Alice M "
                                << QStringList{"My account have", "read", "rights", ",", "can",
                                               "apply for more permissions"}
                                << 0 << false << 147;
        QTest::newRow("authoriser, not creator")
            << "alice.owner" << QByteArray(kBudget) << qint64(10003) << budget << "page_2" << " Chen Fa "
            << QStringList{"My account have", "read、", "edit、", "auth", "rights", ",", "can", "modify permission",
                           "or", "apply for more permissions"}
            << 3 << false << 199;
        QTest::newRow("all basic rights: no apply link")
            << "alice.owner" << QByteArray(kContract) << qint64(10003) << QStringList{"10003/2/DF", "2001/4/03"}
            << "page_2" << " Chen Fa "
            << QStringList{"My account have", "read、", "edit、", "copy、", "print、", "saveas、", "auth", "rights", ",",
                           "can", "modify permission"}
            << 1 << false << 147;
    }

    void pagesByRole()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, guid);
        QFETCH(qint64, creator);
        QFETCH(QStringList, principals);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QStringList, row);
        QFETCH(int, listRows);
        QFETCH(bool, more);
        QFETCH(int, height);
        QVERIFY(m_services.signIn(account));
        openDoc(guid.constData(), creator, principals);

        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        auto *stack = bubble.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), page);
        QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("label_title1"))->text(), title);
        auto *info = bubble.findChild<VxPermissionInfoLabelWidget *>(
            page == QLatin1String("page_3") ? QStringLiteral("widget_permissionInfo")
                                            : QStringLiteral("widget_permission_info"));
        if (page != QLatin1String("page"))
            QCOMPARE(rowTexts(info).join('|'), row.join('|'));
        auto *list = bubble.findChild<QListWidget *>(QStringLiteral("listWidget"));
        if (page == QLatin1String("page_2"))
            answerAvatars(guid, creator, principals);
        QTRY_COMPARE(list->count(), listRows);
        if (page == QLatin1String("page_2"))
            QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("label_more"))->isVisibleTo(&bubble), more);
        // The design width unless a longer translation of the title needs more.
        QTRY_COMPARE(bubble.height(), VZELStyle::dpiScaledSize(QSize(0, height)).height());
        QVERIFY(bubble.width() >= vxscale::px(page == QLatin1String("page_2") ? 323 : 301));
        QVERIFY(bubble.width() <= vxscale::px(page == QLatin1String("page_2") ? 323 : 301) + vxscale::px(80));
        // No text of the bubble is cut.
        for (QLabel *label : bubble.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&bubble) || label->text().isEmpty() || label->wordWrap()
                || label->textFormat() == Qt::RichText)
                continue;
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->objectName() + ": " + label->text()));
        }
    }

    void ownerPageNamesTheAccount()
    {
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        openDoc(kPlan, 10001, {"10001/2/DF"});
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        const QString info = bubble.findChild<QLabel *>(QStringLiteral("label_ownerInfo"))->text();
        QVERIFY2(info.contains(QStringLiteral("Alice Marsh")), qPrintable(info));
        QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("label_title1"))->text(), QStringLiteral(" My account "));
    }

    // Centred over the anchor, or kept 10 px inside the window with the arrow on the anchor.
    void placeOverTheAnchor_data()
    {
        QTest::addColumn<bool>("atLeftEdge");
        QTest::newRow("centred") << false;
        QTest::newRow("left edge") << true;
    }

    void placeOverTheAnchor()
    {
        QFETCH(bool, atLeftEdge);
        if (atLeftEdge) {
            m_window->statusBar()->removeWidget(m_anchor);
            m_window->statusBar()->insertWidget(0, m_anchor);
            m_anchor->show();
        }
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        QVERIFY(bubble.isRefreshTimerActive());
        const QPoint anchorTop = m_anchor->mapToGlobal(QPoint(m_anchor->width() / 2, 0));
        QTRY_COMPARE(bubble.pos().y() + bubble.height(), anchorTop.y());
        const int windowLeft = m_window->mapToGlobal(QPoint(0, 0)).x();
        if (atLeftEdge) {
            QVERIFY(anchorTop.x() - bubble.width() / 2 < windowLeft);
            QCOMPARE(bubble.pos().x(), windowLeft + 10);
        } else {
            QCOMPARE(bubble.pos().x(), anchorTop.x() - bubble.width() / 2);
        }
        QCOMPARE(bubble.pos().x() + bubble.arrowOffset(), anchorTop.x());
    }

    void thinAnchorHidesUntilItGrows()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        const QString before = protectionEntry();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        const QString title = bubble.findChild<QLabel *>(QStringLiteral("label_title1"))->text();
        m_anchor->setFixedSize(140, 1);
        QTRY_VERIFY(!bubble.isVisible());
        QVERIFY(bubble.isRefreshTimerActive());
        QCOMPARE(protectionEntry(), before); // hiding by refresh is no end
        m_anchor->setFixedSize(140, 20);
        QTRY_VERIFY(bubble.isVisible());
        QCOMPARE(bubble.findChild<QLabel *>(QStringLiteral("label_title1"))->text(), title);
        QVERIFY(bubble.isRefreshTimerActive());
    }

    // Hidden by a thin anchor, the showing is about its document: when the anchor grows over
    // another document (the first closed or left), it does not come back with the old
    // grantees and titles; it ends, counted once. Ended while hidden, it stays ended.
    void thinAnchorOverAnotherDocumentEnds_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("other document active") << "switch";
        QTest::newRow("document closed") << "close";
        QTest::newRow("ended while hidden") << "closeBubble";
    }

    void thinAnchorOverAnotherDocumentEnds()
    {
        QFETCH(QString, change);
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        VHostDocument *plan = openPlan();
        const QString before = protectionEntry();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.setFilePath(documentFullPath(plan->comDocument()));
        bubble.show();
        m_anchor->setFixedSize(140, 1);
        QTRY_VERIFY(!bubble.isVisible());
        QVERIFY(bubble.isRefreshTimerActive());
        if (change == "switch") {
            openDoc(kContract, 10001, {"10001/2/DF"});
        } else if (change == "close") {
            VHostCore::instance()->closeDocument(plan);
        } else {
            bubble.closeBubble(true);
            QVERIFY(!bubble.isRefreshTimerActive());
        }
        m_anchor->setFixedSize(140, 20);
        QTRY_VERIFY(!bubble.isRefreshTimerActive());
        QVERIFY(!QTest::qWaitFor([&] { return bubble.isVisible(); }, 300));
        QCOMPARE(before, QStringLiteral("0-%1").arg(kNow.toSecsSinceEpoch()));
        QCOMPARE(protectionEntry(), QStringLiteral("1-%1").arg(kNow.addDays(1).toSecsSinceEpoch()));
    }

    // Which ends of a showing write the user's record.
    void countedAndUncountedEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("counted");
        QTest::newRow("close button") << "closeButton" << true;
        QTest::newRow("closeBubble") << "closeBubble" << true;
        QTest::newRow("main window disabled") << "windowDisabled" << true;
        QTest::newRow("plain close") << "close" << false;
        QTest::newRow("anchor gone") << "anchorGone" << false;
    }

    void countedAndUncountedEnds()
    {
        QFETCH(QString, end);
        QFETCH(bool, counted);
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        const QString before = protectionEntry();
        auto *bubble = new DocProtectionBubble(m_window.get(), m_anchor);
        bubble->show();
        QVERIFY(bubble->isVisible());
        if (end == "closeButton")
            QTest::mouseClick(bubble->findChild<QPushButton *>(QStringLiteral("pushButton_close")), Qt::LeftButton);
        else if (end == "closeBubble")
            bubble->closeBubble(true);
        else if (end == "windowDisabled")
            m_window->setEnabled(false);
        else if (end == "close")
            bubble->close();
        else if (end == "anchorGone")
            delete m_anchor;
        QTRY_VERIFY(!bubble->isVisible());
        QTest::qWait(250); // several refresh periods: an end is counted once
        // Sign-in wrote (0, now); one counted end makes it (1, tomorrow).
        QCOMPARE(before, QStringLiteral("0-%1").arg(kNow.toSecsSinceEpoch()));
        const QString tomorrow = QStringLiteral("1-%1").arg(kNow.addDays(1).toSecsSinceEpoch());
        QCOMPARE(protectionEntry(), counted ? tomorrow : before);
        if (end == "anchorGone")
            QVERIFY(bubble->isRefreshTimerActive());
        else
            QVERIFY(!bubble->isRefreshTimerActive());
        delete bubble;
    }

    // A link clicked in an automatic showing ends it, counted once, and does its part: the
    // advanced dialog's command runs with the entrance "DocProtectionBubble"; the apply dialog
    // opens with the rights the account holds checked and locked.
    void linksOfAnAutomaticShowing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("principals");
        QTest::addColumn<QString>("link");
        const QStringList plan{"10001/2/DF", "1002/4/03", "10002/2/01"};
        QTest::newRow("grant to others") << "alice.owner" << QStringList{"10001/2/DF"} << "label_grant2Others";
        QTest::newRow("modify permission") << "alice.owner" << plan << "modifyLink";
        QTest::newRow("apply for more") << "bob.reader" << plan << "applyLink";
    }

    void linksOfAnAutomaticShowing()
    {
        QFETCH(QString, account);
        QFETCH(QStringList, principals);
        QFETCH(QString, link);
        QVERIFY(m_services.signIn(account));
        openDoc(kPlan, 10001, principals);
        const QString before = protectionEntry();
        VApplication::instance()->setCurrentMainWindow(m_window.get());
        VCommand *advanced = m_window->commands()->command(QStringLiteral("AccountEncyptionAdvanced"));
        QVERIFY(advanced);
        QString entrance;
        int advancedRuns = 0;
        connect(advanced, &VCommand::triggered, this, [&] {
            ++advancedRuns;
            entrance = advanced->property("security_documents_flag").toString();
        });
        QString heldRead, heldEdit;
        ModalAnswerer opened;
        opened.setTimeout(10000);
        QString openedClass;
        opened.run([&](QWidget *w) {
            openedClass = w->metaObject()->className();
            if (auto *read = w->findChild<QCheckBox *>(QStringLiteral("checkBox_read")))
                heldRead = QStringLiteral("%1%2").arg(read->isChecked()).arg(read->isEnabled());
            if (auto *edit = w->findChild<QCheckBox *>(QStringLiteral("checkBox_edit")))
                heldEdit = QStringLiteral("%1%2").arg(edit->isChecked()).arg(edit->isEnabled());
            w->close();
        });

        auto *bubble = new DocProtectionBubble(m_window.get(), m_anchor);
        bubble->show();
        QVERIFY(bubble->isRefreshTimerActive());
        QLabel *label = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((label = bubble->findChild<QLabel *>(link)) && label->isVisible(), qPrintable(link),
                                  10000);
        QTest::mouseClick(label, Qt::LeftButton);
        QTRY_VERIFY(!bubble->isVisible());
        QVERIFY(!bubble->isRefreshTimerActive());
        QCOMPARE(before, QStringLiteral("0-%1").arg(kNow.toSecsSinceEpoch()));
        QCOMPARE(protectionEntry(), QStringLiteral("1-%1").arg(kNow.addDays(1).toSecsSinceEpoch()));
        if (link == QLatin1String("applyLink")) {
            QTRY_VERIFY_WITH_TIMEOUT(opened.answered(), 10000);
            QCOMPARE(openedClass, QStringLiteral("VxApplyForMorePermissionDlg"));
            QCOMPARE(heldRead, QStringLiteral("10")); // held: checked and locked
            QCOMPARE(heldEdit, QStringLiteral("01")); // not held: free to ask
            QCOMPARE(advancedRuns, 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(advancedRuns, 1, 5000);
            QCOMPARE(entrance, QStringLiteral("DocProtectionBubble"));
            QVERIFY(advanced->property("security_documents_flag").toString() != QLatin1String("DocProtectionBubble"));
        }
        delete bubble;
    }

    void linkInHoverShowingKeepsItOpen()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        const QString before = protectionEntry();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.onShowByEnterEvent();
        QVERIFY(bubble.isVisible());
        QVERIFY(bubble.isShownByHover());
        QVERIFY(!bubble.isRefreshTimerActive());
        QCursor::setPos(m_anchor->mapToGlobal(m_anchor->rect().center()));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_anchor, &enter);
        auto *apply = bubble.findChild<UserLineLinkLabel *>(QStringLiteral("applyLink"));
        QVERIFY(apply);
        QTimer::singleShot(50, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        QTest::mouseClick(apply, Qt::LeftButton);
        QTest::qWait(150); // nothing is to happen: a closing bubble would be gone by now
        QVERIFY(bubble.isVisible());
        QCOMPARE(protectionEntry(), before);
    }

    void hoverShowingHidesAfterThePointerLeft()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        const QString before = protectionEntry();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        QEvent tip(QEvent::ToolTip);
        QApplication::sendEvent(m_anchor, &tip);
        QTRY_VERIFY(bubble.isVisible());
        QVERIFY(bubble.isShownByHover());
        // Inside the bubble it stays; well away from label and bubble it goes after 200 ms.
        QCursor::setPos(bubble.geometry().center());
        QTest::qWait(350); // nothing is to happen: past the 200 ms a hover end would take
        QVERIFY(bubble.isVisible());
        QCursor::setPos(m_window->mapToGlobal(QPoint(500, 100)));
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY(!bubble.isVisible());
        QVERIFY(clock.elapsed() >= 150);
        QCOMPARE(protectionEntry(), before);
    }

    // The open event goes once per user and process for each way of showing; the close event
    // tells the way and the closing.
    void guideBubbleTelemetry()
    {
        QVERIFY(m_services.signIn(QStringLiteral("chen.falk"))); // no bubble shown for chen before
        openPlan();
        VDcInfoC::instance()->clear();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        auto opens = [] {
            QStringList ways;
            for (const VDcInfoC::Event &event : VDcInfoC::instance()->events()) {
                if (event.name == QLatin1String("tob_security_guidebubble_openbubble"))
                    ways << event.params.value(QStringLiteral("triggertype"));
            }
            return ways;
        };
        for (int round = 0; round < 2; ++round) {
            bubble.show();
            bubble.close();
            bubble.onShowByEnterEvent();
            bubble.close();
        }
        QCOMPARE(opens(), (QStringList{"0", "1"}));

        bubble.show();
        QTest::mouseClick(bubble.findChild<QPushButton *>(QStringLiteral("pushButton_close")), Qt::LeftButton);
        QList<VDcInfoC::Event> closes;
        for (const VDcInfoC::Event &event : VDcInfoC::instance()->events()) {
            if (event.name == QLatin1String("tob_security_guidebubble_closebubble"))
                closes << event;
        }
        QCOMPARE(closes.size(), 1);
        QCOMPARE(closes.first().params.value(QStringLiteral("triggertype")), QStringLiteral("0"));
        QCOMPARE(closes.first().params.value(QStringLiteral("closingmode")), QStringLiteral("1"));
    }

    void granteeNamesShowMarkupAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << QStringLiteral("<img src=x>");
        QTest::newRow("bold") << QStringLiteral("<b>x</b>");
    }
    void granteeNamesShowMarkupAsText()
    {
        QFETCH(QString, name);
        QVERIFY(m_services.signIn(QStringLiteral("alice.owner")));
        VHostDocument *doc = openDoc(kPlan, 10001, {"10001/2/DF", "10002/2/01"});
        doc->data().principals.last()->title = name;
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        Json::Value answer(Json::objectValue);
        answer["fileGuid"] = kPlan;
        Json::Value user(Json::objectValue);
        user["user_id"] = Json::Int64(10002);
        answer["users"].append(user);
        CurrentDocRightDataHandler::instance()->onFinishedRespAvatarDatas(answer);
        // The list is filled again from the answer; the row for the name is the one shown.
        const auto rowOf = [&bubble, &name]() -> QLabel * {
            for (QLabel *label : bubble.findChildren<QLabel *>(QStringLiteral("granteeName")))
                if (label->text() == name)
                    return label;
            return nullptr;
        };
        QTRY_VERIFY(rowOf());
        QLabel *shown = rowOf();
        // What a label renders as markup: rich text, or automatic text that looks like it.
        QVERIFY(shown->textFormat() != Qt::RichText);
        QVERIFY(shown->textFormat() != Qt::AutoText || !Qt::mightBeRichText(shown->text()));
    }

    void rightsAnswerForAnotherDocumentLeavesTheBubble()
    {
        QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
        openPlan();
        DocProtectionBubble bubble(m_window.get(), m_anchor);
        bubble.show();
        auto *title = bubble.findChild<QLabel *>(QStringLiteral("label_title1"));
        QCOMPARE(title->text(), QStringLiteral(" Alice M "));
        // Another protected document, of another creator, becomes active; an answer arrives
        // for it while the bubble still shows the first one.
        openDoc(kBudget, 10003, {"10003/2/DF", "3001/3/07", "10001/2/43", "1001/4/01"});
        emit CurrentDocRightDataHandler::instance()->sig_finishedDealDocRights();
        emit CurrentDocRightDataHandler::instance()->sig_finishedDealAvatarDatas();
        QCOMPARE(title->text(), QStringLiteral(" Alice M "));
    }

private:
    applyfixture::Services m_services;
    std::unique_ptr<VxMainWindow> m_window;
    QLabel *m_anchor = nullptr;
};

CORVANE_HOST_TEST_MAIN(TstDocProtectionBubble)
#include "tst_docprotectionbubble.moc"
