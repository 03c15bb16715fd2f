#include "tips/vxnopermissiontipdlg.h"

#include <QPushButton>

#include "core/accounthelpers.h"
#include "core/featureswitch.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "tips/permissionapplication.h"
#include "tips/vxcorvanetipdlg.h"

namespace {

const char kContext[] = "VxNoPermissionTipDlg";

// What each refusal code names: the refused action, the missing right and the telemetry type.
struct Refusal
{
    int code;
    const char *action;
    const char *right;
    RightsMask rightBit;
    int telemetryType;
};

const Refusal kRefusals[] = {
    {400004, QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "save"), QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "edit"),
     rights::Edit, 6},
    {400005, QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "saveas"), QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "saveas"),
     rights::SaveAs, 4},
    {400006, QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "copy"), QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "copy"),
     rights::Copy, 2},
    {400007, QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "print"), QT_TRANSLATE_NOOP("VxNoPermissionTipDlg", "print"),
     rights::Print, 3},
};

const Refusal *refusalOf(int errorCode)
{
    for (const Refusal &refusal : kRefusals) {
        if (refusal.code == errorCode)
            return &refusal;
    }
    return nullptr;
}

// Parks the tip off the screen while another tip runs over it.
class OffScreenScope
{
public:
    explicit OffScreenScope(QWidget *widget)
        : m_widget(widget)
        , m_position(widget->pos())
    {
        m_widget->move(100000, 100000);
    }
    ~OffScreenScope() { m_widget->move(m_position); }

private:
    QWidget *m_widget;
    QPoint m_position;
};

} // namespace

QString VxNoPermissionTipDlg::taskId()
{
    return QStringLiteral("NoPermissionTipDlgTask");
}

VxNoPermissionTipDlg::VxNoPermissionTipDlg(QWidget *parent, int errorCode, const QString &userId)
    : VxPermissionNewWebTipDlg(parent)
    , m_errorCode(errorCode)
    , m_userId(userId)
{
    setObjectName(QStringLiteral("VxNoPermissionTipDlg"));
    fillNoRightTexts();
    setTitleText(tr("Can't %1 document").arg(m_actionWord));
    setContentText(VxCorvaneTipDlg::tr("The document had opened private document protecion,") + m_firstMessage
                   + tr("If you want to %1, please contact document creator for permission.").arg(m_rightWord));

    const bool canApply =
        isApplyPermissionEnabled() && (isActiveDocumentSecurityFlagSet() || !TxIsLocalNetworkDisconnect());
    if (canApply) {
        setOnlyOk(false);
        setOkButtonText(tr("Apply Permission"));
        cancelButton()->setText(VxCorvaneTipDlg::tr("Cancel"));
    } else {
        setOnlyOk(true);
        setOkButtonText(VxCorvaneTipDlg::tr("OK"));
    }

    fitButtonToText(okButton());
    fitTipToContent(this);

    connect(CurrentDocRightDataHandler::instance(), &CurrentDocRightDataHandler::sig_finishedApplyMorePermission,
            this, &VxNoPermissionTipDlg::onFinishedApplyPermission);

    QString name;
    QString loginType;
    loginTypeDisplayName(userId, &name, &loginType, false);
    m_accountText = QStringLiteral("%1(%2)").arg(truncateWithEllipsis(name, 9), loginType);
    m_accountWhole = QStringLiteral("%1(%2)").arg(name, loginType);
}

void VxNoPermissionTipDlg::fillNoRightTexts()
{
    const Refusal *refusal = refusalOf(m_errorCode);
    if (!refusal) {
        m_telemetryType = 0;
        return;
    }
    m_actionWord = tr(refusal->action);
    m_rightWord = tr(refusal->right);
    m_telemetryType = refusal->telemetryType;
    m_firstMessage = m_errorCode == 400004
                         ? tr("You haven't %1 right or permission was reclyed by document owner.").arg(m_rightWord)
                         : tr("You haven't %1 right, can't %1 document.").arg(m_rightWord);
}

unsigned VxNoPermissionTipDlg::requestedOperationMask() const
{
    const Refusal *refusal = refusalOf(m_errorCode);
    return applicationOperationBits(activeDocumentHeldRights() | (refusal ? refusal->rightBit : 0));
}

void VxNoPermissionTipDlg::sendApplyRequest()
{
    if (CurrentDocRightDataHandler::instance()->applyMorePermission(static_cast<int>(requestedOperationMask()), taskId(), QString()))
        okButton()->setEnabled(false);
}

void VxNoPermissionTipDlg::onOKButtonClicked()
{
    if (isOnlyOk()) {
        accept();
        return;
    }
    sendApplyRequest();
    postApplyPermissionRequestEvent(m_telemetryType, 1);
}

void VxNoPermissionTipDlg::onFinishedApplyPermission(int result, const QString &task)
{
    if (task != taskId())
        return;
    const ApplicationResultTexts texts = applicationResultTexts(kContext, result, m_failureCount);
    if (texts.failed)
        ++m_failureCount;
    postApplyPermissionRequestEvent(m_telemetryType, texts.telemetryAction);

    int answer = 0;
    {
        OffScreenScope parked(this);
        answer = execApplicationResultTip(this, kContext, texts, m_accountText, m_rightWord, m_accountWhole);
    }
    if (texts.retryOffered && answer == 1) {
        sendApplyRequest();
        return;
    }
    reject();
}
