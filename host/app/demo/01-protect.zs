# road: Protect and unprotect in the compact dialog
# apps: zel vok ux
# The owner protects a new document in the compact permission dialog, reopens it protected and
# takes the protection off again.
timeout 30000
signin alice.owner
expect user 10001
new quarterly-plan.zdoc
edit "Quarterly plan: budget, hiring and the launch dates of the spring release."
save
expect unprotected
# The document, not yet protected
screenshot shots/01-unprotected.png
trigger AccountEncyption
wait dialog CorvaneDlgV3
# The compact permission dialog of an open document
screenshot shots/02-compact-dialog.png
answer name pushButton_protect
wait shown owner_widget
# The dialog after the switch: the document is protected
screenshot shots/03-protected-in-dialog.png
answer name pushButton_close
wait idle
expect protected
# The status bar says the document is protected
screenshot shots/04-protected-status.png
close
expect document none
open quarterly-plan.zdoc
expect protected
trigger AccountEncyption
wait dialog CorvaneDlgV3
# The reopened document in the compact dialog, still protected
screenshot shots/05-reopened-protected.png
answer name pushButton_protect
wait dialog
# The owner confirms taking the protection off
screenshot shots/06-confirm-unprotect.png
answer name btnOK
wait dialog CorvaneDlgV3
answer name pushButton_close
wait idle
expect unprotected
# The document open again, without protection
screenshot shots/07-unprotected-again.png
quit
