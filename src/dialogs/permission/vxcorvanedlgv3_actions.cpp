// The compact permission dialog's actions: the protection switch (protect and decrypt), the
// specified persons and the other buttons.

#include "dialogs/permission/vxcorvanedlgv3.h"

#include <json/reader.h>
#include <json/value.h>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/hostdocumenthelpers.h"
#include "core/outsidejson.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/advanced/showwechatpermissiondlg.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/vxcorvanedlgv3_shared.h"
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "service/moduleservices.h"
#include "service/teamsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "tips/bubbledisplayrecords.h"
#include "tips/vxaskdecryptdlg.h"
#include "tips/webtipmessages.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"

using namespace corvanedlgv3;

// --- protection switch

void VxCorvaneDlgV3::onProtectedBtn()
{
    // Counts as Elsewhere, so the click events that applyAccountEncrypt and applyAccountDecrypt
    // send for OwnButton are left out on this way in.
    runProtectSwitch(ClickOrigin::Elsewhere);
}

// The direction comes from shownProtected, the state updateDisplayState drew last, and not from
// the document: a click reverses what the user saw on the switch.
void VxCorvaneDlgV3::runProtectSwitch(ClickOrigin origin)
{
    if (!checkAccountOrPromptSignIn()) {
        // Remembers which action the sign-in interrupted. runSpecify writes the same field, so of
        // two interrupted clicks the later one wins.
        pendingAction = PendingAction::Switch;
        return;
    }
    if (!shownProtected)
        applyAccountEncrypt(false, -1, origin);
    else
        applyAccountDecrypt(origin);
}

void VxCorvaneDlgV3::onApplyAccountEncryptBtnClicked()
{
    onApplyAccountEncryptBtnClicked(false, -1);
}

void VxCorvaneDlgV3::onApplyAccountEncryptBtnClicked(bool fromAdvancedPage)
{
    onApplyAccountEncryptBtnClicked(fromAdvancedPage, -1);
}

void VxCorvaneDlgV3::onApplyAccountEncryptBtnClicked(bool fromAdvancedPage, qint64 companyId)
{
    // The shorter overloads end here too, with false and -1 filled in for what they lack, and none
    // of them counts as a click on the dialog's own button.
    applyAccountEncrypt(fromAdvancedPage, companyId, ClickOrigin::Elsewhere);
}

// Protects the active document without a new rights list: the empty map makes
// applyRightsFromResult succeed at once, so at most the company value is written. Success is read
// back from the document afterwards, and the display is refreshed in either case.
void VxCorvaneDlgV3::applyAccountEncrypt(bool fromAdvancedPage, qint64 companyId, ClickOrigin origin)
{
    // Sent ahead of the checks below, so the click is counted even when there is no document or
    // the call ends in the failure tip.
    if (origin == ClickOrigin::OwnButton) {
        sendUsageEventOfGroup11Value(0);
        postSecurityDialogClickEvent(entrySource, 0, notCreatorRole());
    }
    IVDocument *document = activeDocument();
    if (!document || !document->securityDocument())
        return;
    if (securityFlagSet) {
        showOpenProtectionFailedTip(this, TxIsLocalNetworkDisconnect());
        return;
    }
    // Has to be a named object: it then lasts to the end of the method, over the protect step and
    // the refresh, while an unnamed temporary would be gone before the next statement.
    HideEncryptButtonScope hideButton;
    // A company id counts only together with fromAdvancedPage: (true, 7) passes 7 on, (false, 7)
    // passes -1, which writes no company value.
    applyAccountEncryptCore(QVariantMap(), fromAdvancedPage ? companyId : -1);
    if (isDocumentProtected(document)) {
        // 2 stands for protection that came by the advanced page, as in runSpecify, and 1 for the
        // plain switch. With protectedAtOpen set the status is left alone.
        if (!protectedAtOpen)
            changeStatus = fromAdvancedPage ? 2 : 1;
        // The mode is left only once the document reads as protected. After a failed protect it
        // stays, and applyAccountDecrypt and displayedDocumentName go on asking it.
        if (onlyAddPermissionMode())
            clearOnlyAddPermissionMode();
    }
    updateDisplayState(document);
    updateFileTypeIcon();
}

// Leaves the sequence to encryptWithRights and hands it two callbacks, one that writes company
// value and rights, one that prepares a copy. An empty result protects without changing the list.
void VxCorvaneDlgV3::applyAccountEncryptCore(const QVariantMap &result, qint64 companyValue)
{
    IVDocument *document = activeDocument();
    // The page's company value is written under the state guard: a failed protect restores it too.
    const auto writeRights = [&] {
        // The company value goes in before the rights. A document that gives no security info
        // skips this step, and the outcome then rests on the rights alone.
        if (companyValue != -1) {
            if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
                info->setCompanyValue(companyValue);
        }
        return applyRightsFromResult(result);
    };
    // A protected document whose list is changed: the server knows it already, maybe with the
    // old list.
    const bool listChanged = !result.isEmpty() && isDocumentProtected(document);
    // Chosen persons the document did not take: nothing is saved, the guard puts the list back.
    if (encryptWithRights(
            document, writeRights,
            [this] { return prepareEncryptCopy(onlyAddPermissionMode()); }, L"VxCorvaneDlgV3::applyAccountEncryptCore",
            &m_wasModifiedBeforeEncrypt, &m_protectedCopy)) {
        // An empty m_protectedCopy means the document itself was protected, so its rights are
        // checked against the server; otherwise the user is told about the saved copy instead.
        if (m_protectedCopy.isEmpty())
            tellWhenRightsMissOnServer(this, document, listChanged);
        else
            tellProtectedCopySaved(this, m_protectedCopy);
        // Reached only after success, for a protected copy as well as for the document itself.
        postponeDocProtectionBubble();
    }
}

// Writes the rights of a dialog result into the active document, trying writeDocRightsFromResult
// first and the JSON text under docEditRights second. An empty result returns true, because a
// plain protect passes one and must not fail on it.
bool VxCorvaneDlgV3::applyRightsFromResult(const QVariantMap &result)
{
    if (result.isEmpty())
        return true;
    // A missing or non-numeric company id converts to 0, which leaves companyFlag false.
    const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
    const bool companyFlag = companyId != 0;

    // Only Unreadable goes on to the older text form below; each other outcome is final, and just
    // Written counts as success.
    const ResultRightsWrite written = writeDocRightsFromResult(result, &usersCount, &groupsCount);
    if (written != ResultRightsWrite::Unreadable)
        return written == ResultRightsWrite::Written;

    // With both texts empty there is nothing to write, which is success. A docRights text that is
    // present but was not readable above makes this false.
    if (resultTextIsEmpty(result, QStringLiteral("docEditRights")))
        return resultTextIsEmpty(result, QStringLiteral("docRights"));
    const std::string editRights = result.value(QStringLiteral("docEditRights")).toString().toStdString();
    Json::Value edit;
    // The object check must come before the key access: jsoncpp's operator[] with a key fails on
    // arrays, numbers and strings.
    if (!outsidejson::parse(editRights, &edit) || !edit.isObject())
        return false;
    // A missing key reads as null too, so this one test covers both an absent and a null member.
    if (edit["docguid"].isNull() || edit["docrights"].isNull())
        return false;
    if (!writeDocRightsToActiveDocument(edit["docrights"], companyFlag))
        return false;
    // This path gets no counts from the writer, unlike writeDocRightsFromResult above, so they are
    // read back from the document.
    documentPrincipalCounts(&usersCount, &groupsCount);
    CurrentDocRightDataHandler::instance()->dealDocRights();
    return true;
}

void VxCorvaneDlgV3::onApplyAccountDecryptClicked()
{
    applyAccountDecrypt(ClickOrigin::Elsewhere);
}

// Takes one of two ways: confirm and decrypt, or, in only-add mode, export or clear the rights and
// close. Both meet in the reset at the end, which a refusal, a cancel or a failed decrypt never
// reaches.
void VxCorvaneDlgV3::applyAccountDecrypt(ClickOrigin origin)
{
    if (origin == ClickOrigin::OwnButton) {
        sendUsageEventOfGroup11(3);
        if (lastLoginType() != QLatin1String("zelaccount_login_type"))
            sendUsageEventOfGroup11(4);
        postSecurityDialogClickEvent(entrySource, 1, notCreatorRole());
    }
    IVDocument *document = activeDocument();
    if (!document)
        return;

    if (!onlyAddPermissionMode()) {
        // Built before the first check because both the team refusal and decryptAfterConfirm need
        // them.
        AccountDecryptTexts texts;
        texts.teamTitle = tr("Notice");
        texts.teamMessage = tr("The team has opened protection, not allow to decry the document.") + QLatin1Char('\n')
                            + tr("Please save as to team without protection or local if you want to decry.");
        texts.notCreatorTitle = tr("No permission for decryption");
        texts.notCreatorMessage = tr("You are not the writer of the document and cannot decrypt it.");
        texts.okText = tr("OK");
        if (isTeamSecuritySupported() && refuseTeamDocumentDecrypt(this, document, isTeamSecurityDoc, texts))
            return;
        postOpenUnprotectedPromptEvent();
        VxAskDecryptDlg confirm(this);
        // Any result other than 1 is a cancel. The open event posted before is matched by one
        // close event, with 0 for cancel and 1 for confirm.
        if (confirm.exec() != 1) {
            sendUsageEventArgs(11, 1, QString(), QString());
            postCloseUnprotectedPromptEvent(0);
            return;
        }
        sendUsageEventArgs(11, 2, QString(), QString());
        postCloseUnprotectedPromptEvent(1);

        if (!decryptAfterConfirm(this, activeDocument(), texts, [this] { return saveBeforeDecrypt(); },
                                 L"VxCorvaneDlgV3::onApplyAccountDecryptClicked", &m_wasModifiedBeforeEncrypt)) {
            // A save that went through before a later step failed, or a state shown before the
            // document could be read: the dialog shows what the document now is.
            updateDisplayState(document);
            updateFileTypeIcon();
            return;
        }
    } else {
        // No confirmation is asked in this mode: a security document is passed on by the
        // fileExport signal, any other has its rights cleared. The dialog closes either way, and
        // the reset below still runs.
        if (IsSecurityDocument(document)) {
            emit fileExport();
            onCloseBtn();
        } else {
            clearDocumentRights(document);
            onCloseBtn();
        }
    }

    // usersCount includes the owner, so 1 and 0 mean that nobody else is specified. Set before the
    // redraw, which reads both.
    usersCount = 1;
    groupsCount = 0;
    setActiveDocumentPrincipalCounts(&usersCount, &groupsCount);
    updateDisplayState(document);
    updateFileTypeIcon();
    if (IVSecurityDocument *security = document->securityDocument()) {
        if (security->hasEvidenceRecord())
            security->setEvidenceFlag(0);
    }
    if (ModuleInstance *instance = moduleservices::instance())
        instance->setEncryptionApplied(true);
}

void VxCorvaneDlgV3::showCopyForProtectionNotice(bool readOnly)
{
    const QString key = readOnly ? QStringLiteral("oldAccountEncryptGenerateCopyUserList1")
                                 : QStringLiteral("oldAccountEncryptGenerateCopyUserList2");
    // The commas on both sides keep an id from matching inside a longer one: with ",123," stored,
    // user 12 looks for ",12," and is not found. Two users give ",12,,34,".
    const QString needle = QStringLiteral(",%1,").arg(currentUserId());
    QString stored;
    {
        VxCorvaneSettings settings;
        stored = settings.value(key, QString()).toString();
        if (stored.contains(needle, Qt::CaseSensitive))
            return;
        // Recorded before the notice is shown, so each user gets it once per kind, however the
        // dialog is closed.
        stored += needle;
        settings.setValue(key, stored);
        settings.sync();
    }
    const int event = readOnly ? 8 : 9;
    sendUsageEventArgs(11, event, QString(), QString());
    const QString text = readOnly
                             ? tr("The current file is read-only, We will save it as a protected document for you.")
                             : tr("Current document format does not support protection,We will save it as a protected "
                                  "document for you.");
    // The same event goes out a second time, with "1", when the dialog returns true.
    if (simpleTipDialog(this, text))
        sendUsageEventArgs(11, event, QStringLiteral("1"), QString());
}

// --- specify persons and the other actions

void VxCorvaneDlgV3::onGrantBtn()
{
    // onModifyPermissionBtnClicked and onRedirect come through here as well, so runSpecify sends
    // no own-button events for them.
    runSpecify(ClickOrigin::Elsewhere);
}

void VxCorvaneDlgV3::runSpecify(ClickOrigin origin)
{
    if (!checkAccountOrPromptSignIn()) {
        pendingAction = PendingAction::Specify;
        return;
    }
    if (origin == ClickOrigin::OwnButton) {
        sendUsageEventOfGroup11(6);
        // specifyMode is what updateSpecifyButton set last, so the number tells whether the button
        // offered adding (2) or modifying (3).
        postSecurityDialogClickEvent(entrySource, specifyMode == SpecifyMode::Add ? 2 : 3, notCreatorRole());
    }
    if (securityFlagSet) {
        showAddSpecificPersonFailedTip(this, TxIsLocalNetworkDisconnect());
        return;
    }
    if (!activeDocument())
        return;
    // The owner is one of usersCount: 1 user and 0 groups give false, 2 users or a single group
    // give true.
    const bool hasPrincipal = usersCount > 1 || groupsCount > 0;
    VxAdvancedPermissionDlg dialog(this, enterpriseWebPageUrl, tabName, redirectToAdvanced ? entrySource : 0,
                                   hasPrincipal, hasPrincipal ? QStringLiteral("account") : QString());
    if (dialog.exec() == 1) {
        const QVariantMap result = dialog.getResult();
        if (!result.isEmpty()) {
            const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
            // The rights are written directly in only-add mode, or for a company result on a
            // document that is already protected. Every other result goes through the protect path
            // with its guard and its tips.
            if (onlyAddPermissionMode() || (companyId != 0 && isActiveDocumentProtected()))
                applyRightsFromResult(result);
            else
                applyAccountEncryptCore(result);
            IVDocument *document = activeDocument();
            if (!protectedAtOpen && document && isDocumentProtected(document))
                changeStatus = 2;
            if (document)
                notifyDocumentSecurityChanged(document, L"VxCorvaneDlgV3::onGrantBtn", 1);
        }
    }
    // Also runs after a cancel. The counts come from the document, so the redraw shows what it
    // really took.
    documentPrincipalCounts(&usersCount, &groupsCount);
    updateDisplayState();
    updateFileTypeIcon();
}

void VxCorvaneDlgV3::onModifyPermissionBtnClicked()
{
    postSecurityDialogClickEvent(entrySource, 5, notCreatorRole());
    onGrantBtn();
}

void VxCorvaneDlgV3::onRedirect()
{
    // The dialog serves only as a passage here: it hides, lets the advanced dialog run and then
    // closes with reject. Without a login onGrantBtn is skipped, since runSpecify could otherwise
    // leave a pending action for a dialog about to close.
    if (!redirectToAdvanced)
        return;
    hide();
    if (isUserLogined())
        onGrantBtn();
    reject();
}

void VxCorvaneDlgV3::onApply4MorePermissionBtnClicked()
{
    postSecurityDialogClickEvent(entrySource, 4, notCreatorRole());
    VxApplyForMorePermissionDlg dialog(0, this, serverFileId > 0);
    centerOnMainWindow(&dialog, this);
    // Stays 0 when the rights or the permission cannot be read; the dialog opens all the same.
    unsigned int held = 0;
    if (IVDocumentRights *rights = activeDocumentRights()) {
        ComRef<IVPermission> permission;
        if (SUCCEEDED(rights->currentPermission(permission.put())) && permission)
            held = permission->rightsBits();
    }
    dialog.setHeldRights(held);
    dialog.exec();
}

void VxCorvaneDlgV3::onWechatPermissionClicked()
{
    onWechatPermissionClicked(false);
}

void VxCorvaneDlgV3::onWechatPermissionClicked(bool flag)
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    // An unprotected document is protected first. That can fail or be refused without a return
    // value, so the document is fetched and tested again before the next dialog opens.
    if (!IsSecurityDocument(document))
        onApplyAccountEncryptBtnClicked(false, -1);
    document = activeDocument();
    if (!document || !IsSecurityDocument(document))
        return;
    showWechatPermissionDlg(flag ? 2 : 1);
}

void VxCorvaneDlgV3::jumpToUserAccountSecurity()
{
    reject();
    openInPageBrowser(corvane::deploymentServiceBase(corvane::kServiceAccount) + QStringLiteral("/usercenter/apps"));
}

void VxCorvaneDlgV3::changeAccount()
{
    // The dialog closes even when there is no application or no account service to ask for the
    // change.
    reject();
    VApplication *app = VApplication::instance();
    if (VCloudAccountService *service = app ? app->cloudAccountService() : nullptr)
        service->changeAccount(QString());
}
