#include "dialogs/permission/vxcorvanedlgv2.h"

#include <json/reader.h>
#include <json/value.h>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QToolTip>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/modulesettings.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "core/webaddresses.h"
#include "dialogs/advanced/showwechatpermissiondlg.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "dialogs/permission/hideencryptbuttonscope.h"
#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/v2authenticationrun.h"
#include "dialogs/protection/authenticationsupport.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/accountrequests.h"
#include "service/teamsecurity.h"
#include "service/vgroupidgeteventloop.h"
#include "service/vxcorvanememberservice.h"
#include "tips/accountencryptionchrome.h"
#include "tips/nativemsgbox.h"
#include "tips/vxaskdecryptdlg.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "ui_dlgdocsecurityv2.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vxdocsecuritytiphelper.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "widgets/vlistitemwidgetv2.h"
#include "widgets/vxpermissiontinytip.h"

namespace {

const char kOnlyAddPermission[] = "VxCorvaneInstance_OnlyAddPermission";
const char kOnlyAddPermissionName[] = "VxCorvaneCommand_OnlyAddPermissionName";
const char kHideEncryptButton[] = "VxCorvane_hideEncryptBtn";
const QString kLinkStart = QStringLiteral("<a href=\"#\" style=\"text-decoration:underline\"><font color=\"#4586d8\">");
const QString kLinkEnd = QStringLiteral("</font></a>");

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

// A scaled maximum; an unbounded one stays unbounded.
QSize scaledMaximum(const QSize &size)
{
    const QSize s = VZELStyle::dpiScaledSize(size);
    return QSize(qMin(s.width(), QWIDGETSIZE_MAX), qMin(s.height(), QWIDGETSIZE_MAX));
}

bool onlyAddPermissionMode()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance();
    return instance && instance->property(kOnlyAddPermission).toBool();
}

int securityCenterEntry()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance();
    return instance ? instance->securityCenterEntry() : -1;
}

void setHideEncryptButton(bool on)
{
    if (qApp)
        qApp->setProperty(kHideEncryptButton, on);
}

QString fileNameOf(IVDocument *document)
{
    BSTR name = nullptr;
    if (!document || FAILED(document->fileName(&name)))
        return QString();
    return takeBstr(name);
}

// The name as it is drawn: a right-to-left name gets a left-to-right mark first, a long
// one is elided in the middle and the label's width fixed.
void setElidedName(QLabel *label, QString name, int threshold)
{
    if (name.isRightToLeft())
        name.prepend(QChar(0x200E));
    const QFontMetrics metrics(label->font());
    if (metrics.horizontalAdvance(name) >= threshold) {
        label->setFixedWidth(scaled(threshold));
        name = metrics.elidedText(name, Qt::ElideMiddle, scaled(threshold));
    }
    label->setText(name);
}

QPixmap scaledTo(const QString &path, const QSize &size)
{
    QPixmap pixmap(path);
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString pixmapNamed(const QString &name)
{
    return pixmapPathFormat().arg(name);
}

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

int &cachedEvidenceTip()
{
    static int value = readIsShowEvidenceTip();
    return value;
}

ComRef<IVDocSecurityInfo> securityInfoOf(IVDocument *document)
{
    ComRef<IVDocSecurityInfo> info;
    if (IVSecurityDocument *security = document ? document->securityDocument() : nullptr)
        queryInterface(security, info.put());
    return info;
}

// Creator id and name of a protected document, from the rights server.
bool documentCreator(IVDocument *document, qint64 *creatorId, QString *name)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return false;
    BSTR guid = nullptr;
    security->guid(&guid);
    const QString id = takeBstr(guid);
    qint64 first = -1, fileId = -1;
    *creatorId = -1;
    if (id.isEmpty() || !docSecurityClientServ().getDocInfo(id, &first, creatorId, &fileId, name))
        return false;
    return *creatorId != -1;
}

// A creator line: an icon label and a name label, dark on the card, light elsewhere.
void addCreatorLabels(QHBoxLayout *line, bool dark)
{
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("creatorIcon"));
    auto *name = new QLabel;
    name->setObjectName(QStringLiteral("creatorName"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("QLabel {color: %1; font-size:%2px; font-family:微软雅黑;}")
                            .arg(dark ? QStringLiteral("#7F7F7F") : QStringLiteral("#999999"))
                            .arg(scaled(dark ? 14 : 12)));
    line->addWidget(icon);
    line->addWidget(name);
}

void copyCreatorLine(QHBoxLayout *from, QHBoxLayout *to)
{
    if (!from || !to || from->count() != 2 || to->count() != 2)
        return;
    auto *fromIcon = qobject_cast<QLabel *>(from->itemAt(0)->widget());
    auto *fromName = qobject_cast<QLabel *>(from->itemAt(1)->widget());
    auto *toIcon = qobject_cast<QLabel *>(to->itemAt(0)->widget());
    auto *toName = qobject_cast<QLabel *>(to->itemAt(1)->widget());
    if (!fromIcon || !fromName || !toIcon || !toName)
        return;
    toIcon->setPixmap(fromIcon->pixmap() ? *fromIcon->pixmap() : QPixmap());
    toName->setText(fromName->text());
}

// The narrowest a password field gets, unscaled; its width in the form is the most it takes.
constexpr int kPasswordFieldMinimumWidth = 100;

// Gives a label the room its text needs: body texts wrap onto more lines, titles and short
// captions grow wider.
void fitLabel(QLabel *label)
{
    if (label->text().isEmpty() || label->pixmap())
        return;
    const bool title = label->font().pixelSize() >= VZELStyle::dpiScaled(20);
    const int width = label->width() > 0 ? qMin(label->width(), label->maximumWidth()) : label->maximumWidth();
    if (!label->wordWrap()) {
        const QSize hint = label->sizeHint();
        if (hint.width() > width) {
            if (!title && label->maximumWidth() >= scaled(200) && label->text().contains(QLatin1Char(' '))) {
                label->setWordWrap(true);
            } else {
                label->setMaximumWidth(qMax(label->maximumWidth(), hint.width()));
                label->setMinimumWidth(hint.width());
            }
        }
        if (hint.height() > label->maximumHeight())
            label->setMaximumHeight(hint.height());
        if (hint.height() > label->minimumHeight() && hint.height() > label->height())
            label->setMinimumHeight(hint.height());
    }
    if (label->wordWrap()) {
        // A bounded label takes its whole width, so that it needs as few lines as it can.
        int room = label->width() > 0 ? label->width() : scaled(494);
        if (label->maximumWidth() < QWIDGETSIZE_MAX) {
            room = qMin(label->maximumWidth(), scaled(500));
            label->setMinimumWidth(qMax(label->minimumWidth(), room));
        }
        const int needed = label->heightForWidth(room) + 2;
        if (needed > label->maximumHeight())
            label->setMaximumHeight(QWIDGETSIZE_MAX);
        if (needed > label->minimumHeight())
            label->setMinimumHeight(needed);
    }
}

} // namespace

bool isCurrentUserDocumentCreator(IVDocument *document)
{
    if (!document)
        return false;
    const QString guid = documentGuid(document);
    qint64 first = -1, creator = 0, fileId = -1;
    QString name;
    if (guid.isEmpty() || !docSecurityClientServ().getDocInfo(guid, &first, &creator, &fileId, &name))
        return false;
    return creator != 0 && QString::number(creator) == currentUserId();
}

void reportTabShown(int page)
{
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return;
    switch (page) {
    case 0: {
        QString value = QStringLiteral("1");
        if (isDocumentProtected(document))
            value = isCompanyAccount() || hasFullDocumentControl(document) ? QStringLiteral("2") : QStringLiteral("3");
        sendUsageEventArgs(6, 90, value, QString());
        break;
    }
    case 1:
        sendUsageEventArgs(6, 91, QString(), QString());
        break;
    case 2:
        sendUsageEventArgs(6, 92, security->hasEvidenceRecord() ? QStringLiteral("2") : QStringLiteral("1"),
                           QString());
        break;
    default:
        break;
    }
}

bool grantCurrentUserFullControl(IVDocument *document, int rights)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *documentRights = security ? security->rights() : nullptr;
    ComRef<IVPrincipalList> list;
    if (!documentRights || FAILED(documentRights->principalList(list.put())) || !list)
        return false;
    const QString id = currentUserId();
    const auto *bstr = reinterpret_cast<const OLECHAR *>(id.utf16());
    list->addPrincipal(bstr, 2, unsigned(rights), 0);
    list->setOwner(bstr, 2, unsigned(rights), 0);
    list->setModified(1);
    documentRights->setPrincipalList(list.get());
    security->setModified(1);
    return true;
}

// --- construction

VxCorvaneDlgV2::VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl)
    : QDialog(parent)
    , ui(new Ui_DlgDocSecurityV2)
    , m_requestedPage(page)
    , m_page(page)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    construct(true);
}

VxCorvaneDlgV2::VxCorvaneDlgV2(QWidget *parent, TabPageIndex page, const QString &enterpriseWebPageUrl,
                               NoHardwarePage)
    : QDialog(parent)
    , ui(new Ui_DlgDocSecurityV2)
    , m_requestedPage(page)
    , m_page(page)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    construct(false);
}

VxCorvaneDlgV2::~VxCorvaneDlgV2()
{
    delete ui;
}

void VxCorvaneDlgV2::construct(bool hardwareOffered)
{
    ui->setupUi(this);
    addCreatorLabels(ui->horizontalLayout_encryptor, false);
    addCreatorLabels(ui->horizontalLayout_documentcreator, true);

    const int entry = securityCenterEntry();
    if (entry > 0)
        m_page = TabPageIndex(qMin(entry, 3));

    m_shadowBorder = addAccountEncryptionShadow(this);

    IVDocument *document = activeDocument();
    m_hardwareHidden = !hardwareOffered || !document || !isHardwareEncrypted(document);
    if (m_hardwareHidden && m_page == TabPageIndex::Hardware)
        m_page = TabPageIndex::Account;

    scaleLayoutForDpi();
    initPageStyles();
    initFonts();
    initLeftList();
    initAuthenticatePage();
    applyOnlyAddPermissionMode();
    QMetaObject::invokeMethod(this, "initIsTeamSecurityDoc", Qt::QueuedConnection);

    m_evidenceTipState = -1;
    if (m_page == TabPageIndex::DocumentAuthenticate && cachedEvidenceTip() < 0) {
        m_page = TabPageIndex::Account;
        QMetaObject::invokeMethod(this, "onSwitchOverAuthenticateTabPage", Qt::QueuedConnection);
    }
    if (document && isDocumentProtected(document)) {
        fillCreatorLine(ui->horizontalLayout_documentcreator);
        copyCreatorLine(ui->horizontalLayout_documentcreator, ui->horizontalLayout_encryptor);
    }
    initTitleAndCompactMode();
}

void VxCorvaneDlgV2::scaleLayoutForDpi()
{
    setMinimumSize(VZELStyle::dpiScaledSize(size()));
    setMaximumSize(scaledMaximum(maximumSize()));

    const QList<QWidget *> maxima{
        ui->leftContentWidget, ui->enterSafeCenterLnkIcon, ui->tabWidget, ui->label_encryptbyaccount,
        ui->label_encryptbyaccount2, ui->applyAccountEncryptBtn, ui->cryptCenterSwitchContent, ui->documentIcon,
        ui->label_7, ui->AccountForbiddenForNotAutherTipsIcon, ui->label_8, ui->AccountForbiddenForShareDocTipsIcon,
        ui->loginBtn, ui->label_2, ui->label_5, ui->AccountForbiddenForHardwareTipsLabel2,
        ui->AccountForbiddenForHardwareTipsIcon, ui->AccountForbiddenForHardwareTipsLabel1, ui->label_9,
        ui->DocAuthenticate, ui->authenticateBnt, ui->unauthenticateSecret, ui->unrecommendations, ui->widget,
        ui->unAuthenticateName, ui->unAuthenticateTpye, ui->unAuthdocIcon, ui->authenticateSecret,
        ui->recommendations, ui->authenticateWidget, ui->copyBnt, ui->authdocIcon, ui->authorizedPage, ui->line,
        ui->labelName_3, ui->authenticateTime_3, ui->labelPasswordEncryptTips, ui->labelOpenFilePasswordAgain_2,
        ui->labelOpenFilePassword_2, ui->labelPasswordHint_2, ui->labelOpenPermisstion, ui->labelEditPermission,
        ui->labelEditFilePassword, ui->labelEditFilePermissionAgain, ui->labelPasswordEncrypt,
        ui->lable_documentdate, ui->loginTipsIcon, ui->lable_documentcreator};
    for (QWidget *w : maxima)
        w->setMaximumSize(scaledMaximum(w->maximumSize()));

    const QList<QWidget *> minima{
        ui->tabWidget, ui->label_encryptbyaccount2, ui->cryptCenterSwitchContent, ui->documentIcon, ui->label_2,
        ui->label_5, ui->authenticateBnt, ui->widget, ui->unAuthdocIcon, ui->copyBnt, ui->authdocIcon, ui->line,
        ui->labelOpenFilePasswordAgain_2, ui->labelOpenFilePassword_2, ui->labelPasswordHint_2,
        ui->labelEditFilePassword, ui->labelEditFilePermissionAgain, ui->labelPasswordEncrypt, ui->lable_documentdate,
        ui->loginTipsIcon, ui->lable_documentcreator};
    for (QWidget *w : minima)
        w->setMinimumSize(VZELStyle::dpiScaledSize(w->minimumSize()));

    const QList<QLayout *> spaced{
        ui->verticalLayout, ui->verticalLayout_8, ui->horizontalLayout_14, ui->horizontalLayout_34,
        ui->horizontalLayout_33, ui->horizontalLayout_2, ui->horizontalLayout_20, ui->horizontalLayout_21,
        ui->horizontalLayout_23, ui->horizontalLayout_27, ui->horizontalLayout_24, ui->horizontalLayout_25,
        ui->horizontalLayout_30, ui->horizontalLayout_28, ui->horizontalLayout_31, ui->horizontalLayout_29,
        ui->verticalLayout_5, ui->verticalLayout_28, ui->verticalLayout_11, ui->horizontalLayout_32,
        ui->horizontalLayout_37, ui->verticalLayout_6, ui->verticalLayout_19, ui->verticalLayout_14,
        ui->horizontalLayout_42, ui->horizontalLayout_38, ui->verticalLayout_23, ui->horizontalLayout_39,
        ui->horizontalLayout_40, ui->verticalLayout_15, ui->verticalLayout_17, ui->verticalLayout_18,
        ui->verticalLayout_21, ui->horizontalLayout_35, ui->horizontalLayout_4, ui->verticalLayout_4};
    for (QLayout *l : spaced)
        l->setSpacing(scaled(l->spacing()));

    const QList<QLayout *> margined{ui->verticalLayout_8,  ui->horizontalLayout_32, ui->horizontalLayout_42,
                                    ui->horizontalLayout_5,  ui->verticalLayout_20,  ui->horizontalLayout_18,
                                    ui->horizontalLayout_10, ui->horizontalLayout_4};
    for (QLayout *l : margined)
        l->setContentsMargins(VZELStyle::dpiScaledMargins(l->contentsMargins()));
    for (QWidget *w : QList<QWidget *>{ui->encryptCenterPage, ui->DocAuthenticate, ui->authenticateWidget, ui->authorizedPage,
                       ui->logoutPage, ui->AccountForbiddenForNotAutherPage})
        w->setContentsMargins(VZELStyle::dpiScaledMargins(w->contentsMargins()));

    const QList<QSpacerItem *> spacers{
        ui->spacerUnauthCardTop,   ui->spacerUnauthCardBottom, ui->spacerAccountCardTop,   ui->spacerAccountBottom,
        ui->spacerAuthCardBottom,  ui->spacerAuthCardTop,      ui->spacerCardCreatorTop,   ui->spacerCardDateTop,
        ui->spacerLogoutTitleTop,  ui->spacerLogoutTextTop,    ui->spacerLogoutButtonTop,  ui->spacerLogoutTop,
        ui->spacerLogoutLeft,      ui->spacerNotAutherIconTop, ui->spacerNotAutherTextTop};
    for (QSpacerItem *s : spacers) {
        const QSize hint = s->sizeHint();
        s->changeSize(scaled(hint.width()), scaled(hint.height()), QSizePolicy::Minimum, QSizePolicy::Minimum);
    }

    ui->titleWidget->setMinimumHeight(scaled(ui->titleWidget->minimumHeight()));
    ui->titleWidget->setMaximumHeight(scaled(ui->titleWidget->maximumHeight()));

    QWidget *hardwareIcon = ui->hardware_security_widget->findChild<QWidget *>(QStringLiteral("icon"));
    for (QWidget *w : QList<QWidget *>{ui->enterSafeCenterLnkIcon, ui->loginBtn,
                       ui->AccountForbiddenForHardwareTipsIcon, ui->AccountForbiddenForShareDocTipsIcon,
                       ui->AccountForbiddenForNotAutherTipsIcon, ui->pwdForbiddenTipsIcon, hardwareIcon}) {
        if (!w)
            continue;
        w->setFixedWidth(scaled(w->minimumWidth()));
        w->setFixedHeight(scaled(w->minimumHeight()));
    }
    for (QWidget *w : QList<QWidget *>{ui->applyPasswordEncryptionBtn, ui->lineEditOpenFilePassword,
                                       ui->lineEditOpenFilePasswordAgain, ui->lineEditEditFilePermission,
                                       ui->lineEditEditFilePermissionAgain, ui->lineEditPasswordHint,
                                       ui->applyHardwareBtn, ui->startCheckBtn, ui->checkAgainBtn, ui->applyKeyBtn}) {
        const int height = w->height();
        // The bound scales with the width, or the minimum would pass it at 1.5.
        if (w->maximumWidth() < QWIDGETSIZE_MAX)
            w->setMaximumWidth(scaled(w->maximumWidth()));
        w->setMinimumWidth(scaled(w->minimumWidth()));
        w->setFixedHeight(scaled(height));
    }
    // The password fields keep their width as the most they take and give some of it up to
    // labels that need more room, rather than running past the line between the columns.
    for (QWidget *w : QList<QWidget *>{ui->lineEditOpenFilePassword, ui->lineEditOpenFilePasswordAgain,
                                       ui->lineEditPasswordHint, ui->lineEditEditFilePermission,
                                       ui->lineEditEditFilePermissionAgain})
        w->setMinimumWidth(scaled(kPasswordFieldMinimumWidth));
}

void VxCorvaneDlgV2::initTitleAndCompactMode()
{
    if (!isAllowOpenV3dlg()) {
        ui->titleWidget->setTitleText(tr("Document Security"));
        return;
    }
    ui->leftContentWidget->hide();
    setFixedWidth(scaled(562));
    switch (m_page) {
    case TabPageIndex::Account:
        ui->titleWidget->setTitleText(tr("Encrypt by Account"));
        break;
    case TabPageIndex::Password:
        ui->titleWidget->setTitleText(tr("Encrypt by Password"));
        break;
    case TabPageIndex::DocumentAuthenticate:
        ui->titleWidget->setTitleText(tr("Docment Authenticate"));
        break;
    default:
        break;
    }
}

void VxCorvaneDlgV2::initPageStyles()
{
    ui->AccountEncrypt->setStyleSheet(QStringLiteral("#AccountEncrypt{background-color: rgb(255, 255, 255);}"));
    ui->PasswordEncrypt->setStyleSheet(QStringLiteral("#PasswordEncrypt{background-color: rgb(255, 255, 255);}"));
    ui->HardwareEncrypty->setStyleSheet(QStringLiteral("#HardwareEncrypty{background-color: rgb(255, 255, 255);}"));
    ui->DocAuthenticate->setStyleSheet(QStringLiteral("#DocAuthenticate{background-color: rgb(255, 255, 255);}"));
    ui->tabWidget->setDocumentMode(true);

    ui->loginTipsIcon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("icon_login_v2")), ui->loginTipsIcon->size()));
    ui->AccountForbiddenForNotAutherTipsIcon->setPixmap(scaledTo(
        pixmapNamed(QStringLiteral("icon_login_v2")), ui->AccountForbiddenForNotAutherTipsIcon->size()));
    ui->AccountForbiddenForShareDocTipsIcon->setPixmap(
        scaledTo(pixmapNamed(QStringLiteral("icon_login_v2")), QSize(160, 160)));
    for (QLabel *icon : QList<QLabel *>{ui->AccountForbiddenForHardwareTipsIcon, ui->pwdForbiddenTipsIcon})
        icon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("icon_hareware_limit_v2")), QSize(160, 160)));
    if (QLabel *icon = ui->hardware_security_widget->iconLabel())
        icon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("hardwareencryptv2")), QSize(72, 72)));
    ui->enterSafeCenterLnkIcon->setPixmap(
        scaledTo(pixmapNamed(QStringLiteral("icon_more_black")), VZELStyle::dpiScaledSize(QSize(16, 16))));
    const QSize linkIcon = VZELStyle::dpiScaledSize(QSize(24, 24));
    ui->labelAdvancedPermission->setPixmap(scaledTo(pixmapNamed(QStringLiteral("advanced_permisson")), linkIcon));
    ui->labelWechatPermission->setPixmap(scaledTo(pixmapNamed(QStringLiteral("wechat_permission")), linkIcon));
    const QString decryptIcon = svgPathFormat(false).arg(QStringLiteral("account_decrypt"));
    const QSize decryptSize = QPixmap(decryptIcon).size();
    ui->labelAccountDecrypt->setPixmap(
        renderSvgPixmap(decryptIcon, decryptSize.isEmpty() ? linkIcon : VZELStyle::dpiScaledSize(decryptSize)));
    ui->advancedPermission->setText(tr("Advanced permission"));
    ui->wechatPermission->setText(tr("Wechat permission"));
    ui->accountDecrypt->setText(QCoreApplication::translate("DlgDocSecurityV2", "Decrypt current document"));
    for (QLabel *link : QList<QLabel *>{ui->advancedPermission, ui->wechatPermission, ui->accountDecrypt})
        link->setCursor(Qt::PointingHandCursor);

    // The WeChat link only for an unprotected document or its creator.
    IVDocument *document = activeDocument();
    const bool wechat = !document || !isDocumentProtected(document) || isDocumentCreatedByCurrentUser(document);
    ui->wechatPermission->setVisible(wechat);
    ui->labelWechatPermission->setVisible(wechat);

    for (QLabel *label : QList<QLabel *>{ui->labelPasswordEncryptTips, ui->AccountForbiddenForHardwareTipsLabel2,
                          ui->pwdForbiddenTipsLabel2})
        label->setText(label->text().arg(kLinkStart, kLinkEnd));
    connect(ui->labelPasswordEncryptTips, &QLabel::linkActivated, this, &VxCorvaneDlgV2::onPasswordEncryptTipsClicked);
    connect(ui->AccountForbiddenForHardwareTipsLabel2, &QLabel::linkActivated, this,
            &VxCorvaneDlgV2::onAccountForbiddenForHardwareTipsLabelClicked);
    connect(ui->pwdForbiddenTipsLabel2, &QLabel::linkActivated, this, &VxCorvaneDlgV2::onPwdForbiddenTipsLabelClicked);
    ui->labelPasswordErrorHint->setStyleSheet(QStringLiteral("color:red"));

    ui->hardware_security_widget->setDescriptionVisible(false);
    ui->hardware_security_widget->setDetectBtnVisible(false);
    ui->checkAgainBtn->setFixedWidth(ui->startCheckBtn->minimumWidth());
    ui->checkAgainBtn->hide();
    ui->label_documentname->installEventFilter(this);

    initConnections();
    updateAccountEncryptButtons();
    updateAccountEncryptTexts();
}

void VxCorvaneDlgV2::initFonts()
{
    auto pixelSize = [](QWidget *w, int px) {
        QFont font = w->font();
        font.setPixelSize(qMax(1, scaled(px)));
        w->setFont(font);
    };
    const QList<QWidget *> titles{ui->label_encryptbyaccount, ui->label_7, ui->label_2, ui->labelPasswordEncrypt,
                                  ui->unauthenticateTitleLabel, ui->authenticateTitleLabel_2};
    const QList<QWidget *> sixteen{ui->labelOpenPermisstion, ui->labelEditPermission,
                                   ui->AccountForbiddenForNotAutherTipsLabel_2};
    const QList<QWidget *> twelve{
        ui->AccountForbiddenForShareDocTipsLabel, ui->AccountForbiddenForHardwareTipsLabel1,
        ui->AccountForbiddenForHardwareTipsLabel2, ui->pwdForbiddenTipsLabel1, ui->pwdForbiddenTipsLabel2,
        ui->labelOpenFilePassword_2, ui->labelOpenFilePasswordAgain_2, ui->labelPasswordHint_2,
        ui->labelEditFilePassword, ui->labelEditFilePermissionAgain, ui->labelHardwareEncryptTips1,
        ui->labelHardwareEncryptTips2};
    const QList<QWidget *> all = findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w))
            continue;
        if (w->parentWidget() && w->parentWidget()->inherits("VListItemWidgetV2"))
            continue;
        if (titles.contains(w))
            pixelSize(w, 24);
        else if (sixteen.contains(w))
            pixelSize(w, 16);
        else if (twelve.contains(w))
            pixelSize(w, 12);
        else
            pixelSize(w, 14);
    }
}

void VxCorvaneDlgV2::initLeftList()
{
    static const char *const icons[] = {"encryptbyaccount", "encryptbypassword", nullptr, "encryptbyhardware"};
    const bool authentication = QCoreApplication::applicationName() == QLatin1String("zel");
    m_rowPages.clear();
    for (int i = 0; i < ui->tabWidget->count(); ++i) {
        if ((i == 3 && m_hardwareHidden) || (i == 2 && !authentication))
            continue;
        auto *item = new QListWidgetItem(ui->leftListWidget);
        item->setSizeHint(QSize(0, scaled(46)));
        const int iconIndex = qMin(i, 3);
        const QString icon = iconIndex == 2 ? pixmapNamePathFormat().arg(QStringLiteral("authenticateTipIcon.svg"))
                                            : pixmapNamed(QLatin1String(icons[iconIndex]));
        ui->leftListWidget->setItemWidget(item, new VListItemWidgetV2(ui->leftListWidget, ui->tabWidget->tabText(i),
                                                                      item, icon));
        m_rowPages.append(TabPageIndex(i));
    }
    ui->leftListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->leftListWidget->setCurrentRow(rowOfPage(TabPageIndex(ui->tabWidget->currentIndex())));
    connect(ui->leftListWidget, &QListWidget::currentRowChanged, this, &VxCorvaneDlgV2::onSetCurrentTabIndex);
    ui->tabWidget->tabBar()->hide();
    ui->leftListWidget->setFocusPolicy(Qt::NoFocus);
}

void VxCorvaneDlgV2::initAuthenticatePage()
{
    const QString format = pixmapNamePathFormat();
    ui->unAuthdocIcon->setPixmap(scaledTo(format.arg(QStringLiteral("accountencrypt_zel.png")), ui->unAuthdocIcon->size()));
    ui->authdocIcon->setPixmap(renderSvgPixmap(format.arg(QStringLiteral("authenticated.svg")), ui->authdocIcon->size()));
    ui->authenticateDNA->setWordWrap(true);
    ui->authenticateDNA->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (UserLineLinkLabel *link : QList<UserLineLinkLabel *>{ui->authenticateDNA, ui->recommendations, ui->unrecommendations,
                                    ui->authenticateSecret, ui->unauthenticateSecret})
        link->setUnderline(true);
    connect(ui->recommendations, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlgV2::onRecommendationsClicked);
    connect(ui->unrecommendations, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlgV2::onRecommendationsClicked);
    connect(ui->authenticateSecret, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlgV2::onAuthenticateSecretClicked);
    connect(ui->unauthenticateSecret, &UserLineLinkLabel::labelClicked, this,
            &VxCorvaneDlgV2::onAuthenticateSecretClicked);
    connect(ui->authenticateBnt, &QPushButton::clicked, this, &VxCorvaneDlgV2::onStartAuthenticateClicked);
    connect(ui->copyBnt, &QPushButton::clicked, this, &VxCorvaneDlgV2::onCopyDNA);
}

void VxCorvaneDlgV2::initConnections()
{
    connect(ui->titleWidget, &VxCorvaneTitleWidgetV2::closeBtnPressed, this, &VxCorvaneDlgV2::onTitleButtonClose);
    connect(ui->enterSafeCenterLnk, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlgV2::onEnterSafeCenterLnkClicked);
    connect(ui->applyAccountEncryptBtn, &QPushButton::clicked, this,
            qOverload<>(&VxCorvaneDlgV2::onApplyAccountEncryptBtnClicked));
    connect(ui->accountDecrypt, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlgV2::onApplyAccountDecryptClicked);
    connect(ui->loginBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onLoginBtnClicked);
    connect(ui->applyPasswordEncryptionBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onApplyPasswordEncryptionBtn);
    connect(ui->applyHardwareBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onApplyHardsoftBtnClicked);
    connect(ui->startCheckBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onStartCheckBtnClicked);
    connect(ui->checkAgainBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onCheckAgainBtnClicked);
    connect(ui->applyKeyBtn, &QPushButton::clicked, this, &VxCorvaneDlgV2::onApplyKeyBtnClicked);
    connect(ui->advancedPermission, &UserLineLinkLabel::labelClicked, this,
            &VxCorvaneDlgV2::onAdvancedPermissionLabelClicked);
    connect(ui->wechatPermission, &UserLineLinkLabel::labelClicked, this,
            qOverload<>(&VxCorvaneDlgV2::onWechatPermissionClicked));
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::userLoginFinish, this, &VxCorvaneDlgV2::onUserLoginFinished);
    }
}

void VxCorvaneDlgV2::initHardwarePage()
{
    VxHardwareEncryptionWidgetV2 *widget = ui->hardware_security_widget;
    widget->init();
    connect(widget, &VxHardwareEncryptionWidget::statusChanged, this, &VxCorvaneDlgV2::onHardwareDetectStatusChange,
            Qt::UniqueConnection);
    connect(widget, &VxHardwareEncryptionWidget::selectionChanged, this, &VxCorvaneDlgV2::onUpdateApplyKeyBtnStatus,
            Qt::UniqueConnection);
    widget->delayRefresh();
}

void VxCorvaneDlgV2::applyOnlyAddPermissionMode()
{
    if (!onlyAddPermissionMode())
        return;
    const int row = rowOfPage(TabPageIndex::DocumentAuthenticate);
    if (QListWidgetItem *item = row >= 0 ? ui->leftListWidget->item(row) : nullptr)
        item->setHidden(true);
    ui->labelWechatPermission->hide();
    ui->wechatPermission->hide();
}

// --- rows and pages

int VxCorvaneDlgV2::rowOfPage(TabPageIndex page) const
{
    return m_rowPages.indexOf(page);
}

TabPageIndex VxCorvaneDlgV2::pageOfRow(int row) const
{
    return m_rowPages.value(row, TabPageIndex::Account);
}

void VxCorvaneDlgV2::onSetCurrentTabIndex(int row)
{
    QListWidgetItem *item = ui->leftListWidget->item(row);
    if (!item || item->isHidden())
        return;
    showPageOfRow(row);
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::showPageOfRow(int row)
{
    switch (pageOfRow(row)) {
    case TabPageIndex::Account:
        if (!m_showing)
            sendUsageEventOfGroup6(1, 0);
        ui->tabWidget->setCurrentWidget(ui->AccountEncrypt);
        showAccountPage();
        if (!m_showing)
            sendUsageEventArgs(6, 93, QString(), QString());
        break;
    case TabPageIndex::Password:
        onBtnEncryptByPasswordClicked();
        if (!m_showing)
            sendUsageEventArgs(6, 94, QString(), QString());
        break;
    case TabPageIndex::DocumentAuthenticate:
        onBtnDocAuthenticateClicked();
        if (!m_showing)
            sendUsageEventArgs(6, 95, QString(), QString());
        break;
    case TabPageIndex::Hardware:
        onBtnEncryptByHardwareClicked();
        break;
    }
}

void VxCorvaneDlgV2::setCurrentTabPageIndex(TabPageIndex page)
{
    const int row = rowOfPage(page);
    if (row >= 0) {
        if (ui->leftListWidget->currentRow() != row) {
            ui->leftListWidget->setCurrentRow(row);
        } else if (page != TabPageIndex::DocumentAuthenticate) {
            onSetCurrentTabIndex(row);
        } else if (!ui->leftListWidget->item(row)->isHidden()) {
            onBtnDocAuthenticateClicked();
            if (!m_showing)
                sendUsageEventArgs(6, 95, QString(), QString());
        }
    }
    reportTabShown(int(page));
}

void VxCorvaneDlgV2::showEvent(QShowEvent *event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_showing = true;
        setCurrentTabPageIndex(m_page);
        m_showing = false;
        if (m_redirectToAdvanced)
            QMetaObject::invokeMethod(this, "onRedirect", Qt::QueuedConnection);
    }
    const int entry = securityCenterEntry();
    if (entry >= 0) {
        const int keep = rowOfPage(TabPageIndex(qMin(entry, 3)));
        for (int row = 0; row < ui->leftListWidget->count(); ++row) {
            if (row != keep)
                ui->leftListWidget->item(row)->setHidden(true);
        }
    }
    QDialog::showEvent(event);
    fitTexts();
}

void VxCorvaneDlgV2::fitTexts()
{
    if (layout())
        layout()->activate();
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->isVisibleTo(this) && !label->parentWidget()->inherits("VListItemWidgetV2")
            && !label->parentWidget()->inherits("VxCorvaneTitleWidgetV2"))
            fitLabel(label);
    }
    if (layout())
        layout()->activate();
}

bool VxCorvaneDlgV2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_documentname && event->type() == QEvent::Resize)
        updateDocumentStateLabels();
    return QDialog::eventFilter(watched, event);
}

void VxCorvaneDlgV2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf2, 0xf2, 0xf2));
}

void VxCorvaneDlgV2::closeEvent(QCloseEvent *event)
{
    if (VxCorvaneInstance *instance = VxCorvaneInstance::existingInstance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            service->clearPendingHistory();
    }
    QWidget::closeEvent(event);
}

void VxCorvaneDlgV2::onUserLoginFinished(bool)
{
    if (m_authWaitingLogin) {
        m_authWaitingLogin = false;
        onBtnDocAuthenticateClicked();
        return;
    }
    showAccountPage();
}

void VxCorvaneDlgV2::onBtnEncryptByAccountClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(1, 0);
    ui->tabWidget->setCurrentWidget(ui->AccountEncrypt);
    showAccountPage();
}

// --- setters for the dispatcher

void VxCorvaneDlgV2::setSecureLinkVisible(bool visible)
{
    if (securityCenterEntry() >= 0)
        visible = false;
    ui->enterSafeCenterLnk->setVisible(visible);
    ui->enterSafeCenterLnkIcon->setVisible(visible);
}

bool VxCorvaneDlgV2::isSecureLinkVisible() const
{
    return !ui->enterSafeCenterLnk->isHidden();
}

void VxCorvaneDlgV2::setRedirectToAdvanced(bool redirect)
{
    m_redirectToAdvanced = redirect;
}

// --- account page

void VxCorvaneDlgV2::showAccountPage()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    QStackedWidget *pages = ui->accountEncryptPageContent;
    if (isHardwareEncrypted(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForHardwarePage);
    } else if (isSharedWorkbook(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForShareDocPage);
    } else if (!isUserLogined()) {
        pages->setCurrentWidget(ui->logoutPage);
    } else if (isDocumentProtected(document) && !isCompanyAccount() && !isDocumentCreatedByCurrentUser(document)) {
        pages->setCurrentWidget(ui->AccountForbiddenForNotAutherPage);
        if (!m_showing)
            fillCreatorLine(ui->horizontalLayout_encryptor);
    } else {
        pages->setCurrentWidget(ui->accountencryptPage);
        updateAccountEncryptButtons();
        refreshAccountPage();
        updateAccountEncryptTexts();
    }
}

void VxCorvaneDlgV2::updateAccountEncryptButtons()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    ui->applyAccountEncryptBtn->setFixedSize(scaled(164), scaled(45));
    const bool encrypted = isEncryptedDocument(document);
    ui->accountDecrypt->setVisible(encrypted);
    ui->labelAccountDecrypt->setVisible(encrypted);
    ui->applyAccountEncryptBtn->setVisible(!encrypted);
}

void VxCorvaneDlgV2::updateAccountEncryptTexts()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    static const int remembered = ui->label_encryptbyaccount2->maximumWidth();
    int bound = remembered;
    if (isEncryptedDocument(document)) {
        ui->label_encryptbyaccount->setText(tr("ZEL account decryption"));
        ui->label_encryptbyaccount2->setText(tr("For documents encrypted with ZEL account, only the encrypter can have "
                                                "permission to release the encryption status of the current document."));
        bound = ui->label_encryptbyaccount2->maximumHeight();
    } else {
        ui->label_encryptbyaccount->setText(QCoreApplication::translate("DlgDocSecurityV2", "ZEL account encryption"));
        ui->label_encryptbyaccount2->setText(QCoreApplication::translate(
            "DlgDocSecurityV2",
            "Documents encrypted with the ZEL account can be opened only by the encryptor or authorized user, and "
            "others will not be able to open it. Encrypting a document at the same time only allows the encrypter to "
            "deactivate the encryption."));
    }
    ui->label_encryptbyaccount2->setMaximumWidth(qMin(scaled(bound), QWIDGETSIZE_MAX));
}

void VxCorvaneDlgV2::setCreatorRowVisible(bool visible)
{
    ui->lable_documentcreator->setVisible(visible);
    for (int i = 0; i < ui->horizontalLayout_documentcreator->count(); ++i) {
        if (QWidget *w = ui->horizontalLayout_documentcreator->itemAt(i)->widget())
            w->setVisible(visible);
    }
}

QString VxCorvaneDlgV2::displayedDocumentName(IVDocument *document) const
{
    if (onlyAddPermissionMode() && qApp)
        return qApp->property(kOnlyAddPermissionName).toString();
    return fileNameOf(document);
}

bool VxCorvaneDlgV2::isSupportedSuffix(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return supportedSuffixes().contains(fileName.mid(dot + 1).toLower(), Qt::CaseInsensitive);
}

void VxCorvaneDlgV2::refreshAccountPage()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    const QString name = displayedDocumentName(document);
    const bool encrypted = isEncryptedDocument(document);
    const QString app = QCoreApplication::applicationName();
    const QSize iconSize = ui->documentIcon->size();
    if (encrypted) {
        ui->documentIcon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("accountdecrypt_") + app), iconSize));
    } else if (isSupportedSuffix(name)) {
        ui->documentIcon->setPixmap(scaledTo(pixmapNamed(QStringLiteral("accountencrypt_") + app), iconSize));
    } else {
        const int side = scaled(72);
        QPixmap square(side, side);
        square.fill(Qt::transparent);
        const QPixmap icon = fileTypeIcon(name);
        if (!icon.isNull()) {
            const double factor = qMin(72.0 / icon.width(), 72.0 / icon.height());
            const QPixmap drawn = icon.scaled(icon.size() * factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            QPainter painter(&square);
            painter.drawPixmap((side - drawn.width()) / 2, (side - drawn.height()) / 2, drawn);
        }
        ui->documentIcon->setPixmap(square.scaled(iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    updateDocumentStateLabels();

    const QString path = documentFilePath(document);
    const QFileInfo info(path);
    const QDateTime time = !path.isEmpty() && info.exists() ? info.lastModified() : QDateTime::currentDateTime();
    ui->lable_documentdate->setText(tr("update time: ") + time.toString(QStringLiteral("yyyy-MM-dd hh:mm")));

    static const int creatorSpacer = ui->spacerCardCreatorTop->sizeHint().height();
    if (!encrypted) {
        setCreatorRowVisible(false);
        ui->spacerCardCreatorTop->changeSize(ui->spacerCardCreatorTop->sizeHint().width(), 0, QSizePolicy::Minimum,
                                             QSizePolicy::Minimum);
    } else {
        setCreatorRowVisible(true);
        ui->spacerCardCreatorTop->changeSize(ui->spacerCardCreatorTop->sizeHint().width(), creatorSpacer,
                                             QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    ui->verticalLayout_2->invalidate();
    if (!onlyAddPermissionMode() && !m_showing)
        fillCreatorLine(ui->horizontalLayout_documentcreator);
    if (isVisible())
        fitTexts();
}

void VxCorvaneDlgV2::updateDocumentStateLabels()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    setElidedName(ui->label_documentname, displayedDocumentName(document), 325);
    const QString style = QStringLiteral("#label_document_stat { color: %1; font-size:%2px; font-family:'微软雅黑'; "
                                         "margin-top:0px; margin-bottom:0px; margin-left:0px;}");
    const QString px = QString::number(VZELStyle::dpiScaled(14), 'g', 6);
    if (isEncryptedDocument(document)) {
        ui->label_document_stat->setText(onlyAddPermissionMode() ? tr("(Set Encrypted)") : tr("(Encrypted)"));
        ui->label_document_stat->setStyleSheet(style.arg(QStringLiteral("#75C552"), px));
        ui->spacerAccountCardTop->changeSize(0, scaled(48), QSizePolicy::Minimum, QSizePolicy::Fixed);
    } else {
        ui->label_document_stat->setText(tr("(Unencrypted)"));
        ui->label_document_stat->setStyleSheet(style.arg(QStringLiteral("#E5452B"), px));
        ui->spacerAccountCardTop->changeSize(0, scaled(34), QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
    ui->gridLayout_accountencryptPage->invalidate();
}

void VxCorvaneDlgV2::fillCreatorLine(QHBoxLayout *line)
{
    if (!line || line->count() != 2)
        return;
    auto *icon = qobject_cast<QLabel *>(line->itemAt(0)->widget());
    auto *name = qobject_cast<QLabel *>(line->itemAt(1)->widget());
    IVDocument *document = activeDocument();
    if (!icon || !name || !document || !isDocumentProtected(document))
        return;
    qint64 creatorId = -1;
    QString creatorName;
    if (!documentCreator(document, &creatorId, &creatorName))
        return;
    const QString idText = QString::number(creatorId);
    QString key = loginTypeKey(idText, nullptr);
    QString nickname;
    if (requestOAuthNickname(idText, key, &nickname))
        creatorName = nickname;
    else
        key.clear();
    const int side = scaled(16);
    icon->setPixmap(key.isEmpty() ? QPixmap() : renderSvgPixmap(svgPathFormat(false).arg(key), QSize(side, side)));
    const QString elided = QFontMetrics(name->font()).elidedText(creatorName, Qt::ElideRight, scaled(200));
    name->setTextFormat(Qt::PlainText);
    name->setText(QStringLiteral("%1 （zelID: %2）").arg(elided, idText));
}

// --- account actions

void VxCorvaneDlgV2::onApplyAccountEncryptBtnClicked()
{
    if (onlyAddPermissionMode()) {
        if (grantCurrentUserFullControl(activeDocument(), 0xDF))
            onTitleButtonClose();
    } else {
        setHideEncryptButton(true);
        applyAccountEncryption(QVariantMap());
        setHideEncryptButton(false);
    }
    updateAccountEncryptButtons();
    refreshAccountPage();
    updateAccountEncryptTexts();
}

void VxCorvaneDlgV2::applyAccountEncryption(const QVariantMap &result)
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    m_wasModified = document->isModified() != 0;
    DocSecurityStateGuard guard(document);
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    if (instance && instance->memberService())
        instance->memberService()->saveHistory(currentUserId());
    applyRightsFromResult(result);
    if (instance)
        instance->refreshPermissionFileCount();
    if (prepareEncryptCopy() >= 0) {
        guard.dismiss();
        notifyDocumentSecurityChanged(document, L"VxCorvaneDlgV2::applyAccountEncryption", 1);
    }
}

void VxCorvaneDlgV2::applyRightsFromResult(const QVariantMap &result)
{
    if (result.isEmpty())
        return;
    // The texts come from a web page: nothing they hold may end the dialog.
    try {
        int users = 0;
        int groups = 0;
        writeDocRightsFromResult(result, &users, &groups);
    } catch (const std::exception &) {
    }
}

void VxCorvaneDlgV2::onApplyAccountDecryptClicked()
{
    const bool onlyAdd = onlyAddPermissionMode();
    if (!onlyAdd) {
        VxAskDecryptDlg confirm(this);
        if (confirm.exec() != 1) {
            sendUsageEventArgs(6, 97, QString(), QString());
            return;
        }
        sendUsageEventArgs(6, 96, QString(), QString());
    }
    IVDocument *document = activeDocument();
    if (!document)
        return;
    if (onlyAdd) {
        if (IsSecurityDocument(document)) {
            emit fileExport();
            onTitleButtonClose();
        } else {
            clearDocumentRights(document);
            onTitleButtonClose();
        }
    } else {
        AccountDecryptTexts texts;
        texts.teamTitle = tr("Security team documentation");
        texts.teamMessage = tr("Prohibition of decryption, the team turned on automatic document encryption");
        texts.notCreatorTitle = tr("No permission for decryption");
        texts.notCreatorMessage = tr("You are not the writer of the document and cannot decrypt it.");
        texts.okText = tr("OK");
        if (refuseTeamDocumentDecrypt(this, document, m_isTeamSecurityDoc, texts))
            return;
        if (!decryptAfterConfirm(this, document, texts, [this] { return saveBeforeDecrypt(); },
                                 L"VxCorvaneDlgV2::onApplyAccountDecryptClicked", &m_wasModified))
            return;
    }
    updateAccountEncryptButtons();
    refreshAccountPage();
    updateAccountEncryptTexts();
    if (IVDocument *now = activeDocument()) {
        if (IVSecurityDocument *security = now->securityDocument()) {
            if (security->hasEvidenceRecord())
                security->setEvidenceFlag(0);
        }
    }
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
        instance->setEncryptionApplied(true);
}

void VxCorvaneDlgV2::onAdvancedPermissionLabelClicked()
{
    if (GetActualSecdocOfflinePolicy() != 0 && !docSecurityClientServ().isDocSecurityServerReachable()) {
        VxDocSecurityTipHelper::execOfflineStateTipDlg(this);
        return;
    }
    QWidget *anchor = QApplication::activeWindow();
    if (!anchor)
        anchor = VxApplication::currentMainWindow();
    VxAdvancedPermissionDlg dialog(this, m_enterpriseWebPageUrl, QString(), 0, false, QString());
    if (anchor) {
        const QPoint position = anchor->pos() + QPoint((anchor->width() - dialog.width()) / 2,
                                                       (anchor->height() - dialog.height()) / 2);
        dialog.move(position);
    }
    if (dialog.exec() != 1)
        return;
    const QVariantMap result = dialog.getResult();
    if (!result.isEmpty()) {
        hide();
        if (onlyAddPermissionMode()) {
            applyRightsFromResult(result);
        } else {
            HideEncryptButtonScope hideButton;
            applyAccountEncryption(result);
        }
    }
    close();
}

void VxCorvaneDlgV2::onWechatPermissionClicked()
{
    onWechatPermissionClicked(false);
}

void VxCorvaneDlgV2::onWechatPermissionClicked(bool fromTitle)
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    if (!IsSecurityDocument(document)) {
        onApplyAccountEncryptBtnClicked();
        document = activeDocument();
        if (!document || !IsSecurityDocument(document))
            return;
    }
    showWechatPermissionDlg(fromTitle ? 2 : 1);
}

void VxCorvaneDlgV2::onRedirect()
{
    if (!m_redirectToAdvanced)
        return;
    hide();
    if (isUserLogined())
        onAdvancedPermissionLabelClicked();
    reject();
}

void VxCorvaneDlgV2::initIsTeamSecurityDoc()
{
    if (isUserLogined())
        checkTeamSecurity(activeDocumentPath());
}

void VxCorvaneDlgV2::checkTeamSecurity(const QString &filePath)
{
    VGroupIDGetEventLoop loop;
    loop.getGroupId(filePath);
    m_isTeamSecurityDoc = isTeamSecuritySwitchOn(loop.groupId());
}

void VxCorvaneDlgV2::showCopyForEncryptionNotice(bool readOnly)
{
    const QString key = readOnly ? QStringLiteral("oldAccountEncryptGenerateCopyUserList1")
                                 : QStringLiteral("oldAccountEncryptGenerateCopyUserList2");
    const QString entry = QStringLiteral(",%1,").arg(currentUserId());
    {
        VxCorvaneSettings settings;
        QString list = settings.value(key, QString()).toString();
        if (list.contains(entry, Qt::CaseSensitive))
            return;
        list += entry;
        settings.setValue(key, list);
        settings.sync();
    }
    NativeMsgBoxParam param;
    param.title = tr("function usage tips");
    param.msg = readOnly ? tr("The current file is read-only, does not support account encryption, requires a copy "
                              "of the file to be encrypted.")
                         : tr("Current file format does not support account encryption. For non-supported encryption "
                              "formats, you need to make a copy of the file for encryption.");
    param.onlyOk = true;
    param.okText = tr("I already know");
    showNativeMsgBox(this, param);
}

// --- the title bar, the security-center link and sign-in

void VxCorvaneDlgV2::onTitleButtonClose()
{
    sendUsageEventArgs(6, 102, QString(), QString());
    close();
}

void VxCorvaneDlgV2::onEnterSafeCenterLnkClicked()
{
    hide();
    sendUsageEvent(2, 5);
    emit switchToUserSecureCenter();
    close();
}

void VxCorvaneDlgV2::onLoginBtnClicked()
{
    if (!VxApplication::coreApplication())
        return;
    const int row = ui->leftListWidget->currentRow();
    if (pageOfRow(row) == TabPageIndex::Account && row >= 0)
        sendUsageEvent(6, 101);
    else if (pageOfRow(row) == TabPageIndex::DocumentAuthenticate)
        sendUsageEvent(6, 105);
    requestUserLogin();
}

// --- password page

void VxCorvaneDlgV2::onBtnEncryptByPasswordClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(2, 0);
    ui->tabWidget->setCurrentWidget(ui->PasswordEncrypt);
    showPasswordPage();
    ui->labelPasswordErrorHint->clear();
}

void VxCorvaneDlgV2::showPasswordPage()
{
    if (m_initialisedPages.contains(ui->PasswordEncrypt))
        return;
    IVDocument *document = activeDocument();
    if (!document)
        return;
    m_initialisedPages.insert(ui->PasswordEncrypt);
    if (isHardwareEncrypted(document)) {
        ui->passwordEncryptContent->setCurrentWidget(ui->pwdForbiddenForHardwarePage);
        return;
    }
    if (isSharedWorkbook(document)) {
        ui->lineEditOpenFilePassword->setEnabled(false);
        ui->lineEditOpenFilePasswordAgain->setEnabled(false);
        ui->lineEditPasswordHint->setEnabled(false);
    }
    ui->passwordEncryptContent->setCurrentWidget(ui->passwordEncryptionPage);
    initPage();
}

void VxCorvaneDlgV2::setPasswordError(const QString &text)
{
    ui->labelPasswordErrorHint->setText(text);
}

bool VxCorvaneDlgV2::hasDocumentPasswords() const
{
    IVDocument *document = activeDocument();
    ComRef<IVDocumentPasswords> passwords;
    if (!document || FAILED(document->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(passwords.put())))
        || !passwords)
        return false;
    const OLECHAR *open = passwords->openPassword(-1);
    const OLECHAR *modify = passwords->modifyPassword(-1);
    return (open && open[0]) || (modify && modify[0]);
}

bool VxCorvaneDlgV2::checkInput()
{
    auto refuse = [this](QLineEdit *edit, const QString &text) {
        setPasswordError(text);
        edit->selectAll();
        edit->setFocus();
        return false;
    };
    if (!hasDocumentPasswords() && ui->lineEditOpenFilePassword->text().isEmpty()
        && ui->lineEditEditFilePermission->text().isEmpty())
        return refuse(ui->lineEditOpenFilePassword, tr("Please enter open/edit file password"));
    if (ui->lineEditOpenFilePasswordAgain->text() != ui->lineEditOpenFilePassword->text())
        return refuse(ui->lineEditOpenFilePasswordAgain, tr("Inconsistent password input twice"));
    if (ui->lineEditEditFilePermissionAgain->text() != ui->lineEditEditFilePermission->text())
        return refuse(ui->lineEditEditFilePermissionAgain, tr("Inconsistent password input twice"));
    ui->labelPasswordErrorHint->clear();
    return true;
}

QString VxCorvaneDlgV2::openPassword() const
{
    return ui->lineEditOpenFilePassword->text();
}

QString VxCorvaneDlgV2::openPasswordAgain() const
{
    return ui->lineEditOpenFilePasswordAgain->text();
}

QString VxCorvaneDlgV2::modifyPassword() const
{
    return ui->lineEditEditFilePermission->text();
}

QString VxCorvaneDlgV2::modifyPasswordAgain() const
{
    return ui->lineEditEditFilePermissionAgain->text();
}

QString VxCorvaneDlgV2::passwordHint() const
{
    return ui->lineEditPasswordHint->isEnabled() ? ui->lineEditPasswordHint->text() : QString();
}

void VxCorvaneDlgV2::setPasswordFields(const QString &open, const QString &modify, const QString &hint)
{
    ui->lineEditOpenFilePassword->setText(open);
    ui->lineEditOpenFilePasswordAgain->setText(open);
    ui->lineEditEditFilePermission->setText(modify);
    ui->lineEditEditFilePermissionAgain->setText(modify);
    ui->lineEditPasswordHint->setText(hint);
}

bool VxCorvaneDlgV2::isPasswordHintEnabled() const
{
    return ui->lineEditPasswordHint->isEnabled();
}

void VxCorvaneDlgV2::focusPasswordField(bool modify)
{
    QLineEdit *edit = modify ? static_cast<QLineEdit *>(ui->lineEditEditFilePermission)
                             : static_cast<QLineEdit *>(ui->lineEditOpenFilePassword);
    edit->selectAll();
    edit->setFocus();
}

void VxCorvaneDlgV2::showPasswordLengthTip()
{
    VxPermissionTinyTip tip(ui->PasswordEncrypt, -1);
    tip.setFixedSize(VZELStyle::dpiScaledSize(QSize(300, 120)));
    tip.setTitle(tr("Not Allowed"), QStringLiteral("icon_warn"));
    tip.setContentText(tr("The encryption algorithm you chose requires a password of 15 characters or shorter."));
    tip.setButtonText(tr("OK"));
    tip.setButtonStyleSheet(QStringLiteral(
        "QPushButton{background-color:#4586d8;border:none;color:#ffffff;}"
        "QPushButton:hover{background-color:#5f9ce9;}QPushButton:pressed{background-color:#3e7dcd;}"
        "QPushButton:disabled{background-color:#cccccc;color:#bbbbbb;}"));
    tip.moveToParentCenter();
    tip.exec();
}

void VxCorvaneDlgV2::onPasswordEncryptTipsClicked()
{
    sendUsageEvent(6, 98);
    onAdvance();
}

void VxCorvaneDlgV2::onApplyPasswordEncryptionBtn()
{
    if (!checkInput())
        return;
    sendUsageEvent(6, 99);
    applyPasswords();
    accept();
}

// --- hardware page

void VxCorvaneDlgV2::onAccountForbiddenForHardwareTipsLabelClicked()
{
    const int row = rowOfPage(TabPageIndex::Hardware);
    if (row >= 0)
        ui->leftListWidget->setCurrentRow(row);
}

void VxCorvaneDlgV2::onPwdForbiddenTipsLabelClicked()
{
    onAccountForbiddenForHardwareTipsLabelClicked();
}

void VxCorvaneDlgV2::onBtnEncryptByHardwareClicked()
{
    if (!m_showing)
        sendUsageEventOfGroup6(3, 0);
    if (m_hardwareHidden)
        return;
    ui->tabWidget->setCurrentWidget(ui->HardwareEncrypty);
    IVDocument *document = activeDocument();
    ui->hardware_security_widget->setSecurityFlag(document && isHardwareEncrypted(document));
    initHardwarePage();
    ui->applyHardwareBtn->hide();
}

void VxCorvaneDlgV2::onApplyHardsoftBtnClicked()
{
    openUrlInBrowser(corvane::usbKeyApplyUrl());
}

void VxCorvaneDlgV2::onHardwareDetectStatusChange()
{
    const bool key = ui->hardware_security_widget->hasUsbKey();
    ui->startCheckBtn->setVisible(!key);
    ui->checkAgainBtn->setVisible(key);
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlgV2::onStartCheckBtnClicked()
{
    ui->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlgV2::onCheckAgainBtnClicked()
{
    onStartCheckBtnClicked();
}

void VxCorvaneDlgV2::onUpdateApplyKeyBtnStatus()
{
    IVDocument *document = activeDocument();
    ui->applyKeyBtn->setText(document && isHardwareEncrypted(document) ? tr("unApply") : tr("Apply"));
    const bool key = ui->hardware_security_widget->hasUsbKey();
    ui->applyKeyBtn->setVisible(key);
    if (key)
        ui->applyKeyBtn->setEnabled(ui->hardware_security_widget->hasSelection());
}

void VxCorvaneDlgV2::onApplyKeyBtnClicked()
{
    VxHardwareEncryptionWidgetV2 *widget = ui->hardware_security_widget;
    if (widget->hasSelection() && !widget->validateSelection()) {
        widget->refresh(true, false);
        return;
    }
    IVDocument *document = activeDocument();
    if (!document || !isHardwareEncrypted(document)) {
        VxPermissonHardwareEncryptTip confirm(this);
        if (confirm.exec() == 1 && document) {
            document->setHardwareEncrypt(1);
            document->setModified(1);
        }
    } else {
        document->setHardwareEncrypt(0);
        document->setModified(1);
    }
    onUpdateApplyKeyBtnStatus();
}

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
    const QString stateText = state == EvidenceNone ? tr("(unauthorized)") : tr("(Has been tampered with)");
    IVDocument *document = activeDocument();
    const QString name = fileNameOf(document);
    if (state == EvidenceAuthenticated) {
        sendUsageEventArgs(7, 5, QString(), QString());
        ui->stackedWidget->setCurrentWidget(ui->authorizedPage);
        setElidedName(ui->authenticateName, name, 285);
        ui->authenticateTime->setText(m_evidence.authTime);
        QString dna = m_evidence.fileHash;
        dna.insert(qMin(dna.size(), dna.size() / 2 + 4), QLatin1Char('\n'));
        ui->authenticateDNA->setText(dna);
        return;
    }
    if (state != EvidenceNone && state != EvidenceTampered)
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
    if (state == EvidenceTampered && author) {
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
        ui->unAuthenticateTime->setText(QStringLiteral("<p style='line-height:150%'>%1</p>\n%2")
                                            .arg(tr("document authors : %1").arg(nickname.toHtmlEscaped()),
                                                 tr("The authenticate time : %1").arg(time.toHtmlEscaped())));
        sendUsageEventArgs(7, 8, QString(), QString());
    } else {
        ui->widget->setFixedHeight(scaled(112));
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
    const QString base = corvane::deploymentServiceBase(corvane::kServiceEvidence);
    if (base.startsWith(QLatin1String("https://")))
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

// --- hooks

HRESULT VxCorvaneDlgV2::prepareEncryptCopy()
{
    return E_NOTIMPL;
}

HRESULT VxCorvaneDlgV2::saveBeforeDecrypt()
{
    return E_NOTIMPL;
}

HRESULT VxCorvaneDlgV2::prepareAuthenticateCopy(IVDocument *)
{
    return E_NOTIMPL;
}
