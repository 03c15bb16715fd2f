# road: Asking for more rights, and the owner granting them
# apps: zel
# setting: old_permissionpage_personal=1
# The owner lets her team read a document; a member who only reads asks for edit in the
# apply-for-more dialog, the owner gives the team edit in the rights list, and the member then
# holds it.
timeout 30000
signin petra.personal
new reading-list.zdoc
edit "Reading list for the summer: five novels and two travel books, with who brings which."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_specify
wait dialog DlgAdvancedPermission
wait page ".table-area tbody tr"
answer page "#btnAddRemove"
wait dialog VxAuthorizationTipDlg
answer name btnIKnow
wait dialog DlgAdvancedPermission
answer page ".tabs-nav .tabs-item:nth-child(2)"
wait page "#tabGroup .list-item input[type=checkbox]"
answer page "#tabGroup .list-item input[type=checkbox]"
answer page "#btnOk"
wait page "tr[data-principalid='3003']"
answer page "tr[data-principalid='3003'] td input[data-right='4']"
answer page "tr[data-principalid='3003'] td input[data-right='6']"
answer page "tr[data-principalid='3003'] td input[data-right='7']"
wait page "tr[data-principalid='3003'] td input[data-right='4']:not(:checked)"
# The team Book club may only read
screenshot shots/01-team-reads.png
answer page "#btnApply"
wait dialog VxPermissonAcceptTip
answer name btnOK
wait dialog CorvaneDlgV3
answer name pushButton_close
wait idle
expect protected
save
close
signout
signin sam.solo
open reading-list.zdoc
expect protected
trigger AccountEncyption
wait dialog CorvaneDlgV3
# Sam Okoro, of the team, only reads: he can apply for more
screenshot shots/02-member-reads.png
answer name pushButton_apply4more
wait dialog ApplyForMorePermissionDlg
answer name checkBox_edit
# He asks for edit in the apply-for-more dialog
screenshot shots/03-apply-for-edit.png
answer name pushButton_apply
wait shown applyResultToast
# The request is sent: the dialog's apply button is spent
screenshot shots/04-request-sent.png
answer name pushButton_close
wait dialog CorvaneDlgV3
answer name pushButton_close
wait idle
close
signout
signin petra.personal
open reading-list.zdoc
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_specify
wait dialog DlgAdvancedPermission
wait page "tr[data-principalid='3003'] td input[data-right='4']"
answer page "tr[data-principalid='3003'] td input[data-right='4']"
wait page "tr[data-principalid='3003'] td input[data-right='4']:checked"
# The owner gives the team edit in the rights list
screenshot shots/05-owner-grants-edit.png
answer page "#btnApply"
wait dialog CorvaneDlgV3
answer name pushButton_close
wait idle
save
close
signout
signin sam.solo
open reading-list.zdoc
trigger AccountEncyption
wait dialog CorvaneDlgV3
# Sam Okoro now reads and edits
screenshot shots/06-member-edits.png
answer name pushButton_close
wait idle
edit "Reading list for the summer: five novels, two travel books and one cookbook."
save
quit
