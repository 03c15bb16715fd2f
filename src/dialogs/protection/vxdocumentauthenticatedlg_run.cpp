// The document authentication dialog's run: authenticating, cancelling, copying the DNA, help
// and closing.

#include "dialogs/protection/vxdocumentauthenticatedlg.h"
#include "dialogs/protection/vxdocumentauthenticatedlg_shared.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolTip>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/companydepartments.h"
#include "core/documentfunctions.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "service/moduleservices.h"
#include "service/teamsecurity.h"
#include "service/vgroupidgeteventloop.h"
#include "service/vxcorvanememberservice.h"
#include "tips/nativemsgbox.h"
#include "tips/vxauthenticatenoticedlg.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vzeluserinfo.h"
#include "ui_documentauthenticatedlg.h"
#include "vliteshadowborder.h"
#include "vzelstyle.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

using namespace documentauthenticatedlg;

// --- the authentication run

void VxDocumentAuthenticateDlg::onAuthBtn()
{
    if (sender() == ui->pushButton_auth) {
        postAuthenticationClickEvent(kActionStart);
    } else {
        postAuthenticationClickEvent(kActionAgain);
        m_reauthenticateClicked = true;
    }
    if (!checkAccountOrPromptSignIn()) {
        m_startAfterSignIn = true;
        return;
    }
    if (evidenceTipAgreement(currentUserId()) <= 0 && showAuthenticateNotice() == 0)
        return;
    IVDocument *doc = activeDocument();
    IVSecurityDocument *sec = doc ? doc->securityDocument() : nullptr;
    if (!sec)
        return;
    if (sec->hasEvidence() && !isCurrentUserEvidenceAuthor()) {
        postAuthenticationPromptEvent(kPromptNotAuthor);
        showAuthorMismatchTip();
        return;
    }
    if (sec->protectionCount() != 0 && !isCurrentUserDocumentCreator()) {
        postAuthenticationFailEvent(kFailNotCreator);
        postAuthenticationPromptEvent(kPromptNotCreator);
        showNotFounderTip();
        return;
    }
    if (sec->protectionCount() == 0 && !confirmDepartmentProtection())
        return;
    ui->stackedWidget->setCurrentIndex(PageAuthenticating);
    QTimer::singleShot(kRunDelayMs, this, &VxDocumentAuthenticateDlg::onCheckDocAuthenticate);
}

bool VxDocumentAuthenticateDlg::confirmDepartmentProtection()
{
    VxPermissionNewWebTipDlg tip(this);
    tip.setObjectName(QStringLiteral("departmentProtectionTip"));
    tip.setTitleText(tr("Protect for your department"));
    tip.setContentText(tr("Only protected documents can be authenticated. Authenticating this document also "
                          "protects it: the members of your department may read and edit it. Continue?"));
    centerOnMainWindow(&tip, this);
    return tip.exec() == 1;
}

HRESULT VxDocumentAuthenticateDlg::prepareAuthenticateCopyQuietly(IVDocument *doc)
{
    HideEncryptButtonScope hideButton;
    return prepareAuthenticateCopy(doc);
}

int VxDocumentAuthenticateDlg::authenticateAndFetchEvidence()
{
    VxEvidenceDocInstance *client = VxEvidenceDocInstance::instance();
    const int registered = client->authEvidenceDoc(m_authNo, m_evidenceData);
    if (registered != EvidenceSucceeded)
        return registered;
    VxEvidenceDocInfo record;
    const int found = client->searchEvidenceDoc(m_authNo, &record);
    if (found != EvidenceSucceeded)
        return found;
    m_evidence = record;
    return EvidenceSucceeded;
}

void VxDocumentAuthenticateDlg::onCheckDocAuthenticate()
{
    IVDocument *doc = activeDocument();
    IVSecurityDocument *sec = doc ? doc->securityDocument() : nullptr;
    if (!sec) {
        ui->stackedWidget->setCurrentIndex(PageInfo);
        return;
    }
    VxEvidenceDocInstance *client = VxEvidenceDocInstance::instance();

    QString oldId;
    if (sec->hasEvidence()) {
        oldId = evidenceIdOfDocument(doc);
        m_state = client->evidenceState(oldId);
    }
    // A number of an earlier run must never be sent again.
    m_authNo.clear();
    client->exchangeAuthNo(&m_authNo);
    if (m_authNo.isEmpty()) {
        postAuthenticationFailEvent(kFailRun);
        ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }
    client->setEvidenceState(m_authNo, EvidenceAuthenticating);

    IVDocumentRights *rights = sec->rights();
    if (!rights) {
        client->removeEvidence(m_authNo);
        ui->stackedWidget->setCurrentIndex(PageInfo);
        return;
    }
    // Without a snapshot a failed run could not put the rights back: nothing is changed.
    ComRef<IUnknown> snapshot;
    if (FAILED(rights->snapshot(snapshot.put())) || !snapshot) {
        client->removeEvidence(m_authNo);
        postAuthenticationFailEvent(kFailRun);
        ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }
    // Where the save goes decides what the run puts back; a host that cannot say stops it.
    const int readOnlyAnswer = authenticationReadOnlyAnswer(doc);
    if (readOnlyAnswer < 0) {
        client->removeEvidence(m_authNo);
        postAuthenticationFailEvent(kFailRun);
        ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }
    const bool readOnly = readOnlyAnswer == 1;
    // The record an earlier authentication left; put back when this run fails.
    ComRef<IUnknown> earlierRecord;
    if (sec->hasEvidence())
        sec->evidence(earlierRecord.put());
    // The company as the document records it (not a lookup, which may fail): put back as is.
    ComRef<IVDocSecurityInfo> info = securityInfoOf(sec);
    const qint64 companyId = info ? info->companyId() : -1;

    BSTR number = tlv::allocBstr(m_authNo);
    const HRESULT numbered = sec->setAuthNo(number);
    SysFreeString(number);
    if (FAILED(numbered)) {
        client->removeEvidence(m_authNo);
        postAuthenticationFailEvent(kFailRun);
        ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }

    protectForCompanyDepartment(doc);
    const HRESULT hr = prepareAuthenticateCopyQuietly(doc);
    sec->setAuthNo(nullptr);

    // The document as it was before the run: its record, rights and company.
    const auto restoreDocument = [&] {
        sec->setEvidence(earlierRecord.get());
        rights->restore(snapshot.get());
        if (info)
            info->setCompanyId(companyId);
    };
    const auto rollBack = [&] {
        postAuthenticationFailEvent(kFailRun);
        restoreDocument();
        client->removeEvidence(m_authNo);
    };

    // The saved file must carry the record of this run's number; a read-only document's copy
    // does when it was saved.
    const bool carriesNumber = readOnly ? hr == 0 : sec->hasEvidence() && evidenceIdOfDocument(doc) == m_authNo;
    if (!carriesNumber) {
        // A save to the document's own file ran: the document stays as that file now is.
        if (hr != 0 || readOnly) {
            rollBack();
        } else {
            postAuthenticationFailEvent(kFailRun);
            client->removeEvidence(m_authNo);
        }
        if (hr != 0)
            refreshEvidenceState();
        else
            ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }

    BSTR data = nullptr;
    m_evidenceData.clear();
    if (SUCCEEDED(sec->evidenceData(&data)))
        m_evidenceData = tlv::fromBstr(data).toUtf8();
    SysFreeString(data);

    if (authenticateAndFetchEvidence() != EvidenceSucceeded) {
        // The saved file holds the unregistered record: it shows as not verified, as it does
        // when the file is opened again.
        postAuthenticationFailEvent(kFailRun);
        VxEvidenceDocInfo unconfirmed;
        unconfirmed.zelUserId = currentUserId();
        unconfirmed.state = EvidenceNotVerified;
        client->setEvidenceInfo(m_authNo, unconfirmed);
        if (readOnly) {
            // The save went to a copy: the document stays as its file is.
            restoreDocument();
        } else {
            // The open document keeps the record and the protection its file was saved with.
            if (!oldId.isEmpty() && oldId != m_authNo)
                client->removeEvidence(oldId);
            m_evidence = unconfirmed;
            m_state = EvidenceNotVerified;
            // "reflash page" comes back to the state the document is in now.
            updateStatePage(EvidenceNotVerified);
        }
        ui->stackedWidget->setCurrentIndex(PageFailed);
        return;
    }
    m_state = EvidenceAuthenticated;
    m_evidence.state = EvidenceAuthenticated;
    client->setEvidenceInfo(m_authNo, m_evidence);
    if (readOnly)
        restoreDocument();   // the copy is authenticated; the document stays as its file
    else if (!oldId.isEmpty() && oldId != m_authNo)
        client->removeEvidence(oldId);
    updateStatePage(EvidenceAuthenticated);
    updateDocumentIcon();
}

// --- cancel, copy, help and close

void VxDocumentAuthenticateDlg::onCancelAuthBtn()
{
    postAuthenticationClickEvent(kActionCancel);
    IVDocument *doc = activeDocument();
    if (!doc)
        return;
    if (isTeamSecuritySupported() && (m_teamDocument || isSecurityTeamDocument(doc))) {
        postAuthenticationPromptEvent(kPromptTeam);
        NativeMsgBoxParam param;
        param.title = tr("Can not cancel authentication");
        param.msg = tr("The document is a document of security team, can not be caneled authentication.");
        param.onlyOk = true;
        param.okText = tr("OK");
        showNativeMsgBox(this, param);
        return;
    }
    if (!confirmCloseAuthentication())
        return;
    IVSecurityDocument *sec = doc->securityDocument();
    if (!sec)
        return;
    // A read-only document cannot be saved without its record (nor one whose answer is
    // unknown): it keeps the record, not taken off only to be put back.
    if (authenticationReadOnlyAnswer(doc) != 0)
        return;
    ComRef<IUnknown> saved;
    // Without the record in hand it could not be put back after a failed save.
    if (sec->hasEvidence() && (FAILED(sec->evidence(saved.put())) || !saved))
        return;
    clearDocumentEvidence(doc);
    // A record the host kept on the document: saving now would change it for nothing.
    if (sec->hasEvidence())
        return;
    if (saveBeforeAuthenticate(doc) != 0) {
        sec->setEvidence(saved.get());
        return;
    }
    // The document just saved without its record, not a second lookup that may fail.
    refreshEvidenceState(doc);
    updateDocumentIcon();
}

bool VxDocumentAuthenticateDlg::confirmCloseAuthentication()
{
    postAuthenticationPromptEvent(kPromptClose);
    VxPermissionNewWebTipDlg tip(this);
    tip.setObjectName(QStringLiteral("closeAuthenticationTip"));
    tip.setTitleText(tr("Close Authenticate"));
    tip.setContentText(tr("After the authentication is closed, the document tampered by others will no longer be "
                          "prompted. Confirm to close?"));
    centerOnMainWindow(&tip, this);
    return tip.exec() == 1;
}

void VxDocumentAuthenticateDlg::showAuthorMismatchTip()
{
    showKnownTip(this, tr("The current account does not match the identity of the document author and cannot be "
                          "re-certified"));
}

void VxDocumentAuthenticateDlg::showNotFounderTip()
{
    showKnownTip(this,
                 tr("I'm sorry, but you are not the founder of the current document, unable to authenticate"));
}

int VxDocumentAuthenticateDlg::showAuthenticateNotice()
{
    VxAuthenticateNoticeDlg notice(this);
    centerOnMainWindow(&notice, this);
    const QString uid = currentUserId();
    const bool agreed = evidenceTipAgreement(uid) > 0;
    notice.checkBox()->setChecked(agreed);
    notice.setOkButtonEnabled(agreed);
    const int result = notice.exec();
    const int checked = notice.checkBox()->isChecked() ? 1 : 0;
    QHash<QString, int> &cache = evidenceTipCache();
    int &entry = cache[uid];
    if (entry != checked) {
        writeEvidenceTipRecord(uid, checked);
        entry = checked;
    }
    return result;
}

void VxDocumentAuthenticateDlg::onCopyDNABtn()
{
    postAuthenticationClickEvent(kActionCopy);
    copyToClipboard(m_evidence.fileHash);
    QToolTip::showText(QCursor::pos(), tr("replicated"), this);
}

void VxDocumentAuthenticateDlg::onAuthNoticeBtn()
{
    postAuthenticationClickEvent(kActionNotice);
    showAuthenticateNotice();
}

void VxDocumentAuthenticateDlg::onAuthSecretBtn()
{
    postAuthenticationClickEvent(kActionSecret);
    const QString base = corvane::deploymentServiceBase(corvane::kServiceEvidence);
    if (base.startsWith(QLatin1String("https://")))
        openUrlInBrowser(base + QStringLiteral("/bc/pc/user-guide"));
}

void VxDocumentAuthenticateDlg::onHelpWidgetClicked()
{
    postAuthenticationClickEvent(kActionHelp);
}

void VxDocumentAuthenticateDlg::onReflashLinkClicked()
{
    ui->stackedWidget->setCurrentIndex(PageInfo);
}

void VxDocumentAuthenticateDlg::onUserLoginFinished(bool logined)
{
    updateDocumentIcon();
    updateAccountRow();
    refreshEvidenceState();
    if (!logined)
        return;
    const bool pending = m_startAfterSignIn;
    m_startAfterSignIn = false;
    if (pending)
        onAuthBtn();
}

void VxDocumentAuthenticateDlg::onCloseBtn()
{
    // The change is told between the states as they are reported, the open event's included.
    const int initial = reportedEvidenceState(m_initialState);
    const int state = reportedEvidenceState(m_state);
    int change = 0;
    if (state == initial)
        change = state == EvidenceAuthenticated && m_reauthenticateClicked ? 3 : 0;
    else if (state == EvidenceNone)
        change = 2;
    else if (state == EvidenceAuthenticated)
        change = initial != EvidenceNone ? 3 : 1;
    postAuthenticationCloseEvent(state, change);
    close();
}
