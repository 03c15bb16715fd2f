// The first-generation permission dialog's actions: the rights applied to the document and
// cleared from it.

#include "dialogs/permission/vxcorvanedlg.h"

#include <QHash>

#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/vxcorvaneusage.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "dialogs/protection/vxauthenticattipdlg.h"
#include "ivdocument.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "tips/classictipmessages.h"
#include "tips/permissionpromptswitches.h"
#include "tips/vxpermissonaccepttip.h"
#include "ui_corvanedlg.h"
#include "widgets/membertreeview.h"

using namespace corvanedlg;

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
    if (ModuleInstance *instance = moduleservices::instance())
        instance->refreshPermissionFileCount();
    setResult(QDialog::Accepted);
    close();
}

// The list's owner entry, kept across a rewrite of the list; null when it has none.
ComRef<IVPermissionEntry> VxCorvaneDlg::permissionListOwner() const
{
    ComRef<IVPermissionEntry> owner;
    if (FAILED(permissionList->ownerEntry(owner.put())))
        owner.reset();
    return owner;
}

// The owner goes back last; the list takes its changes and goes to the document. A list
// that refused an entry goes back to what it held, and nothing reaches the document.
bool VxCorvaneDlg::finishListRewrite(IVPermissionEntry *owner, bool entriesTaken)
{
    if (owner && entriesTaken)
        entriesTaken = addEntry(permissionList.get(), entryValues(owner));
    if (!entriesTaken || FAILED(permissionList->commit(1))) {
        permissionList->commit(0);
        return false;
    }
    return handListToDocument();
}

bool VxCorvaneDlg::writeRightsToDocument()
{
    if (!permissionList)
        return false;
    const ComRef<IVPermissionEntry> owner = permissionListOwner();
    // Entries that are not accounts (departments, groups) are not on the user list: they stay,
    // and every principal keeps its title.
    QVector<ListEntry> kept;
    QHash<QString, QString> accountTitles;
    for (const ListEntry &entry : entriesOf(permissionList.get())) {
        if (entry.type != principal::User)
            kept.append(entry);
        else
            accountTitles.insert(entry.id, entry.title);
    }
    permissionList->clear();
    bool taken = true;
    for (const MemberItem &member : userList->members()) {
        const QString title = accountTitles.value(member.userid);
        taken = taken
                && addEntry(permissionList.get(), {member.userid, principal::User, static_cast<unsigned int>(member.rights),
                                                   title.isEmpty() ? member.nickname : title});
    }
    for (const ListEntry &entry : kept)
        taken = taken && addEntry(permissionList.get(), entry);
    return finishListRewrite(owner.get(), taken);
}

bool VxCorvaneDlg::handListToDocument()
{
    IVSecurityDocument *security = securityOf(coreActiveDocument());
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    return rights && SUCCEEDED(rights->setPermissionList(permissionList.get()))
           && SUCCEEDED(security->applyPermissionList(1));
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
