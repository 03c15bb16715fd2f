/*
 * Shows whether the active document is authenticated and offers the actions that fit, beside the
 * signed-in account. The constructor scales the form once, sets the fonts and draws the
 * unauthenticated page as a start; the real state is read after the dialog is shown, through
 * onDelayLoad and refreshEvidenceState. That method fills m_state and m_evidence, and
 * updateStatePage turns them into texts, buttons, tag and colour. Both updateStatePage and
 * updateAccountRow end in fitToTexts, because the window has a fixed size that must follow its
 * texts.
 */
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

namespace {

VCloudAccountService *accountService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

// The signed-in account's record (signed out without the service).
VZELUserInfo accountRecord()
{
    VZELUserInfo record;
    if (VCloudAccountService *service = accountService())
        service->userInfo(&record);
    return record;
}

// The account's picture as the row shows it: scaled up four times, cut to the ellipse that
// fills it, then brought down smoothly to 16 x 16. Null when the file gives no picture.
QPixmap roundAccountPicture(const QString &path)
{
    QImage image(path);
    if (image.isNull())
        return QPixmap();
    // Working at four times the size lets the last, smooth reduction average the ellipse's edge
    // pixels, which gives a softer rim than cutting at 16 x 16 would.
    image = image.scaled(VZELStyle::dpiScaledSize(image.size()) * 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage round(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill the corners outside the ellipse would
    // show them.
    round.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read for the reduction below.
        QPainter painter(&round);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(image));
        painter.drawEllipse(round.rect());
    }
    return QPixmap::fromImage(
        round.scaled(VZELStyle::dpiScaledSize(QSize(16, 16)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

constexpr int kTitleBand = 79;

// The bare number, without a unit; the style templates add the px. QString::number ignores the
// locale, so a fraction is written with the dot that style sheets need.
QString cssNumber(double length)
{
    return QString::number(VZELStyle::dpiScaled(length));
}

// Scales a size limit axis by axis but leaves QWIDGETSIZE_MAX alone, since Qt reads that value as
// no limit. At a scale of 1.5 a maximum of 120 x QWIDGETSIZE_MAX becomes 180 x QWIDGETSIZE_MAX.
// The qMin keeps a large scaled value within what Qt accepts.
QSize scaledBound(const QSize &size)
{
    const QSize s = VZELStyle::dpiScaledSize(size);
    return QSize(size.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.width(), QWIDGETSIZE_MAX),
                 size.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.height(), QWIDGETSIZE_MAX));
}

QString blueButtonStyle(bool withDisabled)
{
    QString style = QStringLiteral("QPushButton{color:#FFFFFF;background:#5087E5;border:none;border-radius:%1px;}"
                                   "QPushButton:hover{background:#7CABF2;}"
                                   "QPushButton:pressed{background:#3966BF;}")
                        .arg(cssNumber(3));
    // Added last on purpose: of rules with equal weight the later one wins, so a disabled button
    // stays grey while the mouse is over it.
    if (withDisabled)
        style += QStringLiteral("QPushButton:disabled{background:#E5E5E5;color:#B2B2B2;}");
    return style;
}

QString whiteButtonStyle()
{
    return QStringLiteral("QPushButton{background:rgba(255, 255, 255, 255);color:rgba(0, 0, 0, 204);"
                          "border-radius:%1px;border:%2px solid rgba(204, 204, 204, 255);}"
                          "QPushButton:hover{background:rgba(242, 242, 242, 255);"
                          "border:%2px solid rgba(178, 178, 178, 255);}"
                          "QPushButton:pressed{background:rgba(229, 229, 229, 255);"
                          "border:%2px solid rgba(153, 153, 153, 255);}")
        .arg(cssNumber(3), cssNumber(1));
}

// Works on a copy of the widget's own font, so family and weight stay and just the size changes.
void setPixelFont(QWidget *widget, int designPixels)
{
    QFont font = widget->font();
    font.setPixelSize(vxscale::px(designPixels));
    widget->setFont(font);
}

// True when the module object carries the property with a true value. A property that was not set
// reads as an invalid variant, which toBool turns into false, so the mode is off by default.
bool onlyAddPermissionMode()
{
    ModuleInstance *instance = moduleservices::instance();
    return instance && instance->moduleObject()->property("VxCorvaneInstance_OnlyAddPermission").toBool();
}

} // namespace

namespace documentauthenticatedlg {

// Telemetry knows the states 0 to 3: evidence the service did not confirm counts as
// unauthenticated there.
int reportedEvidenceState(int state)
{
    return state == EvidenceNotVerified ? int(EvidenceNone) : state;
}

// The security-info interface of the document's security object, or an empty reference when the
// query fails; callers have to test it before use.
ComRef<IVDocSecurityInfo> securityInfoOf(IVSecurityDocument *sec)
{
    ComRef<IVDocSecurityInfo> info;
    if (FAILED(queryInterface(sec, info.put())))
        return ComRef<IVDocSecurityInfo>();
    return info;
}

// A web tip with "i know" only.
void showKnownTip(QWidget *parent, const QString &text)
{
    VxPermissionNewWebTipDlg tip(parent);
    tip.setOnlyOk(true);
    tip.setOkButtonText(VxDocumentAuthenticateDlg::tr("i know"));
    tip.setTitleText(VxDocumentAuthenticateDlg::tr("tip"));
    tip.setContentText(text);
    centerOnMainWindow(&tip, parent);
    // Blocks until the tip is closed. Its result is dropped, since the tip offers one answer.
    tip.exec();
}

} // namespace documentauthenticatedlg

using namespace documentauthenticatedlg;

VxDocumentAuthenticateDlg::VxDocumentAuthenticateDlg(QWidget *parent)
    : VxPermissionTitleBaseDlg(parent)
    , ui(std::make_unique<Ui_DocumentAuthenticateDlg>())
{
    ui->setupUi(this);

    m_shadow = new VLiteShadowBorder(this, this, false, 10);
    m_shadow->setRadius(vxscale::px(4));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    connect(ui->pushButton_close, &QPushButton::clicked, this, &VxDocumentAuthenticateDlg::onCloseBtn);
    connect(ui->pushButton_auth, &QPushButton::clicked, this, &VxDocumentAuthenticateDlg::onAuthBtn);
    // Authenticating for the first time and again share one handler.
    connect(ui->pushButton_reAuth, &QPushButton::clicked, this, &VxDocumentAuthenticateDlg::onAuthBtn);
    connect(ui->pushButton_cancelAuth, &QPushButton::clicked, this, &VxDocumentAuthenticateDlg::onCancelAuthBtn);
    connect(ui->pushButton_copyDNA, &QPushButton::clicked, this, &VxDocumentAuthenticateDlg::onCopyDNABtn);
    connect(ui->widget_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationNotice, this,
            &VxDocumentAuthenticateDlg::onAuthNoticeBtn);
    connect(ui->widget_help, &VxAuthenticationHelpWidget::sig_ShowAuthenticationSecret, this,
            &VxDocumentAuthenticateDlg::onAuthSecretBtn);
    connect(ui->widget_help, &VxAuthenticationHelpWidget::sig_Clicked, this,
            &VxDocumentAuthenticateDlg::onHelpWidgetClicked);
    connect(ui->label_reflashPage, &UserLineLinkLabel::labelClicked, this,
            &VxDocumentAuthenticateDlg::onReflashLinkClicked);

    // Read once, here; onDelayLoad uses it to decide whether the document's rights must be
    // requested.
    m_securityFlag = isActiveDocumentSecurityFlagSet();

    // The order matters. applyScaledStyles multiplies the sizes it finds, so a second call would
    // scale the form twice. The fonts come before initWidgets, which measures the title and lays
    // out the first page with them.
    applyScaledStyles();
    applyFonts();
    initWidgets();

    // Resizes of the name label lead back to updateDocumentName through eventFilter, so the name
    // is cut anew for the new width.
    ui->label_documentname->installEventFilter(this);
    if (ModuleInstance *instance = moduleservices::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::userLoginFinish, this,
                    &VxDocumentAuthenticateDlg::onUserLoginFinished);
    }
    // Fills the row at once; without a module instance or member service there is no login signal
    // to do it later.
    updateAccountRow();
}

// Defined here, where the generated form class is complete, as unique_ptr needs the full type to
// delete ui.
VxDocumentAuthenticateDlg::~VxDocumentAuthenticateDlg() = default;

HRESULT VxDocumentAuthenticateDlg::prepareAuthenticateCopy(IVDocument *)
{
    return E_NOTIMPL;
}

HRESULT VxDocumentAuthenticateDlg::saveBeforeAuthenticate(IVDocument *)
{
    return E_NOTIMPL;
}

// --- form

void VxDocumentAuthenticateDlg::applyScaledStyles()
{
    const QList<QLayout *> layouts = findChildren<QLayout *>();
    for (QLayout *layout : layouts) {
        layout->setContentsMargins(VZELStyle::dpiScaledMargins(layout->contentsMargins()));
        layout->setSpacing(vxscale::px(layout->spacing()));
        for (int i = 0; i < layout->count(); ++i) {
            // Null for items that hold a widget or a nested layout. Nested layouts are found by
            // findChildren themselves, so their spacers get their turn there.
            QSpacerItem *spacer = layout->itemAt(i)->spacerItem();
            if (!spacer)
                continue;
            const QSizePolicy policy = spacer->sizePolicy();
            // Centring spacers keep growing; the fixed gaps keep their scaled size.
            const auto grow = [](QSizePolicy::Policy p) {
                return p == QSizePolicy::Expanding ? QSizePolicy::Expanding : QSizePolicy::Minimum;
            };
            const QSize size = VZELStyle::dpiScaledSize(spacer->sizeHint());
            spacer->changeSize(size.width(), size.height(), grow(policy.horizontalPolicy()),
                               grow(policy.verticalPolicy()));
        }
        // A layout caches its size hints, and changeSize on a spacer does not tell it; without
        // this call the old gaps could stay in use.
        layout->invalidate();
    }
    // The dialog itself is not among its children; its own size is set in fitToTexts.
    const QList<QWidget *> widgets = findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->minimumSize() != QSize(0, 0))
            widget->setMinimumSize(scaledBound(widget->minimumSize()));
        if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
            widget->setMaximumSize(scaledBound(widget->maximumSize()));
    }

    ui->pushButton_auth->setStyleSheet(blueButtonStyle(true));
    ui->pushButton_reAuth->setStyleSheet(blueButtonStyle(true));
    ui->pushButton_copyDNA->setStyleSheet(blueButtonStyle(false));
    ui->pushButton_cancelAuth->setStyleSheet(whiteButtonStyle());
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background:rgba(54, 66, 90, 25.5);border:none;border-radius:%1px;}"
                       "QProgressBar::chunk{background:rgba(65, 127, 249, 255);border-radius:%2px;}")
            .arg(cssNumber(4), cssNumber(3)));
    // The selector names the dialog, so the background does not spread to the child widgets as a
    // bare declaration would.
    setStyleSheet(QStringLiteral("QDialog#DocumentAuthenticateDlg{background-color:rgba(252,252,252,255);}"));
}

void VxDocumentAuthenticateDlg::applyFonts()
{
    setPixelFont(ui->title, 22);
    // The casts give the braced list one element type; labels and buttons together would not let
    // the compiler deduce it.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_currentaccount), static_cast<QWidget *>(ui->loginUserName),
                       static_cast<QWidget *>(ui->labelUserType), static_cast<QWidget *>(ui->label_openTip),
                       static_cast<QWidget *>(ui->label_tipOrTime), static_cast<QWidget *>(ui->label_documentDNA)})
        setPixelFont(w, 12);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_documentname), static_cast<QWidget *>(ui->pushButton_auth),
                       static_cast<QWidget *>(ui->pushButton_copyDNA), static_cast<QWidget *>(ui->pushButton_reAuth),
                       static_cast<QWidget *>(ui->pushButton_cancelAuth), static_cast<QWidget *>(ui->label_3),
                       static_cast<QWidget *>(ui->label_network_error),
                       static_cast<QWidget *>(ui->label_network_error_2),
                       static_cast<QWidget *>(ui->label_reflashPage)})
        setPixelFont(w, 14);
}

void VxDocumentAuthenticateDlg::initWidgets()
{
    ui->pushButton_close->setStyleSheet(vxbuttonstyle::dialogClose());
    setTitleHeight(kTitleBand);
    // The title keeps its width; the account row beside it gives way.
    ui->title->setMinimumWidth(ui->title->sizeHint().width());
    // Names and texts from outside are shown as they are, never as markup.
    for (QLabel *label : {ui->label_documentname, ui->loginUserName, ui->labelUserType, ui->label_tipOrTime,
                          ui->label_documentDNA})
        label->setTextFormat(Qt::PlainText);
    ui->label_currentaccount->setText(tr("Current Account:"));
    ui->label_openTip->setText(tr("After opening, log in to your account, and trace the documents according to time "
                                  "to see whether the documents have been tampered."));
    ui->label_authenticating->setPixmap(
        renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("authenticating")), ui->label_authenticating->size()));
    ui->label_networkerror->setPixmap(renderSvgPixmap(
        svgPathFormat(true).arg(QStringLiteral("authenticate_networkerror")), ui->label_networkerror->size()));
    ui->label_reflashPage->setUnderline(false);
    // Draws the page without touching m_state, so the dialog has valid contents until onDelayLoad
    // reads the document.
    updateStatePage(EvidenceNone);
}

void VxDocumentAuthenticateDlg::fitToTexts()
{
    // The design size, or what the texts of the run's font and scale need when that is more.
    ensurePolished();
    // Recomputes the layout now, so that the minimum below counts texts set just before and not
    // cached values.
    layout()->activate();
    // The width is settled first because the height of wrapped texts depends on it. With a design
    // size of 600 x 320 and a layout minimum of 640 x 300 the size is 640 x 320; if the texts need
    // 350 at a width of 640, it becomes 640 x 350.
    QSize size = VZELStyle::dpiScaledSize(QSize(600, 320)).expandedTo(layout()->minimumSize());
    // Wrapped texts need more lines than the minimum counts at the dialog's width.
    if (layout()->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout()->totalHeightForWidth(size.width())));
    // The size cannot follow later text changes by itself, so code that changes a text has to call
    // this method again.
    setFixedSize(size);
}

// Also runs when a login finishes, so it sets each part of the row anew. The name shown is the
// record's user name if there is one, else the name found by loginTypeDisplayName, else
// "Unlogined".
void VxDocumentAuthenticateDlg::updateAccountRow()
{
    const VZELUserInfo record = accountRecord();
    const bool signedIn = record.logined();
    const QString path = record.avatarPath().isEmpty() ? record.avatarPath2() : record.avatarPath();
    QString name;
    QString loginType;
    // The signed-in test comes first, so a signed-out account is not looked up and its login type
    // stays empty.
    if (!signedIn || !loginTypeDisplayName(record.userId(), &name, &loginType, false))
        name.clear();
    if (!signedIn || name.isEmpty())
        name = tr("Unlogined");
    if (signedIn && !record.userName().isEmpty())
        name = record.userName();
    // Signed out, no path and an unreadable file all give a null picture here, and one test below
    // then picks the placeholder.
    const QPixmap picture = signedIn && !path.isEmpty() ? roundAccountPicture(path) : QPixmap();
    ui->loginUserPic->setPixmap(picture.isNull()
                                    ? renderSvgPixmap(svgPathFormat(true).arg(QStringLiteral("unloggin")),
                                                      ui->loginUserPic->size())
                                    : picture);
    // An account without a login type gets an empty text, not an empty pair of brackets.
    ui->labelUserType->setText(loginType.isEmpty() ? QString() : QStringLiteral("\uFF08%1\uFF09").arg(loginType));
    ui->loginUserName->setText(truncateWithEllipsis(name, 9));
    fitToTexts();
}

QString VxDocumentAuthenticateDlg::displayedDocumentName() const
{
    if (onlyAddPermissionMode())
        return QCoreApplication::instance()->property("VxCorvaneCommand_OnlyAddPermissionName").toString();
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    // The caller owns the returned string and must free it. Starting at null covers a call that
    // fails and sets nothing, as SysFreeString ignores null.
    BSTR name = nullptr;
    document->fileName(&name);
    const QString text = tlv::fromBstr(name);
    SysFreeString(name);
    return text;
}

// Puts the name on one line, or on two when it is too wide. It also runs from the label's resize
// event and sets the label's width itself. That settles, because the width depends on the name,
// the font and the tag but not on the label's present width, so a second pass sets the same value.
void VxDocumentAuthenticateDlg::updateDocumentName()
{
    if (!activeDocument())
        return;
    QString name = displayedDocumentName();
    // The left-to-right mark gives a right-to-left name a left-to-right base direction. It goes in
    // before measuring so that the measured text is the one shown.
    if (name.isRightToLeft())
        name.prepend(QChar(0x200E));
    QLabel *label = ui->label_documentname;
    const QFontMetrics fm(label->font());
    const int textWidth = fm.horizontalAdvance(name);
    // What the tag leaves of the row, so the tag's width must be set before. With a limit of 460
    // and a tag of 56 there are 404 pixels: a text of 300 gets a label of 302, a text of 500 gets
    // 404 and is split.
    const int maxWidth = int(VZELStyle::dpiScaled(460) - ui->widget_stat_tag->width());
    // A word-wrapping label needs a pixel more than the advance to keep the text on one line.
    label->setFixedWidth(qMax(0, qMin(textWidth + 2, maxWidth)));
    if (textWidth < maxWidth) {
        label->setText(name);
        return;
    }
    const int width = label->width();
    const QString elided = fm.elidedText(name, Qt::ElideRight, width, Qt::TextSingleLine | Qt::AlignCenter);
    // The ellipsis stands where the first line is full, so its index is the number of characters
    // that fit. For "Annual report 2023 final.docx" cut to "Annual rep…" it is 10: the first line
    // is "Annual rep", the second "ort 2023 final.docx". The second is cut in the middle if it is
    // still too wide, which keeps the suffix visible.
    const int split = elided.lastIndexOf(QChar(0x2026));
    // No ellipsis means nothing was cut, as when the text is exactly as wide as the limit.
    if (split < 0) {
        label->setText(name);
        return;
    }
    label->setText(name.left(split) + QLatin1Char('\n') + fm.elidedText(name.mid(split), Qt::ElideMiddle, width));
}

void VxDocumentAuthenticateDlg::updateDocumentIcon()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    QLabel *label = ui->label_file_type_icon;
    const QSize size = label->size();
    const QString app = QCoreApplication::applicationName();
    // Tested first, so an encrypted document gets the encrypted picture whatever its suffix is.
    if (isEncryptedDocument(document)) {
        label->setPixmap(renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_encrypt")), size));
        return;
    }
    if (isSupportedFileName(displayedDocumentName()) || onlyAddPermissionMode()) {
        label->setPixmap(renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_unencrypt")), size));
        return;
    }
    const QPixmap icon = fileTypeIcon(documentFullPath(document));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!icon.isNull()) {
        // The smaller ratio keeps the whole icon inside the label with its proportions. A 32 x 32
        // icon in a 48 x 40 label gives min(1.25, 1.5) = 1.25, so it is drawn 40 x 40 with 4
        // pixels free on the left and right. The null test above also keeps zero sizes out of
        // these divisions.
        const double ratio = qMin(double(size.height()) / icon.height(), double(size.width()) / icon.width());
        const QSize drawn(int(icon.width() * ratio), int(icon.height() * ratio));
        QPainter painter(&image);
        painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing
                               | QPainter::HighQualityAntialiasing);
        painter.drawPixmap(
            QRect(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn), icon);
    }
    label->setPixmap(QPixmap::fromImage(image));
}

// A name without a dot counts as supported. Otherwise the text after the last dot decides, in any
// case: "plan.v2.DOCX" is looked up as "docx".
bool VxDocumentAuthenticateDlg::isSupportedFileName(const QString &name)
{
    if (!name.contains(QLatin1Char('.')))
        return true;
    const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    return supportedSuffixes().contains(suffix, Qt::CaseInsensitive);
}

// --- events

bool VxDocumentAuthenticateDlg::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on to the base class rather than consumed, so the label still handles
    // its own resize.
    if (watched == ui->label_documentname && event->type() == QEvent::Resize)
        updateDocumentName();
    return VxPermissionTitleBaseDlg::eventFilter(watched, event);
}

void VxDocumentAuthenticateDlg::showEvent(QShowEvent *event)
{
    // Both loads wait for the event loop, so reading the document does not hold up this event.
    // They are started at each show, so a dialog shown again reads its state again.
    QTimer::singleShot(0, this, &VxDocumentAuthenticateDlg::onDelayLoad);
    // Called by name: the method must stay known to the meta-object system, and renaming it
    // without this string fails at run time, not when compiling.
    QMetaObject::invokeMethod(this, "initIsTeamSecurityDoc", Qt::QueuedConnection);
    VxPermissionTitleBaseDlg::showEvent(event);
}

void VxDocumentAuthenticateDlg::onDelayLoad()
{
    if (!m_securityFlag)
        CurrentDocRightDataHandler::instance()->requestDocRights();
    updateDocumentIcon();
    refreshEvidenceState();
    // The state at opening, kept apart from m_state; it has to be taken after the refresh has read
    // the document.
    m_initialState = m_state;
    postAuthenticationOpenEvent(reportedEvidenceState(m_state));
}

void VxDocumentAuthenticateDlg::initIsTeamSecurityDoc()
{
    // When either test fails, m_teamDocument keeps the value it had.
    if (isTeamSecuritySupported() && isUserLogined())
        resolveTeamSecurityDocument(activeDocumentPath());
}

void VxDocumentAuthenticateDlg::resolveTeamSecurityDocument(const QString &path)
{
    VGroupIDGetEventLoop loop;
    loop.getGroupId(path);
    const QString groupId = loop.groupId();
    // An empty group id settles the answer as no team document, without asking for the switch.
    m_teamDocument = !groupId.isEmpty() && isTeamSecuritySwitchOn(groupId);
}

// --- state and pages

void VxDocumentAuthenticateDlg::refreshEvidenceState(IVDocument *doc)
{
    // Null stands for the active document. Without a document or its security object the method
    // returns and leaves state and page as they were.
    if (!doc)
        doc = activeDocument();
    IVSecurityDocument *sec = doc ? doc->securityDocument() : nullptr;
    if (!sec)
        return;
    // Reset first, so a document that no longer has evidence falls back to the unauthenticated
    // page. m_evidence may then hold older data, which that page does not read.
    m_state = EvidenceNone;
    if (sec->hasEvidence()) {
        const QString id = evidenceIdOfDocument(doc);
        m_state = VxEvidenceDocInstance::instance()->evidenceState(id);
        m_evidence = VxEvidenceDocInstance::instance()->evidenceInfo(id);
    }
    updateStatePage(m_state);
}

// Shows the given state and does not store it. The authenticated and tampered pages read
// m_evidence, so that must be filled before.
void VxDocumentAuthenticateDlg::updateStatePage(int state)
{
    ui->stackedWidget->setCurrentIndex(PageInfo);
    ui->widget_stat_tag->setEvidenceState(state);
    QString colour;
    // The design width, or the width the tag's text needs when that is more.
    const auto fixTagWidth = [this](int width) {
        ui->widget_stat_tag->setFixedWidth(qMax(vxscale::px(width), ui->widget_stat_tag->minimumWidth()));
    };
    const auto showTime = [this] {
        const QString time = m_evidence.authTime.isEmpty()
                                 ? QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))
                                 : m_evidence.authTime;
        ui->label_tipOrTime->setText(tr("The authenticate time : %1").arg(time));
        ui->pushButton_cancelAuth->setVisible(canCancelAuthentication());
    };
    // Three states share page_authenticated, so each of them sets both labels and shows or hides
    // all three buttons; what one left out would remain from the state shown before.
    switch (state) {
    case EvidenceNone:
        ui->stackedWidget_2->setCurrentWidget(ui->page_unauthenticate);
        ui->pushButton_auth->setText(tr("Start authenticate"));
        fixTagWidth(56);
        colour = QStringLiteral("rgba(246, 127, 94, 11)");
        break;
    case EvidenceAuthenticated:
        ui->stackedWidget_2->setCurrentWidget(ui->page_authenticated);
        showTime();
        ui->label_documentDNA->setText(tr("Document DNA:") + m_evidence.fileHash);
        ui->pushButton_copyDNA->show();
        ui->pushButton_reAuth->hide();
        fixTagWidth(65);
        colour = QStringLiteral("rgba(31, 187, 125, 11)");
        break;
    case EvidenceTampered:
        ui->stackedWidget_2->setCurrentWidget(ui->page_authenticated);
        showTime();
        ui->label_documentDNA->setText(tr("This document has been tampered with. After recertification, it can be "
                                          "seen whether the document continues to be tampered with in the future."));
        ui->pushButton_copyDNA->hide();
        ui->pushButton_reAuth->show();
        fixTagWidth(65);
        colour = QStringLiteral("rgba(255, 170, 0, 11)");
        break;
    case EvidenceNotVerified:
        // Evidence the service could not confirm: no DNA is vouched for, the user may
        // authenticate again.
        ui->stackedWidget_2->setCurrentWidget(ui->page_authenticated);
        ui->label_tipOrTime->setText(tr("The evidence service could not confirm this document's authentication."));
        ui->label_documentDNA->setText(tr("Check your network and open the dialog again, or authenticate the "
                                          "document again."));
        ui->pushButton_copyDNA->hide();
        ui->pushButton_reAuth->show();
        ui->pushButton_cancelAuth->setVisible(canCancelAuthentication());
        fixTagWidth(65);
        colour = QStringLiteral("rgba(139, 151, 175, 11)");
        break;
    // A state without a case here, such as EvidenceAuthenticating, keeps the inner page and its
    // texts and leaves the colour empty, which gives the name row no background below.
    default:
        break;
    }
    ui->widget_docName->setStyleSheet(colour.isEmpty()
                                          ? QStringLiteral("#widget_docName{border-radius:%1px;}").arg(cssNumber(4))
                                          : QStringLiteral("#widget_docName{background:%1;border-radius:%2px;}")
                                                .arg(colour, cssNumber(4)));
    // Must follow the switch: the room for the name is what the tag's new width leaves. The window
    // is fitted last, once the texts are in place.
    updateDocumentName();
    fitToTexts();
}

// The company id decides how much is asked. A negative id refuses, 0 asks for the document's
// creator, and a positive id asks for the creator who also holds the edit and save-as rights. A
// creator without the save-as right may thus cancel with id 0 but not with id 12.
bool VxDocumentAuthenticateDlg::canCancelAuthentication()
{
    IVDocument *doc = activeDocument();
    if (!doc)
        return false;
    const qint64 companyId = documentCompanyId(doc, true);
    if (companyId < 0)
        return false;
    if (companyId == 0)
        return isCurrentUserDocumentCreator();
    return isCurrentUserDocumentCreator() && documentHasRight(doc, rights::Edit)
           && documentHasRight(doc, rights::SaveAs);
}
