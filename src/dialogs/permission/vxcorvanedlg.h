#pragma once
// The first-generation permission dialog: account protection (web or native member lists with
// a rights grid), password encryption and USB-key encryption of the active document.

#include <memory>

#include <QDialog>
#include <QMap>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QVector>

#include <json/value.h>

#include "core/comref.h"
#include "dialogs/protection/vxpasswordencrydlg.h"
#include "ivdocumentpasswords.h"
#include "dialogs/advanced/ipermissionwebviewnotify.h"
#include "ivsecuritydocument.h"
#include "service/memberitem.h"

class MemberTreeView;
class MemberWidget;
class PermissionWidget;
class QCheckBox;
class QStackedLayout;
class QStackedWidget;
class QWidget;
class Ui_DlgDocSecurity;
class UserListView;
class VShadowBorder;
class VxCorvaneClearWidget;
class VxCorvaneIdInvalidWidget;
class VxCorvaneLoadingWidget;
class VxCorvaneNoResultWidget;
class VxMemberItemSearchWidget;
class VxPermissionBubble;
class VxPermissionPopupTip;
class VxPermissionWebView;

class VxCorvaneDlg : public QDialog, public IPermissionWebViewNotify
{
    Q_OBJECT

public:
    // page: 0 web account page, 1 native account page, 2 password, 3 hardware (USB key).
    VxCorvaneDlg(QWidget *parent, int page, const QString &enterpriseWebPageUrl);
    ~VxCorvaneDlg() override;

    // The page the dialog was asked to open on; it starts on startPage().
    int page() const { return m_requestedPage; }
    int startPage() const { return m_page; }
    QString enterpriseWebPageUrl() const { return m_enterpriseWebPageUrl; }
    // Shows or hides the link to the user security center and its icon.
    void setSecureLinkVisible(bool visible);
    bool isSecureLinkVisible() const { return m_secureLinkVisible; }
    void hideTabItem(int row);

    Ui_DlgDocSecurity *formRecord() const { return form.get(); }
    VxPermissionWebView *webAccountView() const { return webView; }
    // The parameter document (compact JSON) the web account page reads for the active document;
    // without the rights server it carries the offline fields.
    QString webPageParameters(bool serverReachable);

    // Page commands of the web account page.
    void accept() override;
    void acceptFromView(QWidget *view) override;
    void reject() override;
    // The page's own cancel closes the dialog as its close button does, without telling
    // the page that asked.
    void rejectFromView(QWidget *view) override;
    QVariant execCommand(const QVariant &command, const QVariant &args) override;

signals:
    void switchToUserSecureCenter();
    void fileExport();

public slots:
    void onTitleButtonClose();
    void onSetCurrentTabIndex(int row);
    void setListWidgetCurrentRow(int row);
    void onEnterSafeCenterLnkClicked();
    void onAddOrRemoveAccountBtnClicked();
    void onApplyPermissionUserListBtnClicked();
    void onCancelUserPermissionChangeBtnClicked();
    void onApplyAccountEncryptBtnClicked();
    void onClearPermissionBtnClicked();
    void onClearPermissionLnkClicked();
    void onLoginBtnClicked();
    void onUserLoginFinished(bool ok);
    void onAccountForbiddenForHardwareTipsLabelClicked();
    void onClearTipsWidgetClearBtnClicked();
    void onClearTipsWidgetCancelBtnClicked();
    void onClearListClicked();
    void onAutoEncryptClicked();
    void onRefreshMemberInfo();
    void onSearchMemberBtnClicked();
    void onSearchEditStopEdit();
    void onMemberMangerClicked();
    void onRequestMemberInfoError();
    void onCompanyInfoBack();
    void onCompanyItemsBack();
    void onGroupInfoBack();
    void onGroupItemsBack(const QString &groupId);
    void onCheckBoxReadClicked(int state);
    void onCheckBoxSaveAsClicked(int state);
    void onCheckBoxEditClicked(int state);
    void onCheckBoxCopyClicked(int state);
    void onCheckBoxPrintClicked(int state);
    void onCheckBoxFullClicked(int state);
    void onMemberItemCountChange(int count);
    void onUserItemCountChange(int count);
    void onMemberWidgetViewChanged(int index);
    void onUserRightChecked();
    void onSearchFinished(const MemberItem &member);
    void onSearchFailed();
    void onUserHistoryFinished(const MemberItem &member);
    void onPermissionUserInfoArrived(const MemberItem &member);
    void onRightsArrived(const QString &docGuid, const Json::Value &value);
    void onDetectUserInputedAccount();
    void onTreeViewItemCheckBoxClicked(const QModelIndex &index, bool checked);
    void onListViewItemDeleteBtnClicked(const QModelIndex &index, bool checked);
    void onPasswordEncryptTipsClicked();
    void onApplyPasswordEncryptionBtn();
    void onPwdForbiddenTipsLabelClicked();
    void onMemberItemSearchWidgetItemClicked(const QModelIndex &index, bool checked);
    void onApplyHardsoftBtnClicked();
    void onHardwareDetectStatusChange();
    void onStartCheckBtnClicked();
    void onCheckAgainBtnClicked();
    void onApplyKeyBtnClicked();
    void onUpdateApplyKeyBtnStatus();

protected:
    // Application hooks of the password page.
    virtual bool checkInput();
    virtual void initPage();
    virtual void onAdvance();
    // False when the document did not take the passwords (the user was told).
    virtual bool applyPasswords();

    // The document's password service, with the page's fields filled from it; null without one.
    ComRef<IVDocumentPasswords> loadPasswordFields();
    // The rule of the compatible encryption (key length 0): an open password of at most 15
    // characters; false, with the tip shown and the field selected, when it is longer.
    bool checkCompatibleLength(int keyLength);
    // The three fields as they are written: open password, modify password, hint.
    VxPasswordChanges passwordFields() const;
    // Whether a field differs from the document's passwords, and whether one is filled in.
    void comparePasswordFields(IVDocumentPasswords *service, bool *changed, bool *notEmpty) const;

    bool isPageInitialized(QWidget *page) const;
    void setPageInitialized(QWidget *page);
    void showPasswordSetupFinishedTip();
    void showPasswordTooLongTip();
    void showPasswordMismatchTip();

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initWidgetStyles();
    void initFonts();
    void adjustForDpi();
    void initMemberPageWidgets();
    void initMemberToolButtons();
    void initTipLinks();
    void initConnections();
    void initTabList();
    void notifyWebPage(const QString &event);
    bool isRowHidden(int row) const;
    void selectRow(int row);

    // Member page.
    void pickMember(const MemberItem &member, bool checked);
    void dropMembersWithoutAccess();
    void showMemberLoadErrorTip();
    MemberItemVector takeOutSelf(const MemberItemVector &members, const QString &userId, MemberItem *self);
    void checkListedMembersInTree();
    void addMemberGroups(const QStringList &keys);
    void fillMemberGroups(const QMap<QString, MemberItemVector> &groups, const QString &only);
    // Filters the tree by the search text; false when a non-empty text matched nobody.
    bool filterMembers();

    IVDocument *documentForPage(QStackedWidget *content, QWidget *hardwarePage);

    // Account page.
    void refreshAccountPage();
    void loadMemberData();
    void requestDocumentRights();
    void requestPrincipalInfos();
    void requestPrincipalInfo(const QString &userId);
    bool documentRightsOf(const MemberItem &member, int *rights) const;
    void addPermissionMember(const MemberItem &member);
    void fillRightsGrid();
    struct RightColumn
    {
        int right;
        QCheckBox *box;
        QWidget *cell;
    };
    QVector<RightColumn> rightColumns() const;
    void updateRightColumns();
    QRect rightColumnRect(QWidget *header) const;
    void applyRightCheckBox(QCheckBox *box, int right);
    void updateRightCheckBox(QCheckBox *box, int right);
    void onRightCheckBoxClicked(QCheckBox *box, int right);
    ComRef<IVPermissionEntry> permissionListOwner() const;
    bool finishListRewrite(IVPermissionEntry *owner, bool entriesTaken);
    bool writeRightsToDocument();
    bool handListToDocument();

    // Web account page.
    void showWebAccountPage();
    void adjustForWebPage();
    bool saveRightsFromPage(const QString &json);

    // Password and hardware pages.
    void showPasswordPage();
    void showHardwarePage();
    void initHardwareWidget();
    bool isActiveDocumentHardwareEncrypted() const;
    void toggleHardwareEncryption();
    void runTinyTip(const QSize &size, const QString &icon, const QString &title, const QString &text);

    std::unique_ptr<Ui_DlgDocSecurity> form;
    MemberItem self;
    VShadowBorder *shadow = nullptr;
    int m_page;
    int m_requestedPage;
    MemberItemVector savedMembers;
    QStackedLayout *memberStack = nullptr;
    MemberWidget *memberHintPage = nullptr;
    MemberTreeView *memberTree = nullptr;
    VxMemberItemSearchWidget *searchResultPage = nullptr;
    VxCorvaneLoadingWidget *memberLoadingPage = nullptr;
    VxCorvaneNoResultWidget *noResultPage = nullptr;
    VxCorvaneIdInvalidWidget *invalidAccountPage = nullptr;
    QStackedLayout *userStack = nullptr;
    PermissionWidget *userHintPage = nullptr;
    UserListView *userList = nullptr;
    VxCorvaneLoadingWidget *userLoadingPage = nullptr;
    QMap<int, int> rightCounts;
    VxPermissionPopupTip *loadErrorTip = nullptr;
    VxPermissionBubble *resultBubble = nullptr;
    VxCorvaneClearWidget *clearStrip = nullptr;
    VxPermissionWebView *webView = nullptr;
    bool pendingLoadError = false;
    bool memberDataLoaded = false;
    bool listCleared = false;
    bool refreshRequested = false;
    bool shown = false;
    QVector<bool> pageInitialized;
    ComRef<IVPermissionList> permissionList;
    QString loginTipsText;
    QString m_enterpriseWebPageUrl;
    bool m_secureLinkVisible = true;
    // The document's id when its rights were asked of the server; answers for others are not ours.
    QString requestedRightsGuid;
    // User ids whose records this dialog asked for and has not received yet.
    QSet<QString> pendingUserInfos;
    // The account typed into the search field whose existence the member service checks.
    bool detectPending = false;
};
