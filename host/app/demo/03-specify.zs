# road: Specify persons in the advanced dialog
# apps: zel
# setting: old_permissionpage_personal=1
timeout 30000
signin petra.personal
new team-budget.zdoc
edit "Book club budget 2027: books, room rent and the summer trip."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
# The compact dialog: add specified persons
screenshot shots/01-compact-dialog.png
answer name pushButton_specify
wait dialog DlgAdvancedPermission
wait page ".table-area tbody tr"
# The rights list page of the advanced dialog
screenshot shots/02-rights-list.png
answer page "#btnAddRemove"
wait dialog VxAuthorizationTipDlg
# A first-time tip: teams can be authorised
screenshot shots/03-team-tip.png
answer name btnIKnow
wait dialog DlgAdvancedPermission
wait page "#tabUser .list-item input[type=checkbox]"
answer page "#tabUser .list-item input[type=checkbox]"
# The target selector: Sam Okoro chosen
screenshot shots/04-selector.png
type page "#tabUser .search-input" 13800000002
answer page "#tabUser .search-server-user"
wait page "#tabUser .list-item[data-key*='10002'] input[type=checkbox]"
answer page "#tabUser .list-item[data-key*='10002'] input[type=checkbox]"
# Bob Lindqvist, found by his phone number, chosen as well
screenshot shots/05-found-by-phone.png
answer page ".tabs-nav .tabs-item:nth-child(2)"
wait page "#tabGroup .list-item input[type=checkbox]"
answer page "#tabGroup .list-item input[type=checkbox]"
# The team Book club chosen too
screenshot shots/06-groups.png
answer page "#btnOk"
wait page "tr[data-principalid='3003'] td input[data-right='7']"
answer page "tr[data-principalid='20003'] td input[data-right='6']"
answer page "tr[data-principalid='20003'] td input[data-right='7']"
answer page "tr[data-principalid='10002'] td input[data-right='6']"
answer page "tr[data-principalid='10002'] td input[data-right='7']"
answer page "tr[data-principalid='3003'] td input[data-right='6']"
answer page "tr[data-principalid='3003'] td input[data-right='7']"
wait page "tr[data-principalid='3003'] td input[data-right='7']:not(:checked)"
# Back on the rights list: the two accounts and the team may read and edit
screenshot shots/07-rights-list.png
answer page "#btnApply"
wait dialog VxPermissonAcceptTip
# The owner confirms the new rights
screenshot shots/08-confirm-rights.png
answer name btnOK
wait dialog CorvaneDlgV3
wait shown specify_person_widget
# The compact dialog names the specified persons
screenshot shots/09-compact-specified.png
answer name pushButton_close
wait idle
expect protected
save
close
signout
signin sam.solo
expect user 20003
open team-budget.zdoc
expect protected
# Sam Okoro, one of the specified persons, opens the document
screenshot shots/10-opened-as-sam.png
trigger AccountEncyption
wait dialog CorvaneDlgV3
# His rights in the compact dialog
screenshot shots/11-sam-in-dialog.png
answer name pushButton_close
wait idle
quit
