#include "dialogs/protection/vxdocauthenticatedlg.h"

#include <QCursor>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "core/documentfunctions.h"
#include "core/comref.h"
#include "core/companydepartments.h"
#include "core/passworddocumentroad.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/evidencereplies.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "ui_docauthenticatedlg.h"
#include "vzelstyle.h"
#include "widgets/vxwidgetscale.h"

namespace {

constexpr int kRunDelayMs = 100;
constexpr int kNameWidth = 328;

// Usage records of the dialog (category 7).
constexpr int kUsageCategory = 7;
constexpr int kUsageNetworkPage = 3;
constexpr int kUsageSucceeded = 4;
constexpr int kUsageCopyDna = 14;
constexpr int kUsageFirstAuthentication = 17;

void usage(int id)
{
    sendUsageEventArgs(kUsageCategory, id, QString(), QString());
}

void setPixelFont(QWidget *widget, int designPixels)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(designPixels));
    widget->setFont(font);
}

void setPicture(QLabel *label, const QPixmap &picture)
{
    label->setPixmap(picture.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

ComRef<IVDocSecurityInfo> securityInfoOf(IVSecurityDocument *sec)
{
    ComRef<IVDocSecurityInfo> info;
    if (FAILED(queryInterface(sec, info.put())))
        return ComRef<IVDocSecurityInfo>();
    return info;
}

} // namespace

QString splitDnaForDisplay(const QString &dna)
{
    const int at = qMin(dna.size() / 2 + 4, dna.size());
    return dna.left(at) + QLatin1Char('\n') + dna.mid(at);
}

VxDocAuthenticateDlg::VxDocAuthenticateDlg(QWidget *parent, VxCorvaneDlgV2 *owner)
    : QStyleDialog(parent)
    , ui(std::make_unique<Ui_DocAuthenticateDlg>())
    , m_owner(owner)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DocAuthenticateDlg"));
    initForm();
    connect(ui->bntClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bntMin, &QPushButton::clicked, this, &VxDocAuthenticateDlg::onMinClicked);
    connect(ui->copyBnt, &QPushButton::clicked, this, &VxDocAuthenticateDlg::onCopyDNA);
    connect(ui->refreshLinkLabel, &UserLineLinkLabel::labelClicked, this, &VxDocAuthenticateDlg::onRefreshLinkClicked);
}

VxDocAuthenticateDlg::~VxDocAuthenticateDlg()
{
    // The record this run created ends with the dialog's final state.
    if (!m_authNo.isEmpty())
        VxEvidenceDocInstance::instance()->setEvidenceState(m_authNo, m_state);
}

void VxDocAuthenticateDlg::setCopyPreparation(CopyPreparation preparation)
{
    m_prepareCopy = std::move(preparation);
}

void VxDocAuthenticateDlg::initForm()
{
    scaleFormLayouts(this);
    for (QWidget *widget : findChildren<QWidget *>()) {
        const QSize minimum = widget->minimumSize();
        const QSize maximum = widget->maximumSize();
        widget->setMinimumSize(VZELStyle::dpiScaledSize(minimum));
        if (maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX)
            widget->setMaximumSize(
                maximum.width() < QWIDGETSIZE_MAX ? vxscale::px(maximum.width()) : QWIDGETSIZE_MAX,
                maximum.height() < QWIDGETSIZE_MAX ? vxscale::px(maximum.height()) : QWIDGETSIZE_MAX);
    }
    setFixedSize(VZELStyle::dpiScaledSize(QSize(564, 362)));
    ui->stackedWidget->setCurrentWidget(ui->authenticatingPage);

    // Sized before the pictures are scaled to them.
    for (QLabel *label : {ui->authenticatingIcon, ui->authenticateSuccessIcon, ui->authdocIcon, ui->unauthenticateIcon})
        label->resize(label->minimumSize());
    setPicture(ui->authenticatingIcon, QPixmap(pixmapNamePathFormat().arg(QStringLiteral("authenticating.png"))));
    const QString svg = svgPathFormat(true);
    ui->authenticateSuccessIcon->setPixmap(
        renderSvgPixmap(svg.arg(QStringLiteral("authenticate_success")), ui->authenticateSuccessIcon->size()));
    ui->authdocIcon->setPixmap(renderSvgPixmap(svg.arg(QStringLiteral("authenticated")), ui->authdocIcon->size()));
    ui->unauthenticateIcon->setPixmap(
        renderSvgPixmap(svg.arg(QStringLiteral("networkInterruption")), ui->unauthenticateIcon->size()));
    const QSize buttonSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    ui->bntClose->setIcon(QIcon(renderSvgPixmap(svg.arg(QStringLiteral("dialog_close_normal")), buttonSize)));
    ui->bntClose->setIconSize(buttonSize);
    ui->bntMin->setIcon(QIcon(pixmapNamePathFormat().arg(QStringLiteral("min_icon.png"))));
    ui->bntMin->setIconSize(buttonSize);

    ui->bntClose->hide();
    ui->bntMin->hide();
    ui->widget_2->hide();
    ui->authenticateDNA->setUnderline(true);
    ui->refreshLinkLabel->setUnderline(true);
    ui->progressBar->setMaximum(vxscale::px(100));
    ui->progressBar->setValue(vxscale::px(70));

    setPixelFont(ui->authenticatingLabel, 24);
    setPixelFont(ui->label_4, 24);
    setPixelFont(ui->label, 12);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->authenticatingText, ui->label_5, ui->labelName_4, ui->authenticateName, ui->authenticateTime_1,
             ui->authenticateTime, ui->authenticateDNATitle, ui->authenticateDNA, ui->copyBnt,
             ui->unauthenticateText, ui->refreshLinkLabel})
        setPixelFont(w, 14);
}

void VxDocAuthenticateDlg::onRunCheckDocAuthenticate()
{
    QTimer::singleShot(kRunDelayMs, this, &VxDocAuthenticateDlg::onCheckDocAuthenticate);
}

void VxDocAuthenticateDlg::onRefreshLinkClicked()
{
    // The earlier run's record ends with the state it left before its number is dropped.
    if (!m_authNo.isEmpty())
        VxEvidenceDocInstance::instance()->setEvidenceState(m_authNo, m_state);
    m_authNo.clear();
    ui->stackedWidget->setCurrentWidget(ui->authenticatingPage);
    ui->bntClose->hide();
    ui->bntMin->hide();
    QTimer::singleShot(kRunDelayMs, this, &VxDocAuthenticateDlg::onCheckDocAuthenticate);
}

void VxDocAuthenticateDlg::onCheckDocAuthenticate()
{
    IVDocument *doc = activeDocument();
    IVSecurityDocument *sec = doc ? doc->securityDocument() : nullptr;
    IVDocumentRights *rights = sec ? sec->rights() : nullptr;
    if (!rights) {
        showCannotStart();
        return;
    }
    VxEvidenceDocInstance *client = VxEvidenceDocInstance::instance();

    QString oldId;
    const bool hadEvidence = sec->hasEvidence() != 0;
    if (hadEvidence) {
        oldId = evidenceIdOfDocument(doc);
        m_state = client->evidenceState(oldId);
    }
    // The number of an earlier run is never sent again; its record keeps the earlier state.
    if (!m_authNo.isEmpty())
        client->setEvidenceState(m_authNo, m_state);
    m_authNo.clear();
    client->exchangeAuthNo(&m_authNo);
    if (m_authNo.isEmpty()) {
        showFailure();
        endRun();
        return;
    }
    client->setEvidenceState(m_authNo, EvidenceAuthenticating);

    // Without a snapshot a failed run could not put the rights back: nothing is changed.
    ComRef<IUnknown> snapshot;
    if (FAILED(rights->snapshot(snapshot.put())) || !snapshot) {
        client->removeEvidence(m_authNo);
        m_authNo.clear();
        showFailure();
        endRun();
        return;
    }
    // Where the save goes decides what the run puts back; a host that cannot say stops it.
    const int readOnlyAnswer = authenticationReadOnlyAnswer(doc);
    if (readOnlyAnswer < 0) {
        client->removeEvidence(m_authNo);
        m_authNo.clear();
        showFailure();
        endRun();
        return;
    }
    const bool readOnly = readOnlyAnswer == 1;
    // The record of an earlier authentication, put back when this run fails.
    ComRef<IUnknown> earlierRecord;
    if (hadEvidence)
        sec->evidence(earlierRecord.put());
    ComRef<IVDocSecurityInfo> info = securityInfoOf(sec);
    const qint64 companyId = info ? info->companyId() : -1;

    BSTR number = tlv::allocBstr(m_authNo);
    const HRESULT numbered = sec->setAuthNo(number);
    SysFreeString(number);
    if (FAILED(numbered)) {
        client->removeEvidence(m_authNo);
        m_authNo.clear();
        showFailure();
        endRun();
        return;
    }
    protectForCompanyDepartment(doc);
    const HRESULT prepared = m_prepareCopy ? m_prepareCopy(doc) : E_NOTIMPL;
    sec->setAuthNo(nullptr);

    // The document as it was before the run.
    const auto rollBack = [&] {
        sec->setEvidence(earlierRecord.get());
        rights->restore(snapshot.get());
        if (info)
            info->setCompanyId(companyId);
    };

    // The saved file must carry the record of this run's number; a read-only document's copy
    // does when it was saved.
    const bool carriesNumber =
        SUCCEEDED(prepared) && (readOnly || (sec->hasEvidence() && evidenceIdOfDocument(doc) == m_authNo));
    if (!carriesNumber) {
        // A save to the document's own file ran: the document stays as that file now is.
        if (FAILED(prepared) || readOnly)
            rollBack();
        client->removeEvidence(m_authNo);
        m_authNo.clear();
        done(1);
        return;
    }

    BSTR data = nullptr;
    m_evidenceData.clear();
    if (SUCCEEDED(sec->evidenceData(&data)))
        m_evidenceData = tlv::fromBstr(data).toUtf8();
    SysFreeString(data);

    int result = client->authEvidenceDoc(m_authNo, m_evidenceData);
    if (result == EvidenceSucceeded) {
        VxEvidenceDocInfo record;
        result = client->searchEvidenceDoc(m_authNo, &record);
        if (result == EvidenceSucceeded)
            m_info = record;
    }
    if (result != EvidenceSucceeded) {
        // Nothing was registered, but the saved file holds the new record: it shows as not
        // verified, as it does when the file is opened again.
        VxEvidenceDocInfo unconfirmed;
        unconfirmed.zelUserId = currentUserId();
        unconfirmed.state = EvidenceNotVerified;
        client->setEvidenceInfo(m_authNo, unconfirmed);
        if (readOnly) {
            // The save went to a copy: the document stays as its file is, and the record is
            // the copy's, not this run's to settle.
            rollBack();
            m_authNo.clear();
        } else {
            // The open document keeps the record and the protection its file was saved with.
            if (!oldId.isEmpty() && oldId != m_authNo)
                client->removeEvidence(oldId);
            m_state = EvidenceNotVerified;
        }
        showFailure();
        endRun();
        return;
    }

    if (!hadEvidence || readOnly)
        usage(kUsageFirstAuthentication);
    usage(kUsageSucceeded);
    showSuccess();
    m_state = EvidenceAuthenticated;
    m_info.state = EvidenceAuthenticated;
    client->setEvidenceInfo(m_authNo, m_info);
    if (readOnly)
        rollBack();   // the copy is authenticated; the document and its record stay as its file
    else if (!oldId.isEmpty() && oldId != m_authNo)
        client->removeEvidence(oldId);
    endRun();
}

void VxDocAuthenticateDlg::showSuccess()
{
    ui->stackedWidget->setCurrentWidget(ui->authenticateSuccessPage);
    fillDocumentName();
    ui->authenticateTime->setText(m_info.authTime);
    ui->authenticateDNA->setText(splitDnaForDisplay(m_info.fileHash));
}

void VxDocAuthenticateDlg::fillDocumentName()
{
    QString name;
    if (IVDocument *doc = activeDocument()) {
        BSTR text = nullptr;
        if (SUCCEEDED(doc->fileName(&text)))
            name = tlv::fromBstr(text);
        SysFreeString(text);
    }
    if (name.isRightToLeft())
        name.prepend(QChar(0x200E));
    QLabel *label = ui->authenticateName;
    label->setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(label->font());
    const int limit = vxscale::px(kNameWidth);
    if (metrics.horizontalAdvance(name) >= limit) {
        label->setFixedWidth(limit);
        label->setToolTip(name);
        name = metrics.elidedText(name, Qt::ElideMiddle, limit, Qt::TextSingleLine);
    }
    label->setText(name);
}

void VxDocAuthenticateDlg::showFailure()
{
    usage(kUsageNetworkPage);
    ui->stackedWidget->setCurrentWidget(ui->authenticateFailedPage);
}

void VxDocAuthenticateDlg::showCannotStart()
{
    // Nothing to authenticate: the page says so and the dialog can be closed.
    ui->authenticatingLabel->setText(tr("cannot authenticate"));
    ui->authenticatingText->setText(tr("There is no protected document to authenticate."));
    ui->progressBar->hide();
    ui->bntClose->show();
}

void VxDocAuthenticateDlg::endRun()
{
    emit sendAuthenticateState(m_state);
    ui->bntClose->show();
    ui->bntMin->hide();
}

void VxDocAuthenticateDlg::onCopyDNA()
{
    usage(kUsageCopyDna);
    copyToClipboard(m_info.fileHash);
    QToolTip::showText(QCursor::pos(), tr("replicated"), this);
}

void VxDocAuthenticateDlg::onMinClicked()
{
    if (windowState() != Qt::WindowMinimized)
        setWindowState(Qt::WindowMinimized);
}
