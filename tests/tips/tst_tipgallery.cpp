// Renders every tip into a PNG under $CORVANE_BUILD_DIR/gallery/tips for review, and checks
// that no label or button text is cut.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <QListWidget>
#include <QStatusBar>

#include "applicationfixture.h"
#include "bubblefixture.h"
#include "classictipmessages.h"
#include "nativemsgbox.h"
#include "tips/accountencryptionbubble.h"
#include "tips/docprotectionbubble.h"
#include "tips/vdocumentnotexisttipdlg.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "tips/vxaskdecryptdlg.h"
#include "tips/vxaskpwtoaccountencrytipdlg.h"
#include "tips/vxauthenticatenoticedlg.h"
#include "tips/vxauthorizationtipdlg.h"
#include "tips/vxcorvanetipdlg.h"
#include "tips/vxloginguidedlg.h"
#include "tips/vxpermissionloginingtipdlg.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "tips/vxpermissionsavefailedtipdlg.h"
#include "tips/vxpermissionsavefailtip.h"
#include "tips/vxpermissionsavemodifiedrightstip.h"
#include "tips/vxpermissonaccepttip.h"
#include "tips/vxpermissoncustomtip.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "tips/vxpermissonlowversiontip.h"
#include "tips/vxpermissonnotauthtipofauther.h"
#include "tips/vxpermissonnotauthtipv3.h"
#include "tips/vxnopermissiontipdlg.h"
#include "tips/vxpermissionteamsavetip.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"
#include "tips/vxpermissiondlgpushbutton.h"
#include "webtipmessages.h"
#include "modalanswerer.h"
#include "textfit.h"
#include "vhostcore.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "widgettestmain.h"

namespace {

// The pictures requests for the document the services have received.
int avatarRequests(applyfixture::Services &services, const QString &guid)
{
    // The log is matched on the exact path, so requests for another document, or for anything else
    // about this one, are not counted.
    const QString path = QStringLiteral("/api/v4/docs/%1/avatars").arg(guid);
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. The whole log is walked, so the result is
    // a total for the document and not for one bubble.
    for (const QJsonValue &entry : services.process().requestLog())
        n += entry.toObject().value(QStringLiteral("path")).toString() == path;
    return n;
}

} // namespace

// Each slot builds its tips and hands them to save(), or to saveRunning() when a function builds
// the dialog itself. Both write into m_out, which initTestCase() prepares. The name passed in
// becomes the file name, so it has to be unique across the class, or a later picture replaces an
// earlier one.
class TestTipGallery : public QObject
{
    Q_OBJECT

private:
    // Set once by initTestCase() and only read afterwards.
    QDir m_out;

    // Takes a tip that the caller built and still owns. A failed check returns from this helper
    // only: the slot is marked as failed, but its next tip is still tried.
    void save(QDialog *tip, const QString &name)
    {
        tip->show();
        QVERIFY(QTest::qWaitForWindowExposed(tip));
        // The texts are measured after the window is exposed, when the layout has its final sizes.
        const QString cut = TextFit::report(tip, name);
        // A cut text ends the helper before the picture is written, so the report names the tip
        // but no new PNG appears for it.
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        // The picture is taken before close(), and is checked only after it, so that a null
        // picture does not leave the tip open.
        const QPixmap shot = tip->grab();
        tip->close();
        QVERIFY2(!shot.isNull(), qPrintable(name));
        const QString file = m_out.filePath(name + QStringLiteral(".png"));
        QVERIFY2(shot.save(file), qPrintable(file));
        QVERIFY(QFileInfo(file).size() > 0);
    }

    // Tips that only a message function builds: taken while the function runs.
    void saveRunning(const QString &name, const std::function<int()> &show)
    {
        // The handler below has to be in place before show() is called, because show() comes back
        // only when its dialog has been answered.
        ModalAnswerer answerer;
        QPixmap shot;
        QString cut;
        // The handler only collects. A QVERIFY in here would return from the lambda and not from
        // saveRunning(), so the results are carried out by reference and checked below.
        answerer.run([&](QWidget *dialog) {
            cut = TextFit::report(dialog, name);
            shot = dialog->grab();
            // Closing the dialog is what lets the message function return.
            dialog->close();
        });
        // The result code is dropped, as only the look matters here.
        show();
        // This check comes first: if no dialog was handled, cut is still empty and would pass the
        // next check.
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        const QString file = m_out.filePath(name + QStringLiteral(".png"));
        // save() is tried only on a picture that is not null.
        QVERIFY2(!shot.isNull() && shot.save(file), qPrintable(file));
    }

private slots:
    void initTestCase()
    {
        // Without the variable the gallery goes below the current directory.
        const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath());
        // Each scale gets its own folder, so runs at different scales keep their pictures apart: a
        // scale of 1.5 writes to gallery/dpi-1.5/tips, and only exactly 1.0 uses the plain path.
        const QString sub = VZELStyle::dpi() == 1.0 ? QStringLiteral("gallery/tips")
                                                     : QStringLiteral("gallery/dpi-%1/tips").arg(VZELStyle::dpi());
        m_out = QDir(build);
        // mkpath() works relative to m_out and also succeeds when the folder exists. It has to
        // come before cd(), which fails on a missing folder.
        QVERIFY(m_out.mkpath(sub));
        QVERIFY(m_out.cd(sub));
    }

    // The tips are locals without a parent, so they live until the slot ends, already closed by
    // save().
    void classicTips()
    {
        VxPermissionLoginingTipDlg logining(nullptr);
        save(&logining, QStringLiteral("classic_logining"));
        // The flag changes the layout, so both values get a picture.
        VxPermissionSaveFailTip saveFail(nullptr, true);
        save(&saveFail, QStringLiteral("classic_save_fail"));
        VxPermissionSaveFailTip saveFailPlain(nullptr, false);
        save(&saveFailPlain, QStringLiteral("classic_save_fail_no_save_as"));
        VxPermissonLowVersionTip lowVersion(nullptr);
        save(&lowVersion, QStringLiteral("classic_low_version"));
        // One short and one long message show the same tip with little text and with text that
        // needs several lines.
        VxPermissonCustomTip customShort(nullptr, QStringLiteral("The document is protected."));
        save(&customShort, QStringLiteral("classic_custom_short"));
        VxPermissonCustomTip customLong(nullptr, QStringLiteral("This document is protected by its author. Ask the "
                                                                "author for the right to edit it, then open it again."));
        save(&customLong, QStringLiteral("classic_custom_long"));
        VxPermissonHardwareEncryptTip hardware(nullptr);
        save(&hardware, QStringLiteral("classic_hardware_encrypt"));
        VDocumentNotExistTipDlg notExist(nullptr);
        save(&notExist, QStringLiteral("classic_document_not_exist"));
        // The base dialog is shown directly, so the test supplies the title and the captions. The
        // radio buttons are numbered from 1.
        VxCorvaneTipDlg radios(nullptr);
        radios.setTitleText(QStringLiteral("Choose"));
        radios.radioButton(1)->setText(QStringLiteral("First"));
        radios.radioButton(2)->setText(QStringLiteral("Second"));
        radios.radioButton(3)->setText(QStringLiteral("Third"));
        radios.radioButton(1)->setChecked(true);
        radios.setRadioButtonsVisible(true);
        radios.okButton()->setText(QStringLiteral("OK"));
        save(&radios, QStringLiteral("classic_base_radio_buttons"));
    }

    // These functions build and run their own dialogs, so there is no object to pass to save().
    void classicMessages()
    {
        saveRunning(QStringLiteral("classic_document_save_reminder"), [] { return showDocumentSaveReminder(nullptr); });
        saveRunning(QStringLiteral("classic_network_error"), [] { return showNetworkErrorTip(nullptr, QString()); });
        saveRunning(QStringLiteral("classic_insert_object_denied"), [] { return showInsertObjectDeniedTip(nullptr); });
        saveRunning(QStringLiteral("classic_clear_permission"), [] { return showClearPermissionConfirm(nullptr); });
        saveRunning(QStringLiteral("classic_save_failed_login"), [] { return showSaveFailedLoginTip(nullptr); });
        saveRunning(QStringLiteral("classic_save_failed_login_save_as"),
                    [] { return showSaveFailedLoginSaveAsTip(nullptr); });
        saveRunning(QStringLiteral("classic_save_failed_relogin"), [] { return showSaveFailedReloginTip(nullptr); });
    }

    void webTips()
    {
        VxAskPwToAccountEncryTipDlg password(nullptr);
        save(&password, QStringLiteral("web_password_to_private"));
        VxPermissonNotAuthTipOfAuther notAuth(nullptr);
        save(&notAuth, QStringLiteral("web_not_auth_of_author"));
        // This tip and the next one have all four flags reversed, which gives the two layouts: one
        // with the offer to save a normal document, and one with only OK.
        VxPermissionSaveFailedTipDlg saveFailed(nullptr, true, false, true, true);
        save(&saveFailed, QStringLiteral("web_save_failed_offer"));
        VxPermissionSaveFailedTipDlg saveFailedPlain(nullptr, false, true, false, false);
        save(&saveFailedPlain, QStringLiteral("web_save_failed_only_ok"));
        VxAuthenticateNoticeDlg notice(nullptr);
        save(&notice, QStringLiteral("web_authenticate_notice"));
        VxPermissonAcceptTip accept(nullptr);
        save(&accept, QStringLiteral("web_accept"));
        VxPermissionSaveModifiedRightsTip modified(nullptr);
        save(&modified, QStringLiteral("web_save_modified_rights"));
        // This tip gets a real parent of a known size. The parent is declared first and so
        // destroyed last, which means it never tries to delete the dialog, a local on the stack.
        QWidget parent;
        parent.setGeometry(0, 0, 800, 600);
        VxAskDecryptDlg decrypt(&parent);
        save(&decrypt, QStringLiteral("web_ask_decrypt"));
        // Pictures the disabled look of the OK button, which a tip with an enabled button would
        // not show.
        VxPermissionNewWebTipDlg disabled(nullptr);
        disabled.setTitleText(QStringLiteral("Notice"));
        disabled.setContentText(QStringLiteral("The OK button is disabled."));
        disabled.setOkButtonEnabled(false);
        save(&disabled, QStringLiteral("web_base_ok_disabled"));
        saveRunning(QStringLiteral("web_open_failed"), [] { return showOpenFailedTip(nullptr, false); });
        saveRunning(QStringLiteral("web_open_protection_failed"),
                    [] { return showOpenProtectionFailedTip(nullptr, true); });
        saveRunning(QStringLiteral("web_add_specific_person_failed"),
                    [] { return showAddSpecificPersonFailedTip(nullptr, false); });
        // The two boxes differ in both flags. With these values the box has an icon and a cancel
        // button, and with the next ones it has neither; nativeMsgBoxLooks() in tst_webtips.cpp
        // checks the same pairs.
        saveRunning(QStringLiteral("native_msgbox_delete"), [] {
            return showNativeMsgBox(nullptr, {QStringLiteral("Delete member"), QStringLiteral("Remove Ann from the list?"),
                                              false, QStringLiteral("Delete"), QStringLiteral("Cancel"), true});
        });
        saveRunning(QStringLiteral("native_msgbox_only_ok"), [] {
            return showNativeMsgBox(nullptr, {QStringLiteral("Notice"), QStringLiteral("The rights were saved."), true,
                                              QStringLiteral("OK"), QString(), false});
        });
    }

    void loginGuideAndAuthorization()
    {
        VxLoginGuideDlg guide(nullptr, QString());
        save(&guide, QStringLiteral("login_guide"));
        VxAuthorizationTipDlg authorization(nullptr);
        save(&authorization, QStringLiteral("authorization_tip"));
    }

    // The tips that apply to a document's owner for rights, with accounts and documents of the
    // stand-in services: the no-permission tip for each refused operation, the not-authorised
    // tip and the apply-for-more dialog.
    void applicationTips()
    {
        // Has to be started before an account can sign in, and has to outlive every tip below that
        // is shown for that account.
        applyfixture::Services services;
        QVERIFY2(services.start(), qPrintable(services.process().errorOutput()));
        QVERIFY(services.signIn(QStringLiteral("bob.reader")));
        // Each row joins the code of a refused operation with the rights mask the document is
        // opened with. The name becomes the file name.
        const struct
        {
            int code;
            unsigned held;
            const char *name;
        } refusals[] = {
            {400004, 0x01, "no_permission_save"},
            {400005, 0x03, "no_permission_save_as"},
            {400006, 0x01, "no_permission_copy"},
            {400007, 0x41, "no_permission_print"},
        };
        for (const auto &refusal : refusals) {
            // The document is opened again for each row because the mask differs: 0x03 for the
            // save-as refusal, 0x41 for printing and 0x01 for the other two.
            services.openDocument(QLatin1String(applyfixture::kPlan), refusal.held);
            VxNoPermissionTipDlg tip(nullptr, refusal.code, QStringLiteral("10002"));
            save(&tip, QLatin1String(refusal.name));
        }

        // The not-authorised tip is taken under another account, so the apply dialogs below have
        // to sign the first one in again.
        QVERIFY(services.signIn(QStringLiteral("chen.falk")));
        qint64 company = 5001;
        VxPermissonNotAuthTipV3 notAuth(nullptr, QLatin1String(applyfixture::kPlan), QStringLiteral("10003"),
                                        QStringLiteral("10001"), company, nullptr);
        save(&notAuth, QStringLiteral("not_authorised_apply"));

        QVERIFY(services.signIn(QStringLiteral("bob.reader")));
        services.openDocument(QLatin1String(applyfixture::kPlan), 0x01);
        VxApplyForMorePermissionDlg apply(0, nullptr);
        // The held rights are given after construction and before the tip is shown, so that the
        // picture reflects them.
        apply.setHeldRights(0x01);
        save(&apply, QStringLiteral("apply_for_more_read_held"));
        VxApplyForMorePermissionDlg applyAll(1, nullptr);
        // Only the dialog is told that nothing is held; the document itself stays opened with
        // 0x01.
        applyAll.setHeldRights(0x00);
        save(&applyAll, QStringLiteral("apply_for_more_nothing_held"));
        // The core is shared by the whole process, so the document opened here is dropped before
        // the next slot.
        VHostCore::instance()->reset();
    }

    // The tip offered when a team member saves a protected document.
    void teamSaveTip()
    {
        // This document is put together by hand, without the services. Its data is filled in
        // completely before it becomes the active one.
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument();
        doc->data().docGuid = QStringLiteral("7d1e2f30-4a5b-4c6d-8e9f-0a1b2c3d4e5f");
        doc->data().creatorId = 1001;
        // The id is the creatorId above written as text, which makes the creator and the owner the
        // same person.
        doc->data().owner = VPrincipal{QStringLiteral("1001"), 2, 0xDF, QStringLiteral("Ann")};
        // The list gets its own copy of the owner, so a later change to one of them does not reach
        // the other.
        doc->data().principals.append(std::make_shared<VPrincipal>(*doc->data().owner));
        doc->data().rightsEnabled = true;
        core->setActiveDocument(doc);
        VxPermissionTeamSaveTip tip(nullptr, QStringLiteral("Quarterly plan of the launch team.docx"),
                                    QStringLiteral("Launch team"), 3001, 88, 400);
        save(&tip, QStringLiteral("team_save"));
        core->reset();
    }

    // The two bubbles over a main window, with accounts and documents of the stand-in services.
    void bubbles()
    {
        applyfixture::Services services;
        QVERIFY2(services.start(), qPrintable(services.process().errorOutput()));
        VxMainWindow window;
        window.setGeometry(40, 40, 1000, 640);
        // Created without a parent; addPermanentWidget() hands it to the status bar, which deletes
        // it together with the window.
        auto *anchor = new QLabel(QStringLiteral("Document protected"));
        window.statusBar()->addPermanentWidget(anchor);
        window.show();
        // The anchor has its place on the screen only once the window is laid out and exposed, and
        // the bubbles are built over it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Each entry lists its values in the order VPrincipal takes them above: the id, a number
        // and the rights in hex. So 10001/2/DF carries the rights 0xDF.
        const QStringList plan{"10001/2/DF", "1002/4/03", "10002/2/01"};
        const QStringList budget{"10003/2/DF", "3001/3/07", "10001/2/43", "1001/4/01"};
        // For alice.owner the expected rows are one fewer than the entries: plan has three and
        // gives 2, budget has four and gives 3, and a single entry gives 0. For bob.reader the
        // same plan gives no rows, as that bubble shows his own rights.
        const struct
        {
            const char *account;
            const char *guid;
            qint64 creator;
            QStringList principals;
            int rows;
            const char *name;
        } shots[] = {
            {"alice.owner", applyfixture::kPlan, 10001, {"10001/2/DF"}, 0, "bubble_protection_owner_only"},
            {"alice.owner", applyfixture::kPlan, 10001, plan, 2, "bubble_protection_owner_grantees"},
            {"bob.reader", applyfixture::kPlan, 10001, plan, 0, "bubble_protection_my_rights"},
            {"alice.owner", bubblefixture::kBudget, 10003, budget, 3, "bubble_protection_authoriser"},
        };
        for (const auto &shot : shots) {
            // The account and the document are both in place before the bubble is built, because
            // they decide which form it takes.
            QVERIFY(services.signIn(QLatin1String(shot.account)));
            bubblefixture::openDoc(shot.guid, shot.creator, shot.principals);
            DocProtectionBubble bubble(&window, anchor);
            // Shown here and not first in save(), so that the rows can arrive before the picture
            // is taken. The second show() in save() changes nothing.
            bubble.show();
            // The grantee rows come with the answer to the module's own pictures request.
            QTRY_COMPARE_WITH_TIMEOUT(bubble.findChild<QListWidget *>(QStringLiteral("listWidget"))->count(), shot.rows,
                                      20000);
            // Rows are expected to come with a pictures request, so a shot that has them must also
            // have left one in the log.
            if (shot.rows > 0)
                QVERIFY(avatarRequests(services, QLatin1String(shot.guid)) > 0);
            save(&bubble, QLatin1String(shot.name));
        }
        // Built while the last account and document of the loop are still in place.
        AccountEncryptionBubble offer(&window, anchor);
        save(&offer, QStringLiteral("bubble_account_encryption"));
        VHostCore::instance()->reset();
    }
};

// Supplies main(). The class is declared in a .cpp file, so its moc output has to be included
// after it.
CORVANE_HOST_TEST_MAIN(TestTipGallery)
#include "tst_tipgallery.moc"
