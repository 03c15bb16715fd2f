#include "dialogs/permission/vxcorvanedlgv3.h"

#include <json/reader.h>
#include <json/value.h>

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/featureswitch.h"
#include "core/hostdocumenthelpers.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvanetelemetry.h"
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
#include "dialogs/protection/vxapplyformorepermissiondlg.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"
#include "service/teamsecurity.h"
#include "service/vxcorvanememberservice.h"
#include "tips/bubbledisplayrecords.h"
#include "tips/nativemsgbox.h"
#include "tips/vxaskdecryptdlg.h"
#include "tips/webtipmessages.h"
#include "ui_corvanedlgv3.h"
#include "vapplication.h"
#include "vcloudaccountservice.h"
#include "vshadowborder.h"
#include "vzelstyle.h"
#include "widgets/vxbuttonstyles.h"

namespace {

const char kOnlyAddPermission[] = "VxCorvaneInstance_OnlyAddPermission";

const QString kOwnerTemplate = QStringLiteral(
    "<div style='font-family:微软雅黑;color:#808080;'>%1<font color='%2'>%3</font>%4</div>");

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

bool onlyAddPermissionMode()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    return instance && instance->property(kOnlyAddPermission).toBool();
}

void clearOnlyAddPermissionMode()
{
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
        instance->setProperty(kOnlyAddPermission, false);
}

int notCreatorRole()
{
    return isCurrentUserDocumentCreator() ? 0 : 1;
}

ComRef<IVDocSecurityInfo> securityInfoOf(IVDocument *document)
{
    ComRef<IVDocSecurityInfo> info;
    if (IVSecurityDocument *security = document ? document->securityDocument() : nullptr)
        queryInterface(security, info.put());
    return info;
}

// Both texts are translated once per process, at their first use.
const QString &unprotectedOwnerText()
{
    static const QString text =
        VxCorvaneDlgV3::tr("After opening, only your own ZEL account can view or edit documents");
    return text;
}

const QString &unprotectedSpecifyText()
{
    static const QString text = VxCorvaneDlgV3::tr("Once added, only the specified person can view or edit the documents");
    return text;
}

// The owner's display name and login type, read through the document's creator id.
void documentOwnerDisplayName(IVDocument *document, QString *name, QString *loginType)
{
    const QString creator = documentCreatorId(document);
    QString ownerName;
    QString type;
    if (!creator.isEmpty() && loginTypeDisplayName(creator, &ownerName, &type, false)) {
        *name = ownerName;
        *loginType = type;
        return;
    }
    if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
        *name = tlv::fromBstr(info->creatorName());
    loginType->clear();
}

QPixmap circularAvatar(const QString &path, const QSize &labelSize)
{
    QPixmap source(path);
    if (source.isNull())
        return QPixmap();
    QPixmap large = source.scaled(VZELStyle::dpiScaledSize(labelSize) * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QBitmap mask(large.size());
    mask.fill(Qt::color0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::color1);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRect(QPoint(0, 0), large.size()));
    }
    large.setMask(mask);
    return large.scaled(VZELStyle::dpiScaledSize(QSize(16, 16)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

VxCorvaneDlgV3::VxCorvaneDlgV3(QWidget *parent)
    : VxPermissionTitleBaseDlg(parent)
    , ui(std::make_unique<Ui_CorvaneDlgV3>())
    , shownProtected(true)
    , m_wasModifiedBeforeEncrypt(false)
    , shadowBorder(nullptr)
    , isTeamSecurityDoc(false)
    , usersCount(0)
    , groupsCount(0)
    , changeStatus(0)
    , protectedAtOpen(false)
    , serverFileId(-1)
    , specifyMode(SpecifyMode::Add)
    , pendingAction(PendingAction::None)
    , redirectToAdvanced(false)
    , shownOnce(false)
    , securityFlagSet(false)
    , entrySource(-1)
    , baselineUsers(1)
    , baselineGroups(0)
{
    ui->setupUi(this);

    shadowBorder = new VShadowBorder(this, this, false, 10);
    shadowBorder->setLegacyDrawingStyle(true);
    shadowBorder->setRadius(scaled(4));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    connect(ui->pushButton_close, &QPushButton::clicked, this, &VxCorvaneDlgV3::onCloseBtn);
    connect(ui->pushButton_protect, &QPushButton::clicked, this, [this] { runProtectSwitch(ClickOrigin::OwnButton); });
    connect(ui->pushButton_specify, &QPushButton::clicked, this, [this] { runSpecify(ClickOrigin::OwnButton); });
    connect(ui->modify_permission_label, &UserLineLinkLabel::labelClicked, this,
            &VxCorvaneDlgV3::onModifyPermissionBtnClicked);
    connect(ui->pushButton_apply4more, &QPushButton::clicked, this, &VxCorvaneDlgV3::onApply4MorePermissionBtnClicked);

    securityFlagSet = isActiveDocumentSecurityFlagSet();

    adjustForDpi();
    initFonts();
    initWidgets();

    ui->label_documentname->installEventFilter(this);

    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance()) {
        if (VxCorvaneMemberService *service = instance->memberService())
            connect(service, &VxCorvaneMemberService::userLoginFinish, this, &VxCorvaneDlgV3::onUserLoginFinished);
    }
    CurrentDocRightDataHandler *rights = CurrentDocRightDataHandler::instance();
    connect(rights, &CurrentDocRightDataHandler::sig_finishedDealAvatarDatas, this,
            &VxCorvaneDlgV3::onDealAvatarDatasFinished);
    connect(rights, &CurrentDocRightDataHandler::sig_finishedDealDocRights, this,
            &VxCorvaneDlgV3::onDealDocRightsFinished);

    documentPrincipalCounts(&usersCount, &groupsCount);
    baselineUsers = usersCount;
    baselineGroups = groupsCount;

    if (IVDocument *document = activeDocument())
        protectedAtOpen = isDocumentProtected(document);

    updateAccountArea();
}

VxCorvaneDlgV3::~VxCorvaneDlgV3() = default;

void VxCorvaneDlgV3::setEnterpriseWebPageUrl(const QString &url)
{
    enterpriseWebPageUrl = url;
}

void VxCorvaneDlgV3::setRedirectToAdvanced(bool redirect, const QString &name)
{
    redirectToAdvanced = redirect;
    tabName = name;
}

int VxCorvaneDlgV3::execWithStartTab(int entry)
{
    entrySource = entry;
    if (redirectToAdvanced) {
        onGrantBtn();
        return 0;
    }
    return exec();
}

bool VxCorvaneDlgV3::wasModifiedBeforeEncrypt() const
{
    return m_wasModifiedBeforeEncrypt;
}

HRESULT VxCorvaneDlgV3::prepareEncryptCopy(bool)
{
    return 0;
}

HRESULT VxCorvaneDlgV3::saveBeforeDecrypt()
{
    return 0;
}

int VxCorvaneDlgV3::isDocumentReadOnly(IUnknown *document)
{
    if (!document)
        return 0;
    ComRef<IVDocument> doc;
    if (FAILED(queryInterface(document, doc.put())) || !doc)
        return 0;
    IVDocReadOnlyInfo *info = nullptr;
    if (FAILED(doc->queryService(iidOf<IVDocReadOnlyInfo>(), reinterpret_cast<void **>(&info))) || !info)
        return 0;
    const int readOnly = info->isReadOnly();
    info->Release();
    return readOnly;
}

// --- form

void VxCorvaneDlgV3::adjustForDpi()
{
    const QList<QLayout *> layouts{
        ui->verticalLayout_3,  ui->horizontalLayout_5, ui->verticalLayout_4, ui->horizontalLayout_8,
        ui->horizontalLayout_3, ui->horizontalLayout,  ui->verticalLayout_5, ui->horizontalLayout_6,
        ui->verticalLayout_8,  ui->horizontalLayout_4, ui->horizontalLayout_10, ui->verticalLayout_9,
        ui->verticalLayout,    ui->horizontalLayout_7, ui->verticalLayout_2, ui->horizontalLayout_2,
        ui->verticalLayout_6,  ui->horizontalLayout_9, ui->verticalLayout_7};

    // Spacers that are fixed in one direction grow with the display; the others stretch.
    for (QLayout *l : layouts) {
        for (int i = 0; i < l->count(); ++i) {
            QSpacerItem *spacer = l->itemAt(i)->spacerItem();
            if (!spacer)
                continue;
            const QSizePolicy policy = spacer->sizePolicy();
            if (policy.horizontalPolicy() != QSizePolicy::Fixed && policy.verticalPolicy() != QSizePolicy::Fixed)
                continue;
            const QSize size = VZELStyle::dpiScaledSize(spacer->minimumSize());
            spacer->changeSize(size.width(), size.height(), QSizePolicy::Minimum, QSizePolicy::Minimum);
        }
    }

    const QList<QWidget *> widgets{
        ui->titleWidget, ui->title, ui->verticalWidget, ui->horizontalWidget_3, ui->label_currentaccount,
        ui->loginUserPic, ui->loginUserName, ui->labelUserType, ui->line, ui->pushButton_close,
        ui->doc_name_widget, ui->label_file_type_icon, ui->label_documentname, ui->protect_button_widget,
        ui->widget, ui->widget_2, ui->label_1, ui->widget_stat_tag, ui->pushButton_protect, ui->label_owner,
        ui->label_owner_name, ui->label_owner_2, ui->pushButton_apply4more, ui->protection_widget,
        ui->owner_widget, ui->label_protect_1, ui->label_protect_username, ui->label_protect_2,
        ui->specfiy_widget, ui->specfiy_widget1, ui->label2, ui->widget_avatar_area, ui->label_specify1,
        ui->specify_group_widget, ui->label_specify2, ui->specify_person_widget, ui->label_specify3,
        ui->modify_permission_label, ui->pushButton_specify, this};
    // The unbounded maximum stays unbounded.
    auto scaledBound = [](const QSize &size) {
        const QSize s = VZELStyle::dpiScaledSize(size);
        return QSize(size.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.width(), QWIDGETSIZE_MAX),
                     size.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : qMin(s.height(), QWIDGETSIZE_MAX));
    };
    for (QWidget *w : widgets) {
        w->setMinimumSize(scaledBound(w->minimumSize()));
        w->setMaximumSize(scaledBound(w->maximumSize()));
    }

    const QString buttonStyle =
        QStringLiteral("QPushButton{background: rgb(255,255,255);border-radius: %1px;border: %2px solid rgb(204,204,204);}"
                       "QPushButton:hover{background: rgb(242,242,242);border-radius: %3px;border: %4px solid rgb(178,178,178);}"
                       "QPushButton:pressed{background: rgb(229,229,229);border-radius: %5px;border: %6px solid rgb(153,153,153);}")
            .arg(VZELStyle::dpiScaled(3))
            .arg(VZELStyle::dpiScaled(1))
            .arg(VZELStyle::dpiScaled(3))
            .arg(VZELStyle::dpiScaled(1))
            .arg(VZELStyle::dpiScaled(3))
            .arg(VZELStyle::dpiScaled(1));
    ui->pushButton_apply4more->setStyleSheet(buttonStyle);
    ui->pushButton_specify->setStyleSheet(buttonStyle);
    setStyleSheet(QStringLiteral("QDialog#CorvaneDlgV3{background-color: rgba(252,252,252,255);"
                                 "box-shadow: %1px %2px %3px %4px rgba(0,0,0,51);}font-family: \"微软雅黑\";")
                      .arg(VZELStyle::dpiScaled(0))
                      .arg(VZELStyle::dpiScaled(10))
                      .arg(VZELStyle::dpiScaled(30))
                      .arg(VZELStyle::dpiScaled(0)));

    for (QLayout *l : layouts) {
        l->setContentsMargins(VZELStyle::dpiScaledMargins(l->contentsMargins()));
        l->setSpacing(static_cast<int>(VZELStyle::dpiScaled(l->spacing())));
    }
}

void VxCorvaneDlgV3::initFonts()
{
    auto setPixelSize = [](QWidget *w, int n) {
        QFont font = w->font();
        font.setPixelSize(scaled(n));
        w->setFont(font);
    };
    setPixelSize(ui->title, 22);
    setPixelSize(ui->label_documentname, 14);
    for (QWidget *w : {static_cast<QWidget *>(ui->label_1), static_cast<QWidget *>(ui->label2)})
        setPixelSize(w, 16);
    const QList<QWidget *> small{ui->label_currentaccount, ui->loginUserName, ui->labelUserType, ui->label_owner,
                                 ui->label_owner_name, ui->label_owner_2, ui->pushButton_apply4more,
                                 ui->label_protect_1, ui->label_protect_username, ui->label_protect_2,
                                 ui->label_specify1, ui->label_specify2, ui->label_specify3,
                                 ui->modify_permission_label, ui->pushButton_specify};
    for (QWidget *w : small)
        setPixelSize(w, 12);
}

void VxCorvaneDlgV3::initWidgets()
{
    ui->pushButton_close->setStyleSheet(vxbuttonstyle::dialogClose());

    // File, account and login-type names come from outside: shown as they are, never as markup.
    for (QLabel *label : {ui->label_documentname, ui->loginUserName, ui->labelUserType})
        label->setTextFormat(Qt::PlainText);

    ui->pushButton_protect->setIconSize(ui->pushButton_protect->size());
    ui->pushButton_protect->setIconStyle(1);

    ui->title->setText(tr("Document Permission"));
    ui->label_currentaccount->setText(tr("Current Account:"));
    ui->label_1->setText(tr("Private Document Protection"));
    ui->label2->setText(tr("Specify person"));
    ui->loginUserName->setText(tr("Unlogined"));
    ui->pushButton_apply4more->setText(tr("apply for more permission"));
    ui->modify_permission_label->setText(tr("Mofidy permission"));
    ui->label_protect_1->setText(tr("If you have many accounts, please remember the current protected account"));
    ui->label_protect_2->setText(tr(",") + tr("documents cannot be opened by other accounts"));
    ui->label_specify2->setText(QStringLiteral("+"));

    ui->modify_permission_label->setUnderline(true);
    // A wrapped row takes the height it needs (see fitHeightToTexts).
    ui->widget_avatar_area->setMaximumHeight(QWIDGETSIZE_MAX);
    // The label keeps its whole text; the account name beside it gives way.
    ui->label_currentaccount->setMinimumWidth(ui->label_currentaccount->sizeHint().width());
    ui->widget_stat_tag->setProtected(false);

    for (VxBubbleTipsLabel *label : {ui->label_protect_username, ui->label_owner_name}) {
        label->setTipsArrowDirection(1);
        label->setTipsArrowSize(10, 5);
    }
    ui->specify_group_widget->setPersonsMode(false);
    ui->specify_person_widget->setPersonsMode(true);

    setTitleHeight(79);
}

// --- account line

void VxCorvaneDlgV3::updateAccountArea()
{
    const bool signedIn = isUserLogined();
    const QString userId = currentUserId();
    // The host's user record carries no avatar path, so the signed-out picture is shown.
    const QString picture = pixmapNamePathFormat().arg(QStringLiteral("unloggin.png"));

    QString name;
    QString loginType;
    if (!signedIn || !loginTypeDisplayName(userId, &name, &loginType, false))
        name.clear();
    if (!signedIn || name.isEmpty())
        name = tr("Unlogined");
    const QString displayName = signedIn ? currentUserName() : QString();
    if (!displayName.isEmpty())
        name = displayName;

    ui->loginUserPic->setPixmap(circularAvatar(picture, ui->loginUserPic->size()));
    ui->labelUserType->setText(loginType.isEmpty() ? QString() : QStringLiteral("（%1）").arg(loginType));
    QString shownName = truncateWithEllipsis(name, 9);
    // The name takes what the title row leaves; the row never pushes the label beside it.
    ui->labelUserType->ensurePolished();
    ui->loginUserName->ensurePolished();
    // Besides the texts: the fixed spacers, six gaps of the row and a gap after the title.
    const int taken = ui->title->sizeHint().width() + ui->label_currentaccount->minimumWidth()
                      + ui->loginUserPic->minimumWidth() + ui->labelUserType->sizeHint().width()
                      + ui->line->minimumWidth() + ui->pushButton_close->minimumWidth() + scaled(15 + 18 + 6 * 2 + 16);
    const int room = qMax(scaled(24), minimumWidth() - layout()->contentsMargins().left() - layout()->contentsMargins().right()
                                          - taken);
    shownName = QFontMetrics(ui->loginUserName->font()).elidedText(shownName, Qt::ElideRight, room);
    ui->loginUserName->setMaximumWidth(room);
    ui->loginUserName->setText(shownName);
    // A shortened name shows whole on hover.
    ui->loginUserName->setToolTip(shownName == name ? QString() : name);
}

// --- display states

void VxCorvaneDlgV3::updateDisplayState()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    ui->modify_permission_label->hide();

    int drawnHeight = 0;
    if (!isDocumentProtected(document)) {
        drawnHeight = showUnprotectedState();
    } else {
        if (!securityFlagSet)
            serverFileId = documentFileId(document, true);
        shownProtected = true;
        ui->widget_stat_tag->setProtected(true);
        QString ownerName;
        QString ownerType;
        documentOwnerDisplayName(document, &ownerName, &ownerType);
        drawnHeight = isCurrentUserDocumentCreator() ? showOwnProtectionState(ownerName, ownerType)
                                                     : showProtectionByOtherState(document, ownerName, ownerType);
        ui->owner_widget->show();
        ui->widget_stat_tag->setFixedWidth(qMax(scaled(65), ui->widget_stat_tag->minimumWidth()));
    }

    const QString docNameStyle =
        shownProtected ? QStringLiteral("rgba(31, 187, 125, 11)") : QStringLiteral("rgba(246, 127, 94, 9)");
    ui->doc_name_widget->setStyleSheet(
        QStringLiteral("#doc_name_widget{background:%1;border-radius:4px;}").arg(docNameStyle));
    updateDocumentName();
    fitButtonsToTexts();
    fitHeightToTexts(drawnHeight);
}

QString VxCorvaneDlgV3::ownerHighlightColor() const
{
    return securityFlagSet ? QStringLiteral("#808080") : QStringLiteral("#5087E5");
}

// Each state returns the dialog's drawn height.
int VxCorvaneDlgV3::showUnprotectedState()
{
    shownProtected = false;
    ui->widget_stat_tag->setProtected(false);
    updateProtectSwitch(SwitchMode::Off);
    updateSpecifyButton(SpecifyMode::Add);
    ui->label_owner->setText(unprotectedOwnerText());
    ui->label_specify1->setText(unprotectedSpecifyText());
    for (QWidget *w : QList<QWidget *>{ui->label_owner_name, ui->label_owner_2, ui->owner_widget, ui->label_specify2,
                                       ui->label_specify3, ui->specify_group_widget, ui->specify_person_widget})
        w->hide();
    ui->specfiy_widget->show();
    ui->pushButton_specify->show();
    ui->widget_stat_tag->setFixedWidth(qMax(scaled(56), ui->widget_stat_tag->minimumWidth()));
    return scaled(314);
}

int VxCorvaneDlgV3::showOwnProtectionState(const QString &ownerName, const QString &ownerType)
{
    const QString myAccount = tr("My account");
    ui->label_protect_2->show();
    updateProtectSwitch(SwitchMode::On);
    QString ownerText;
    if (groupsCount <= 0 && usersCount <= 1) {
        ownerText = kOwnerTemplate.arg(tr("Only"), ownerHighlightColor(),
                                       QStringLiteral("&ensp;") + myAccount + QStringLiteral("&ensp;"),
                                       tr("can view or edit document"));
        ui->label_specify1->setText(securityFlagSet
                                        ? tr("Once added, only the specified person can view or edit the documents")
                                        : tr("Not specify else can view or edit document"));
        for (QWidget *w : QList<QWidget *>{ui->specify_group_widget, ui->specify_person_widget, ui->label_specify2,
                                           ui->label_specify3})
            w->hide();
        updateSpecifyButton(SpecifyMode::Add);
    } else {
        ownerText = kOwnerTemplate.arg(QString(), ownerHighlightColor(), myAccount + QStringLiteral("&ensp;"),
                                       tr("can view or edit document"));
        ui->label_specify1->setText(tr("the document specified"));
        ui->label_specify3->setText(tr("can read or edit document"));
        showPrincipalSummaries();
        ui->label_specify3->show();
        updateSpecifyButton(SpecifyMode::Modify);
        showAvatarsOrRequest();
    }
    ui->label_owner->setText(ownerText);
    ui->label_owner_name->hide();
    ui->label_owner_2->hide();
    // The note is one wrapping text: the account name sits in the sentence, cut only
    // when longer than a whole line, with the whole name as tool tip.
    const QString note = tr("If you have many accounts, please remember the current protected account");
    const QString tail = tr(",") + tr("documents cannot be opened by other accounts");
    QString name;
    ui->label_protect_1->setToolTip(QString());
    if (!ownerType.isEmpty()) {
        const QString typeText = QStringLiteral("(%1)").arg(ownerType);
        QString elided;
        const QFontMetrics fm(ui->label_protect_1->font());
        const bool wasElided = truncatedElidedText(fm, ui->owner_widget->width(), typeText, ownerName, &elided);
        name = (wasElided ? elided : ownerName) + typeText;
        if (wasElided)
            ui->label_protect_1->setToolTip(ownerName);
    }
    ui->label_protect_1->setTextFormat(Qt::PlainText);
    ui->label_protect_1->setText(note + name + tail);
    ui->label_protect_username->hide();
    ui->label_protect_2->hide();
    ui->specfiy_widget->setVisible(true);
    return scaled(340);
}

int VxCorvaneDlgV3::showProtectionByOtherState(IVDocument *document, const QString &ownerName,
                                                const QString &ownerType)
{
    updateProtectSwitch(SwitchMode::Hidden);
    updateSpecifyButton(SpecifyMode::Hidden);
    const QString typeText = ownerType.isEmpty() ? QString() : QStringLiteral("(%1)").arg(ownerType);
    QString elided;
    QFontMetrics fm(ui->label_owner->font());
    const bool wasElided =
        truncatedElidedText(fm, ui->protect_button_widget->width(),
                            tr("Document Owner") + tr("have opened document protection") + typeText, ownerName, &elided);
    ui->label_owner->setText(tr("Document Owner"));
    ui->label_owner_name->setText((wasElided ? elided : ownerName) + typeText);
    ui->label_owner_name->setTipsText(ownerName);
    ui->label_owner_name->setTipsEnabled(wasElided);
    ui->label_owner_name->show();
    ui->label_owner_2->setText(tr("have opened document protection"));
    ui->label_owner_2->show();

    const QString rightsText =
        tr("have") + currentRightDisplayNames(document).join(QStringLiteral("、")) + tr("permission");
    ui->label_protect_1->setTextFormat(Qt::AutoText);
    ui->label_protect_1->setToolTip(QString());
    ui->label_protect_1->setText(
        kOwnerTemplate.arg(QString(), ownerHighlightColor(), tr("My account") + QStringLiteral("&ensp;"), rightsText));
    ui->label_protect_username->hide();
    ui->label_protect_2->hide();

    const bool specifyBlockShown = !securityFlagSet && canAuthorizeDocument(document);
    if (specifyBlockShown) {
        ui->label_specify1->setText(tr("the document specified"));
        ui->label_specify3->setText(tr("can read or edit document") + tr(",") + tr("you can"));
        showPrincipalSummaries();
        ui->label_specify3->show();
        ui->modify_permission_label->show();
        showAvatarsOrRequest();
    }
    ui->specfiy_widget->setVisible(specifyBlockShown);
    return specifyBlockShown ? scaled(340) : scaled(274);
}

void VxCorvaneDlgV3::showPrincipalSummaries()
{
    ui->specify_group_widget->setCounts(groupsCount);
    ui->specify_group_widget->setVisible(groupsCount > 0);
    ui->specify_person_widget->setCounts(usersCount - 1);
    ui->specify_person_widget->setVisible(usersCount > 1);
    ui->label_specify2->setVisible(groupsCount > 0 && usersCount > 1);
}

// The drawn sizes are the minimum: buttons as wide as their texts.
void VxCorvaneDlgV3::fitButtonsToTexts()
{
    for (QPushButton *button : {ui->pushButton_specify, ui->pushButton_apply4more}) {
        button->ensurePolished();
        const int needed = button->sizeHint().width();
        if (needed > button->minimumWidth())
            button->setMinimumWidth(needed);
        if (needed > button->maximumWidth())
            button->setMaximumWidth(needed);
    }
}

// Nested layouts otherwise settle only when their posted requests are handled.
void VxCorvaneDlgV3::layOutNow()
{
    layout()->invalidate();
    layout()->activate();
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child->layout()) {
            child->layout()->invalidate();
            child->layout()->activate();
        }
    }
}

void VxCorvaneDlgV3::fitHeightToTexts(int drawnHeight)
{
    // Laid out at the drawn height first: a row whose text is cut there wraps at the width it
    // got, and the dialog grows by the lines it adds, up to the screen.
    const QList<QLabel *> rows{ui->label_owner, ui->label_protect_1, ui->label_specify1};
    for (QLabel *label : rows) {
        label->setWordWrap(false);
        label->setMinimumSize(0, 0);
    }
    setFixedHeight(drawnHeight);
    layOutNow();
    int added = 0;
    for (QLabel *label : rows) {
        if (!label->isVisibleTo(this) || label->sizeHint().width() <= label->width())
            continue;
        const int oneLine = label->sizeHint().height();
        const int width = label->width();
        label->setWordWrap(true);
        label->setMinimumWidth(width);
        const int wrapped = label->heightForWidth(width);
        label->setMinimumHeight(wrapped);
        added += qMax(0, wrapped - oneLine);
    }
    if (added == 0)
        return;
    const QScreen *screen = windowHandle() ? windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int limit = screen ? qMax(drawnHeight, screen->availableGeometry().height()) : QWIDGETSIZE_MAX;
    setFixedHeight(qMin(drawnHeight + added, limit));
}

void VxCorvaneDlgV3::updateProtectSwitch(SwitchMode mode)
{
    if (mode == SwitchMode::Off) {
        ui->pushButton_protect->setIconPixmaps(QStringLiteral("protection_close"), QStringLiteral("protection_close_hover"),
                                               QStringLiteral("protection_close_hover"), QString());
    } else if (mode == SwitchMode::On) {
        ui->pushButton_protect->setIconPixmaps(QStringLiteral("protection_open"), QStringLiteral("protection_open_hover"),
                                               QStringLiteral("protection_open_hover"), QString());
    }
    ui->protect_button_widget->setFixedHeight(scaled(22));
    ui->pushButton_protect->setVisible(mode != SwitchMode::Hidden);

    bool applyVisible = false;
    if (mode == SwitchMode::Hidden && isApplyPermissionEnabled()) {
        if (IVDocumentRights *rights = activeDocumentRights()) {
            ComRef<IVPermission> permission;
            if (SUCCEEDED(rights->currentPermission(permission.put())) && permission)
                applyVisible = !hasAllBasicRights(permission->rightsBits());
        }
    }
    ui->pushButton_apply4more->setVisible(applyVisible);
}

void VxCorvaneDlgV3::updateSpecifyButton(SpecifyMode mode)
{
    QString text;
    QString style;
    if (mode != SpecifyMode::Hidden) {
        const bool add = mode == SpecifyMode::Add;
        const QString icon =
            svgPathFormat(true).arg(add ? QStringLiteral("add_specify_person") : QStringLiteral("modify_specify_person"));
        text = add ? tr("add specify person") : tr("modify specify person");
        style = QStringLiteral("QPushButton{\t\t\tqproperty-icon:url(%1);\t\t\tqproperty-iconSize:%2px %2px;"
                               "\t\t\tbackground:%3;\t\t\tborder-radius:%4px;\t\t\tborder:%5px solid %6;"
                               "\t\t\tfont-family: '微软雅黑';}")
                    .arg(icon)
                    .arg(scaled(16))
                    .arg(QStringLiteral("rgb(255,255,255)"))
                    .arg(scaled(3))
                    .arg(scaled(1))
                    .arg(QStringLiteral("rgb(204,204,204)"));
        style += QStringLiteral("QPushButton:hover{background:%1;border:%2px solid %3;}")
                     .arg(QStringLiteral("rgb(242,242,242)"))
                     .arg(scaled(1))
                     .arg(QStringLiteral("rgb(178,178,178)"));
        style += QStringLiteral("QPushButton:hover{background:%1;border:%2px solid %3;}")
                     .arg(QStringLiteral("rgb(229,229,229)"))
                     .arg(scaled(1))
                     .arg(QStringLiteral("rgb(153,153,153)"));
        ui->pushButton_specify->setStyleSheet(style);
    }
    ui->pushButton_specify->setText(text);
    ui->pushButton_specify->setVisible(mode != SpecifyMode::Hidden);
    specifyMode = mode;
}

QString VxCorvaneDlgV3::displayedDocumentName() const
{
    if (onlyAddPermissionMode())
        return QCoreApplication::instance()->property("VxCorvaneCommand_OnlyAddPermissionName").toString();
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    BSTR name = nullptr;
    document->fileName(&name);
    return takeBstr(name);
}

void VxCorvaneDlgV3::updateDocumentName()
{
    if (!activeDocument())
        return;
    QString name = displayedDocumentName();
    if (name.isRightToLeft())
        name.prepend(QChar(0x200E));
    ui->label_documentname->ensurePolished();
    const QFontMetrics fm(ui->label_documentname->font());
    const int limit = scaled(428);
    const int textWidth = fm.horizontalAdvance(name);
    // The word-wrapping label lays the text out with a little more than its advance.
    ui->label_documentname->setFixedWidth(qMin(textWidth + 2, limit));
    if (textWidth < limit) {
        ui->label_documentname->setText(name);
        return;
    }
    const int width = ui->label_documentname->width();
    const QString elided = fm.elidedText(name, Qt::ElideRight, width, Qt::TextSingleLine | Qt::AlignCenter);
    const int i = elided.lastIndexOf(QChar(0x2026));
    if (i < 0) {
        ui->label_documentname->setText(name);
        return;
    }
    const QString first = name.left(i + 1);
    const QString rest = fm.elidedText(name.mid(i + 1), Qt::ElideMiddle, width);
    ui->label_documentname->setText(first + QLatin1Char('\n') + rest);
}

void VxCorvaneDlgV3::updateFileTypeIcon()
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    const QString name = displayedDocumentName();
    const QSize size = ui->label_file_type_icon->size();
    const QString app = QCoreApplication::applicationName();
    if (isEncryptedDocument(document)) {
        ui->label_file_type_icon->setPixmap(
            renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_encrypt")), size));
        return;
    }
    if (isSupportedSuffix(name) || onlyAddPermissionMode()) {
        ui->label_file_type_icon->setPixmap(
            renderSvgPixmap(svgPathFormat(true).arg(app + QStringLiteral("_unencrypt")), size));
        return;
    }
    const QPixmap icon = fileTypeIcon(documentFullPath(document));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!icon.isNull()) {
        const double ratio = qMin(double(size.width()) / icon.width(), double(size.height()) / icon.height());
        const QSize drawn(int(icon.width() * ratio), int(icon.height() * ratio));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn),
                           icon);
    }
    ui->label_file_type_icon->setPixmap(QPixmap::fromImage(image));
}

bool VxCorvaneDlgV3::isSupportedSuffix(const QString &fileName)
{
    if (!fileName.contains(QLatin1Char('.')))
        return true;
    return supportedSuffixes().contains(QFileInfo(fileName).suffix().toLower(), Qt::CaseInsensitive);
}

// --- rights and avatars

void VxCorvaneDlgV3::onDelayLoad()
{
    if (!securityFlagSet)
        CurrentDocRightDataHandler::instance()->requestDocRights();
    updateFileTypeIcon();
}

void VxCorvaneDlgV3::onDealDocRightsFinished()
{
    documentPrincipalCounts(&usersCount, &groupsCount);
    baselineUsers = usersCount;
    baselineGroups = groupsCount;
    updateDisplayState();
}

void VxCorvaneDlgV3::showAvatarsOrRequest()
{
    QVector<AvatarItem> items;
    CurrentDocRightDataHandler *handler = CurrentDocRightDataHandler::instance();
    // The handler keeps the pictures of at most three users besides the owner and three
    // groups: with those, asking again would only fetch the same answer.
    const int shown = qMin(usersCount - 1, 3) + qMin(groupsCount, 3);
    if (handler->currentDocRights(&items) && items.size() >= shown)
        onDealAvatarDatasFinished();
    else
        handler->requestAvatarDatas();
}

void VxCorvaneDlgV3::onDealAvatarDatasFinished()
{
    QVector<AvatarItem> items;
    if (!CurrentDocRightDataHandler::instance()->currentDocRights(&items))
        return;
    QVector<AvatarItem> users;
    QVector<AvatarItem> groups;
    for (const AvatarItem &item : items)
        (item.isUser ? users : groups).append(item);
    ui->specify_person_widget->setAvatars(users);
    ui->specify_group_widget->setAvatars(groups);
    updateGeometry();
}

// --- team documents

void VxCorvaneDlgV3::initIsTeamSecurityDoc()
{
    if (isTeamSecuritySupported() && isUserLogined())
        checkTeamSecurityDoc(activeDocumentPath());
}

void VxCorvaneDlgV3::checkTeamSecurityDoc(const QString &path)
{
    // The group of a file comes from the cloud client's file state; the stand-in client has
    // no group ids, so only the host's own team list marks a document.
    Q_UNUSED(path)
    isTeamSecurityDoc = isSecurityTeamDocument(activeDocument());
}

// --- events

bool VxCorvaneDlgV3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->label_documentname && event->type() == QEvent::Resize)
        updateDocumentName();
    return VxPermissionTitleBaseDlg::eventFilter(watched, event);
}

void VxCorvaneDlgV3::showEvent(QShowEvent *event)
{
    if (!shownOnce) {
        shownOnce = true;
        if (redirectToAdvanced) {
            QMetaObject::invokeMethod(this, "onRedirect", Qt::QueuedConnection);
            QDialog::showEvent(event);
            return;
        }
    }
    QMetaObject::invokeMethod(this, "initIsTeamSecurityDoc", Qt::QueuedConnection);
    updateDisplayState();
    QTimer::singleShot(0, this, &VxCorvaneDlgV3::onDelayLoad);

    int protection = 0, role = 0, receiver = 0, authorization = 0, users = 0, groups = 0;
    if (documentProtectionTelemetryState(&protection, &role, &receiver, &authorization, &users, &groups)) {
        if (!protection)
            users = groups = 0;
        postSecurityDialogOpenEvent(entrySource, protection, role, receiver, protection ? qMax(users - 1, 0) : 0,
                                    groups, authorization);
    }
    QDialog::showEvent(event);
}

void VxCorvaneDlgV3::onCloseBtn()
{
    sendUsageEventArgs(11, 0, QString(), QString());
    const int g = groupsCount - baselineGroups;
    int u = usersCount - baselineUsers;
    if (u > 0 && baselineUsers == 0)
        --u;
    auto direction = [](int change) { return change >= 1 ? 0 : (change < 0 ? 1 : 2); };
    const int hover = ui->specify_group_widget->isTipsShown() || ui->specify_person_widget->isTipsShown() ? 1 : 0;

    IVDocument *document = activeDocument();
    const bool protectedNow = document && isDocumentProtected(document);
    if (protectedAtOpen && !protectedNow)
        changeStatus = 3;
    if (protectedNow == protectedAtOpen)
        changeStatus = 0;
    postSecurityDialogCloseEvent(entrySource, isActiveDocumentProtected() ? 1 : 0, direction(g), qAbs(g), direction(u),
                                 qAbs(u), u, g, hover, notCreatorRole(), changeStatus);
    close();
}

void VxCorvaneDlgV3::onUserLoginFinished(const bool &ok)
{
    updateFileTypeIcon();
    updateAccountArea();
    updateDisplayState();
    if (!ok)
        return;
    const PendingAction action = pendingAction;
    pendingAction = PendingAction::None;
    if (action == PendingAction::Switch)
        onProtectedBtn();
    else if (action == PendingAction::Specify)
        onGrantBtn();
}

// --- protection switch

void VxCorvaneDlgV3::onProtectedBtn()
{
    runProtectSwitch(ClickOrigin::Elsewhere);
}

void VxCorvaneDlgV3::runProtectSwitch(ClickOrigin origin)
{
    if (!checkAccountOrPromptSignIn()) {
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
    applyAccountEncrypt(fromAdvancedPage, companyId, ClickOrigin::Elsewhere);
}

void VxCorvaneDlgV3::applyAccountEncrypt(bool fromAdvancedPage, qint64 companyId, ClickOrigin origin)
{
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
    HideEncryptButtonScope hideButton;
    if (fromAdvancedPage && companyId != -1) {
        if (ComRef<IVDocSecurityInfo> info = securityInfoOf(document))
            info->setCompanyValue(companyId);
    }
    applyAccountEncryptCore(QVariantMap());
    if (IVDocument *now = activeDocument(); now && isDocumentProtected(now)) {
        if (!protectedAtOpen)
            changeStatus = fromAdvancedPage ? 2 : 1;
        if (onlyAddPermissionMode())
            clearOnlyAddPermissionMode();
    }
    updateDisplayState();
    updateFileTypeIcon();
}

void VxCorvaneDlgV3::applyAccountEncryptCore(const QVariantMap &result)
{
    IVDocument *document = activeDocument();
    if (!document)
        return;
    m_wasModifiedBeforeEncrypt = document->isModified() != 0;
    DocSecurityStateGuard guard(document);
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    if (instance && instance->memberService())
        instance->memberService()->saveHistory(currentUserId());
    applyRightsFromResult(result);
    if (instance)
        instance->refreshPermissionFileCount();
    const HRESULT hr = prepareEncryptCopy(onlyAddPermissionMode());
    if (hr >= 0) {
        notifyDocumentSecurityChanged(document, L"VxCorvaneDlgV3::applyAccountEncryptCore", 1);
        guard.dismiss();
        postponeDocProtectionBubble();
    }
}

void VxCorvaneDlgV3::applyRightsFromResult(const QVariantMap &result)
{
    // The texts come from a web page: nothing they hold may end the dialog.
    try {
        writeRightsFromResult(result);
    } catch (const std::exception &) {
    }
}

void VxCorvaneDlgV3::writeRightsFromResult(const QVariantMap &result)
{
    if (result.isEmpty())
        return;
    const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
    const bool companyFlag = companyId != 0;

    if (writeDocRightsFromResult(result, &usersCount, &groupsCount))
        return;

    Json::Reader reader;
    const std::string editRights = result.value(QStringLiteral("docEditRights")).toString().toStdString();
    Json::Value edit;
    if (editRights.empty() || !reader.parse(editRights, edit, true) || !edit.isObject())
        return;
    if (edit["docguid"].isNull() || edit["docrights"].isNull())
        return;
    if (!writeDocRightsToActiveDocument(edit["docrights"], companyFlag))
        return;
    documentPrincipalCounts(&usersCount, &groupsCount);
    CurrentDocRightDataHandler::instance()->dealDocRights();
}

void VxCorvaneDlgV3::onApplyAccountDecryptClicked()
{
    applyAccountDecrypt(ClickOrigin::Elsewhere);
}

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
        if (confirm.exec() != 1) {
            sendUsageEventArgs(11, 1, QString(), QString());
            postCloseUnprotectedPromptEvent(0);
            return;
        }
        sendUsageEventArgs(11, 2, QString(), QString());
        postCloseUnprotectedPromptEvent(1);

        if (!decryptAfterConfirm(this, activeDocument(), texts, [this] { return saveBeforeDecrypt(); },
                                 L"VxCorvaneDlgV3::onApplyAccountDecryptClicked", &m_wasModifiedBeforeEncrypt))
            return;
    } else {
        if (IsSecurityDocument(document)) {
            emit fileExport();
            onCloseBtn();
        } else {
            clearDocumentRights(document);
            onCloseBtn();
        }
    }

    usersCount = 1;
    groupsCount = 0;
    setActiveDocumentPrincipalCounts(&usersCount, &groupsCount);
    updateDisplayState();
    updateFileTypeIcon();
    if (IVDocument *now = activeDocument()) {
        if (IVSecurityDocument *security = now->securityDocument()) {
            if (security->hasEvidenceRecord())
                security->setEvidenceFlag(0);
        }
    }
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
        instance->setEncryptionApplied(true);
}

void VxCorvaneDlgV3::showCopyForProtectionNotice(bool readOnly)
{
    const QString key = readOnly ? QStringLiteral("oldAccountEncryptGenerateCopyUserList1")
                                 : QStringLiteral("oldAccountEncryptGenerateCopyUserList2");
    const QString needle = QStringLiteral(",%1,").arg(currentUserId());
    QString stored;
    {
        VxCorvaneSettings settings;
        stored = settings.value(key, QString()).toString();
        if (stored.contains(needle, Qt::CaseSensitive))
            return;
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
    if (simpleTipDialog(this, text))
        sendUsageEventArgs(11, event, QStringLiteral("1"), QString());
}

// --- specify persons and the other actions

void VxCorvaneDlgV3::onGrantBtn()
{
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
        postSecurityDialogClickEvent(entrySource, specifyMode == SpecifyMode::Add ? 2 : 3, notCreatorRole());
    }
    if (securityFlagSet) {
        showAddSpecificPersonFailedTip(this, TxIsLocalNetworkDisconnect());
        return;
    }
    if (!activeDocument())
        return;
    const bool hasPrincipal = usersCount > 1 || groupsCount > 0;
    VxAdvancedPermissionDlg dialog(this, enterpriseWebPageUrl, tabName, redirectToAdvanced ? entrySource : 0,
                                   hasPrincipal, hasPrincipal ? QStringLiteral("account") : QString());
    if (dialog.exec() == 1) {
        const QVariantMap result = dialog.getResult();
        if (!result.isEmpty()) {
            const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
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
    reject();
    VApplication *app = VApplication::instance();
    if (VCloudAccountService *service = app ? app->cloudAccountService() : nullptr)
        service->changeAccount(QString());
}
