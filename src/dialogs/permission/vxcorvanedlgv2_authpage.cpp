// The second-generation permission dialog's authentication page.

#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QToolTip>

#include "core/comref.h"
#include "core/modulesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/permission/v2authenticationrun.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountrequests.h"
#include "service/vxcorvanememberservice.h"
#include "ui_dlgdocsecurityv2.h"
#include "vzelstyle.h"

using namespace corvanedlgv2;

namespace {

// The numbered notice items, built once.
const QString &noticeText()
{
    static const QString text = [] {
        const QStringList items{
            QObject::tr("After the document is certified, it will become your own document. Others cannot be "
                        "authenticated and can be authorized to view it."),
            QObject::tr("Document authentication only support doc, docx format."),
            QObject::tr("To protect your privacy, automatically transfer the encrypted document and log in to the "
                        "ZEL account to view it.")};
        QStringList numbered;
        for (int i = 0; i < items.size(); ++i)
            numbered << QStringLiteral("%1.%2").arg(i + 1).arg(items.at(i));
        return numbered.join(QStringLiteral("\n\n"));
    }();
    return text;
}

} // namespace

// --- authentication page

HRESULT VxCorvaneDlgV2::prepareAuthenticateCopyQuietly(IVDocument *document)
{
    setHideEncryptButton(true);
    const HRESULT hr = prepareAuthenticateCopy(document);
    setHideEncryptButton(false);
    return hr;
}

void VxCorvaneDlgV2::onBtnDocAuthenticateClicked()
{
    if (!isUserLogined()) {
        m_authWaitingLogin = true;
        ui->tabWidget->setCurrentWidget(ui->AccountEncrypt);
        ui->accountEncryptPageContent->setCurrentWidget(ui->logoutPage);
        return;
    }
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return;
    int state = EvidenceNone;
    if (security->hasEvidenceRecord()) {
        const QString id = evidenceIdOfDocument(document);
        state = VxEvidenceDocInstance::instance()->evidenceState(id);
        m_evidence = VxEvidenceDocInstance::instance()->evidenceInfo(id);
    }
    refreshAuthenticatePage(state);
    m_evidenceTipState = cachedEvidenceTip();
    if (m_evidenceTipState < 0) {
        showAuthenticateNotice(true);
        m_evidenceTipState = 0;
    }
}

void VxCorvaneDlgV2::refreshAuthenticatePage(int state)
{
    sendUsageEventArgs(7, 2, QString(), QString());
    ui->tabWidget->setCurrentWidget(ui->DocAuthenticate);
    // Evidence the service has not confirmed (not verified, or a run under way) is no
    // authentication: it gets the unauthenticated page with a look of its own.
    const bool unconfirmed = state == EvidenceNotVerified || state == EvidenceAuthenticating;
    const QString stateText = state == EvidenceNone ? tr("(unauthorized)")
                              : unconfirmed         ? tr("(not verified)")
                                                    : tr("(Has been tampered with)");
    IVDocument *document = activeDocument();
    const QString name = fileNameOf(document);
    if (state == EvidenceAuthenticated) {
        sendUsageEventArgs(7, 5, QString(), QString());
        ui->stackedWidget->setCurrentWidget(ui->authorizedPage);
        setElidedName(ui->authenticateName, name, 285);
        ui->authenticateTime->setTextFormat(Qt::PlainText);
        ui->authenticateTime->setText(m_evidence.authTime);
        QString dna = m_evidence.fileHash;
        dna.insert(qMin(dna.size(), dna.size() / 2 + 4), QLatin1Char('\n'));
        ui->authenticateDNA->setTextFormat(Qt::PlainText);
        ui->authenticateDNA->setText(dna);
        return;
    }
    if (state != EvidenceNone && state != EvidenceTampered && !unconfirmed)
        return;
    ui->stackedWidget->setCurrentWidget(ui->unAuthorizedPage);
    const bool author = isCurrentUserEvidenceAuthor();
    static const QString tamperedText =
        tr("Detect the document has been modified, suggest to certification, to protect the document.");
    static const QString plainText =
        QStringLiteral("%1\n%2").arg(tr("Use the ZEL account certification documents, document for protection."),
                                     tr("Effectively prevent tampering with others, according to time back out of the "
                                        "original author."));
    const QString format = pixmapNamePathFormat();
    if (unconfirmed) {
        ui->authenticateTextLabel->setText(
            tr("The evidence service could not confirm this document's authentication. Check your network, or "
               "authenticate the document again."));
        ui->authenticateBnt->setText(tr("again authenticate"));
        ui->unAuthdocIcon->setPixmap(
            scaledTo(format.arg(QStringLiteral("accountencrypt_zel.png")), ui->unAuthdocIcon->size()));
    } else if (state == EvidenceTampered && author) {
        sendUsageEventArgs(7, 7, QString(), QString());
        ui->authenticateTextLabel->setText(tamperedText);
        ui->authenticateBnt->setText(tr("again authenticate"));
        ui->unAuthdocIcon->setPixmap(renderSvgPixmap(format.arg(QStringLiteral("tampered.svg")), ui->unAuthdocIcon->size()));
    } else {
        ui->authenticateTextLabel->setText(plainText);
        ui->authenticateBnt->setText(tr("Start authenticate"));
        ui->unAuthdocIcon->setPixmap(
            scaledTo(format.arg(QStringLiteral("accountencrypt_zel.png")), ui->unAuthdocIcon->size()));
    }
    setElidedName(ui->unAuthenticateName, name, 325);
    ui->unAuthenticateTpye->setText(stateText);
    const QString time = m_evidence.authTime.isEmpty()
                             ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                             : m_evidence.authTime;
    if (!author) {
        ui->widget->setFixedHeight(scaled(119));
        QString nickname;
        userNickname(m_evidence.zelUserId, &nickname);
        ui->unAuthenticateTime->setTextFormat(Qt::RichText);
        ui->unAuthenticateTime->setText(QStringLiteral("<p style='line-height:150%'>%1</p>\n%2")
                                            .arg(tr("document authors : %1").arg(nickname.toHtmlEscaped()),
                                                 tr("The authenticate time : %1").arg(time.toHtmlEscaped())));
        sendUsageEventArgs(7, 8, QString(), QString());
    } else {
        ui->widget->setFixedHeight(scaled(112));
        ui->unAuthenticateTime->setTextFormat(Qt::PlainText);
        ui->unAuthenticateTime->setText(tr("The update time : %1").arg(time));
    }
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::showAuthenticateNotice(bool firstUse)
{
    sendUsageEventArgs(7, 13, QString(), QString());
    auto *tip = new VxAuthenticatTipDlg(this);
    tip->setFixedSize(VZELStyle::dpiScaledSize(QSize(460, 307)));
    tip->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(0, 10, 0, 0)));
    tip->setContentTopSpacing(scaled(4));
    tip->setCheckBoxVisible(true);
    tip->setCheckBoxText(QObject::tr("This information is no longer prompted during document authentication"));
    tip->setOkButtonText(QObject::tr("i know"));
    tip->setTitleText(QObject::tr("authenticate notice"));
    tip->setLinkRowVisible(true);
    tip->setContentText(noticeText());
    // Wider than drawn where the agreement line or the check box row needs it (English).
    tip->ensurePolished();
    if (QLayout *rows = tip->layout()) {
        rows->activate();
        const int needed = rows->minimumSize().width();
        if (needed > tip->width())
            tip->setFixedWidth(needed);
    }
    const bool checked = firstUse || cachedEvidenceTip() > 0;
    tip->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    tip->setOkButtonEnabled(checked);
    const int r = tip->exec();
    const int state = int(tip->checkBoxState());
    if (state != cachedEvidenceTip()) {
        writeIsShowEvidenceTip(state);
        cachedEvidenceTip() = state;
    }
    if (r != 0)
        sendUsageEventArgs(7, 13, QStringLiteral("1"), QString());
    delete tip;
}

void VxCorvaneDlgV2::showAuthorTip(const QString &text)
{
    VxAuthenticatTipDlg tip(this);
    tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(420, 216)));
    tip.setOkButtonText(QObject::tr("i know"));
    tip.setTitleText(QObject::tr("tip"));
    tip.setContentFontSize(14);
    tip.setContentText(text);
    tip.exec();
}

void VxCorvaneDlgV2::onStartAuthenticateClicked()
{
    if (cachedEvidenceTip() <= 0)
        showAuthenticateNotice(false);
    sendUsageEventArgs(7, 2, QStringLiteral("1"), QString());
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return;
    if (security->hasEvidenceRecord() && !isCurrentUserEvidenceAuthor()) {
        sendUsageEventArgs(7, 8, QStringLiteral("1"), QString());
        sendUsageEventArgs(7, 9, QString(), QString());
        showAuthorTip(QObject::tr(
            "The current account does not match the identity of the document author and cannot be re-certified"));
        return;
    }
    if (security->protectionCount() != 0 && !isCurrentUserDocumentCreator(document)) {
        sendUsageEventArgs(7, 16, QString(), QString());
        showAuthorTip(QObject::tr(
            "I'm sorry, but you are not the founder of the current document, unable to authenticate"));
        sendUsageEventArgs(7, 16, QStringLiteral("1"), QString());
        return;
    }
    if (security->hasEvidenceRecord()
        && VxEvidenceDocInstance::instance()->evidenceState(evidenceIdOfDocument(document)) == EvidenceTampered)
        sendUsageEventArgs(7, 6, QString(), QString());
    setAuthenticatingState();
    const int result = runDocumentAuthentication(this, &m_evidence);
    resetStartAuthenticateButton();
    if (result == 0)
        refreshAuthenticatePage(m_evidence.state);
}

void VxCorvaneDlgV2::setAuthenticatingState()
{
    ui->authenticateBnt->setText(tr("authenticating"));
    ui->authenticateBnt->setEnabled(false);
    ui->authenticateBnt->setStyleSheet(
        QStringLiteral("background: #E5E5E5;border:0px;font-family:'微软雅黑';font-size:%1px;border-radius:4px;"
                       "color:#B2B2B2;")
            .arg(QString::number(VZELStyle::dpiScaled(14), 'g', 6)));
}

void VxCorvaneDlgV2::resetStartAuthenticateButton()
{
    static const QString style = [] {
        const QString px = QString::number(VZELStyle::dpiScaled(14), 'g', 6);
        return QStringLiteral("%1%2%3")
            .arg(QStringLiteral("QPushButton{ background-color:#5083ec;border:0px;color:#ffffff;border-radius: 4px;"
                                "font-family:'微软雅黑';font-size:%1px;}")
                     .arg(px),
                 QStringLiteral("QPushButton:hover{background-color:#6796f9;border:0px;color:#ffffff;border-radius:4px;"
                                "font-family:'微软雅黑';font-size:%1px;}")
                     .arg(px),
                 QStringLiteral("QPushButton:pressed{background-color:#4072d8;border:0px;color:#ffffff;border-radius:"
                                "4px;font-family:'微软雅黑';font-size:%1px;}")
                     .arg(px));
    }();
    ui->authenticateBnt->setEnabled(true);
    ui->authenticateBnt->setText(tr("Start authenticate"));
    ui->authenticateBnt->setStyleSheet(style);
}

void VxCorvaneDlgV2::reciveAuthenticateState(int)
{
    resetStartAuthenticateButton();
}

void VxCorvaneDlgV2::onRecommendationsClicked()
{
    showAuthenticateNotice(false);
}

void VxCorvaneDlgV2::onAuthenticateSecretClicked()
{
    sendUsageEventArgs(7, 12, QString(), QString());
    // The evidence service's web host as deployed, http or https like every other address.
    const QString base = corvane::deploymentServiceBase(corvane::kServiceEvidence);
    if (!base.isEmpty())
        openUrlInBrowser(base + QStringLiteral("/bc/pc/user-guide"));
}

void VxCorvaneDlgV2::onCopyDNA()
{
    sendUsageEventArgs(7, 14, QString(), QString());
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_evidence.fileHash, QClipboard::Clipboard);
    QToolTip::showText(QCursor::pos(), tr("replicated"), this);
}

void VxCorvaneDlgV2::onSwitchOverAuthenticateTabPage()
{
    const int row = rowOfPage(TabPageIndex::DocumentAuthenticate);
    if (row >= 0) {
        if (ui->leftListWidget->currentRow() != row) {
            ui->leftListWidget->setCurrentRow(row);
        } else if (!ui->leftListWidget->item(row)->isHidden()) {
            onBtnDocAuthenticateClicked();
            if (!m_showing)
                sendUsageEventArgs(6, 95, QString(), QString());
        }
    }
    IVDocument *document = activeDocument();
    if (IVSecurityDocument *security = document ? document->securityDocument() : nullptr)
        sendUsageEventArgs(6, 92, security->hasEvidenceRecord() ? QStringLiteral("2") : QStringLiteral("1"), QString());
}
