// The first-generation permission dialog's account page and its rights grid.

#include "dialogs/permission/vxcorvanedlg.h"

#include <QStackedLayout>
#include <json/reader.h>
#include <json/writer.h>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneusage.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/pagerightslist.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "ivdocument.h"
#include "service/accountlookups.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "tips/classictipmessages.h"
#include "ui_corvanedlg.h"
#include "vxdocsecurityclientservices.h"
#include "widgets/membertreeview.h"
#include "widgets/vxcorvaneloadingwidget.h"

using namespace corvanedlg;

// ---------------------------------------------------------------- account page

// The active document a page shows; null when there is none or when it is
// hardware-encrypted, which the page's forbidden sheet then says.
IVDocument *VxCorvaneDlg::documentForPage(QStackedWidget *content, QWidget *hardwarePage)
{
    // With no active document the content stack stays as it is; with a hardware-encrypted one it
    // has already been switched. A caller that gets null therefore has nothing more to show and
    // just returns.
    IVDocument *doc = coreActiveDocument();
    if (doc && isHardwareEncrypted(doc)) {
        content->setCurrentWidget(hardwarePage);
        return nullptr;
    }
    return doc;
}

// Blocking conditions are tested first: hardware encryption, then a shared workbook, then the
// account. Only a signed-in account that is not a company account reaches the rights page;
// everyone else falls through to notLoginPage at the end.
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
        // An unprotected document may be given rights by any signed-in user, while a protected one
        // needs its creator or full control. The last branch returns early, because the lines
        // after it would replace the forbidden sheet with the rights page.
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
    // The branch above has returned for signed-in personal accounts, so a false value here means
    // nobody is signed in. That is why the login button is tied to it: a company user gets a
    // notice instead. loginTipsText is the label's first text, put back in case a company notice
    // replaced it.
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
    // refreshAccountPage can run many times, but the lists are filled once: a second load would
    // empty the tree and ask for everything again. The flag is set when the requests have gone
    // out, not when their answers are in.
    if (memberDataLoaded)
        return;
    {
        // Blocked so that emptying the tree sends no signal that a connected slot would take for a
        // change by the user.
        const QSignalBlocker blocker(memberTree);
        memberTree->clear();
    }
    memberStack->setCurrentWidget(memberLoadingPage);
    if (VxCorvaneMemberService *service = memberService())
        service->requestCompanyInfo();
    requestDocumentRights();
    memberDataLoaded = true;
}

// Both ways end in requestPrincipalInfos: directly, or through onRightsArrived once the server has
// answered. A failed or empty guid takes the direct way, with the list as the document holds it.
void VxCorvaneDlg::requestDocumentRights()
{
    IVDocument *doc = coreActiveDocument();
    if (!doc)
        return;
    IVSecurityDocument *security = securityOf(doc);
    // A list the rights server keeps is not refreshed from it here.
    if (permissionList && !permissionList->isServerManaged() && security && security->protectionCount() != 0) {
        BSTR guid = nullptr;
        const QString id = SUCCEEDED(security->guid(&guid)) ? takeBstr(guid) : QString();
        if (!id.isEmpty()) {
            // Set before the request goes out, because onRightsArrived drops an answer whose guid
            // does not match it.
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
    // Cleared at once, so a repeated answer for the same guid is not merged a second time.
    requestedRightsGuid.clear();
    // Indexing by name is only valid on an object or null in JsonCpp, so another kind of value is
    // replaced by the null value first.
    const Json::Value &array = value.isObject() ? value["docrights"] : Json::Value::nullSingleton();
    QVector<PageRight> entries;
    if (readPageRights(array, &entries, OddEntry::Skip)) {
        // The server's entries replace those of the same principal; others stay.
        bool taken = true;
        // After the first refusal the short circuit tries no further entry. With three entries and
        // the second refused, the third is never offered and commit gets 0.
        for (const PageRight &entry : entries)
            taken = taken && addEntry(permissionList.get(), {entry.id, entry.type, entry.rights, entry.title});
        // A refused entry leaves the list as the document gave it.
        permissionList->commit(taken ? 1 : 0);
    }
    // Reached even when the answer could not be read, so the users already on the list still get
    // their rows.
    requestPrincipalInfos();
}

void VxCorvaneDlg::requestPrincipalInfo(const QString &userId)
{
    VxCorvaneMemberService *service = memberService();
    if (!service || userId.isEmpty())
        return;
    // Noted before asking, since onPermissionUserInfoArrived ignores ids that are not in here. An
    // id asked for twice is held once, so the first answer takes it out and the second is dropped.
    pendingUserInfos.insert(userId);
    // The answering method is named by a string that the compiler does not check, so its spelling
    // must stay as it is.
    service->requestUserInfo(userId, QStringLiteral("onUserInfoRespone"));
}

void VxCorvaneDlg::requestPrincipalInfos()
{
    if (!permissionList)
        return;
    for (const ListEntry &entry : entriesOf(permissionList.get()))
        if (entry.type == principal::User)
            requestPrincipalInfo(entry.id);
    // The current user is asked for even when the list does not name them: the answer fills self
    // and adds their own locked row.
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
    // Once the user has emptied the list, late answers must not put members back. The test comes
    // after self is recorded, because clearing the list needs self to restore the own row.
    if (listCleared)
        return;
    memberTree->setMemberCheckState(member, true);
    addPermissionMember(member);
    updateRightColumns();
}

// On false the value is left untouched, so the caller has to set it beforehand;
// addPermissionMember starts with 0 for a member the list does not hold.
bool VxCorvaneDlg::documentRightsOf(const MemberItem &member, int *value) const
{
    if (!permissionList)
        return false;
    const BstrHolder id = BstrHolder::fromText(member.userid);
    ComRef<IVPermission> entry;
    if (FAILED(permissionList->find(id.get(), principal::User, entry.put())) || !entry)
        return false;
    *value = static_cast<int>(entry->rightsBits());
    return true;
}

void VxCorvaneDlg::addPermissionMember(const MemberItem &member)
{
    const bool own = isCurrentUserMember(member);
    int value = 0;
    if (own)
        value = fullRightsMask();
    else
        documentRightsOf(member, &value);
    // The picked list and the grid take the same row and rights, so neither needs a later sync for
    // it. Sorting between the calls does no harm, as the later ones name the member and not a row.
    // The current user's row is locked in both.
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
    // Carries the picked list into the grid when the member page is accepted. The opposite way is
    // syncRightsFrom, which runs before the member page opens and before rights are applied.
    form->userRightsListView->replaceMembers(userList, false);
    form->userRightsListView->setExtraText(QString());
    updateRightColumns();
    onUserRightChecked();
}

// The rights grid's header columns, left to right: the right, its box and the cell around it.
QVector<VxCorvaneDlg::RightColumn> VxCorvaneDlg::rightColumns() const
{
    // The right in each row is also the key under which the counters are looked up, so 0xDF here
    // has to equal the value onCheckBoxFullClicked passes.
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
    // The dialog serves as the common ancestor: the cell's corner goes up to it and then down into
    // the grid. With the cell at x 300 and the grid at x 20, the column starts at 280. Only x and
    // width come from the header; the height is one row.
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
    // With 3 members, 3 holders means withdraw, while 2 or none means grant to all. The test for n
    // above 0 keeps an empty grid from counting as fully held.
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
    // Recounts from the grid and sets every box again, which overrides the state the click itself
    // left on the box.
    onUserRightChecked();
    Q_UNUSED(box);
}

void VxCorvaneDlg::applyRightCheckBox(QCheckBox *box, int right)
{
    onRightCheckBoxClicked(box, right);
}

// The state passed to these six handlers is not used, as onRightCheckBoxClicked decides from the
// grid's counters.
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
    // With 4 members, 4 holders give a checked box, 1 a partial one and 0 an unchecked one. An
    // empty grid gives unchecked.
    const Qt::CheckState state = n > 0 && n >= members ? Qt::Checked : n > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
    // Keeps the box from emitting stateChanged, which a connected slot would take for a choice by
    // the user.
    const QSignalBlocker blocker(box);
    box->setCheckState(state);
}

void VxCorvaneDlg::onAutoEncryptClicked()
{
    const bool on = form->autoEncryptBtn->isChecked();
    if (ModuleInstance *instance = moduleservices::instance())
        instance->saveAutoEncryptChoice(on ? 1 : 0);
    sendUsageEvent(3, on ? 27 : 28);
}
