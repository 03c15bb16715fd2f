#include "dialogs/permission/vxcorvanedlgv2.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QSpacerItem>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/modulesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/moduleservices.h"
#include "service/teamsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "tips/accountencryptionchrome.h"
#include "ui_dlgdocsecurityv2.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"
#include "widgets/qflowlayout.h"
#include "widgets/vlistitemwidgetv2.h"

using namespace corvanedlgv2;

namespace {

const char kOnlyAddPermission[] = "VxCorvaneInstance_OnlyAddPermission";
const char kHideEncryptButton[] = "VxCorvane_hideEncryptBtn";
const QString kLinkStart = QStringLiteral("<a href=\"#\" style=\"text-decoration:underline\"><font color=\"#4586d8\">");
const QString kLinkEnd = QStringLiteral("</font></a>");

// A scaled maximum; an unbounded one stays unbounded.
QSize scaledMaximum(const QSize &size)
{
    const QSize s = VZELStyle::dpiScaledSize(size);
    return QSize(qMin(s.width(), QWIDGETSIZE_MAX), qMin(s.height(), QWIDGETSIZE_MAX));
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

} // namespace

namespace corvanedlgv2 {

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

bool onlyAddPermissionMode()
{
    ModuleInstance *instance = moduleservices::existingInstance();
    return instance && instance->moduleObject()->property(kOnlyAddPermission).toBool();
}

int securityCenterEntry()
{
    ModuleInstance *instance = moduleservices::existingInstance();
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
    // A file name is shown as it is: markup in it is no markup.
    label->setTextFormat(Qt::PlainText);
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

int &cachedEvidenceTip()
{
    static int value = readIsShowEvidenceTip();
    return value;
}

} // namespace corvanedlgv2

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
    PrincipalListCopy before;
    before.read(documentRights);
    ComRef<IVPrincipalList> list;
    if (!documentRights || FAILED(documentRights->principalList(list.put())) || !list)
        return false;
    const QString id = currentUserId();
    const auto *bstr = reinterpret_cast<const OLECHAR *>(id.utf16());
    list->addPrincipal(bstr, 2, unsigned(rights), 0);
    list->setOwner(bstr, 2, unsigned(rights), 0);
    list->setModified(1);
    if (FAILED(commitPrincipalList(documentRights, list.get(), before)))
        return false;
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
    arrangeLinkRow();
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

namespace {

// Shows its group while the link in it is shown, so that a hidden link leaves no gap.
class LinkGroupVisibility : public QObject
{
public:
    LinkGroupVisibility(QWidget *link, QWidget *group)
        : QObject(group)
        , m_group(group)
    {
        link->installEventFilter(this);
        group->setVisible(!link->isHidden());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            m_group->setVisible(!static_cast<QWidget *>(watched)->isHidden());
        return false;
    }

private:
    QWidget *m_group;
};

} // namespace

void VxCorvaneDlgV2::arrangeLinkRow()
{
    // Each link with its icon stays whole on one line; the row wraps between links when it
    // has no room for all three (longer texts, larger factors).
    QBoxLayout *row = ui->horizontalLayout_14;
    auto *links = new QWidget(ui->accountencryptPage);
    links->setObjectName(QStringLiteral("linkRow"));
    links->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *flow = new QFlowLayout(links, 0, row->spacing(), scaled(4));
    const QList<QPair<QLabel *, QLabel *>> groups{{ui->labelWechatPermission, ui->wechatPermission},
                                                  {ui->labelAdvancedPermission, ui->advancedPermission},
                                                  {ui->labelAccountDecrypt, ui->accountDecrypt}};
    for (const auto &pair : groups) {
        auto *group = new QWidget(links);
        auto *box = new QHBoxLayout(group);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(scaled(4));
        box->addWidget(pair.first);
        box->addWidget(pair.second);
        flow->addWidget(group);
        new LinkGroupVisibility(pair.second, group);
    }
    row->insertWidget(row->indexOf(ui->horizontalLayout_34), links, 1);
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
    // The dialog's title; in single-page mode the first three pages name themselves instead.
    ui->titleWidget->setTitleText(tr("Document Security"));
    if (!isAllowOpenV3dlg())
        return;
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
    // Without an icon of its own, the decrypt link reads as a link by its underline.
    if (!QFile::exists(decryptIcon)) {
        ui->labelAccountDecrypt->hide();
        ui->accountDecrypt->setUnderline(true);
    }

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
    if (ModuleInstance *instance = moduleservices::instance()) {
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
