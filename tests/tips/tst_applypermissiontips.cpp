// The no-permission tip and the not-authorised tip against the stand-in services: which right
// a refusal names and which operation ids an application asks for, the application's answer
// and its retry, and the not-authorised tip's keys and apply offer.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "applicationfixture.h"
#include "core/tipchooser.h"
#include "core/vxcorvaneinstance.h"
#include "modalanswerer.h"
#include "modalsequence.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/permissionapplication.h"
#include "tips/vxnopermissiontipdlg.h"
#include "tips/vxpermissonnotauthtipv3.h"
#include "vcorenotify.h"
#include "vhostcore.h"
#include "widgettestmain.h"

using applyfixture::kContract;
using applyfixture::kPlan;

namespace {

// Works on the no-permission tip and on the result tip, which use the same label names. The label
// must exist, since the lookup is not checked.
QString resultTitle(QWidget *tip)
{
    return tip->findChild<QLabel *>(QStringLiteral("labelTitle"))->text();
}

// The title as shown: the full text, or its start elided at the tip's width.
bool showsTitle(const QString &shown, const QString &title)
{
    // An exact match is accepted first; the second test is only for a title cut to fit.
    if (shown == title)
        return true;
    // For "Permission Appl…" the ellipsis is chopped off and the full title must start with
    // "Permission Appl". A lone ellipsis would pass as well, since an empty start matches any
    // title.
    return shown.endsWith(QChar(0x2026)) && title.startsWith(shown.chopped(1));
}

// The message as the label holds it, markup included, so callers that look for a coloured word
// must search for its tags too.
QString resultText(QWidget *tip)
{
    return tip->findChild<QLabel *>(QStringLiteral("labelContent"))->text();
}

// The button's caption tells the two failure tips apart: "apply again" offers a retry, "OK" does
// not.
QString okText(QWidget *tip)
{
    return tip->findChild<QPushButton *>(QStringLiteral("btnOK"))->text();
}

// Records the title, message and OK text of a result tip, then presses `button`.
ModalSequence::Action recordAndPress(ModalSequence *sequence, const QString &button)
{
    // Texts are recorded before the click, because the click ends the tip. Each tip adds three
    // entries, so the first fills seen[0] to seen[2] and the second seen[3] to seen[5]. The
    // sequence is held by pointer and must outlive the action.
    return [sequence, button](QWidget *tip) {
        sequence->seen << resultTitle(tip) << resultText(tip) << okText(tip);
        tip->findChild<QAbstractButton *>(button)->click();
    };
}

// The object name by which the sequences recognise the tip that reports an application's outcome.
const QString kResultTip = QStringLiteral("applicationResultTip");

} // namespace

class TestApplyPermissionTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusalTable_data();
    void refusalTable();
    void onlyOkWithoutNetwork();
    void accountTextIsShortened();
    void applicationFiledThenAlreadyApplied();
    void failureOffersOneRetry();
    void failureTipClosedWithoutRetry();
    void otherTasksIgnored();

    void notAuthAppliesForReadEditCopyPrint();
    void notAuthFailureReenablesApply();
    void notAuthCopiesDiagnosticOnCtrlAltI();
    void notAuthApplyOffer_data();
    void notAuthApplyOffer();
    void notAuthClosesOnSignIn();
    void notAuthShowsIdsAsText_data();
    void notAuthShowsIdsAsText();
    void notAuthTipForTheAuthor_data();
    void notAuthTipForTheAuthor();

private:
    // One set of services is started for the run and shared by the cases; init() resets its
    // control state in between.
    applyfixture::Services m_services;
};

void TestApplyPermissionTips::initTestCase()
{
    // When this check fails, Qt Test skips the test functions, so a service that did not start is
    // reported once with its own error output.
    QVERIFY2(m_services.start(), qPrintable(m_services.process().errorOutput()));
}

void TestApplyPermissionTips::init()
{
    VHostCore::instance()->reset();
    // The service process outlives a case, while the request counts checked below, such as 2 in
    // failureOffersOneRetry(), are meant for one case alone.
    QVERIFY(m_services.process().resetControl());
    // The default account, user 10002. Cases that need another one sign in again themselves.
    QVERIFY(m_services.signIn(QStringLiteral("bob.reader")));
}

void TestApplyPermissionTips::cleanup()
{
    VHostCore::instance()->reset();
}

// Error code -> title, missing right, telemetry type, operation ids asked for.
void TestApplyPermissionTips::refusalTable_data()
{
    // The expected operations combine the refused right with those already held. By the rows
    // below, read adds 0x08, edit 0x10, save as 0x20, copy 0x40, print 0x80 and a held auth right
    // 0x04.
    QTest::addColumn<int>("code");
    QTest::addColumn<unsigned>("held");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("firstMessage");
    QTest::addColumn<int>("telemetryType");
    QTest::addColumn<unsigned>("operations");

    // Read is held and edit refused: 0x08 + 0x10 = 0x18.
    QTest::newRow("400004 save") << 400004 << 0x01u << "Can't save document" << "edit"
                                 << "You haven't edit right or permission was reclyed by document owner." << 6
                                 << 0x18u;
    // Read and edit are held and save as refused: 0x08 + 0x10 + 0x20 = 0x38.
    QTest::newRow("400005 save as, holding read and edit")
        << 400005 << 0x03u << "Can't saveas document" << "saveas" << "You haven't saveas right, can't saveas document."
        << 4 << 0x38u;
    QTest::newRow("400006 copy") << 400006 << 0x01u << "Can't copy document" << "copy"
                                 << "You haven't copy right, can't copy document." << 2 << 0x48u;
    // Held 0x41 is read and auth; with print this gives 0x08 + 0x04 + 0x80 = 0x8C.
    QTest::newRow("400007 print, holding auth") << 400007 << 0x41u << "Can't print document" << "print"
                                                << "You haven't print right, can't print document." << 3 << 0x8Cu;
    // A code without a right of its own leaves the word empty, hence the two spaces in the title.
    // Held 0x05 is read and copy, so 0x08 + 0x40 = 0x48 is asked for.
    QTest::newRow("unknown code asks for what is held") << 400001 << 0x05u << "Can't  document" << "" << "" << 0
                                                        << 0x48u;
    // With nothing held, read is not added: the mask is copy's 0x40 alone.
    QTest::newRow("no rights entry: only the named right") << 400006 << 0x00u << "Can't copy document" << "copy"
                                                           << "You haven't copy right, can't copy document." << 2
                                                           << 0x40u;
}

void TestApplyPermissionTips::refusalTable()
{
    QFETCH(int, code);
    QFETCH(unsigned, held);
    QFETCH(QString, title);
    QFETCH(QString, right);
    QFETCH(QString, firstMessage);
    QFETCH(int, telemetryType);
    QFETCH(unsigned, operations);

    // The document is opened before the tip is built, because the tip's mask takes in the rights
    // held on the active document.
    m_services.openDocument(QLatin1String(kPlan), held);
    // Checks the precondition first, so that wrong held rights are not blamed on the tip's mask.
    QCOMPARE(activeDocumentHeldRights(), held);
    VxNoPermissionTipDlg tip(nullptr, code, QStringLiteral("10002"));
    QCOMPARE(resultTitle(&tip), title);
    QCOMPARE(tip.rightWord(), right);
    QCOMPARE(tip.telemetryType(), telemetryType);
    QCOMPARE(tip.requestedOperationMask(), operations);
    // The message is a fixed opening, the sentence for the code and a closing that names the
    // right. It is compared letter for letter, spelling included. For the unknown code both
    // variable parts are empty and the closing reads "If you want to , please".
    QCOMPARE(resultText(&tip), QStringLiteral("The document had opened private document protecion,") + firstMessage
                                   + QStringLiteral("If you want to %1, please contact document creator for permission.")
                                         .arg(right));
    QCOMPARE(okText(&tip), QStringLiteral("Apply Permission"));
    QVERIFY(!tip.isOnlyOk());
}

void TestApplyPermissionTips::onlyOkWithoutNetwork()
{
    m_services.openDocument(QLatin1String(kPlan), 0x01);
    // The connection is cut before the tip is built, and the checks right after the constructor
    // expect the plain OK form.
    VHostCore::instance()->setLocalNetworkDisconnected(true);
    VxNoPermissionTipDlg tip(nullptr, 400004, QStringLiteral("10002"));
    QVERIFY(tip.isOnlyOk());
    QCOMPARE(okText(&tip), QStringLiteral("OK"));
    // The answers are lined up before exec(), which blocks until the tip has closed.
    ModalSequence answers;
    answers.press(QStringLiteral("VxNoPermissionTipDlg"), QStringLiteral("btnOK"));
    // Plain OK returns 1, while the tips that file an application return 0 from exec() in the
    // cases below.
    QCOMPARE(tip.exec(), 1);
    QCOMPARE(m_services.applyRequestCount(QLatin1String(kPlan)), 0);
}

void TestApplyPermissionTips::accountTextIsShortened()
{
    // "Bob Lindqvist" has 13 characters.
    VxNoPermissionTipDlg tip(nullptr, 400004, QStringLiteral("10002"));
    // Nine characters of the name are kept, followed by three dots and a part in brackets.
    QVERIFY2(tip.accountText().startsWith(QStringLiteral("Bob Lindq...(")), qPrintable(tip.accountText()));
    QVERIFY(tip.accountText().endsWith(QLatin1Char(')')));
    // Longer than the same text with empty brackets, so there must be something between them.
    QVERIFY(tip.accountText().size() > QStringLiteral("Bob Lindq...()").size());
}

void TestApplyPermissionTips::applicationFiledThenAlreadyApplied()
{
    m_services.openDocument(QLatin1String(kPlan), 0x01);
    // Each round builds a new tip for the same user, document and right. The first files the
    // request; the second gets the answer for a repeated one.
    for (int round = 0; round < 2; ++round) {
        VxNoPermissionTipDlg tip(nullptr, 400004, QStringLiteral("10002"));
        ModalSequence answers;
        QString accountToolTip;
        // Made beforehand so that the second step can read the tool tip and then hand the same
        // result tip on to it.
        const ModalSequence::Action record = recordAndPress(&answers, QStringLiteral("btnOK"));
        answers.press(QStringLiteral("VxNoPermissionTipDlg"), QStringLiteral("btnOK"))
            .then(kResultTip, [&](QWidget *result) {
                // Read before record() runs, because record() presses OK and so ends the result
                // tip.
                accountToolTip = result->findChild<QLabel *>(QStringLiteral("labelContent"))->toolTip();
                record(result);
            });
        // The result tip is answered while this call is still running, so the recorded texts are
        // complete once it returns.
        QCOMPARE(tip.exec(), 0);
        QVERIFY(answers.finished());
        // The account name is cut in the text; the whole of it is the tool tip.
        QVERIFY2(accountToolTip.startsWith(QStringLiteral("Bob Lindqvist(")), qPrintable(accountToolTip));
        // value() gives an empty string for an entry that was never recorded, so a missing tip
        // fails the check and does not index out of range.
        QVERIFY2(showsTitle(answers.seen.value(0), round == 0 ? QStringLiteral("Permission Applycation Submitted")
                                                               : QStringLiteral("Do not apply permission repeatedly")),
                 qPrintable(answers.seen.value(0)));
        QVERIFY(answers.seen.value(1).contains(round == 0 ? QStringLiteral("Please waiting for agreement")
                                                          : QStringLiteral("please do not apply repeatedly")));
        // The refused right is coloured by markup inside the message, so the tags are part of the
        // text searched for.
        QVERIFY(answers.seen.value(1).contains(QStringLiteral("<font color='#5087E5'>edit</font>")));
    }
    // The owner has one request for read and edit.
    int found = 0;
    // The owner's list may hold requests of other users or for other documents, so only those of
    // user 10002 for this document are counted.
    for (const QJsonValue &request : m_services.pendingRequests(QStringLiteral("alice.owner"))) {
        const QJsonObject r = request.toObject();
        if (r.value(QStringLiteral("docguid")).toString() == QLatin1String(kPlan)
            && r.value(QStringLiteral("userid")).toInt() == 10002) {
            ++found;
            QCOMPARE(r.value(QStringLiteral("operation_ids")).toInt(), 0x18);
        }
    }
    // Two applications were sent, but the repeated one added no second entry to the owner's list.
    QCOMPARE(found, 1);
}

void TestApplyPermissionTips::failureOffersOneRetry()
{
    m_services.openDocument(QLatin1String(kPlan), 0x01);
    // Both the first application and its retry are to fail, which takes two planned failures.
    QVERIFY(m_services.failApplications(QLatin1String(kPlan), 2));
    VxNoPermissionTipDlg tip(nullptr, 400006, QStringLiteral("10002"));
    ModalSequence answers;
    // Three tips in turn: the refusal, a failure whose OK button sends again, and a second failure
    // whose OK button only closes. The last two are recorded, as entries 0 to 2 and 3 to 5.
    answers.press(QStringLiteral("VxNoPermissionTipDlg"), QStringLiteral("btnOK"))
        .then(kResultTip, recordAndPress(&answers, QStringLiteral("btnOK")))
        .then(kResultTip, recordAndPress(&answers, QStringLiteral("btnOK")));
    QCOMPARE(tip.exec(), 0);
    QVERIFY(answers.finished());
    QVERIFY(showsTitle(answers.seen.value(0), QStringLiteral("Permission Application Exception")));
    QVERIFY(answers.seen.value(1).contains(QStringLiteral("Please apply again.")));
    QCOMPARE(answers.seen.value(2), QStringLiteral("apply again"));
    // Entry 4 is the second failure's message and entry 5 its button, which no longer offers a
    // retry.
    QVERIFY(answers.seen.value(4).contains(QStringLiteral("Please tiy it later.")));
    QCOMPARE(answers.seen.value(5), QStringLiteral("OK"));
    // The first application and one retry; the last OK sent nothing.
    QCOMPARE(m_services.applyRequestCount(QLatin1String(kPlan)), 2);
}

void TestApplyPermissionTips::failureTipClosedWithoutRetry()
{
    m_services.openDocument(QLatin1String(kPlan), 0x01);
    QVERIFY(m_services.failApplications(QLatin1String(kPlan), 1));
    VxNoPermissionTipDlg tip(nullptr, 400004, QStringLiteral("10002"));
    ModalSequence answers;
    answers.press(QStringLiteral("VxNoPermissionTipDlg"), QStringLiteral("btnOK"))
        .then(kResultTip, recordAndPress(&answers, QStringLiteral("btnClose")));
    QCOMPARE(tip.exec(), 0);
    QCOMPARE(answers.seen.value(2), QStringLiteral("apply again"));
    QCOMPARE(m_services.applyRequestCount(QLatin1String(kPlan)), 1);
}

void TestApplyPermissionTips::otherTasksIgnored()
{
    m_services.openDocument(QLatin1String(kPlan), 0x01);
    VxNoPermissionTipDlg tip(nullptr, 400004, QStringLiteral("10002"));
    tip.show();
    // The handler's signal reaches every listener, so the tip has to tell by the task name whether
    // an answer is its own. It ignores an unknown task and the not-authorised tip's task alike.
    emit CurrentDocRightDataHandler::instance()->sig_finishedApplyMorePermission(1, QStringLiteral("OtherTask"));
    emit CurrentDocRightDataHandler::instance()->sig_finishedApplyMorePermission(
        1, VxPermissonNotAuthTipV3::taskId());
    // Lets events already posted run, so that a result tip about to open would be seen by the
    // checks below.
    QCoreApplication::processEvents();
    QVERIFY(tip.isVisible());
    // Result tips left over from other cases may still exist, so only a visible one counts.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(widget->objectName() != kResultTip || !widget->isVisible());
}

void TestApplyPermissionTips::notAuthAppliesForReadEditCopyPrint()
{
    // An account of the document's company that holds no right on it.
    QVERIFY(m_services.signIn(QStringLiteral("chen.falk")));
    qint64 company = 5001;
    VxPermissonNotAuthTipV3 tip(nullptr, QLatin1String(kPlan), QStringLiteral("10003"), QStringLiteral("10001"),
                                company, nullptr);
    auto *apply = tip.findChild<QPushButton *>(QStringLiteral("btnApply"));
    // Tested with isHidden(), because isVisible() is false for a child as long as the tip itself
    // is not shown.
    QVERIFY(!apply->isHidden());
    tip.show();
    for (int round = 0; round < 2; ++round) {
        // The button stays disabled after the first round's answer, so it is enabled by hand to
        // send the same application again.
        apply->setEnabled(true);
        ModalSequence answers;
        // Set up before the click, so that the result tip finds its answer waiting whenever it
        // opens.
        answers.then(kResultTip, recordAndPress(&answers, QStringLiteral("btnOK")));
        apply->click();
        // Disabled as soon as the click returns, which keeps a second click from sending another
        // request while the first is on its way.
        QVERIFY(!apply->isEnabled());
        // The tip is shown without exec(), so this loop keeps events running until the service has
        // answered and the result tip is closed.
        QTRY_VERIFY(answers.finished());
        QVERIFY2(showsTitle(answers.seen.value(0), round == 0 ? QStringLiteral("Permission Applycation Submitted")
                                                               : QStringLiteral("Do not apply permission repeatedly")),
                 qPrintable(answers.seen.value(0)));
        // The rights are joined by full-width commas; ordinary ones would not match.
        QVERIFY(answers.seen.value(1).contains(QStringLiteral("read，edit，copy，print")));
        // The tip stays open, the button stays disabled after an answer that is no failure.
        QVERIFY(tip.isVisible());
        QVERIFY(!apply->isEnabled());
    }
    bool found = false;
    // Read, edit, copy and print together are 0x08 + 0x10 + 0x40 + 0x80 = 0xD8. One matching
    // request of user 10003 is enough.
    for (const QJsonValue &request : m_services.pendingRequests(QStringLiteral("alice.owner")))
        found |= request.toObject().value(QStringLiteral("userid")).toInt() == 10003
                 && request.toObject().value(QStringLiteral("operation_ids")).toInt() == 0xD8;
    QVERIFY(found);
}

void TestApplyPermissionTips::notAuthFailureReenablesApply()
{
    QVERIFY(m_services.signIn(QStringLiteral("chen.falk")));
    // One failure more than the two sends expected: a third send would fail too, and show up in
    // the count at the end.
    QVERIFY(m_services.failApplications(QLatin1String(kPlan), 3));
    qint64 company = 5001;
    VxPermissonNotAuthTipV3 tip(nullptr, QLatin1String(kPlan), QStringLiteral("10003"), QStringLiteral("10001"),
                                company, nullptr);
    auto *apply = tip.findChild<QPushButton *>(QStringLiteral("btnApply"));
    tip.show();
    ModalSequence answers;
    // "apply again" sends once more; the second failure says to try later.
    answers.then(kResultTip, [&](QWidget *result) {
               // Notes whether the apply button is already enabled while the failure tip is still
               // open; "1" means it is. This step records two entries, so those of the next tip
               // start at index 2 and its message is entry 3.
               answers.seen << okText(result) << QString::number(apply->isEnabled());
               result->findChild<QAbstractButton *>(QStringLiteral("btnOK"))->click();
           })
        .then(kResultTip, recordAndPress(&answers, QStringLiteral("btnOK")));
    apply->click();
    QTRY_VERIFY(answers.finished());
    QCOMPARE(answers.seen.value(0), QStringLiteral("apply again"));
    QCOMPARE(answers.seen.value(1), QStringLiteral("1"));
    QVERIFY(answers.seen.value(3).contains(QStringLiteral("Please tiy it later.")));
    // The click on apply and one "apply again"; the second failure does not send a third time.
    QCOMPARE(m_services.applyRequestCount(QLatin1String(kPlan)), 2);
    QVERIFY(tip.isVisible());
}

void TestApplyPermissionTips::notAuthCopiesDiagnosticOnCtrlAltI()
{
    qint64 company = 5001;
    VxPermissonNotAuthTipV3 tip(nullptr, QStringLiteral("guid-1"), QStringLiteral("10002"), QStringLiteral("10001"),
                                company, nullptr);
    tip.show();
    // A known text, so that an untouched clipboard can be told from one the tip has written.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&tip, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::keyClick(&tip, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    // Compared as a whole: compact JSON with its keys in alphabetical order and a line break at
    // the end.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("{\"creatorid\":\"10001\",\"docguid\":\"guid-1\",\"userid\":\"10002\"}\n"));
    // Esc does not close it.
    if (QWidget *focus = tip.focusWidget())
        focus->clearFocus();
    // A QDialog normally rejects on Esc, so the tip has to hold the key back itself. The focus was
    // cleared above so that no button takes part.
    QTest::keyClick(&tip, Qt::Key_Escape);
    QVERIFY(tip.isVisible());
}

void TestApplyPermissionTips::notAuthApplyOffer_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<qint64>("company");
    QTest::addColumn<bool>("offered");
    QTest::newRow("member of the document's company") << "bob.reader" << qint64(5001) << true;
    QTest::newRow("another company") << "bob.reader" << qint64(5002) << false;
    // Company 0 names no company in particular; an account that belongs to a listed company is
    // still offered the button.
    QTest::newRow("company 0, account of a listed company") << "bob.reader" << qint64(0) << true;
    QTest::newRow("personal account, company document") << "sam.solo" << qint64(5001) << false;
}

void TestApplyPermissionTips::notAuthApplyOffer()
{
    QFETCH(QString, account);
    QFETCH(qint64, company);
    QFETCH(bool, offered);
    QVERIFY(m_services.signIn(account));
    // The helper and the tip must agree, so both are compared with the same column.
    QCOMPARE(isCurrentUserOfCompany(company), offered);
    VxPermissonNotAuthTipV3 tip(nullptr, QLatin1String(kContract), VHostCore::instance()->account().userId,
                                QStringLiteral("10001"), company, nullptr);
    // The tip is never shown here, so the button's own hidden flag is read and not its visibility.
    QCOMPARE(!tip.findChild<QPushButton *>(QStringLiteral("btnApply"))->isHidden(), offered);
    const QString second = tip.findChild<QLabel *>(QStringLiteral("labelSecondWay"))->text();
    // The advice to contact the owner replaces the apply button: just one of the two is present.
    // The owner's id is named either way.
    QCOMPARE(second.contains(QStringLiteral("Can contact TA for authorization")), !offered);
    QVERIFY(second.contains(QStringLiteral("ZELID:10001")));
}

void TestApplyPermissionTips::notAuthClosesOnSignIn()
{
    qint64 company = 5001;
    VxPermissonNotAuthTipV3 tip(nullptr, QLatin1String(kPlan), QStringLiteral("10002"), QStringLiteral("10001"),
                                company, nullptr);
    // exec() blocks, so the sign-in is posted with a zero timer and runs once the tip's event loop
    // has started.
    QTimer::singleShot(0, [] { VHostCore::instance()->signIn(QStringLiteral("10003"), QStringLiteral("Chen")); });
    // No button is pressed: the change of account alone closes the tip, with result 1.
    QCOMPARE(tip.exec(), 1);
}

// Ids come from documents and servers: a tag in one is shown as its characters.
void TestApplyPermissionTips::notAuthShowsIdsAsText_data()
{
    QTest::addColumn<QString>("userId");
    QTest::addColumn<QString>("creatorId");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shownId");
    QTest::newRow("user id") << "<b>10002</b>" << "10001" << "labelFirstWay" << "<b>10002</b>";
    // The entity counts as well: unescaped, "&amp;" would be shown as a bare "&".
    QTest::newRow("creator id") << "10002" << "<i>10001</i>&amp;" << "labelSecondWay" << "<i>10001</i>&amp;";
}

void TestApplyPermissionTips::notAuthShowsIdsAsText()
{
    QFETCH(QString, userId);
    QFETCH(QString, creatorId);
    QFETCH(QString, label);
    QFETCH(QString, shownId);
    qint64 company = 5001;
    VxPermissonNotAuthTipV3 tip(nullptr, QLatin1String(kPlan), userId, creatorId, company, nullptr);
    QLabel *text = tip.findChild<QLabel *>(label);
    QVERIFY(text);
    // The label interprets markup, so an id put in without escaping would lose its tags on screen.
    QCOMPARE(text->textFormat(), Qt::RichText);
    // Renders the label's HTML to the plain text a user reads. An unescaped "<b>10002</b>" would
    // come out as "10002" and fail the search below.
    QTextDocument shown;
    shown.setHtml(text->text());
    QVERIFY2(shown.toPlainText().contains(QStringLiteral("ZELID:") + shownId), qPrintable(shown.toPlainText()));
}

CORVANE_HOST_TEST_MAIN(TestApplyPermissionTips)
#include "tst_applypermissiontips.moc"

// The tip chooser asks the rights server for the document's creator: its own account gets the
// author's tip, which answers 0 also to OK; anybody else the tip that names the owner.
void TestApplyPermissionTips::notAuthTipForTheAuthor_data()
{
    // The two accounts differ in whether the service names them as the document's creator; the tip
    // column is the object name of the dialog expected.
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("tip");
    QTest::newRow("the creator") << "alice.owner" << "VxPermissonNotAuthTipOfAuther";
    QTest::newRow("a reader") << "bob.reader" << "VxPermissonNotAuthTipV3";
}

void TestApplyPermissionTips::notAuthTipForTheAuthor()
{
    QFETCH(QString, account);
    QFETCH(QString, tip);
    QVERIFY(m_services.signIn(account));
    ModalAnswerer answerer;
    QString shown;
    // Set up before choose(), which does not return until the tip is answered. The name is noted
    // first, because the dialog may be gone afterwards.
    answerer.run([&shown](QWidget *dialog) {
        shown = dialog->objectName();
        // Presses OK where the tip shows one and rejects the dialog otherwise, so the same answer
        // works for both rows.
        if (auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("btnOK")); ok && ok->isVisible())
            ok->click();
        else if (auto *d = qobject_cast<QDialog *>(dialog))
            d->reject();
    });
    VCoreNotifyRecord record;
    record.code = 0x1B08;
    record.kind = 1;
    // The notification carries the document's id as UTF-16 text, and this is all the chooser gets
    // here, since no document is opened.
    record.text = QString::fromLatin1(kPlan).toStdU16String();
    TipChooser chooser(VxCorvaneInstance::instance());
    // Both rows expect 0, so the result does not tell the tips apart; the object name checked
    // below does.
    QCOMPARE(chooser.choose(&record), 0);
    QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
    QCOMPARE(shown, tip);
}
