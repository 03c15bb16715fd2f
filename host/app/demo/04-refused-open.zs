# road: Refused open, the tip and the request for more rights
# apps: zel
# An account without rights opens a protected document of its company: the tip explains it,
# and the account asks the owner for rights from there (the owner granting them: more-rights).
# With a protected document of its own still open, it cannot change the account from the tip.
timeout 30000
signin alice.owner
new roadmap.zdoc
edit "Product roadmap 2027: the features of the next three releases and their dates."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_protect
answer name pushButton_close
wait idle
expect protected
save
close
signout
signin bob.reader
expect user 10002
new notes.zdoc
edit "Reading notes for the roadmap review."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_protect
answer name pushButton_close
wait idle
expect protected
save
open roadmap.zdoc
wait dialog
# Bob Lindqvist has no right on the document: the tip
screenshot shots/01-refused-tip.png
answer name btnApply
wait dialog applicationResultTip
# His request went to the owner
screenshot shots/02-request-sent.png
answer name btnOK
wait dialog VxPermissonNotAuthTipV3
# Back at the tip, its Apply Permission spent: the request waits for the owner
screenshot shots/03-back-at-tip.png
answer name btnChangeAccount
wait dialog QMessageBox
# His own protected notes are still open: close them before changing the account
screenshot shots/04-files-in-use.png
quit
