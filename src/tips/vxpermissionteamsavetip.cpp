#include "tips/vxpermissionteamsavetip.h"

#include <QRadioButton>
#include <QTimer>

#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tips/tipaccountservice.h"
#include "tips/vxpermissiondlgpushbutton.h"

namespace {

// The document's rights object holds the server's list.
bool documentRightsPresent(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    return rights && rights->isEnabled() != 0;
}

} // namespace

VxPermissionTeamSaveTip::VxPermissionTeamSaveTip(QWidget *parent, const QString &fileName, const QString &teamName,
                                                 qint64 groupId, qint64 contactId, int maxMembers)
    : VxCorvaneTipDlg(parent, false)
    , m_teamKey(teamName)
    , m_groupId(QString::number(groupId, 10))
    , m_contactId(QString::number(contactId, 10))
    , m_memberLimit(qMax(0, maxMembers))
{
    setObjectName(QStringLiteral("VxPermissionTeamSaveTip"));
    setTitleText(fileName);
    radioButton(1)->setText(tr("Not change"));
    radioButton(2)->setText(tr("View Only"));
    radioButton(3)->setText(tr("Edit"));
    setRadioButtonsVisible(true);
    radioButton(1)->setChecked(true);
    okButton()->setText(VxCorvaneTipDlg::tr("OK"));
    cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    setIconName(QStringLiteral("permission_docsafe"));
    setCancelResult(0);
    enterInitialState();
    connectTipAccountSignals(this);
}

VxPermissionTeamSaveTip::~VxPermissionTeamSaveTip() = default;

void VxPermissionTeamSaveTip::setStateText(const QString &text)
{
    setContentText(text);
    // The box grows or shrinks with the message of the state.
    adjustSize();
}

void VxPermissionTeamSaveTip::enterInitialState()
{
    setStateText(tr("This file has been encrypted. Allow team members to"));
    okButton()->setText(VxCorvaneTipDlg::tr("OK"));
    okButton()->setEnabled(true);
    setRadioButtonsVisible(true);
}

void VxPermissionTeamSaveTip::enterAuthorizingState()
{
    setStateText(tr("Authorizing team members..."));
    okButton()->setEnabled(false);
    setRadioButtonsVisible(false);
}

void VxPermissionTeamSaveTip::enterFailureState(bool granted)
{
    setStateText(granted ? tr("Cannot authorize the team. Try again?") : tr("Cannot get member information. Try again?"));
    okButton()->setText(tr("Retry"));
    okButton()->setEnabled(true);
    setRadioButtonsVisible(true);
    emit loadResult(false, m_readOnly, m_memberCount);
}

void VxPermissionTeamSaveTip::enterExceededState()
{
    setStateText(tr("The file has exceeded %1 members and cannot be authorized to view encrypted files. Please "
                      "cancel the account encryption of the file and then save it to team folder.")
                       .arg(m_memberLimit));
    okButton()->hide();
    m_teamKey.clear();
    m_groupId.clear();
    m_limitExceeded = true;
    cancelButton()->setText(VxCorvaneTipDlg::tr("OK"));
}

void VxPermissionTeamSaveTip::enterSuccessState()
{
    emit loadResult(true, m_readOnly, m_memberCount);
    accept();
}

void VxPermissionTeamSaveTip::onOKButtonClicked()
{
    const int choice = checkedRadioIndex();
    sendUsageEventArgs(13, 2, QString::number(choice), QString());
    if (m_teamKey.isEmpty() || m_groupId.isEmpty()) {
        reject();
        return;
    }
    if (m_answered) {
        accept();
        return;
    }
    IVDocument *document = activeDocument();
    if (!document) {
        reject();
        return;
    }
    m_memberCount = 0;
    enterAuthorizingState();
    if (choice == 1) {
        accept();
        return;
    }
    m_readOnly = choice != 3;
    m_answered = false;
    const QString guid = documentGuid(document);
    if (documentRightsPresent(document) || guid.isEmpty()) {
        emit teamInfoRequest(m_teamKey, m_groupId);
    } else {
        connect(this, &VxPermissionTeamSaveTip::docRightsLoaded, this, &VxPermissionTeamSaveTip::onRequestTeamInfo,
                Qt::UniqueConnection);
        emit docRightsRequest(guid);
    }
    QTimer::singleShot(requestTimeoutMs(), Qt::PreciseTimer, this, &VxPermissionTeamSaveTip::onTeamInfoRequestTimeout);
}

void VxPermissionTeamSaveTip::onUserRightsInfoReady(const QString &docGuid, const Json::Value &rights)
{
    IVDocument *document = activeDocument();
    if (!document) {
        reject();
        return;
    }
    // The member service announces every document's rights to every receiver.
    if (documentGuid(document) != docGuid)
        return;
    const Json::Value list = rights.isObject() ? rights["docrights"] : Json::Value();
    applyPrincipalsToDocument(document, list, true);
    emit docRightsLoaded(docGuid);
}

void VxPermissionTeamSaveTip::onRequestTeamInfo()
{
    if (!m_teamKey.isEmpty() && !m_groupId.isEmpty())
        emit teamInfoRequest(m_teamKey, m_groupId);
    else
        enterFailureState();
}

void VxPermissionTeamSaveTip::onTeamInfoReady(const QString &teamKey, const QString &groupId,
                                              const QStringList &members)
{
    if (m_teamKey.isEmpty() || m_groupId.isEmpty()) {
        enterFailureState();
        return;
    }
    if (teamKey != m_teamKey || groupId != m_groupId)
        return;
    m_answered = true;
    m_memberCount = members.size();
    const RightsMask mask = m_readOnly ? rights::Read : (rights::Read | rights::Edit | rights::Copy | rights::Print);
    IVDocument *document = activeDocument();
    if (!document) {
        reject();
        return;
    }
    int limit = m_memberLimit;
    if (addPrincipalToDocument(document, mask, principal::Group, m_contactId, &limit))
        enterSuccessState();
    else if (limit > m_memberLimit)
        enterExceededState();
    else
        enterFailureState(true);
}

void VxPermissionTeamSaveTip::onTeamInfoRequestTimeout()
{
    if (!m_answered)
        enterFailureState();
}

void VxPermissionTeamSaveTip::onCancelButtonClicked()
{
    if (m_limitExceeded) {
        accept();
        return;
    }
    sendUsageEventArgs(13, 3, QString::number(checkedRadioIndex()), QString());
    done(cancelResult());
}

void VxPermissionTeamSaveTip::onCloseButtonClicked()
{
    if (m_limitExceeded) {
        accept();
        return;
    }
    sendUsageEventArgs(13, 4, QString::number(checkedRadioIndex()), QString());
    reject();
}

void VxPermissionTeamSaveTip::onUserInfoChanged(int)
{
    if (tipAccountService() && !isTipUserSignedIn())
        reject();
}

void VxPermissionTeamSaveTip::onLogincancel()
{
    reject();
}

void VxPermissionTeamSaveTip::onDisconnected()
{
    reject();
}
