#include "dialogs/permission/vxcorvanedlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QListWidgetItem>
#include <QPainter>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QStyle>

#include "core/accounthelpers.h"
#include "core/rightsmask.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "ivdocument.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "ui_corvanedlg.h"
#include "vshadowborder.h"
#include "vxdocsecurityclientservices.h"
#include "vzelstyle.h"
#include "widgets/membertreeview.h"
#include "widgets/vlistitemwidget.h"
#include "widgets/vxcorvanenoresultwidget.h"
#include "widgets/vxmemberitemsearchwidget.h"
#include "widgets/vxpermissionbubble.h"
#include "widgets/vxpermissionpopuptip.h"

using namespace corvanedlg;

namespace {

constexpr int kShadowStyleHint = int(0xFC000023u);
constexpr int kRowWebAccount = 0;
constexpr int kRowAccount = 1;
constexpr int kRowHardware = 3;

const QString kRecent = QStringLiteral("Recent");

QPixmap iconPixmap(const QString &name, const QSize &size)
{
    const QPixmap source(pixmapPathFormat().arg(name));
    if (source.isNull())
        return source;
    return source.scaled(VZELStyle::dpiScaledSize(size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Rights mask with every single right of a full row: read, edit, copy, print and save as.
constexpr int kAllSingleRights = 0x1F;

} // namespace

namespace corvanedlg {

int S(double v)
{
    return static_cast<int>(VZELStyle::dpiScaled(v));
}

VxCorvaneMemberService *memberService()
{
    ModuleInstance *instance = moduleservices::instance();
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

QString principalIdOf(IVPermissionEntry *entry)
{
    return entry ? QString::fromUtf16(reinterpret_cast<const char16_t *>(entry->principalId())) : QString();
}

ListEntry entryValues(IVPermissionEntry *entry)
{
    if (!entry)
        return ListEntry();
    const OLECHAR *title = entry->title();
    return {principalIdOf(entry), entry->principalType(), static_cast<unsigned int>(entry->rights()),
            title ? QString::fromUtf16(reinterpret_cast<const char16_t *>(title)) : QString()};
}

QVector<ListEntry> entriesOf(IVPermissionList *list)
{
    QVector<ListEntry> out;
    int n = 0;
    if (!list || FAILED(list->count(&n)))
        return out;
    for (int i = 0; i < n; ++i) {
        ComRef<IVPermissionEntry> entry;
        if (FAILED(list->item(i, entry.put())) || !entry)
            continue;
        out.append(entryValues(entry.get()));
    }
    return out;
}

bool addEntry(IVPermissionList *list, const ListEntry &entry)
{
    BSTR text = tlv::allocBstr(entry.id);
    ComRef<IVPermissionEntry> added;
    const HRESULT hr = list->add(text, entry.type, static_cast<int>(entry.rights), added.put());
    SysFreeString(text);
    if (FAILED(hr))
        return false;
    if (added && !entry.title.isEmpty())
        added->setTitle(reinterpret_cast<const OLECHAR *>(entry.title.utf16()));
    return true;
}

} // namespace corvanedlg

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
            if (FAILED(rights->permissionList(permissionList.put())))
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

    // The tool buttons also make room for the icon, a small gap and their whole text, so that
    // both fit beside the column's title.
    for (VxIconButton *b : {form->memberManagerLink, form->memberRefreshLink, form->clearListLnk}) {
        const int width = b->fontMetrics().horizontalAdvance(b->text()) + b->iconSize().width() + S(6);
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
