#include "dialogs/permission/vxcorvanedlgv3.h"

#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPainter>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/vxcorvanedlgv3_shared.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "service/accountlookups.h"
#include "service/currentdocrightdatahandler.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "ui_corvanedlgv3.h"
#include "vshadowborder.h"
#include "vzelstyle.h"
#include "widgets/vxbuttonstyles.h"

using namespace corvanedlgv3;

namespace {

const char kOnlyAddPermission[] = "VxCorvaneInstance_OnlyAddPermission";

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

namespace corvanedlgv3 {

int scaled(double length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

bool onlyAddPermissionMode()
{
    ModuleInstance *instance = moduleservices::instance();
    return instance && instance->moduleObject()->property(kOnlyAddPermission).toBool();
}

void clearOnlyAddPermissionMode()
{
    if (ModuleInstance *instance = moduleservices::instance())
        instance->moduleObject()->setProperty(kOnlyAddPermission, false);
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

} // namespace corvanedlgv3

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

    if (ModuleInstance *instance = moduleservices::instance()) {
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

    // Account names from the server are shown as they are.
    for (VxBubbleTipsLabel *label : {ui->label_protect_username, ui->label_owner_name}) {
        label->setTextFormat(Qt::PlainText);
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
    //: The login type after the account name; full-width brackets in Chinese.
    ui->labelUserType->setText(loginType.isEmpty() ? QString() : tr("(%1)").arg(loginType));
    QString shownName = truncateWithEllipsis(name, 9);
    // The name takes what the title row leaves; the row never pushes the label beside it.
    ui->labelUserType->ensurePolished();
    ui->loginUserName->ensurePolished();
    // Besides the texts: the fixed spacers, six gaps of the row and a small gap after the title.
    const int taken = ui->title->sizeHint().width() + ui->label_currentaccount->minimumWidth()
                      + ui->loginUserPic->minimumWidth() + ui->labelUserType->sizeHint().width()
                      + ui->line->minimumWidth() + ui->pushButton_close->minimumWidth() + scaled(15 + 18 + 6 * 2 + 4);
    const int room = qMax(scaled(24), minimumWidth() - layout()->contentsMargins().left() - layout()->contentsMargins().right()
                                          - taken);
    shownName = QFontMetrics(ui->loginUserName->font()).elidedText(shownName, Qt::ElideRight, room);
    ui->loginUserName->setMaximumWidth(room);
    ui->loginUserName->setText(shownName);
    // A shortened name shows whole on hover.
    ui->loginUserName->setToolTip(shownName == name ? QString() : name);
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
