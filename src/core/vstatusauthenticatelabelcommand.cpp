/*
 * Keeps a status-bar label in step with the evidence state of the current document and leads a
 * click to the authentication page. update() tells apart a document without a record, one with
 * broken authentication and one with a stored state, fills the member text and icon, and pushes
 * them to the command in one place at the end. The evidence id last read is shared by all labels,
 * and applyTamperedLook() writes to the record it names, so it must be set first. Clicks go to an
 * inner command owned by the label.
 */
#include "core/vstatusauthenticatelabelcommand.h"

#include "core/statuslabelvisibility.h"
#include "core/vxcorvanecommand.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "vapplication.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

namespace {
// Keeps its old value while the current document has no evidence record.
QString s_sharedEvidenceId;
} // namespace

VStatusAuthenticateLabelCommand::VStatusAuthenticateLabelCommand(QObject *host, QObject *parent)
    : VStatusPermissionLabelCommand(host, parent)
    , m_inner(new VxCorvaneCommand(host, parent))
{
    m_inner->setDefaultPage(corvane::kPageDocumentAuthenticate);
}

VStatusAuthenticateLabelCommand::~VStatusAuthenticateLabelCommand()
{
    delete m_inner;
}

QString VStatusAuthenticateLabelCommand::sharedEvidenceId()
{
    return s_sharedEvidenceId;
}

// Expects s_sharedEvidenceId to name the current document. The stored state is changed along with
// the look, so a later update can arrive here through the stored state as well.
void VStatusAuthenticateLabelCommand::applyTamperedLook()
{
    m_state = EvidenceTampered;
    VxEvidenceDocInstance::instance()->setEvidenceState(s_sharedEvidenceId, EvidenceTampered);
    m_text = tr("document tampered");
    m_icon = VApplication::loadIcon(QStringLiteral("Statusbar_ManipulationIcon"));
    m_detail = tr("Document content has been modified.");
}

void VStatusAuthenticateLabelCommand::update()
{
    VxEvidenceDocInstance *evidence = VxEvidenceDocInstance::instance();
    // Asked once per process: the answer at the first update of any label holds for the rest of
    // the run.
    static const bool supported = evidence->isSupportDocAuthenticate();
    if (!supported)
        return;

    // While no text is held, the command's own look is taken over. None of the states below
    // changes the colour read here.
    if (m_text.isEmpty()) {
        m_icon = icon();
        m_text = text();
        m_detail = detail();
        m_textColor = textColor();
        setDetail(m_detail);
    }

    IVDocument *doc = getCurrentDocment();
    if (!doc)
        return;
    IVSecurityDocument *security = doc->securityDocument();
    if (!security) {
        // Hidden and announced once; further updates find the label hidden and stay silent.
        if (isVisible()) {
            setVisible(false);
            notify();
        }
        return;
    }

    if (!security->hasEvidenceRecord()) {
        m_state = EvidenceNone;
        m_text = tr("No authentication status");
        m_icon = VApplication::loadIcon(QStringLiteral("Statusbar_UnAuthenticate"));
    } else if (doc->isAuthenticationBroken()) {
        // The tampered mark goes to this document's record, not to the last one read.
        const QString id = evidenceIdOfDocument(doc);
        if (!m_prompted.contains(doc)) {
            // Marked before the notice opens, because its event loop can bring update() back for
            // the same document, which would then open a second notice.
            m_prompted.insert(doc, true);
            showReauthenticateNotice();
            // The notice runs its own event loop: a document switched or closed meanwhile
            // is left to the next update.
            if (getCurrentDocment() != doc)
                return;
        }
        // Assigned only now, since updates run during the notice may have put another document's
        // id here.
        s_sharedEvidenceId = id;
        applyTamperedLook();
    } else {
        s_sharedEvidenceId = evidenceIdOfDocument(doc);
        const int state = evidence->evidenceState(s_sharedEvidenceId);
        if (state == EvidenceTampered) {
            applyTamperedLook();
        } else if (state == EvidenceAuthenticated) {
            m_state = state;
            m_text = tr("document authenticated");
            m_icon = VApplication::loadIcon(QStringLiteral("Statusbar_Authenticate"));
            m_detail = tr("Document authenticated, document modification will be marked with tamper mark.");
        } else if (state == EvidenceAuthenticating) {
            m_state = state;
            m_text = tr("document authenticating");
            m_icon = VApplication::loadIcon(QStringLiteral("Statusbar_Authenticate"));
        } else if (state == EvidenceNotVerified) {
            // The service could not confirm the record: neither authenticated nor tampered.
            m_state = state;
            m_text = tr("authentication not verified");
            m_icon = VApplication::loadIcon(QStringLiteral("Statusbar_UnAuthenticate"));
            m_detail = tr("The evidence service could not be asked; the authentication of this document is not verified.");
        }
    }

    setText(m_text);
    setTextColor(m_textColor);
    setIcon(m_icon);
    setDetail(m_detail);
    bool visible = false;
    // Asked after the state has been settled, because the rule reads the evidence state from the
    // same store: a document just marked tampered counts as authenticated there.
    statusLabelVisibility(doc, nullptr, &visible);
    if (isVisible() != visible) {
        setVisible(visible);
        notify();
    }
    on_command_changed();
}

void VStatusAuthenticateLabelCommand::trigger()
{
    sendUsageEventArgs(7, 11, QString::number(m_state), QString());
    VxCorvaneCommand::triggerAuthentication(m_inner);
}

// Blocks until the notice is closed, with events running meanwhile, so a caller must check its
// document again afterwards. A result of 0 sends no usage record.
void VStatusAuthenticateLabelCommand::showReauthenticateNotice()
{
    postAuthenticationPromptEvent(4);
    VxPermissionNewWebTipDlg notice(VxApplication::currentMainWindow());
    notice.setOnlyOk(true);
    notice.setOkButtonText(tr("i know"));
    notice.setTitleText(tr("again authenticate"));
    notice.setContentText(QStringLiteral("%1\n%2").arg(
        tr("The current document already through the authentication, edited certification will be failure"),
        tr("to authenticate again")));
    if (notice.exec() != 0)
        sendUsageEventArgs(7, 10, QStringLiteral("1"), QString());
}
