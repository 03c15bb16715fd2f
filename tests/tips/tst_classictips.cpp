// Classic tips: result codes per answer, text placement at the width limit, the copy key,
// "dontremind", and what OK does for the download and "Saved as" tips.

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "classictipmessages.h"
#include "core/modulesettings.h"
#include "core/webaddresses.h"
#include "deploymentfile.h"
#include "tipdriver.h"
#include "tips/vdocumentnotexisttipdlg.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "tips/vxpermissiondlgtitlebar.h"
#include "tips/vxpermissionloginingtipdlg.h"
#include "tips/vxpermissionsavefailtip.h"
#include "tips/vxpermissoncustomtip.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "tips/vxpermissonlowversiontip.h"
#include "vcommand.h"
#include "vcommands.h"
#include "vhittestevent.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vrtdirs.h"
#include "vrtshell.h"
#include "vxmainwindow.h"
#include "widgettestmain.h"

using namespace tiptest;

namespace {

// Shows the named tip or message function once.
int showClassicTip(const QString &tip)
{
    if (tip == QLatin1String("LoginingTip"))
        return VxPermissionLoginingTipDlg(nullptr).exec();
    if (tip == QLatin1String("SaveFailTip"))
        return VxPermissionSaveFailTip(nullptr, true).exec();
    if (tip == QLatin1String("SaveFailTipNoSaveAs"))
        return VxPermissionSaveFailTip(nullptr, false).exec();
    if (tip == QLatin1String("LowVersionTip"))
        return VxPermissonLowVersionTip(nullptr).exec();
    if (tip == QLatin1String("CustomTip"))
        return VxPermissonCustomTip(nullptr, QStringLiteral("Custom notice")).exec();
    if (tip == QLatin1String("HardwareEncryptTip"))
        return VxPermissonHardwareEncryptTip(nullptr).exec();
    if (tip == QLatin1String("DocumentNotExistTip"))
        return VDocumentNotExistTipDlg(nullptr).exec();
    if (tip == QLatin1String("DocumentSaveReminder"))
        return showDocumentSaveReminder(nullptr);
    if (tip == QLatin1String("NetworkErrorTip"))
        return showNetworkErrorTip(nullptr, QString());
    if (tip == QLatin1String("InsertObjectDeniedTip"))
        return showInsertObjectDeniedTip(nullptr);
    if (tip == QLatin1String("ClearPermissionConfirm"))
        return showClearPermissionConfirm(nullptr);
    if (tip == QLatin1String("SaveFailedLoginTip"))
        return showSaveFailedLoginTip(nullptr);
    if (tip == QLatin1String("SaveFailedLoginSaveAsTip"))
        return showSaveFailedLoginSaveAsTip(nullptr);
    if (tip == QLatin1String("SaveFailedReloginTip"))
        return showSaveFailedReloginTip(nullptr);
    qFatal("unknown tip %s", qPrintable(tip));
    return -1;
}

} // namespace

class TestClassicTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Read once per process: written before any tip asks for it.
        QVERIFY(writeDeploymentFile("[web]\nproduct=https://www.example.test\n"));
        // Addresses are recorded, not handed to a browser.
        vrt::shell::setScripted(true);
    }

    void init()
    {
        VHostCore::instance()->signOut();
        writeModuleSetting(QStringLiteral("dontremind"), false, QString(), true);
        VxCorvaneTipDlg::setTipTextWidthLimit(310);
    }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("expected");

        struct Row
        {
            const char *tip;
            int ok, cancel; // kStayedOpen for OK means OK leaves the tip open
            bool hasCancel;
        };
        // OK and Cancel per tip; the close button and a system close give 0, Esc and Enter
        // leave every classic tip open.
        const Row rows[] = {
            {"LoginingTip", kStayedOpen, 0, true},
            {"SaveFailTip", kStayedOpen, 2, true},
            {"SaveFailTipNoSaveAs", kStayedOpen, 0, false},
            {"LowVersionTip", 1, 1, true},
            {"CustomTip", 1, 0, false},
            {"HardwareEncryptTip", 1, 0, true},
            {"DocumentNotExistTip", 1, 0, false},
            {"DocumentSaveReminder", 1, 2, true},
            {"NetworkErrorTip", 1, 0, false},
            {"InsertObjectDeniedTip", 1, 0, false},
            {"ClearPermissionConfirm", 1, 0, true},
            {"SaveFailedLoginTip", 1, 0, false},
            {"SaveFailedLoginSaveAsTip", 1, 2, true},
            {"SaveFailedReloginTip", kStayedOpen, 0, false},
        };
        for (const Row &row : rows) {
            const auto add = [&](Answer answer, int expected) {
                QTest::addRow("%s %s", row.tip, answerName(answer))
                    << QString::fromLatin1(row.tip) << answer << expected;
            };
            if (row.ok != kStayedOpen)
                add(Answer::Ok, row.ok);
            if (row.hasCancel)
                add(Answer::Cancel, row.cancel);
            add(Answer::Close, 0);
            add(Answer::SystemClose, 0);
            add(Answer::Esc, kStayedOpen);
            add(Answer::Enter, kStayedOpen);
        }
    }

    void resultCodes()
    {
        QFETCH(QString, tip);
        QFETCH(Answer, answer);
        QFETCH(int, expected);
        QCOMPARE(answerModal([&] { return showClassicTip(tip); }, answer), expected);
    }

    // The OK of the sign-in tips starts a sign-in and keeps the tip open.
    void okOfSignInTipsKeepsTipOpen_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::newRow("LoginingTip") << QStringLiteral("LoginingTip");
        QTest::newRow("SaveFailTip") << QStringLiteral("SaveFailTip");
        QTest::newRow("SaveFailedReloginTip") << QStringLiteral("SaveFailedReloginTip");
    }

    void okOfSignInTipsKeepsTipOpen()
    {
        QFETCH(QString, tip);
        ModalAnswerer answerer;
        bool stillOpen = false;
        answerer.run([&](QWidget *dialog) {
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnOK"))->click();
            // The host's sign-in prompt comes up over the tip; the tip stays.
            QTRY_VERIFY(ModalAnswerer::activeModal() && ModalAnswerer::activeModal() != dialog);
            stillOpen = dialog->isVisible();
            QVERIFY(ModalAnswerer::pressNow(QStringLiteral("btnCancel")));
        });
        const int result = showClassicTip(tip);
        QVERIFY(answerer.answered());
        QVERIFY(stillOpen);
        // Cancelling the sign-in ends the tip with 0.
        QCOMPARE(result, 0);
    }

    void saveFailTipWithoutSaveAsShowsOneButton()
    {
        VxPermissionSaveFailTip tip(nullptr, false);
        QVERIFY(!tip.cancelButton()->isVisibleTo(&tip));
        QCOMPARE(tip.okButton()->text(), QStringLiteral("Sign in again"));
        QCOMPARE(tip.contentLabel()->text(), QStringLiteral("Sign in exception. Save failed. You can sign in again."));
        VxPermissionSaveFailTip offer(nullptr, true);
        QVERIFY(offer.cancelButton()->isVisibleTo(&offer));
        QVERIFY(offer.cancelButton()->isPrimary() && offer.okButton()->isPrimary());
    }

    // A message exactly as wide as the limit is a heading; one pixel wider wraps as content.
    void messageAtTheWidthLimit_data()
    {
        QTest::addColumn<int>("extra");
        QTest::addColumn<bool>("heading");
        QTest::newRow("at the limit") << 0 << true;
        QTest::newRow("one pixel past") << -1 << false;
    }

    void messageAtTheWidthLimit()
    {
        QFETCH(int, extra);
        QFETCH(bool, heading);
        const QString text = QStringLiteral("Please check the permission of this document");
        VxCorvaneTipDlg probe(nullptr);
        probe.headingLabel()->ensurePolished();
        const int width = QFontMetrics(probe.headingLabel()->font()).horizontalAdvance(text);
        // The limit moves, not the text: the width is the one of the font actually used.
        VxCorvaneTipDlg::setTipTextWidthLimit(width + extra);
        VxCorvaneTipDlg tip(nullptr);
        tip.setMessageText(text);
        QCOMPARE(tip.headingLabel()->isVisibleTo(&tip), heading);
        QCOMPARE(tip.contentLabel()->isVisibleTo(&tip), !heading);
        if (heading) {
            QCOMPARE(tip.headingLabel()->text(), text);
        } else {
            QCOMPARE(tip.contentLabel()->text(), text);
            const int contentWidth = QFontMetrics(tip.contentLabel()->font()).horizontalAdvance(text);
            QCOMPARE(tip.contentLabel()->minimumWidth(), qMin(contentWidth, width + extra));
        }
    }

    void textPlacement()
    {
        VxCorvaneTipDlg tip(nullptr);
        tip.setMessageText(QString());
        QVERIFY(!tip.headingLabel()->isVisibleTo(&tip));
        QVERIFY(!tip.contentLabel()->isVisibleTo(&tip));
        QVERIFY(tip.okButton()->isVisibleTo(&tip));
        // A long heading is elided to the limit; a short message keeps its own width.
        const QString longTitle = QString(80, QLatin1Char('W'));
        tip.setTitleText(longTitle);
        QVERIFY(tip.headingLabel()->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(tip.headingLabel()->font()).horizontalAdvance(tip.headingLabel()->text()) <= 310);
        tip.setContentText(QStringLiteral("Short"));
        QCOMPARE(tip.contentLabel()->minimumWidth(),
                 QFontMetrics(tip.contentLabel()->font()).horizontalAdvance(QStringLiteral("Short")));
        // Outside text shows as it is written.
        VxPermissonCustomTip custom(nullptr, QStringLiteral("<b>bold</b>"));
        QCOMPARE(custom.headingLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(custom.headingLabel()->text(), QStringLiteral("<b>bold</b>"));
    }

    // The three save-failed messages raise the limit only while their tip runs.
    void saveFailedTipsRaiseTheLimitWhileOpen_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("limit");
        QTest::newRow("login") << QStringLiteral("SaveFailedLoginTip") << 330;
        QTest::newRow("login save as") << QStringLiteral("SaveFailedLoginSaveAsTip") << 330;
        QTest::newRow("relogin") << QStringLiteral("SaveFailedReloginTip") << 340;
    }

    void saveFailedTipsRaiseTheLimitWhileOpen()
    {
        QFETCH(QString, tip);
        QFETCH(int, limit);
        VxCorvaneTipDlg::setTipTextWidthLimit(305);
        int seen = 0;
        int minimum = 0;
        ModalAnswerer answerer;
        answerer.run([&](QWidget *dialog) {
            seen = VxCorvaneTipDlg::tipTextWidthLimit();
            minimum = dialog->findChild<QLabel *>(QStringLiteral("labelContent"))->minimumWidth();
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnClose"))->click();
        });
        showClassicTip(tip);
        QCOMPARE(seen, limit);
        QCOMPARE(minimum, limit); // the messages are longer than either limit
        QCOMPARE(VxCorvaneTipDlg::tipTextWidthLimit(), 305);
    }

    void documentSaveReminderHonoursDontRemind()
    {
        // Ticked and closed with the close button: still stored.
        ModalAnswerer answerer;
        answerer.run([](QWidget *dialog) {
            auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("checkBox"));
            QVERIFY(box->isVisible());
            QCOMPARE(box->text(), QStringLiteral("Save and don't remind me again"));
            box->setChecked(true);
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnClose"))->click();
        });
        QCOMPARE(showDocumentSaveReminder(nullptr), 0);
        QVERIFY(answerer.answered());
        QCOMPARE(readModuleSetting(QStringLiteral("dontremind"), false, QString()).toBool(), true);
        // Now it shows nothing and answers 1.
        QCOMPARE(showDocumentSaveReminder(nullptr), 1);
        QVERIFY(!ModalAnswerer::activeModal());
        // Clearing the box stores false again.
        writeModuleSetting(QStringLiteral("dontremind"), false, QString(), true);
        QCOMPARE(answerModal([] { return showDocumentSaveReminder(nullptr); }, Answer::Ok), 1);
        QCOMPARE(readModuleSetting(QStringLiteral("dontremind"), true, QString()).toBool(), false);
    }

    void copyKey()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        ModalAnswerer answerer;
        bool openAfterCopy = false;
        answerer.run([&](QWidget *dialog) {
            QTest::keyClick(dialog, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
            QTest::keyClick(dialog, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
            openAfterCopy = dialog->isVisible();
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(showNetworkErrorTip(nullptr, QStringLiteral("trace 42")), 1);
        QVERIFY(openAfterCopy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("trace 42"));

        // Without a copy text the key does nothing.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        answerer.run([](QWidget *dialog) {
            QTest::keyClick(dialog, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
            dialog->findChild<QAbstractButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(showNetworkErrorTip(nullptr, QString()), 1);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void lowVersionDownloadOpensProductPage()
    {
        QCOMPARE(corvane::productPageUrl(), QStringLiteral("https://www.example.test/product/"));
        vrt::shell::clearOpenedUrls();
        QCOMPARE(answerModal([] { return showClassicTip(QStringLiteral("LowVersionTip")); }, Answer::Ok), 1);
        QTRY_COMPARE(vrt::shell::openedUrls(), QStringList{corvane::productPageUrl()});
        // "Close the document" opens nothing.
        vrt::shell::clearOpenedUrls();
        QCOMPARE(answerModal([] { return showClassicTip(QStringLiteral("LowVersionTip")); }, Answer::Cancel), 1);
        QCoreApplication::processEvents();
        QVERIFY(vrt::shell::openedUrls().isEmpty());
    }

    void savedAsRunsTheSaveAsCommand()
    {
        VxMainWindow window;
        window.show();
        VHostDocument *doc = VHostCore::instance()->newDocument();
        VHostCore::instance()->setActiveDocument(doc);
        VCommand *saveAs = window.commands()->command(QStringLiteral("SaveAs"));
        QVERIFY(saveAs);
        QSignalSpy triggered(saveAs, &VCommand::triggered);
        QCOMPARE(answerModal([] { return showSaveFailedLoginSaveAsTip(nullptr); }, Answer::Cancel), 2);
        QCOMPARE(triggered.count(), 0);
        // "Saved as" runs the host's Save As, whose file dialog comes up next.
        ModalAnswerer saveDialog;
        saveDialog.setDialogName(QStringLiteral("saveAsDialog"));
        saveDialog.closeWindow();
        QCOMPARE(answerModal([] { return showSaveFailedLoginSaveAsTip(nullptr); }, Answer::Ok), 1);
        QCOMPARE(triggered.count(), 1);
        QVERIFY2(saveDialog.answered(), qPrintable(saveDialog.error()));
        VHostCore::instance()->closeDocument(doc);
    }

    void titleBarIsACaption()
    {
        VxCorvaneTipDlg tip(nullptr);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QCOMPARE(VHitTestEvent::query(tip.titleBar(), QPoint(5, 5)), VHitTestEvent::HitCaption);
        const QRect bar = tip.titleBar()->geometry();
        QCOMPARE(VHitTestEvent::query(&tip, QPoint(bar.center().x(), bar.bottom() - 1)), VHitTestEvent::HitCaption);
        QCOMPARE(VHitTestEvent::query(&tip, QPoint(bar.center().x(), bar.bottom() + 10)), 0);
    }

    void radioButtons()
    {
        VxCorvaneTipDlg tip(nullptr);
        QCOMPARE(tip.checkedRadioIndex(), 0);
        tip.setRadioButtonsVisible(true);
        QVERIFY(tip.radioButton(3)->isVisibleTo(&tip));
        tip.radioButton(2)->setChecked(true);
        QCOMPARE(tip.checkedRadioIndex(), 2);
        QVERIFY(tip.checkBox()->styleSheet().contains(QStringLiteral(":/corvane/pixmap/icon_cbox_chenked_normal.png")));
    }
};

CORVANE_HOST_TEST_MAIN(TestClassicTips)
#include "tst_classictips.moc"
