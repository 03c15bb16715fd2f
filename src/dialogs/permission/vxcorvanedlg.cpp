#include "dialogs/permission/vxcorvanedlg.h"

#include <json/reader.h>
#include <json/writer.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidgetItem>
#include <QPainter>
#include <QResource>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/companydepartments.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/permission/pagerightslist.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "ivapplication.h"
#include "ivdocument.h"
#include "service/vxcorvanememberservice.h"
#include "tips/classictipmessages.h"
#include "tips/permissionpromptswitches.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "tips/vxpermissonaccepttip.h"
#include "tips/vxpermissonhardwareencrypttip.h"
#include "ui_corvanedlg.h"
#include "vrtdirs.h"
#include "vsecdocserverhelper.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"
#include "widgets/memberwidget.h"
#include "widgets/membertreeview.h"
#include "widgets/treenode.h"
#include "widgets/permissionwidget.h"
#include "widgets/userlistview.h"
#include "widgets/vlistitemwidget.h"
#include "widgets/vxcorvaneclearwidget.h"
#include "widgets/vxcorvaneidinvalidwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "widgets/vxcorvanenoresultwidget.h"
#include "widgets/vxmemberitemsearchwidget.h"
#include "widgets/vxpermissionbubble.h"
#include "widgets/vxpermissionpopuptip.h"
#include "widgets/vxpermissiontinytip.h"

namespace {

constexpr int kShadowStyleHint = int(0xFC000023u);
constexpr int kRowWebAccount = 0;
constexpr int kRowAccount = 1;
constexpr int kRowHardware = 3;
constexpr int kListedNoAccess = 0x20;

const QString kRecent = QStringLiteral("Recent");
const QString kLinkStart = QStringLiteral("<a href=\"#\" style=\"text-decoration:underline\"><font color=\"#4586d8\">");
const QString kLinkEnd = QStringLiteral("</font></a>");
const QString kMyRightPage = QStringLiteral("/webdlg/myright.html");
const QString kRightListPage = QStringLiteral("/webdlg/rightlist.html");

const QString kTinyTipButtonStyle = QStringLiteral(
    "QPushButton{background-color:#4586d8;border:none;color:#ffffff;}"
    "QPushButton:hover{background-color:#5f9ce9;}"
    "QPushButton:pressed{background-color:#3e7dcd;}"
    "QPushButton:disabled{background-color:#cccccc;color:#bbbbbb;}");

int S(double v)
{
    return static_cast<int>(VZELStyle::dpiScaled(v));
}

QPixmap iconPixmap(const QString &name, const QSize &size)
{
    const QPixmap source(pixmapPathFormat().arg(name));
    if (source.isNull())
        return source;
    return source.scaled(VZELStyle::dpiScaledSize(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

VxCorvaneMemberService *memberService()
{
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    return instance ? instance->memberService() : nullptr;
}

// Open documents are kept alive by the core while the dialog uses them.
IVDocument *coreActiveDocument()
{
    return activeDocument();
}

IVSecurityDocument *securityOf(IVDocument *document)
{
    return document ? document->securityDocument() : nullptr;
}

QString principalIdOf(IVPermission *entry)
{
    return entry ? QString::fromUtf16(reinterpret_cast<const char16_t *>(entry->principalId())) : QString();
}

// One entry of a permission list as plain values.
struct ListEntry
{
    QString id;
    int type = 0;
    unsigned int rights = 0;
};

QVector<ListEntry> entriesOf(IVPrincipalList *list)
{
    QVector<ListEntry> out;
    int n = 0;
    if (!list || FAILED(list->count(&n)))
        return out;
    for (int i = 0; i < n; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(list->item(i, entry.put())) || !entry)
            continue;
        out.append({principalIdOf(entry.get()), entry->principalType(), entry->rightsBits()});
    }
    return out;
}

void addEntry(IVPrincipalList *list, const QString &id, int type, unsigned int rights)
{
    BSTR text = tlv::allocBstr(id);
    list->addPrincipal(text, type, rights, 0);
    SysFreeString(text);
}

// Rights mask with every single right of a full row: read, edit, copy, print and save as.
constexpr int kAllSingleRights = 0x1F;

} // namespace

VxCorvaneDlg::VxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl)
    : QDialog(parent)
    , form(new Ui_DlgDocSecurity())
    , m_page(page)
    , m_requestedPage(page)
    , m_enterpriseWebPageUrl(enterpriseWebPageUrl)
{
    form->setupUi(this);

    shadow = new VShadowBorder(this, this, false, 6);
    shadow->setChangeZOrder(false);
    if (style()->styleHint(static_cast<QStyle::StyleHint>(kShadowStyleHint)) != 0)
        shadow->setColorMultiplier(2.0f);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    if (IVSecurityDocument *security = securityOf(activeDocument())) {
        if (IVDocumentRights *rights = security->rights()) {
            if (FAILED(rights->principalList(permissionList.put())))
                permissionList.reset();
        }
    }

    initWidgetStyles();
    initFonts();
    adjustForDpi();
    initTabList();

    if (isUserLogined() && isCompanyAccount()) {
        hideTabItem(kRowAccount);
        if (m_page == kRowAccount)
            m_page = kRowWebAccount;
    } else {
        hideTabItem(kRowWebAccount);
    }
    if (!docSecurityClientServ().isDocSecurityServerReachable()) {
        form->leftListWidget->item(kRowWebAccount)->setHidden(false);
        hideTabItem(kRowAccount);
        // The password and USB-key pages need no server: only an account page becomes the
        // web page with its local package.
        if (m_page == kRowAccount)
            m_page = kRowWebAccount;
    }
}

VxCorvaneDlg::~VxCorvaneDlg()
{
    delete resultBubble;
    delete webView;
}

void VxCorvaneDlg::setSecureLinkVisible(bool visible)
{
    m_secureLinkVisible = visible;
    form->enterSafeCenterLnk->setVisible(visible);
    form->enterSafeCenterLnkIcon->setVisible(visible);
}

void VxCorvaneDlg::hideTabItem(int row)
{
    if (QListWidgetItem *item = form->leftListWidget->item(row))
        item->setHidden(true);
}

bool VxCorvaneDlg::isRowHidden(int row) const
{
    QListWidgetItem *item = form->leftListWidget->item(row);
    return !item || item->isHidden();
}

bool VxCorvaneDlg::isPageInitialized(QWidget *page) const
{
    const int index = form->tabWidget->indexOf(page);
    return index >= 0 && index < pageInitialized.size() && pageInitialized.at(index);
}

void VxCorvaneDlg::setPageInitialized(QWidget *page)
{
    const int index = form->tabWidget->indexOf(page);
    if (index >= 0 && index < pageInitialized.size())
        pageInitialized[index] = true;
}

// ---------------------------------------------------------------- dressing

void VxCorvaneDlg::initWidgetStyles()
{
    initMemberPageWidgets();
    initMemberToolButtons();
    initTipLinks();
    initConnections();

    for (QWidget *page : {form->AccountEncrypt, form->PasswordEncrypt, form->HardwareEncrypty})
        page->setStyleSheet(QStringLiteral("#%1{background-color:rgb(255, 255, 255);}").arg(page->objectName()));
    form->tabWidget->setDocumentMode(true);
    form->memberSearchLineEdit->setPlaceholderText(tr("Search or Add by phone number/email"));
    form->titleWidget->setTitle(tr("Document Encryption"));
    form->titleWidget->setIcon(QIcon(pixmapPathFormat().arg(
        QStringLiteral("logo_%1").arg(QCoreApplication::applicationName()))));

    form->arrowIcon->setPixmap(iconPixmap(QStringLiteral("icon_addto"), QSize(48, 48)));
    form->labelSaveAsTip->setPixmap(iconPixmap(QStringLiteral("icon_tips"), QSize(12, 12)));
    form->labelSaveAsTip->setTipsText(tr("Belong to sensitive permission, please grant carefully"));
    form->labelSaveAsTip->setTipsTitle(
        tr("Users who have permission can save the current encrypted document as a normal document"));
    form->labelExportSaveAsTip->setPixmap(iconPixmap(QStringLiteral("icon_tips_blue_larger"), QSize(16, 16)));
    form->labelExportSaveAsTip->setTipsText(QString());
    form->labelExportSaveAsTip->setTipsTitle(tr("Click this to save a file without encryption."));
    form->labelAutoEncryptTip->setPixmap(iconPixmap(QStringLiteral("icon_tips_larger"), QSize(16, 16)));
    form->labelAutoEncryptTip->setTipsText(tr("Be cautious to use this."));
    form->labelAutoEncryptTip->setTipsTitle(
        tr("If enabled, files created will be automatically encrypted, and can only be opened by the author."));
    form->labelAutoEncryptTip->placeTextBelowTitle();
    for (QLabel *label : {form->loginTipsIcon, form->AccountForbiddenForNotAutherTipsIcon,
                          form->AccountForbiddenForShareDocTipsIcon})
        label->setPixmap(iconPixmap(QStringLiteral("icon_login"), QSize(200, 200)));
    for (QLabel *label : {form->AccountForbiddenForHardwareTipsIcon, form->pwdForbiddenTipsIcon})
        label->setPixmap(iconPixmap(QStringLiteral("icon_hareware_limit"), QSize(200, 200)));
    form->hardwareCheckIcon->setPixmap(iconPixmap(QStringLiteral("icon_usbkey"), QSize(300, 180)));
    form->enterSafeCenterLnkIcon->setPixmap(iconPixmap(QStringLiteral("icon_more_black"), QSize(16, 16)));

    form->hardware_security_widget->setDescriptionVisible(false);
    form->hardware_security_widget->setDetectBtnVisible(false);
}

void VxCorvaneDlg::initFonts()
{
    auto pixelSize = [](QLabel *label, int n) {
        QFont font = label->font();
        font.setPixelSize(S(n));
        label->setFont(font);
    };
    for (QLabel *label : {form->labelAccountEncrypt, form->labelPasswordEncrypt, form->labelHardwareEncrypt})
        pixelSize(label, 14);
    for (QLabel *label :
         {form->labelAccountEncryptTips2, static_cast<QLabel *>(form->clearPermissionLabel),
          form->AccountForbiddenForShareDocTipsLabel, static_cast<QLabel *>(form->enterSafeCenterLnk),
          form->loginTipsLabel, form->AccountForbiddenForHardwareTipsLabel1, form->AccountForbiddenForHardwareTipsLabel2,
          form->AccountForbiddenForNotAutherTipsLabel, form->labelPasswordEncryptTips, form->pwdForbiddenTipsLabel1,
          form->pwdForbiddenTipsLabel2, form->labelOpenPermisstion, form->labelOpenFilePassword,
          form->labelOpenFilePasswordAgain, form->labelEditPermission, form->labelEditFilePassword,
          form->labelEditFilePermissionAgain, form->labelHardwareEncryptTips1, form->labelHardwareEncryptTips2})
        pixelSize(label, 12);
}

void VxCorvaneDlg::adjustForDpi()
{
    // The form states every size at 100 %; each is scaled once, here. The dialog's maximum is
    // scaled with its minimum so that the two still agree at any factor.
    setMinimumSize(S(minimumWidth()), S(minimumHeight()));
    setMaximumSize(S(maximumWidth()), S(maximumHeight()));
    resize(minimumSize());

    form->titleWidget->setMinimumHeight(S(form->titleWidget->minimumHeight()));
    form->titleWidget->setMaximumHeight(S(form->titleWidget->maximumHeight()));
    form->leftContentWidget->setFixedWidth(S(form->leftContentWidget->minimumWidth()));

    for (QWidget *w : std::initializer_list<QWidget *>{
             form->enterSafeCenterLnkIcon, form->labelSaveAsTip, form->labelExportSaveAsTip, form->labelAutoEncryptTip,
             form->loginTipsIcon, form->AccountForbiddenForHardwareTipsIcon, form->AccountForbiddenForShareDocTipsIcon,
             form->AccountForbiddenForNotAutherTipsIcon, form->pwdForbiddenTipsIcon, form->hardwareCheckIcon})
        w->setFixedSize(S(w->minimumWidth()), S(w->minimumHeight()));
    // The text buttons keep their height; a longer text than the form planned for widens them.
    for (QPushButton *b : {form->addOrRemoveAccountBtn, form->applyAccountEncryptBtn, form->loginBtn,
                           form->applyPermissionUserListBtn, form->cancelUserPermissionChangeBtn}) {
        const int width = qMax(S(b->minimumWidth()), b->fontMetrics().horizontalAdvance(b->text()) + S(24));
        b->setFixedSize(width, S(b->minimumHeight()));
    }

    form->autoEncryptBtn->setMinimumWidth(S(form->autoEncryptBtn->minimumWidth()));
    form->autoEncryptBtn->setFixedHeight(S(form->autoEncryptBtn->minimumHeight()));

    const std::initializer_list<QWidget *> fixedHeights{
        form->memberManagerLink, form->memberRefreshLink, form->applyPasswordEncryptionBtn,
        form->lineEditOpenFilePassword, form->lineEditOpenFilePasswordAgain, form->lineEditEditFilePermission,
        form->lineEditEditFilePermissionAgain, form->lineEditPasswordHint, form->applyHardwareBtn,
        form->startCheckBtn, form->checkAgainBtn, form->applyKeyBtn};
    // The current heights are read before any minimum width changes them.
    QHash<QWidget *, int> heights;
    for (QWidget *w : fixedHeights)
        heights.insert(w, qMax(w->height(), w->minimumHeight()));

    for (QWidget *w : std::initializer_list<QWidget *>{
             form->memberListTabWidget, form->userPermissionTabWidget, form->memberListWidget, form->memberManagerLink,
             form->memberRefreshLink, form->checkBoxReadWidget, form->checkBoxEditWidget, form->checkBoxCopyWidget,
             form->checkBoxPrintWidget, form->checkBoxSaveAsWidget, form->checkBoxFullWidget,
             form->applyPasswordEncryptionBtn, form->lineEditOpenFilePassword, form->lineEditOpenFilePasswordAgain,
             form->lineEditEditFilePermission, form->lineEditEditFilePermissionAgain, form->lineEditPasswordHint,
             form->applyHardwareBtn, form->startCheckBtn, form->checkAgainBtn, form->applyKeyBtn})
        w->setMinimumWidth(S(w->minimumWidth()));
    // The six column cells are fixed in width, wide enough for their box and its text.
    for (const RightColumn &column : rightColumns()) {
        QFont font = column.box->font();
        font.setPixelSize(S(12));
        column.box->setFont(font);
        int needed = column.box->sizeHint().width() + S(8);
        if (column.cell == form->checkBoxSaveAsWidget)
            needed += form->labelSaveAsTip->maximumWidth();
        column.cell->setFixedWidth(qMax(column.cell->minimumWidth(), needed));
    }

    // The tool buttons also make room for the icon, the gap and their whole text.
    for (VxIconButton *b : {form->memberManagerLink, form->memberRefreshLink, form->clearListLnk}) {
        const int width = b->fontMetrics().horizontalAdvance(b->text()) + b->iconSize().width() + S(24);
        b->setMinimumWidth(qMax(b->minimumWidth(), width));
    }

    form->memberSearchLineEdit->setMinimumHeight(S(form->memberSearchLineEdit->minimumHeight()));
    form->arrowIcon->setMinimumSize(VZELStyle::dpiScaledSize(form->arrowIcon->minimumSize()));

    for (QWidget *w : fixedHeights)
        w->setFixedHeight(S(heights.value(w)));
    form->userRightsTitleWidget->setFixedHeight(S(form->userRightsTitleLabel->minimumHeight()));

    for (QLayout *layout : std::initializer_list<QLayout *>{
             form->accountEcnryptionDescriptLabelLayout, form->loginTipsIconLayout,
             form->AccountForbiddenForHardwareTipsIconLayout, form->AccountForbiddenForHardwareTipsLabelLayout,
             form->AccountForbiddenForShareDocTipsIconLayout, form->AccountForbiddenForShareDocTipsLabelLayout,
             form->AccountForbiddenForNotAutherTipsIconLayout, form->AccountForbiddenForNotAutherTipsLabelLayout,
             form->horizontalLayout_4, form->verticalLayout_6, form->horizontalLayout_13, form->horizontalLayout_28,
             form->horizontalLayout_9}) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(VZELStyle::dpiScaledMargins(m));
    }
    for (QBoxLayout *layout : {static_cast<QBoxLayout *>(form->accountEcnryptionDescriptLabelLayout),
                               static_cast<QBoxLayout *>(form->horizontalLayout_4)})
        layout->setSpacing(S(layout->spacing()));

    for (QSpacerItem *spacer : {form->verticalSpacer_arrowTop, form->verticalSpacer_arrowBottom}) {
        const QSize hint = spacer->sizeHint();
        spacer->changeSize(S(hint.width()), S(hint.height()), QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
}

void VxCorvaneDlg::initTabList()
{
    QListWidget *list = form->leftListWidget;
    for (int i = 0; i < form->tabWidget->count(); ++i) {
        auto *item = new QListWidgetItem(list);
        auto *row = new VListItemWidget(list, form->tabWidget->tabText(i), item);
        list->setItemWidget(item, row);
        item->setSizeHint(QSize(form->leftContentWidget->minimumWidth(), S(36)));
        pageInitialized.append(false);
    }
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setCurrentRow(form->tabWidget->currentIndex());
    connect(list, &QListWidget::currentRowChanged, this, &VxCorvaneDlg::onSetCurrentTabIndex);
    form->tabWidget->tabBar()->hide();
    list->setFocus();
}

void VxCorvaneDlg::initConnections()
{
    connect(form->titleWidget, &VxCorvaneTitleWidget::closeBtnPressed, this, &VxCorvaneDlg::onTitleButtonClose);
    connect(form->enterSafeCenterLnk, &UserLineLinkLabel::labelClicked, this, &VxCorvaneDlg::onEnterSafeCenterLnkClicked);
    connect(form->clearPermissionLabel, &UserLineLinkLabel::labelClicked, this,
            &VxCorvaneDlg::onClearPermissionLnkClicked);
    connect(form->applyAccountEncryptBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onApplyAccountEncryptBtnClicked);
    connect(form->addOrRemoveAccountBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onAddOrRemoveAccountBtnClicked);
    connect(form->loginBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onLoginBtnClicked);
    connect(form->applyPermissionUserListBtn, &QPushButton::clicked, this,
            &VxCorvaneDlg::onApplyPermissionUserListBtnClicked);
    connect(form->cancelUserPermissionChangeBtn, &QPushButton::clicked, this,
            &VxCorvaneDlg::onCancelUserPermissionChangeBtnClicked);
    connect(form->memberManagerLink, &QPushButton::clicked, this, &VxCorvaneDlg::onMemberMangerClicked);
    connect(form->memberRefreshLink, &QPushButton::clicked, this, &VxCorvaneDlg::onRefreshMemberInfo);
    connect(form->clearListLnk, &QPushButton::clicked, this, &VxCorvaneDlg::onClearListClicked);
    connect(form->autoEncryptBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onAutoEncryptClicked);
    connect(form->memberSearchLineEdit, &QLineEdit::returnPressed, this, &VxCorvaneDlg::onSearchMemberBtnClicked);
    connect(form->memberSearchLineEdit, &VxIconLineEdit::stopEdited, this, &VxCorvaneDlg::onSearchEditStopEdit);
    // Header boxes act on a click and on the state the box had before it (see onRightCheckBoxClicked).
    for (const RightColumn &column : rightColumns()) {
        QCheckBox *b = column.box;
        const int right = column.right;
        connect(b, &QCheckBox::clicked, this, [this, b, right]() { onRightCheckBoxClicked(b, right); });
    }
    connect(loadErrorTip, &VxPermissionPopupTip::clicked, this, &VxCorvaneDlg::onRefreshMemberInfo);
    connect(memberTree, &MemberTreeView::itemBtnClicked, this, &VxCorvaneDlg::onTreeViewItemCheckBoxClicked);
    connect(userList, &MemberListView::itemBtnAboutToClicked, this, &VxCorvaneDlg::onListViewItemDeleteBtnClicked);
    connect(noResultPage, &VxCorvaneNoResultWidget::detectBtnClicked, this, &VxCorvaneDlg::onDetectUserInputedAccount);
    connect(userList, &MemberListView::itemCountChange, this, &VxCorvaneDlg::onUserItemCountChange);
    connect(form->userRightsListView, &UserRightsListView::userRightChecked, this, &VxCorvaneDlg::onUserRightChecked);
    connect(form->applyPasswordEncryptionBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onApplyPasswordEncryptionBtn);
    connect(searchResultPage, &VxMemberItemSearchWidget::itemBtnClicked, this,
            &VxCorvaneDlg::onMemberItemSearchWidgetItemClicked);
    connect(form->applyHardwareBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onApplyHardsoftBtnClicked);
    connect(form->startCheckBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onStartCheckBtnClicked);
    connect(form->checkAgainBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onCheckAgainBtnClicked);
    connect(form->applyKeyBtn, &QPushButton::clicked, this, &VxCorvaneDlg::onApplyKeyBtnClicked);

    VxCorvaneMemberService *service = memberService();
    if (!service)
        return;
    connect(service, &VxCorvaneMemberService::searchFinished, this, &VxCorvaneDlg::onSearchFinished);
    connect(service, &VxCorvaneMemberService::searchFailed, this, &VxCorvaneDlg::onSearchFailed);
    // An account that exists arrives as its user id: its record is asked for and shown.
    connect(service, &VxCorvaneMemberService::searchFinished2, this, [this](const QString &userId) {
        if (!detectPending || memberStack->currentWidget() != noResultPage)
            return;
        if (VxCorvaneMemberService *s = memberService())
            s->requestUserInfo(userId, QStringLiteral("onCheckUserInfoRespone"));
    });
    connect(service, &VxCorvaneMemberService::historyFinished, this, &VxCorvaneDlg::onUserHistoryFinished);
    connect(service, &VxCorvaneMemberService::userInfoArrived, this, &VxCorvaneDlg::onPermissionUserInfoArrived);
    connect(service, &VxCorvaneMemberService::rightsArrived, this, &VxCorvaneDlg::onRightsArrived);
    connect(service, &VxCorvaneMemberService::commpanyInfoError, this, &VxCorvaneDlg::onRequestMemberInfoError);
    connect(service, &VxCorvaneMemberService::groudInfoError, this, &VxCorvaneDlg::onRequestMemberInfoError);
    connect(service, &VxCorvaneMemberService::userLoginFinish, this, &VxCorvaneDlg::onUserLoginFinished);
    connect(service, &VxCorvaneMemberService::companyInfoBack, this, &VxCorvaneDlg::onCompanyInfoBack);
    connect(service, &VxCorvaneMemberService::companyItemsBack, this, &VxCorvaneDlg::onCompanyItemsBack);
    connect(service, &VxCorvaneMemberService::groupInfoBack, this, &VxCorvaneDlg::onGroupInfoBack);
    connect(service, &VxCorvaneMemberService::groupItemsBack, this, &VxCorvaneDlg::onGroupItemsBack);
}

// ---------------------------------------------------------------- shell

void VxCorvaneDlg::notifyWebPage(const QString &event)
{
    if (webView && form->tabWidget->currentWidget() == form->WebAccountEncrypt)
        webView->nativeNotify(event, QString());
}

void VxCorvaneDlg::selectRow(int row)
{
    const QSignalBlocker blocker(form->leftListWidget);
    form->leftListWidget->setCurrentRow(row);
}

void VxCorvaneDlg::onSetCurrentTabIndex(int row)
{
    if (resultBubble)
        resultBubble->hide();
    if (isRowHidden(row))
        return;
    QWidget *target = form->tabWidget->widget(row);
    if (target == form->HardwareEncrypty)
        form->hardware_security_widget->setSecurityFlag(isActiveDocumentHardwareEncrypted());
    if (form->tabWidget->currentWidget() == form->WebAccountEncrypt && webView)
        webView->nativeNotify(QStringLiteral("CurrentTabChange"), QString());
    form->tabWidget->setCurrentIndex(row);
    if (target == form->WebAccountEncrypt) {
        showWebAccountPage();
    } else if (target == form->AccountEncrypt) {
        refreshAccountPage();
        sendUsageEvent(2, 2);
    } else if (target == form->PasswordEncrypt) {
        showPasswordPage();
        sendUsageEvent(2, 3);
    } else if (target == form->HardwareEncrypty) {
        showHardwarePage();
        sendUsageEvent(2, 4);
    }
}

void VxCorvaneDlg::setListWidgetCurrentRow(int row)
{
    selectRow(row);
    onSetCurrentTabIndex(row);
}

void VxCorvaneDlg::showEvent(QShowEvent *event)
{
    if (!shown) {
        shown = true;
        setListWidgetCurrentRow(m_page);
    }
    QDialog::showEvent(event);
}

void VxCorvaneDlg::reject()
{
    notifyWebPage(QStringLiteral("ClosePermissionDlg"));
    QDialog::reject();
}

void VxCorvaneDlg::accept()
{
    QDialog::accept();
}

void VxCorvaneDlg::onTitleButtonClose()
{
    notifyWebPage(QStringLiteral("ClosePermissionDlg"));
    close();
}

void VxCorvaneDlg::closeEvent(QCloseEvent *event)
{
    if (VxCorvaneMemberService *service = memberService())
        service->clearPendingHistory();
    QWidget::closeEvent(event);
}

void VxCorvaneDlg::onEnterSafeCenterLnkClicked()
{
    notifyWebPage(QStringLiteral("ClosePermissionDlg"));
    hide();
    sendUsageEvent(2, 5);
    emit switchToUserSecureCenter();
    close();
}

void VxCorvaneDlg::onClearPermissionLnkClicked()
{
    hide();
    emit fileExport();
    close();
}

void VxCorvaneDlg::onLoginBtnClicked()
{
    requestUserLogin();
}

void VxCorvaneDlg::onUserLoginFinished(bool ok)
{
    QWidget *cur = form->tabWidget->currentWidget();
    if (ok && isCompanyAccount()) {
        hideTabItem(kRowAccount);
        form->leftListWidget->item(kRowWebAccount)->setHidden(false);
        if (cur == form->AccountEncrypt) {
            showWebAccountPage();
            setListWidgetCurrentRow(kRowWebAccount);
        }
        return;
    }
    if (!ok) {
        form->leftListWidget->item(kRowAccount)->setHidden(false);
        hideTabItem(kRowWebAccount);
        if (cur == form->WebAccountEncrypt)
            setListWidgetCurrentRow(kRowAccount);
    }
    if (form->tabWidget->currentWidget() == form->AccountEncrypt) {
        if (!ok) {
            userList->clearMembers();
            memberTree->clear();
            form->userRightsListView->clearMembers();
        }
        memberDataLoaded = false;
        refreshAccountPage();
    }
}

void VxCorvaneDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(248, 248, 248, 255));
}

// ---------------------------------------------------------------- member page

void VxCorvaneDlg::initMemberPageWidgets()
{
    memberHintPage = new MemberWidget(this);
    memberLoadingPage = new VxCorvaneLoadingWidget(this);
    noResultPage = new VxCorvaneNoResultWidget(this);
    invalidAccountPage = new VxCorvaneIdInvalidWidget(this);
    searchResultPage = new VxMemberItemSearchWidget(this);
    memberTree = new MemberTreeView(this);
    memberTree->setObjectName(QStringLiteral("memberTree"));
    memberTree->setListMode(1);
    memberTree->setAutoScroll(true);
    memberTree->setStyleSheet(QStringLiteral("QTreeView{border:0px;}"));

    memberStack = new QStackedLayout(form->memberListTabWidget);
    memberStack->setContentsMargins(1, 1, 1, 1);
    memberStack->setSpacing(0);
    for (QWidget *w : std::initializer_list<QWidget *>{memberHintPage, searchResultPage, memberTree, memberLoadingPage,
                                                        noResultPage, invalidAccountPage})
        memberStack->addWidget(w);
    memberStack->setCurrentWidget(memberLoadingPage);
    connect(memberStack, &QStackedLayout::currentChanged, this, &VxCorvaneDlg::onMemberWidgetViewChanged);

    userHintPage = new PermissionWidget(this);
    userLoadingPage = new VxCorvaneLoadingWidget(this);
    userList = new UserListView(this);
    userList->setObjectName(QStringLiteral("userList"));
    userList->setListMode(3);
    userList->setExtraText(tr("Limited permissions"));
    userList->setStyleSheet(QStringLiteral("QListView{border:0px;}"));
    userStack = new QStackedLayout(form->userPermissionTabWidget);
    userStack->setContentsMargins(1, 1, 1, 1);
    userStack->setSpacing(0);
    for (QWidget *w : std::initializer_list<QWidget *>{userHintPage, userList, userLoadingPage})
        userStack->addWidget(w);
    userStack->setCurrentWidget(userLoadingPage);

    form->userRightsListView->setListMode(4);

    loadErrorTip = new VxPermissionPopupTip(form->memberListTabWidget);
    loadErrorTip->hide();
    resultBubble = new VxPermissionBubble();
    resultBubble->hide();
    loginTipsText = form->loginTipsLabel->text();
}

void VxCorvaneDlg::initMemberToolButtons()
{
    const QString colors = QStringLiteral("#444444;#4586d8;#4586d8;#c5c5c5");
    const QSize iconSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    const struct {
        VxIconButton *button;
        const char *icon;
        QString text;
    } tools[] = {{form->memberManagerLink, "icon_member_manage", tr("User Management")},
                 {form->memberRefreshLink, "icon_refresh", tr("Refresh List")},
                 {form->clearListLnk, "icon_clear", tr("Clear List")}};
    for (const auto &tool : tools) {
        tool.button->setBorderWidth(0);
        tool.button->setTextColors(colors);
        tool.button->setIconSize(iconSize);
        tool.button->setIcons(QLatin1String(tool.icon), QString(), QString(), QString());
        tool.button->setText(tool.text);
    }
    form->autoEncryptBtn->setBorderWidth(0);
    form->autoEncryptBtn->setIconSize(VZELStyle::dpiScaledSize(QSize(24, 24)));
    form->autoEncryptBtn->setIconStyle(VxIconButton::IconOnly);
    form->autoEncryptBtn->setCheckable(true);
    form->autoEncryptBtn->setChecked(false);
    form->autoEncryptBtn->setIcons(QStringLiteral("icon_switchOFF_normal"), QStringLiteral("icon_switch_hover"),
                                   QStringLiteral("icon_switchON_normal"), QString());
    form->memberSearchLineEdit->setIconName(QStringLiteral("icon_serach"));
}

void VxCorvaneDlg::dropMembersWithoutAccess()
{
    VxCorvaneMemberService *service = memberService();
    const QString key = currentUserId();
    for (const MemberItem &member : userList->members()) {
        if ((member.rights & 0x3F) != kListedNoAccess)
            continue;
        if (service)
            service->updateHistoryMember(key, member, false);
        userList->removeMember(member);
        memberTree->setMemberCheckState(member, false);
    }
}

void VxCorvaneDlg::onAddOrRemoveAccountBtnClicked()
{
    form->mainContentStackedWidget->setCurrentWidget(form->changePermissionAccountPage);
    userList->syncRightsFrom(form->userRightsListView, false);
    dropMembersWithoutAccess();
    if (pendingLoadError) {
        showMemberLoadErrorTip();
        pendingLoadError = false;
    }
    savedMembers = userList->members();
    sendUsageEvent(3, 1);
}

void VxCorvaneDlg::onApplyPermissionUserListBtnClicked()
{
    if (userList->memberCount() > maxPermissionMembers()) {
        sendUsageEvent(3, 21);
        VxPermissionNewWebTipDlg tip(this);
        tip.setTitleText(tr("Specified number is over limit"));
        tip.setContentText(tr("Permission setup for more than 400 users are not supported."));
        tip.setOkButtonText(tr("Return to Modify"));
        tip.setOnlyOk(true);
        tip.exec();
        return;
    }
    fillRightsGrid();
    form->mainContentStackedWidget->setCurrentWidget(form->encryptTabWidgetPage);
}

void VxCorvaneDlg::onCancelUserPermissionChangeBtnClicked()
{
    for (const MemberItem &member : userList->members())
        memberTree->setMemberCheckState(member, false);
    userList->clearMembers();
    userList->mergeMembers(savedMembers);
    for (const MemberItem &member : savedMembers)
        memberTree->setMemberCheckState(member, true);
    savedMembers.clear();
    form->mainContentStackedWidget->setCurrentWidget(form->encryptTabWidgetPage);
}

void VxCorvaneDlg::checkListedMembersInTree()
{
    for (const MemberItem &member : userList->members())
        memberTree->setMemberCheckState(member, true);
}

void VxCorvaneDlg::addMemberGroups(const QStringList &keys)
{
    VxCorvaneMemberService *service = memberService();
    if (!service)
        return;
    QStringList names;
    for (const QString &name : keys)
        if (!name.isEmpty())
            names << name;
    if (!names.isEmpty())
        memberTree->addGroups(names);
    memberTree->pinGroup(tr("Recent"));
    service->loadHistory(currentUserId(), !refreshRequested);
    onMemberItemCountChange(memberTree->memberCount());
}

void VxCorvaneDlg::onCompanyInfoBack()
{
    if (VxCorvaneMemberService *service = memberService())
        addMemberGroups(service->companyMembers().keys());
}

void VxCorvaneDlg::onGroupInfoBack()
{
    if (VxCorvaneMemberService *service = memberService())
        addMemberGroups(service->groupMembers().keys());
}

void VxCorvaneDlg::fillMemberGroups(const QMap<QString, MemberItemVector> &groups, const QString &only)
{
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        if (only.isEmpty() || it.key() == only)
            memberTree->addGroupMembers(it.key(), takeOutSelf(it.value(), currentUserId(), &self));
    checkListedMembersInTree();
    onMemberItemCountChange(memberTree->memberCount());
}

void VxCorvaneDlg::onCompanyItemsBack()
{
    if (VxCorvaneMemberService *service = memberService())
        fillMemberGroups(service->companyMembers(), QString());
}

void VxCorvaneDlg::onGroupItemsBack(const QString &groupId)
{
    VxCorvaneMemberService *service = memberService();
    if (!service || groupId.isEmpty())
        return;
    fillMemberGroups(service->groupMembers(), groupId);
}

MemberItemVector VxCorvaneDlg::takeOutSelf(const MemberItemVector &members, const QString &userId, MemberItem *own)
{
    MemberItemVector out;
    for (const MemberItem &member : members) {
        if (member.userid != userId) {
            out.append(member);
            continue;
        }
        *own = member;
        own->buttonEnabled = false;
        own->rights = fullRightsMask();
    }
    return out;
}

void VxCorvaneDlg::onUserHistoryFinished(const MemberItem &member)
{
    if (member.email.isEmpty() && member.phonenumber.isEmpty())
        return;
    memberTree->addMemberToGroup(tr("Recent"), member);
}

void VxCorvaneDlg::onMemberItemCountChange(int count)
{
    QStringList names = memberTree->groups();
    names.removeAll(tr("Recent"));
    QWidget *target = names.isEmpty() && count == 0 ? static_cast<QWidget *>(memberHintPage) : memberTree;
    if (memberStack->currentWidget() != target)
        memberStack->setCurrentWidget(target);
}

void VxCorvaneDlg::onRequestMemberInfoError()
{
    pendingLoadError = true;
    if (form->memberListTabWidget->isVisible()) {
        showMemberLoadErrorTip();
        pendingLoadError = false;
    }
}

void VxCorvaneDlg::showMemberLoadErrorTip()
{
    loadErrorTip->setGeometry(0, 0, form->memberListTabWidget->width(), loadErrorTip->sizeHint().height());
    loadErrorTip->raise();
    loadErrorTip->show();
}

void VxCorvaneDlg::onMemberWidgetViewChanged(int)
{
    if (loadErrorTip->isVisible())
        loadErrorTip->raise();
}

void VxCorvaneDlg::onRefreshMemberInfo()
{
    refreshRequested = true;
    {
        const QSignalBlocker blocker(memberTree);
        memberTree->clear();
    }
    memberStack->setCurrentWidget(memberLoadingPage);
    if (VxCorvaneMemberService *service = memberService())
        service->requestCompanyInfo();
}

void VxCorvaneDlg::onMemberMangerClicked()
{
    VxCorvaneSettings settings;
    const QString url = settings.value(QStringLiteral("memberManageUrl"),
                                       SecDocServerHelper::getDomain() + QStringLiteral("/team/members"))
                            .toString();
    openUrlInBrowser(url);
}

bool VxCorvaneDlg::filterMembers()
{
    const QString text = form->memberSearchLineEdit->text();
    memberTree->setFilterText(text);
    if (text.isEmpty()) {
        onMemberItemCountChange(memberTree->memberCount());
        return true;
    }
    const MemberItemVector found = memberTree->shownMembers();
    searchResultPage->clearMembers();
    if (found.isEmpty())
        return false;
    searchResultPage->mergeMembers(found);
    searchResultPage->setSearchResultLabelVisible(true);
    searchResultPage->setValidAccountsLabelVisible(false);
    memberStack->setCurrentWidget(searchResultPage);
    return true;
}

void VxCorvaneDlg::onSearchMemberBtnClicked()
{
    if (filterMembers())
        return;
    searchResultPage->setSearchResultLabelVisible(false);
    searchResultPage->setValidAccountsLabelVisible(true);
}

void VxCorvaneDlg::onSearchEditStopEdit()
{
    if (!filterMembers())
        memberStack->setCurrentWidget(noResultPage);
    sendUsageEvent(3, 6);
}

void VxCorvaneDlg::onDetectUserInputedAccount()
{
    form->memberSearchLineEdit->selectAll();
    form->memberSearchLineEdit->setFocus();
    detectPending = true;
    if (VxCorvaneMemberService *service = memberService())
        service->searchAccount(form->memberSearchLineEdit->text());
    sendUsageEvent(3, 22);
}

void VxCorvaneDlg::onSearchFinished(const MemberItem &member)
{
    if (memberStack->currentWidget() != noResultPage)
        return;
    detectPending = false;
    if (member.userid.isEmpty()) {
        memberStack->setCurrentWidget(invalidAccountPage);
        return;
    }
    searchResultPage->setSearchResultLabelVisible(false);
    searchResultPage->setValidAccountsLabelVisible(true);
    searchResultPage->clearMembers();
    MemberItem copy = member;
    if (isCurrentUserMember(member))
        copy.enabled = false;
    searchResultPage->addMember(copy);
    if (!userList->memberByUserId(member.userid).userid.isEmpty())
        searchResultPage->setMemberChecked(copy, true);
    memberStack->setCurrentWidget(searchResultPage);
}

void VxCorvaneDlg::onSearchFailed()
{
    if (memberStack->currentWidget() != noResultPage)
        return;
    detectPending = false;
    memberStack->setCurrentWidget(invalidAccountPage);
}

void VxCorvaneDlg::onMemberItemSearchWidgetItemClicked(const QModelIndex &index, bool checked)
{
    const MemberItem member = searchResultPage->memberAt(index);
    if (member.userid.isEmpty() || isCurrentUserMember(member))
        return;
    memberTree->setMemberCheckState(member, checked);
    VxCorvaneMemberService *service = memberService();
    const QString key = currentUserId();
    if (checked) {
        if (service)
            service->updateHistoryMember(key, member, true);
        if (!userList->containsMember(member)) {
            userList->addMember(member);
            userList->sortMembers();
            userList->setMemberRights(member, defaultRightsMask());
        }
        if (service)
            service->addPendingHistory(key, member);
    } else {
        if (service)
            service->updateHistoryMember(key, member, false);
        userList->removeMember(member);
    }
}

void VxCorvaneDlg::onTreeViewItemCheckBoxClicked(const QModelIndex &index, bool checked)
{
    TreeNode *node = memberTree->nodeFromIndex(index);
    if (!node)
        return;
    if (node->isGroup()) {
        sendUsageEvent(3, 7);
        for (int i = 0; i < node->childCount(); ++i) {
            TreeNode *child = node->child(i);
            if (child && !child->isGroup())
                pickMember(child->memberItem(), checked);
        }
    } else {
        pickMember(node->memberItem(), checked);
    }
    if (checked)
        userList->sortMembers();
}

void VxCorvaneDlg::pickMember(const MemberItem &member, bool checked)
{
    VxCorvaneMemberService *service = memberService();
    const QString key = currentUserId();
    if (checked) {
        if (service)
            service->updateHistoryMember(key, member, true);
        // A member already listed keeps the rights the grid gave it.
        if (!userList->containsMember(member)) {
            userList->addMember(member);
            userList->setMemberRights(member, defaultRightsMask());
        }
        if (service)
            service->addPendingHistory(key, member);
        return;
    }
    if (service)
        service->updateHistoryMember(key, member, false);
    if (!memberTree->isMemberChecked(member))
        userList->removeMember(member);
}

void VxCorvaneDlg::onListViewItemDeleteBtnClicked(const QModelIndex &index, bool)
{
    if (auto *view = qobject_cast<MemberListView *>(sender()))
        memberTree->setMemberCheckState(view->memberAt(index), false);
    sendUsageEvent(3, 8);
}

void VxCorvaneDlg::onUserItemCountChange(int count)
{
    QWidget *target = count != 0 ? static_cast<QWidget *>(userList) : userHintPage;
    if (userStack->currentWidget() != target)
        userStack->setCurrentWidget(target);
}

void VxCorvaneDlg::onClearListClicked()
{
    if (!clearStrip) {
        clearStrip = new VxCorvaneClearWidget(form->clearListLnk);
        clearStrip->setObjectName(QStringLiteral("clearStrip"));
        connect(clearStrip, &VxCorvaneClearWidget::clearBtnClicked, this, &VxCorvaneDlg::onClearTipsWidgetClearBtnClicked);
        connect(clearStrip, &VxCorvaneClearWidget::cancelBtnClicked, this,
                &VxCorvaneDlg::onClearTipsWidgetCancelBtnClicked);
    }
    sendUsageEvent(3, 23);
    clearStrip->show();
}

void VxCorvaneDlg::onClearTipsWidgetClearBtnClicked()
{
    for (const MemberItem &member : userList->members())
        memberTree->setMemberCheckState(member, false);
    userList->clearMembers();
    if (!self.userid.isEmpty()) {
        userList->addMember(self);
        userList->setMemberRights(self, fullRightsMask());
        userList->setMemberButtonEnabled(self, false);
        userList->setMemberRightsEditable(self, false);
    }
    listCleared = true;
    clearStrip->hide();
    sendUsageEvent(3, 24);
}

void VxCorvaneDlg::onClearTipsWidgetCancelBtnClicked()
{
    clearStrip->hide();
    sendUsageEvent(3, 25);
}

// ---------------------------------------------------------------- account page

// The active document a page shows; null when there is none or when it is
// hardware-encrypted, which the page's forbidden sheet then says.
IVDocument *VxCorvaneDlg::documentForPage(QStackedWidget *content, QWidget *hardwarePage)
{
    IVDocument *doc = coreActiveDocument();
    if (doc && isHardwareEncrypted(doc)) {
        content->setCurrentWidget(hardwarePage);
        return nullptr;
    }
    return doc;
}

void VxCorvaneDlg::refreshAccountPage()
{
    IVDocument *doc = documentForPage(form->accountEncryptPageContent, form->AccountForbiddenForHardwarePage);
    if (!doc)
        return;
    if (isSharedWorkbook(doc)) {
        form->accountEncryptPageContent->setCurrentWidget(form->AccountForbiddenForShareDocPage);
        return;
    }
    if (isUserLogined() && !isCompanyAccount()) {
        form->autoEncryptBtn->setChecked(false);
        form->autoEncryptBtn->hide();
        form->labelAutoEncrypt->show();
        form->labelAutoEncryptTip->show();
        form->labelSaveAsTip->hide();
        if (!isDocumentProtected(doc)) {
            loadMemberData();
            const bool listed = documentHasRightsList(doc);
            form->clearPermissionLabel->setVisible(listed);
            form->labelExportSaveAsTip->setVisible(listed);
        } else if (isCurrentUserDocumentCreator() || hasFullDocumentControl(doc)) {
            loadMemberData();
        } else {
            const bool saveAs = documentHasRight(doc, rights::SaveAs);
            form->clearPermissionLabel->setVisible(saveAs);
            form->labelExportSaveAsTip->setVisible(saveAs);
            form->accountEncryptPageContent->setCurrentWidget(form->AccountForbiddenForNotAutherPage);
            return;
        }
        form->mainContentStackedWidget->setCurrentWidget(form->encryptTabWidgetPage);
        form->accountEncryptPageContent->setCurrentWidget(form->permissionControlPage);
        return;
    }
    const bool company = isCompanyAccount();
    form->accountEncryptPageContent->setCurrentWidget(form->notLoginPage);
    form->loginTipsLabel->setText(company ? enterpriseSecurityTabNotice() : loginTipsText);
    form->loginBtn->setVisible(!company);
    form->labelSaveAsTip->setVisible(company);
    form->autoEncryptBtn->hide();
    form->labelAutoEncrypt->hide();
    form->labelAutoEncryptTip->hide();
}

void VxCorvaneDlg::loadMemberData()
{
    if (memberDataLoaded)
        return;
    {
        const QSignalBlocker blocker(memberTree);
        memberTree->clear();
    }
    memberStack->setCurrentWidget(memberLoadingPage);
    if (VxCorvaneMemberService *service = memberService())
        service->requestCompanyInfo();
    requestDocumentRights();
    memberDataLoaded = true;
}

void VxCorvaneDlg::requestDocumentRights()
{
    IVDocument *doc = coreActiveDocument();
    if (!doc)
        return;
    IVSecurityDocument *security = securityOf(doc);
    if (permissionList && security && security->protectionCount() != 0) {
        BSTR guid = nullptr;
        const QString id = SUCCEEDED(security->guid(&guid)) ? takeBstr(guid) : QString();
        if (!id.isEmpty()) {
            requestedRightsGuid = id;
            if (VxCorvaneMemberService *service = memberService())
                service->requestDocRights(id, -1);
            return;
        }
    }
    requestPrincipalInfos();
}

void VxCorvaneDlg::onRightsArrived(const QString &docGuid, const Json::Value &value)
{
    // Every listener hears every rights answer: only the one asked for this document counts.
    if (!permissionList || requestedRightsGuid.isEmpty() || docGuid != requestedRightsGuid)
        return;
    requestedRightsGuid.clear();
    const Json::Value &array = value.isObject() ? value["docrights"] : Json::Value::nullSingleton();
    QVector<PageRight> entries;
    if (readPageRights(array, &entries)) {
        // The server's entries replace those of the same principal; others stay.
        for (const PageRight &entry : entries)
            addEntry(permissionList.get(), entry.id, entry.type, entry.rights);
    }
    requestPrincipalInfos();
}

void VxCorvaneDlg::requestPrincipalInfo(const QString &userId)
{
    VxCorvaneMemberService *service = memberService();
    if (!service || userId.isEmpty())
        return;
    pendingUserInfos.insert(userId);
    service->requestUserInfo(userId, QStringLiteral("onUserInfoRespone"));
}

void VxCorvaneDlg::requestPrincipalInfos()
{
    if (!permissionList)
        return;
    for (const ListEntry &entry : entriesOf(permissionList.get()))
        if (entry.type == principal::User)
            requestPrincipalInfo(entry.id);
    requestPrincipalInfo(currentUserId());
}

void VxCorvaneDlg::onPermissionUserInfoArrived(const MemberItem &member)
{
    // Records asked for by other parts of the module are not this document's principals.
    if (!pendingUserInfos.remove(member.userid))
        return;
    if (isCurrentUserMember(member)) {
        self = member;
        self.buttonEnabled = false;
        self.rights = fullRightsMask();
    }
    if (listCleared)
        return;
    memberTree->setMemberCheckState(member, true);
    addPermissionMember(member);
    updateRightColumns();
}

bool VxCorvaneDlg::documentRightsOf(const MemberItem &member, int *value) const
{
    for (const ListEntry &entry : entriesOf(permissionList.get())) {
        if (entry.type == principal::User && entry.id == member.userid) {
            *value = static_cast<int>(entry.rights);
            return true;
        }
    }
    return false;
}

void VxCorvaneDlg::addPermissionMember(const MemberItem &member)
{
    const bool own = isCurrentUserMember(member);
    int value = 0;
    if (own)
        value = fullRightsMask();
    else
        documentRightsOf(member, &value);
    for (MemberListView *view : {static_cast<MemberListView *>(userList),
                                 static_cast<MemberListView *>(form->userRightsListView)}) {
        view->addMember(member);
        view->sortMembers();
        if (own) {
            view->setMemberButtonEnabled(member, false);
            view->setMemberRightsEditable(member, false);
        }
        view->setMemberRights(member, value);
    }
    onUserRightChecked();
}

void VxCorvaneDlg::fillRightsGrid()
{
    form->userRightsListView->replaceMembers(userList, false);
    form->userRightsListView->setExtraText(QString());
    updateRightColumns();
    onUserRightChecked();
}

// The rights grid's header columns, left to right: the right, its box and the cell around it.
QVector<VxCorvaneDlg::RightColumn> VxCorvaneDlg::rightColumns() const
{
    return {{rights::Read, form->checkBoxRead, form->checkBoxReadWidget},
            {rights::Edit, form->checkBoxEdit, form->checkBoxEditWidget},
            {rights::Copy, form->checkBoxCopy, form->checkBoxCopyWidget},
            {rights::Print, form->checkBoxPrint, form->checkBoxPrintWidget},
            {rights::SaveAs, form->checkBoxSaveAs, form->checkBoxSaveAsWidget},
            {0xDF, form->checkBoxFull, form->checkBoxFullWidget}};
}

void VxCorvaneDlg::updateRightColumns()
{
    for (const RightColumn &column : rightColumns())
        form->userRightsListView->setRightRect(column.right, rightColumnRect(column.cell));
}

QRect VxCorvaneDlg::rightColumnRect(QWidget *header) const
{
    if (!header)
        return QRect();
    const QPoint topLeft = header->mapTo(this, QPoint(0, 0));
    const QPoint inGrid = form->userRightsListView->mapFrom(this, topLeft);
    return QRect(inGrid.x(), 0, header->width(), MemberListView::memberRowHeight());
}

void VxCorvaneDlg::onRightCheckBoxClicked(QCheckBox *box, int right)
{
    // The click has already moved the box one step on; what the owner asked for is read from
    // the state it showed before: all rows held the right (checked) withdraws it, otherwise it
    // is granted.
    const QMap<int, int> before = form->userRightsListView->rightCounters();
    const int n = before.value(right, 0);
    const int members = form->userRightsListView->memberCount();
    const bool allHeld = n > 0 && n >= members;
    if (allHeld) {
        rightCounts[right] -= form->userRightsListView->revokeRightFromAll(right);
    } else {
        // Full control is granted as every module right, so that a row holding the five single
        // rights without the listed mark (0x1F) reaches it too.
        const int granted = right == int(rights::Full) ? int(rights::Module) : right;
        rightCounts[right] += form->userRightsListView->grantRightToAll(granted);
    }
    sendUsageEvent(3, 2);
    onUserRightChecked();
    Q_UNUSED(box);
}


void VxCorvaneDlg::applyRightCheckBox(QCheckBox *box, int right)
{
    onRightCheckBoxClicked(box, right);
}

void VxCorvaneDlg::onCheckBoxReadClicked(int)
{
    applyRightCheckBox(form->checkBoxRead, rights::Read);
}

void VxCorvaneDlg::onCheckBoxSaveAsClicked(int)
{
    applyRightCheckBox(form->checkBoxSaveAs, rights::SaveAs);
}

void VxCorvaneDlg::onCheckBoxEditClicked(int)
{
    applyRightCheckBox(form->checkBoxEdit, rights::Edit);
}

void VxCorvaneDlg::onCheckBoxCopyClicked(int)
{
    applyRightCheckBox(form->checkBoxCopy, rights::Copy);
}

void VxCorvaneDlg::onCheckBoxPrintClicked(int)
{
    applyRightCheckBox(form->checkBoxPrint, rights::Print);
}

void VxCorvaneDlg::onCheckBoxFullClicked(int)
{
    applyRightCheckBox(form->checkBoxFull, 0xDF);
}

void VxCorvaneDlg::onUserRightChecked()
{
    rightCounts = form->userRightsListView->rightCounters();
    for (const RightColumn &column : rightColumns())
        updateRightCheckBox(column.box, column.right);
}

void VxCorvaneDlg::updateRightCheckBox(QCheckBox *box, int right)
{
    const int n = rightCounts.value(right, 0);
    const int members = form->userRightsListView->memberCount();
    const Qt::CheckState state = n > 0 && n >= members ? Qt::Checked : n > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
    const QSignalBlocker blocker(box);
    box->setCheckState(state);
}

void VxCorvaneDlg::onAutoEncryptClicked()
{
    const bool on = form->autoEncryptBtn->isChecked();
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
        instance->saveAutoEncryptChoice(on ? 1 : 0);
    sendUsageEvent(3, on ? 27 : 28);
}

// ---------------------------------------------------------------- apply and clear

void VxCorvaneDlg::onApplyAccountEncryptBtnClicked()
{
    sendUsageEvent(3, 3);
    if (isApplyPermissionPromptOn()) {
        sendUsageEvent(3, 9);
        VxPermissonAcceptTip tip(this);
        if (tip.exec() == 0) {
            sendUsageEvent(3, 11);
            return;
        }
    }
    sendUsageEvent(3, 10);
    if (!permissionList) {
        // Nothing can be written: say so and stay open instead of closing as if protected.
        simpleTipDialog(this, tr("The document's permission list cannot be changed. Please save the document and try again."));
        return;
    }
    userList->syncRightsFrom(form->userRightsListView, false);
    dropMembersWithoutAccess();
    if (VxCorvaneMemberService *service = memberService())
        service->saveHistory(currentUserId());
    if (!writeRightsToDocument()) {
        simpleTipDialog(this, tr("The permissions could not be written into the document."));
        return;
    }
    if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
        instance->refreshPermissionFileCount();
    setResult(QDialog::Accepted);
    close();
}

// The list's owner entry, kept across a rewrite of the list; null when it has none.
ComRef<IVPermission> VxCorvaneDlg::permissionListOwner() const
{
    ComRef<IVPermission> owner;
    if (FAILED(permissionList->owner(owner.put())))
        owner.reset();
    return owner;
}

// The owner goes back last; the list is marked changed and handed to the document.
bool VxCorvaneDlg::finishListRewrite(IVPermission *owner)
{
    if (owner)
        addEntry(permissionList.get(), principalIdOf(owner), owner->principalType(), owner->rightsBits());
    permissionList->setModified(1);
    return handListToDocument();
}

bool VxCorvaneDlg::writeRightsToDocument()
{
    if (!permissionList)
        return false;
    const ComRef<IVPermission> owner = permissionListOwner();
    // Entries that are not accounts (departments, groups) are not on the user list: they stay.
    QVector<ListEntry> kept;
    for (const ListEntry &entry : entriesOf(permissionList.get()))
        if (entry.type != principal::User)
            kept.append(entry);
    permissionList->clear();
    for (const MemberItem &member : userList->members())
        addEntry(permissionList.get(), member.userid, principal::User, static_cast<unsigned int>(member.rights));
    for (const ListEntry &entry : kept)
        addEntry(permissionList.get(), entry.id, entry.type, entry.rights);
    return finishListRewrite(owner.get());
}

bool VxCorvaneDlg::handListToDocument()
{
    IVSecurityDocument *security = securityOf(coreActiveDocument());
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    return rights && SUCCEEDED(rights->setPrincipalList(permissionList.get()));
}

void VxCorvaneDlg::onClearPermissionBtnClicked()
{
    sendUsageEvent(3, 4);
    sendUsageEvent(3, 12);
    if (showClearPermissionConfirm(this) == 0) {
        sendUsageEvent(3, 14);
        return;
    }
    sendUsageEvent(3, 13);
    for (const MemberItem &member : form->userRightsListView->members())
        memberTree->setMemberCheckState(member, false);
    userList->clearMembers();
    form->userRightsListView->clearMembers();
    if (!self.userid.isEmpty())
        addPermissionMember(self);
}

// ---------------------------------------------------------------- web account page

void VxCorvaneDlg::adjustForWebPage()
{
    if (m_enterpriseWebPageUrl == kMyRightPage) {
        setFixedSize(S(284), S(422));
        form->titleWidget->setTitle(tr("My Permissions"));
    } else if (m_enterpriseWebPageUrl == kRightListPage) {
        form->titleWidget->setTitle(tr("My Right List"));
    }
}

namespace {

QHash<qint64, QString> &creatorNames()
{
    static QHash<qint64, QString> cache;
    return cache;
}

} // namespace

QString VxCorvaneDlg::webPageParameters()
{
    IVDocument *doc = coreActiveDocument();
    IVSecurityDocument *security = securityOf(doc);
    Json::Value params(Json::objectValue);
    const bool isProtected = security && security->protectionCount() != 0;
    if (security) {
        if (isProtected) {
            BSTR guid = nullptr;
            if (SUCCEEDED(security->guid(&guid)))
                params["docguid"] = takeBstr(guid).toStdString();
            ComRef<IVDocSecurityInfo> info;
            if (SUCCEEDED(queryInterface(security, info.put())) && info) {
                const qint64 creator = info->creatorId();
                QHash<qint64, QString> &cache = creatorNames();
                if (cache.contains(creator)) {
                    params["FileCreator"] = cache.value(creator).toStdString();
                } else {
                    Json::Value answer;
                    if (docSecurityClientServ().getDocCreatorInfo(creator, answer) && answer.isObject()
                        && answer["data"].isObject() && answer["data"]["nickname"].isString()) {
                        const QString name = QString::fromStdString(answer["data"]["nickname"].asString());
                        cache.insert(creator, name);
                        params["FileCreator"] = name.toStdString();
                    }
                }
            }
        } else if (IVDocumentRights *rights = security->rights()) {
            Json::Value docrights;
            rightsToDocRightsJson(rights, &docrights);
            const Json::Value &list = docrights.isObject() ? docrights["docrights"] : docrights;
            Json::Value array = list.isArray() ? list : Json::Value(Json::arrayValue);
            QString deptId;
            QString deptName;
            if (array.empty() && topDepartment(&deptId, &deptName)) {
                Json::Value dept(Json::objectValue);
                dept["principalid"] = deptId.toStdString();
                dept["principaltitle"] = deptName.toStdString();
                dept["principaltype"] = principal::Department;
                Json::Value ids;
                rightsMaskToOperationIds(topDeptPermissions(), &ids);
                dept["operationids"] = ids;
                array.append(dept);
            }
            params["docrights"] = array;
        }
    }
    Json::Value user(Json::objectValue);
    user["principalid"] = currentUserId().toStdString();
    user["principaltitle"] = currentUserName().toStdString();
    user["principaltype"] = principal::User;
    params["userinfo"] = user;
    params["CorvaneServer"] = SecDocServerHelper::getDomain().toStdString();
    params["OfflineEnabled"] = GetActualSecdocOfflinePolicy() != 0;
    BSTR name = nullptr;
    params["FileName"] = doc && SUCCEEDED(doc->fileName(&name)) ? takeBstr(name).toStdString() : std::string();
    if (!docSecurityClientServ().isDocSecurityServerReachable()) {
        if (IVDocumentRights *rights = security ? security->rights() : nullptr) {
            Json::Value ids;
            currentRightsJson(rights, &ids);
            params["operationIds"] = ids;
        }
        QString creator;
        ComRef<IVDocSecurityInfo> info;
        if (isProtected && SUCCEEDED(queryInterface(security, info.put())) && info)
            creator = QString::fromUtf16(reinterpret_cast<const char16_t *>(info->creatorName()));
        params["FileCreator"] = creator.toStdString();
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return QString::fromStdString(Json::writeString(writer, params));
}

void VxCorvaneDlg::showWebAccountPage()
{
    adjustForWebPage();
    if (isPageInitialized(form->WebAccountEncrypt) || !coreActiveDocument())
        return;
    webView = new VxPermissionWebView();
    webView->setObjectName(QStringLiteral("webAccountView"));
    webView->setNotify(this);
    const bool reachable = docSecurityClientServ().isDocSecurityServerReachable();
    webView->setParamData(webPageParameters());
    auto *layout = new QVBoxLayout(form->WebAccountEncrypt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView);
    const QString path = m_enterpriseWebPageUrl.isEmpty() ? QStringLiteral("/webdlg/index.html") : m_enterpriseWebPageUrl;
    if (reachable) {
        webView->loadUrl(SecDocServerHelper::getDomain() + path);
    } else {
        const QString package =
            QDir::toNativeSeparators(vrt::dirs::office() + QStringLiteral("/addons/corvane/webdlg/webdlg.data"));
        if (QFileInfo::exists(package) && QResource::registerResource(package, QString()))
            webView->loadUrl(QStringLiteral("qrc:/webdlg/myright.html"));
    }
    webView->show();
    setPageInitialized(form->WebAccountEncrypt);
}

void VxCorvaneDlg::acceptFromView(QWidget *)
{
    if (webView)
        saveRightsFromPage(webView->getRetData());
    close();
}

QVariant VxCorvaneDlg::execCommand(const QVariant &command, const QVariant &args)
{
    if (command.toString() == QLatin1String("SaveRightsToDoc"))
        saveRightsFromPage(args.toString());
    return QVariant();
}

bool VxCorvaneDlg::saveRightsFromPage(const QString &json)
{
    if (json.isEmpty() || !permissionList)
        return false;
    QVector<PageRight> entries;
    // The page's answer is checked whole before the list is touched.
    if (!readPageRightsText(json.toUtf8(), &entries))
        return false;
    const ComRef<IVPermission> owner = permissionListOwner();
    permissionList->clear();
    for (const PageRight &entry : entries)
        addEntry(permissionList.get(), entry.id, entry.type, entry.rights);
    return finishListRewrite(owner.get());
}

// ---------------------------------------------------------------- password and hardware pages

void VxCorvaneDlg::initTipLinks()
{
    const struct {
        QLabel *label;
        void (VxCorvaneDlg::*slot)();
    } links[] = {{form->labelPasswordEncryptTips, &VxCorvaneDlg::onPasswordEncryptTipsClicked},
                 {form->AccountForbiddenForHardwareTipsLabel2, &VxCorvaneDlg::onAccountForbiddenForHardwareTipsLabelClicked},
                 {form->pwdForbiddenTipsLabel2, &VxCorvaneDlg::onPwdForbiddenTipsLabelClicked}};
    for (const auto &link : links) {
        link.label->setText(link.label->text().arg(kLinkStart, kLinkEnd));
        connect(link.label, &QLabel::linkActivated, this, link.slot);
    }
}

bool VxCorvaneDlg::checkInput()
{
    const struct {
        QLineEdit *first;
        QLineEdit *again;
    } pairs[] = {{form->lineEditOpenFilePassword, form->lineEditOpenFilePasswordAgain},
                 {form->lineEditEditFilePermission, form->lineEditEditFilePermissionAgain}};
    for (const auto &pair : pairs) {
        if (pair.first->text() != pair.again->text()) {
            showPasswordMismatchTip();
            pair.again->selectAll();
            pair.again->setFocus();
            return false;
        }
    }
    return true;
}

ComRef<IVDocumentPasswords> VxCorvaneDlg::loadPasswordFields()
{
    ComRef<IVDocumentPasswords> service;
    IVDocument *doc = coreActiveDocument();
    if (!doc || FAILED(doc->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(service.put())))
        || !service) {
        service.reset();
        return service;
    }
    auto text = [](const OLECHAR *t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t *>(t)) : QString(); };
    if (service->hasOpenPassword() != 0) {
        const QString open = text(service->openPassword());
        form->lineEditOpenFilePassword->setText(open);
        form->lineEditOpenFilePasswordAgain->setText(open);
        form->lineEditPasswordHint->setText(text(service->passwordHint()));
    }
    const QString modify = text(service->modifyPassword());
    form->lineEditEditFilePermission->setText(modify);
    form->lineEditEditFilePermissionAgain->setText(modify);
    return service;
}

bool VxCorvaneDlg::checkCompatibleLength(int keyLength)
{
    if (keyLength != 0 || form->lineEditOpenFilePassword->text().size() <= 15)
        return true;
    showPasswordTooLongTip();
    form->lineEditOpenFilePassword->selectAll();
    form->lineEditOpenFilePassword->setFocus();
    return false;
}

VxPasswordChanges VxCorvaneDlg::passwordFields() const
{
    VxPasswordChanges fields;
    fields.openPassword = form->lineEditOpenFilePassword->text();
    fields.modifyPassword = form->lineEditEditFilePermission->text();
    fields.hint = form->lineEditPasswordHint->text();
    return fields;
}

void VxCorvaneDlg::comparePasswordFields(IVDocumentPasswords *service, bool *changed, bool *notEmpty) const
{
    *changed = false;
    *notEmpty = false;
    if (!service)
        return;
    auto text = [](const OLECHAR *t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t *>(t)) : QString(); };
    const QString open = form->lineEditOpenFilePassword->text();
    const QString modify = form->lineEditEditFilePermission->text();
    *changed = open != text(service->openPassword()) || modify != text(service->modifyPassword());
    *notEmpty = !open.isEmpty() || !modify.isEmpty();
}

void VxCorvaneDlg::initPage() {}

void VxCorvaneDlg::onAdvance() {}

void VxCorvaneDlg::applyPasswords() {}

void VxCorvaneDlg::showPasswordPage()
{
    IVDocument *doc = documentForPage(form->passwordContentPage, form->pwdForbiddenForHardwarePage);
    if (!doc)
        return;
    if (isSharedWorkbook(doc)) {
        for (QWidget *w : std::initializer_list<QWidget *>{form->lineEditOpenFilePassword,
                                                            form->lineEditOpenFilePasswordAgain, form->lineEditPasswordHint})
            w->setEnabled(false);
    }
    form->passwordContentPage->setCurrentWidget(form->passwordEncryptionPage);
    if (!isPageInitialized(form->PasswordEncrypt)) {
        setPageInitialized(form->PasswordEncrypt);
        initPage();
    }
}

void VxCorvaneDlg::onPasswordEncryptTipsClicked()
{
    onAdvance();
}

void VxCorvaneDlg::onApplyPasswordEncryptionBtn()
{
    if (checkInput())
        applyPasswords();
}

void VxCorvaneDlg::onAccountForbiddenForHardwareTipsLabelClicked()
{
    setListWidgetCurrentRow(form->tabWidget->indexOf(form->HardwareEncrypty));
}

void VxCorvaneDlg::onPwdForbiddenTipsLabelClicked()
{
    onAccountForbiddenForHardwareTipsLabelClicked();
}

void VxCorvaneDlg::runTinyTip(const QSize &size, const QString &icon, const QString &title, const QString &text)
{
    VxPermissionTinyTip tip(form->PasswordEncrypt, -1);
    tip.setFixedSize(VZELStyle::dpiScaledSize(size));
    tip.setTitle(title, icon);
    if (!text.isEmpty())
        tip.setContentText(text);
    tip.setButtonText(tr("OK"));
    tip.setButtonStyleSheet(kTinyTipButtonStyle);
    tip.moveToParentCenter();
    tip.exec();
}

void VxCorvaneDlg::showPasswordSetupFinishedTip()
{
    runTinyTip(QSize(240, 100), QStringLiteral("icon_right"), tr("Setup finished"), QString());
}

void VxCorvaneDlg::showPasswordTooLongTip()
{
    runTinyTip(QSize(300, 120), QStringLiteral("icon_warn"), tr("Not Allowed"),
               tr("The encryption algorithm you chose requires a password of 15 characters or shorter."));
}

void VxCorvaneDlg::showPasswordMismatchTip()
{
    runTinyTip(QSize(240, 100), QStringLiteral("icon_warn"), tr("Confirm password does not match."), QString());
}

void VxCorvaneDlg::showHardwarePage()
{
    if (isPageInitialized(form->HardwareEncrypty))
        return;
    setPageInitialized(form->HardwareEncrypty);
    initHardwareWidget();
    form->applyHardwareBtn->hide();
}

void VxCorvaneDlg::initHardwareWidget()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    widget->init();
    connect(widget, &VxHardwareEncryptionWidget::statusChanged, this, &VxCorvaneDlg::onHardwareDetectStatusChange);
    connect(widget, &VxHardwareEncryptionWidget::selectionChanged, this, &VxCorvaneDlg::onUpdateApplyKeyBtnStatus);
    widget->delayRefresh();
}

bool VxCorvaneDlg::isActiveDocumentHardwareEncrypted() const
{
    IVDocument *doc = coreActiveDocument();
    return doc && isHardwareEncrypted(doc);
}

void VxCorvaneDlg::onStartCheckBtnClicked()
{
    form->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlg::onCheckAgainBtnClicked()
{
    form->hardware_security_widget->refresh(false, false);
}

void VxCorvaneDlg::onHardwareDetectStatusChange()
{
    const bool key = form->hardware_security_widget->hasUsbKey();
    form->startCheckBtn->setVisible(!key);
    form->checkAgainBtn->setVisible(key);
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlg::onUpdateApplyKeyBtnStatus()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    form->applyKeyBtn->setText(isActiveDocumentHardwareEncrypted() ? tr("unApply") : tr("Apply"));
    const bool key = widget->hasUsbKey();
    form->applyKeyBtn->setVisible(key);
    if (key)
        form->applyKeyBtn->setEnabled(widget->hasSelection());
}

void VxCorvaneDlg::onApplyKeyBtnClicked()
{
    VxHardwareEncryptionWidget *widget = form->hardware_security_widget;
    if (widget->hasSelection() && !widget->validateSelection()) {
        widget->refresh(true, false);
        return;
    }
    if (!isActiveDocumentHardwareEncrypted()) {
        VxPermissonHardwareEncryptTip tip(this);
        if (tip.exec() == 1)
            toggleHardwareEncryption();
    } else {
        toggleHardwareEncryption();
    }
    onUpdateApplyKeyBtnStatus();
}

void VxCorvaneDlg::toggleHardwareEncryption()
{
    IVDocument *doc = coreActiveDocument();
    if (!doc)
        return;
    doc->AddRef();
    const bool encrypt = !isHardwareEncrypted(doc);
    doc->setHardwareEncrypted(encrypt ? 1 : 0);
    doc->updateState(1);
    doc->Release();
    const QPoint centre = form->hardwareCheckIcon->mapToGlobal(form->hardwareCheckIcon->rect().center());
    resultBubble->move(centre.x() - qRound(resultBubble->width() / 2.0), centre.y() - qRound(resultBubble->height() / 2.0));
    VxPermissionBubble::popUp(resultBubble, this, encrypt ? tr("Encrypted") : tr("Encryption removed"),
                              QIcon(pixmapPathFormat().arg(QStringLiteral("icon_right"))));
}

void VxCorvaneDlg::onApplyHardsoftBtnClicked()
{
    VxCorvaneSettings settings;
    const QString url = settings.value(QStringLiteral("usbKeyInfoUrl"),
                                       SecDocServerHelper::getDomain() + QStringLiteral("/usbkey"))
                            .toString();
    openUrlInBrowser(url);
}
