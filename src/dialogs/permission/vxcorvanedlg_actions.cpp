// The first-generation permission dialog's actions: the rights applied to the document and
// cleared from it.

#include "dialogs/permission/vxcorvanedlg.h"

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
