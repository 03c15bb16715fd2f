// The apply-for-more-permission dialog: held rights checked and locked, apply only with an
// extra box, the operation ids it asks for, and the server's answers in the toast.

#include <QCheckBox>
#include <QLabel>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "applicationfixture.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "service/currentdocrightdatahandler.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "widgets/applypermissionresultwidget.h"
#include "widgettestmain.h"

using applyfixture::kPlan;

namespace {

const char *const kBoxes[] = {"checkBox_read", "checkBox_edit", "checkBox_copy",
                              "checkBox_print", "checkBox_saveas", "checkBox_auth"};

QCheckBox *box(VxApplyForMorePermissionDlg &dlg, int index)
{
    return dlg.findChild<QCheckBox *>(QLatin1String(kBoxes[index]));
}

QPushButton *applyButton(VxApplyForMorePermissionDlg &dlg)
{
    return dlg.findChild<QPushButton *>(QStringLiteral("pushButton_apply"));
}

QString toastText(VxApplyForMorePermissionDlg &dlg)
{
    auto *toast = dlg.findChild<ApplyPermissionResultWidget *>(QStringLiteral("applyResultToast"));
    if (!toast || !toast->isVisible())
        return QString();
    return toast->findChild<QLabel *>()->text();
}

} // namespace

class TestApplyForMorePermissionDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldRightsLocked_data();
    void heldRightsLocked();
    void requestedOperations_data();
    void requestedOperations();
    void answersShownInToast();
    void twoFailures();
    void otherTaskIgnored();
    void answerOfAnotherDialogIgnored();
    void ownerLineNamesTheCreator();
    void longOwnerNameIsElided();

private:
    applyfixture::Services m_services;
};

void TestApplyForMorePermissionDlg::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
}

void TestApplyForMorePermissionDlg::init()
{
    VHostCore::instance()->reset();
    QVERIFY(m_services.process().resetControl());
    QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
    m_services.openDocument(QLatin1String(kPlan), 0x01);
}

void TestApplyForMorePermissionDlg::cleanup()
{
    VHostCore::instance()->reset();
}

// Held rights -> which boxes are checked and locked; apply enabled only with an extra box.
void TestApplyForMorePermissionDlg::heldRightsLocked_data()
{
    QTest::addColumn<unsigned>("held");
    QTest::addColumn<QString>("locked"); // one character per box, '1' checked and disabled
    QTest::newRow("nothing") << 0x00u << "000000";
    QTest::newRow("read") << 0x01u << "100000";
    QTest::newRow("read, edit") << 0x03u << "110000";
    QTest::newRow("read, copy, print") << 0x0Du << "101100";
    QTest::newRow("save as") << 0x11u << "100010";
    QTest::newRow("auth (hidden box)") << 0x41u << "100001";
    QTest::newRow("no access bit is no right") << 0x20u << "000000";
}

void TestApplyForMorePermissionDlg::heldRightsLocked()
{
    QFETCH(unsigned, held);
    QFETCH(QString, locked);
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    dlg.setHeldRights(held);
    QVERIFY(box(dlg, 5)->isHidden());
    for (int i = 0; i < 6; ++i) {
        const bool isLocked = locked.at(i) == QLatin1Char('1');
        QCOMPARE(box(dlg, i)->isChecked(), isLocked);
        QCOMPARE(box(dlg, i)->isEnabled(), !isLocked);
    }
    QVERIFY(!applyButton(dlg)->isEnabled());
    for (int i = 0; i < 5; ++i) {
        if (!box(dlg, i)->isEnabled())
            continue;
        box(dlg, i)->setChecked(true);
        QVERIFY2(applyButton(dlg)->isEnabled(), kBoxes[i]);
        box(dlg, i)->setChecked(false);
        QVERIFY2(!applyButton(dlg)->isEnabled(), kBoxes[i]);
    }
}

void TestApplyForMorePermissionDlg::requestedOperations_data()
{
    QTest::addColumn<unsigned>("held");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<unsigned>("operations");
    QTest::newRow("read, asks copy") << 0x01u << "checkBox_copy" << 0x48u;
    QTest::newRow("read, asks edit") << 0x01u << "checkBox_edit" << 0x18u;
    QTest::newRow("read, asks save as") << 0x01u << "checkBox_saveas" << 0x28u;
    QTest::newRow("read and auth, asks print") << 0x41u << "checkBox_print" << 0x8Cu;
    QTest::newRow("nothing, asks read") << 0x00u << "checkBox_read" << 0x08u;
}

void TestApplyForMorePermissionDlg::requestedOperations()
{
    QFETCH(unsigned, held);
    QFETCH(QString, extra);
    QFETCH(unsigned, operations);
    VxApplyForMorePermissionDlg dlg(1, nullptr);
    dlg.setHeldRights(held);
    dlg.findChild<QCheckBox *>(extra)->setChecked(true);
    QCOMPARE(dlg.requestedOperations(), operations);
}

void TestApplyForMorePermissionDlg::answersShownInToast()
{
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    dlg.setHeldRights(0x01);
    dlg.show();
    for (int round = 0; round < 2; ++round) {
        box(dlg, 3)->setChecked(false);
        box(dlg, 3)->setChecked(true);
        QVERIFY(applyButton(dlg)->isEnabled());
        QTest::mouseClick(applyButton(dlg), Qt::LeftButton);
        QVERIFY(!applyButton(dlg)->isEnabled());
        QTRY_COMPARE(toastText(dlg), round == 0 ? QStringLiteral("Request sent")
                                                : QStringLiteral("Submited, do not apply again"));
        QTRY_COMPARE(toastText(dlg), QString());
        // After an answer that is no failure the button stays off; the user closes the dialog.
        QVERIFY(!applyButton(dlg)->isEnabled());
    }
    bool found = false;
    for (const QJsonValue &request : m_services.pendingRequests(QStringLiteral("alice.owner")))
        found |= request.toObject().value(QStringLiteral("userid")).toInt() == 10002
                 && request.toObject().value(QStringLiteral("operation_ids")).toInt() == 0x88;
    QVERIFY(found);
    QCOMPARE(m_services.applyRequestCount(QLatin1String(kPlan)), 2);
}

void TestApplyForMorePermissionDlg::twoFailures()
{
    QVERIFY(m_services.failApplications(QLatin1String(kPlan), 2, 503));
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    dlg.setHeldRights(0x01);
    dlg.show();
    box(dlg, 2)->setChecked(true);
    QTest::mouseClick(applyButton(dlg), Qt::LeftButton);
    QTRY_COMPARE(toastText(dlg), QStringLiteral("Application exception, Please try it again"));
    // The first failure lets the user retry at once.
    QTRY_VERIFY(applyButton(dlg)->isEnabled());
    QTest::mouseClick(applyButton(dlg), Qt::LeftButton);
    QTRY_COMPARE(toastText(dlg), QStringLiteral("Application exception, Please try it later"));
    QTRY_COMPARE(toastText(dlg), QString());
    QVERIFY(!applyButton(dlg)->isEnabled());
    // Only a change of the boxes brings the button back.
    box(dlg, 3)->setChecked(true);
    QVERIFY(applyButton(dlg)->isEnabled());
}

void TestApplyForMorePermissionDlg::otherTaskIgnored()
{
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    dlg.setHeldRights(0x01);
    dlg.show();
    box(dlg, 1)->setChecked(true);
    emit CurrentDocRightDataHandler::instance()->sig_finishedApplyMorePermission(0, QStringLiteral("OtherTask"));
    QCOMPARE(toastText(dlg), QString());
    QVERIFY(applyButton(dlg)->isEnabled());

    // While its own request is on the way, answers to other tasks are not its answer. (Save
    // as: the server keeps each request, and no other case asks for that right.)
    box(dlg, 1)->setChecked(false);
    box(dlg, 4)->setChecked(true);
    QVERIFY(m_services.process().addFault(
        QJsonObject{{"path", QStringLiteral("/wxapi/v2/doc/%1/request").arg(QLatin1String(kPlan))}, {"delay_ms", 600}}));
    QTest::mouseClick(applyButton(dlg), Qt::LeftButton);
    const QString own = dlg.pendingTask();
    QVERIFY(!own.isEmpty());
    for (const QString &other : {QStringLiteral("OtherTask"), VxApplyForMorePermissionDlg::taskId(), own + '0'}) {
        emit CurrentDocRightDataHandler::instance()->sig_finishedApplyMorePermission(0, other);
        QCOMPARE(toastText(dlg), QString());
        QCOMPARE(dlg.pendingTask(), own);
    }
    QTRY_COMPARE_WITH_TIMEOUT(toastText(dlg), QStringLiteral("Request sent"), 10000);
}

// A dialog closed with its request in flight: the next dialog does not take that answer, and
// with nothing new ticked its Apply stays off. Its own request's answer is still its own.
void TestApplyForMorePermissionDlg::answerOfAnotherDialogIgnored()
{
    QVERIFY(m_services.process().addFault(
        QJsonObject{{"path", QStringLiteral("/wxapi/v2/doc/%1/request").arg(QLatin1String(kPlan))},
                    {"status", 503}, {"delay_ms", 600}}));
    QString firstTask;
    {
        VxApplyForMorePermissionDlg first(0, nullptr);
        first.setHeldRights(0x01);
        first.show();
        box(first, 2)->setChecked(true);
        QTest::mouseClick(applyButton(first), Qt::LeftButton);
        firstTask = first.pendingTask();
        QVERIFY(firstTask.startsWith(VxApplyForMorePermissionDlg::taskId()));
    }
    VxApplyForMorePermissionDlg second(0, nullptr);
    second.setHeldRights(0x01);
    second.show();
    QSignalSpy answers(CurrentDocRightDataHandler::instance(),
                       &CurrentDocRightDataHandler::sig_finishedApplyMorePermission);
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    QCOMPARE(answers.first().at(1).toString(), firstTask);
    QCOMPARE(toastText(second), QString());
    QVERIFY(!QTest::qWaitFor([&] { return applyButton(second)->isEnabled() || !toastText(second).isEmpty(); },
                             VxApplyForMorePermissionDlg::resultDisplayMs() + 300));

    // An answer under the bare task name is nobody's request either.
    box(second, 1)->setChecked(true);
    emit CurrentDocRightDataHandler::instance()->sig_finishedApplyMorePermission(
        1, VxApplyForMorePermissionDlg::taskId());
    QCOMPARE(toastText(second), QString());
    QTest::mouseClick(applyButton(second), Qt::LeftButton);
    QVERIFY(second.pendingTask() != firstTask);
    QTRY_COMPARE(toastText(second), QStringLiteral("Request sent"));
}

void TestApplyForMorePermissionDlg::ownerLineNamesTheCreator()
{
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    auto *label = dlg.findChild<QLabel *>(QStringLiteral("label_desc"));
    const QString text = label->text();
    // The creator, Alice Marsh (10001), with her login type; the line fits its width.
    QVERIFY2(text.startsWith(QStringLiteral("Apply permissions from owner Alice Marsh")), qPrintable(text));
    QVERIFY(text.contains(QLatin1Char(':')));
    QVERIFY(label->fontMetrics().horizontalAdvance(text) <= static_cast<int>(VZELStyle::dpiScaled(356)));
}

// A creator's name too wide for the line is elided at the right; the rest of the line stays
// whole and the line keeps within its width.
void TestApplyForMorePermissionDlg::longOwnerNameIsElided()
{
    VHostDocument *doc = VHostCore::instance()->activeDocument();
    QVERIFY(doc);
    doc->data().creatorId = 20004;
    VxApplyForMorePermissionDlg dlg(0, nullptr);
    auto *label = dlg.findChild<QLabel *>(QStringLiteral("label_desc"));
    const QString text = label->text();
    const QString prefix = QStringLiteral("Apply permissions from owner ");
    QVERIFY2(text.startsWith(prefix + QStringLiteral("Leopoldine")), qPrintable(text));
    QVERIFY2(text.contains(QChar(0x2026)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Sigmaringen")));
    // The login type after the colon is never cut.
    const QString rest = text.mid(text.indexOf(QLatin1Char(':')) + 1);
    QVERIFY2(rest.isEmpty() || (rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')'))), qPrintable(text));
    QVERIFY(label->fontMetrics().horizontalAdvance(text) <= static_cast<int>(VZELStyle::dpiScaled(356)));
}

CORVANE_HOST_TEST_MAIN(TestApplyForMorePermissionDlg)
#include "tst_applyformorepermissiondlg.moc"
