# road: Protect and unprotect in the PDF viewer
# apps: pdf
# The PDF viewer's permission dialog is the second-generation one: the owner protects a new
# document there and takes the protection off again with the dialog's link.
timeout 30000
signin alice.owner
expect user 10001
new price-list.pdf
edit "Price list 2027: every product with its list price and the discount per volume."
save
expect unprotected
# The PDF document, not yet protected
screenshot shots/01-unprotected.png
trigger AccountEncyption
wait dialog DlgDocSecurityV2
# The PDF viewer's permission dialog
screenshot shots/02-dialog.png
answer name applyAccountEncryptBtn
expect protected
# The document protected in the dialog
screenshot shots/03-protected-in-dialog.png
answer name closeButton
wait idle
expect protected
# The status bar says the document is protected
screenshot shots/04-protected-status.png
close
open price-list.pdf
expect protected
trigger AccountEncyption
wait dialog DlgDocSecurityV2
answer link accountDecrypt
wait dialog
# The owner confirms taking the protection off
screenshot shots/05-confirm-unprotect.png
answer name btnOK
wait button applyAccountEncryptBtn
expect unprotected
# The dialog of the open document again
screenshot shots/06-unprotected-in-dialog.png
answer name closeButton
wait idle
expect unprotected
quit
