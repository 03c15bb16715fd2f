// The first-generation permission dialog's member page: the member tree, the search and the
// list of picked members.

#include "dialogs/permission/vxcorvanedlg.h"

#include <QStackedLayout>

#include "core/accounthelpers.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "ivdocument.h"
#include "service/accountlookups.h"
#include "service/vxcorvanememberservice.h"
#include "tips/vxpermissionnewwebtipdlg.h"
#include "ui_corvanedlg.h"
#include "vsecdocserverhelper.h"
#include "vzelstyle.h"
#include "widgets/membertreeview.h"
#include "widgets/memberwidget.h"
#include "widgets/permissionwidget.h"
#include "widgets/treenode.h"
#include "widgets/userlistview.h"
#include "widgets/vxcorvaneclearwidget.h"
#include "widgets/vxcorvaneidinvalidwidget.h"
#include "widgets/vxcorvaneloadingwidget.h"
#include "widgets/vxcorvanenoresultwidget.h"
#include "widgets/vxmemberitemsearchwidget.h"
#include "widgets/vxpermissionbubble.h"
#include "widgets/vxpermissionpopuptip.h"

using namespace corvanedlg;

namespace {

// What the low six bits of a row's rights look like when 0x20 is set and none of the five single
// rights (0x1F) is; dropMembersWithoutAccess compares against it.
constexpr int kListedNoAccess = 0x20;

} // namespace

// ---------------------------------------------------------------- member page

void VxCorvaneDlg::initMemberPageWidgets()
{
    // These pages have to exist before loadMemberData runs, since it clears memberTree and
    // switches memberStack without testing either.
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
    // Connected only after the pages are added and the first one chosen: both steps can emit
    // currentChanged, and the slot reads loadErrorTip, which is created further down.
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
    // Stays on the loading page until onUserItemCountChange picks the list or the hint page.
    userStack->setCurrentWidget(userLoadingPage);

    form->userRightsListView->setListMode(4);

    // A child of the tab widget but not a page of the stack, so it lies over whichever page is
    // current and has to be placed and raised by hand.
    loadErrorTip = new VxPermissionPopupTip(form->memberListTabWidget);
    loadErrorTip->hide();
    resultBubble = new VxPermissionBubble();
    resultBubble->hide();
    // Kept because refreshAccountPage overwrites the label with a notice for company accounts and
    // needs the first text back otherwise.
    loginTipsText = form->loginTipsLabel->text();
}

void VxCorvaneDlg::initMemberToolButtons()
{
    const QString colors = QStringLiteral("#444444;#4586d8;#4586d8;#c5c5c5");
    const QSize iconSize = VZELStyle::dpiScaledSize(QSize(16, 16));
    // The three link buttons differ only in icon and text, so another one needs just a row here.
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

// Callers run syncRightsFrom first, since the rights tested here are those of userList and the
// user edits them in the grid.
void VxCorvaneDlg::dropMembersWithoutAccess()
{
    VxCorvaneMemberService *service = memberService();
    const QString key = currentUserId();
    for (const MemberItem &member : userList->members()) {
        // The mask leaves bits above 0x3F out of the test. Rights of 0x20 or 0xE0 both give 0x20
        // and the member goes; 0x21 still holds a single right and stays, and so does a plain 0.
        if ((member.rights & 0x3F) != kListedNoAccess)
            continue;
        if (service)
            service->updateHistoryMember(key, member, false);
        userList->removeMember(member);
        // The tree has to follow the list, or the member would still look picked there.
        memberTree->setMemberCheckState(member, false);
    }
}

void VxCorvaneDlg::onAddOrRemoveAccountBtnClicked()
{
    // The page is switched first, so that an error tip shown below is placed on a page that is
    // already current.
    form->mainContentStackedWidget->setCurrentWidget(form->changePermissionAccountPage);
    userList->syncRightsFrom(form->userRightsListView, false);
    dropMembersWithoutAccess();
    // A load error that came while the member list was hidden was only noted by
    // onRequestMemberInfoError; this is where it gets shown.
    if (pendingLoadError) {
        showMemberLoadErrorTip();
        pendingLoadError = false;
    }
    // Taken after the sync and the drop, so that cancelling returns to the rights last set in the
    // grid and does not bring back members without access.
    savedMembers = userList->members();
    sendUsageEvent(3, 1);
}

void VxCorvaneDlg::onApplyPermissionUserListBtnClicked()
{
    // Exactly the maximum is accepted. Above it the method returns before the grid is filled, so
    // the user stays on the member page with the picks intact.
    if (userList->memberCount() > maxPermissionMembers()) {
        sendUsageEvent(3, 21);
        VxPermissionNewWebTipDlg tip(this);
        tip.setTitleText(tr("Specified number is over limit"));
        // The text spells out 400 while the test above uses maxPermissionMembers(), so a change to
        // the limit has to reach both.
        tip.setContentText(tr("Permission setup for more than 400 users are not supported."));
        tip.setOkButtonText(tr("Return to Modify"));
        tip.setOnlyOk(true);
        tip.exec();
        return;
    }
    // Rows picked here reach the grid only through this call; until then it still shows the
    // earlier members.
    fillRightsGrid();
    form->mainContentStackedWidget->setCurrentWidget(form->encryptTabWidgetPage);
}

void VxCorvaneDlg::onCancelUserPermissionChangeBtnClicked()
{
    // Everything picked now is unchecked first and the saved members are checked again afterwards.
    // If A and B were saved, and the user removed B and added C, then C loses its mark, the list
    // is A and B again, and both are marked.
    for (const MemberItem &member : userList->members())
        memberTree->setMemberCheckState(member, false);
    userList->clearMembers();
    userList->mergeMembers(savedMembers);
    for (const MemberItem &member : savedMembers)
        memberTree->setMemberCheckState(member, true);
    savedMembers.clear();
    form->mainContentStackedWidget->setCurrentWidget(form->encryptTabWidgetPage);
}

// Group members can arrive after the list has been filled, and their new nodes know nothing of it,
// so the marks are set again after each fill.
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
    // The group is found by its translated name, so the text must be the same here, in
    // onUserHistoryFinished and in onMemberItemCountChange.
    memberTree->pinGroup(tr("Recent"));
    // The second argument is true on the first load and turns false once onRefreshMemberInfo has
    // asked for fresh data.
    service->loadHistory(currentUserId(), !refreshRequested);
    // Called even when no group was added, because this is what takes the stack off the loading
    // page.
    onMemberItemCountChange(memberTree->memberCount());
}

// Groups come in two steps: the names are added here, and onCompanyItemsBack puts the members in
// when they arrive. onGroupInfoBack and onGroupItemsBack work the same way for the other groups.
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
    // An empty filter lets every group through, otherwise only the one with that key is filled.
    // The current user is taken out on the way and stored in self, so they cannot be picked or
    // unpicked in these groups.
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
    // An empty id must not go on, because fillMemberGroups would read it as a request to fill all
    // groups.
    if (!service || groupId.isEmpty())
        return;
    fillMemberGroups(service->groupMembers(), groupId);
}

// Members A, me and B come back as A and B, with my own record in the output argument. When the
// user is not among them, that argument keeps its earlier value, so a group without the user does
// not wipe self.
MemberItemVector VxCorvaneDlg::takeOutSelf(const MemberItemVector &members, const QString &userId, MemberItem *own)
{
    MemberItemVector out;
    for (const MemberItem &member : members) {
        if (member.userid != userId) {
            out.append(member);
            continue;
        }
        *own = member;
        // The same lock and full rights that onPermissionUserInfoArrived gives, so self is alike
        // whichever answer comes first.
        own->buttonEnabled = false;
        own->rights = fullRightsMask();
    }
    return out;
}

void VxCorvaneDlg::onUserHistoryFinished(const MemberItem &member)
{
    // Either an email or a phone number is enough for a history entry to be listed; one with
    // neither is skipped.
    if (member.email.isEmpty() && member.phonenumber.isEmpty())
        return;
    memberTree->addMemberToGroup(tr("Recent"), member);
}

void VxCorvaneDlg::onMemberItemCountChange(int count)
{
    QStringList names = memberTree->groups();
    // The pinned group is there even without members, so it must not count as content. With only
    // that group and a count of 0 the hint page shows; a count of 2, or any other group, shows the
    // tree.
    names.removeAll(tr("Recent"));
    QWidget *target = names.isEmpty() && count == 0 ? static_cast<QWidget *>(memberHintPage) : memberTree;
    if (memberStack->currentWidget() != target)
        memberStack->setCurrentWidget(target);
}

void VxCorvaneDlg::onRequestMemberInfoError()
{
    // Shown at once if the list is visible, otherwise left pending for
    // onAddOrRemoveAccountBtnClicked. The flag is reset as soon as the tip is shown, so one error
    // gives one tip.
    pendingLoadError = true;
    if (form->memberListTabWidget->isVisible()) {
        showMemberLoadErrorTip();
        pendingLoadError = false;
    }
}

void VxCorvaneDlg::showMemberLoadErrorTip()
{
    // No layout manages the tip, so its width is taken from the tab widget each time it is shown.
    loadErrorTip->setGeometry(0, 0, form->memberListTabWidget->width(), loadErrorTip->sizeHint().height());
    loadErrorTip->raise();
    loadErrorTip->show();
}

void VxCorvaneDlg::onMemberWidgetViewChanged(int)
{
    // A page that has just become current could cover the tip, so it is brought to the front
    // again.
    if (loadErrorTip->isVisible())
        loadErrorTip->raise();
}

// Does what loadMemberData does for the tree, but without the guard for a single load and without
// asking for the document's rights. The picked members stay as they are, and their marks return
// when the groups are filled.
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
    // A stored memberManageUrl takes precedence; the address built from the server domain is only
    // the default.
    const QString url = settings.value(QStringLiteral("memberManageUrl"),
                                       SecDocServerHelper::getDomain() + QStringLiteral("/team/members"))
                            .toString();
    openUrlInBrowser(url);
}

// False means just one case: there is search text and nothing matches it. The stack is then left
// alone and the caller chooses the page.
bool VxCorvaneDlg::filterMembers()
{
    const QString text = form->memberSearchLineEdit->text();
    memberTree->setFilterText(text);
    // Emptying the search field leaves the result page again, for the tree or the hint page
    // according to the count.
    if (text.isEmpty()) {
        onMemberItemCountChange(memberTree->memberCount());
        return true;
    }
    const MemberItemVector found = memberTree->shownMembers();
    // Cleared before the test for no hits, so results of an earlier search do not linger on the
    // page.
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
    // Unlike onSearchEditStopEdit, a search without hits keeps the current page here and only
    // swaps the two labels.
    searchResultPage->setSearchResultLabelVisible(false);
    searchResultPage->setValidAccountsLabelVisible(true);
}

void VxCorvaneDlg::onSearchEditStopEdit()
{
    // Being on noResultPage is also what onSearchFinished and onSearchFailed test for, so an
    // account lookup only has an effect from there.
    if (!filterMembers())
        memberStack->setCurrentWidget(noResultPage);
    sendUsageEvent(3, 6);
}

void VxCorvaneDlg::onDetectUserInputedAccount()
{
    // The text is selected so that typing replaces it if the account turns out not to exist.
    form->memberSearchLineEdit->selectAll();
    form->memberSearchLineEdit->setFocus();
    detectPending = true;
    if (VxCorvaneMemberService *service = memberService())
        service->searchAccount(form->memberSearchLineEdit->text());
    sendUsageEvent(3, 22);
}

void VxCorvaneDlg::onSearchFinished(const MemberItem &member)
{
    // The answer comes later. If the user has moved to another page in the meantime, it must not
    // pull them away from it.
    if (memberStack->currentWidget() != noResultPage)
        return;
    detectPending = false;
    // An empty user id is how a lookup without a match arrives, so it ends on the same page as a
    // failed one.
    if (member.userid.isEmpty()) {
        memberStack->setCurrentWidget(invalidAccountPage);
        return;
    }
    searchResultPage->setSearchResultLabelVisible(false);
    searchResultPage->setValidAccountsLabelVisible(true);
    searchResultPage->clearMembers();
    // A copy, because the current user may be shown as a hit but must not be tickable.
    MemberItem copy = member;
    if (isCurrentUserMember(member))
        copy.enabled = false;
    searchResultPage->addMember(copy);
    // memberByUserId gives an item with an empty id when the account is not listed, so this ticks
    // only accounts that have been picked already.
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
    // The current user's row is fixed, so a click on it changes neither the list nor the history.
    if (member.userid.isEmpty() || isCurrentUserMember(member))
        return;
    // The result page and the tree show the same picks, so the mark is carried over to the tree as
    // well.
    memberTree->setMemberCheckState(member, checked);
    VxCorvaneMemberService *service = memberService();
    const QString key = currentUserId();
    if (checked) {
        if (service)
            service->updateHistoryMember(key, member, true);
        // Default rights go to new rows only; a member that is already listed keeps what was set
        // for it.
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
        // Only the direct members of the group are picked; a nested group is passed over together
        // with its content.
        for (int i = 0; i < node->childCount(); ++i) {
            TreeNode *child = node->child(i);
            if (child && !child->isGroup())
                pickMember(child->memberItem(), checked);
        }
    } else {
        pickMember(node->memberItem(), checked);
    }
    // pickMember adds without sorting, so a whole group costs one sort here and not one for each
    // member. Removing rows does not disturb the order.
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
    // A member can sit in more than one group, such as "Recent" and a department. The tree is
    // asked, and as long as it reports the member as checked, the row stays in the list.
    if (!memberTree->isMemberChecked(member))
        userList->removeMember(member);
}

void VxCorvaneDlg::onListViewItemDeleteBtnClicked(const QModelIndex &index, bool)
{
    // The index belongs to the view that sent the signal, so that view has to resolve it. sender()
    // is null when the method is called directly, and the tree is then left alone. Only the tree
    // mark is changed here.
    if (auto *view = qobject_cast<MemberListView *>(sender()))
        memberTree->setMemberCheckState(view->memberAt(index), false);
    sendUsageEvent(3, 8);
}

void VxCorvaneDlg::onUserItemCountChange(int count)
{
    // An empty list gives way to the hint page, and the first member brings the list back.
    QWidget *target = count != 0 ? static_cast<QWidget *>(userList) : userHintPage;
    if (userStack->currentWidget() != target)
        userStack->setCurrentWidget(target);
}

void VxCorvaneDlg::onClearListClicked()
{
    // Built on first use and kept, so the two connections are made only once and a click does not
    // run its slot twice.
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
    // The marks are removed while the list still names the members; after clearMembers there would
    // be nothing left to go through.
    for (const MemberItem &member : userList->members())
        memberTree->setMemberCheckState(member, false);
    userList->clearMembers();
    // The current user's row is put back with full rights and locked, as addPermissionMember does
    // it. Without a known self the list stays empty. The grid is not touched until the page is
    // accepted.
    if (!self.userid.isEmpty()) {
        userList->addMember(self);
        userList->setMemberRights(self, fullRightsMask());
        userList->setMemberButtonEnabled(self, false);
        userList->setMemberRightsEditable(self, false);
    }
    // Tells onPermissionUserInfoArrived to add no more rows, as answers still on their way would
    // otherwise refill the list.
    listCleared = true;
    clearStrip->hide();
    sendUsageEvent(3, 24);
}

void VxCorvaneDlg::onClearTipsWidgetCancelBtnClicked()
{
    clearStrip->hide();
    sendUsageEvent(3, 25);
}
