# road: Open and modify passwords, then account protection
# apps: zel
# The owner sets an open and a modify password in the password dialog, reopens the document
# (the host asks for them), and converts the password protection to account protection.
timeout 30000
signin alice.owner
new offer.zdoc
edit "Offer for the new office building: price, payment terms and the date of handover."
save
trigger PasswordEncryption
wait dialog PasswordEncryDlg
# The password dialog
screenshot shots/01-password-dialog.png
type edPassword Open-2027
type edConfirmPassword Open-2027
type edPasswordHint "the year we open"
type edWritePassword Write-2027
type edConfirmWritePassword Write-2027
# Open and modify passwords typed in
screenshot shots/02-passwords-typed.png
answer name pushButton_apply
wait idle
save
close
open offer.zdoc
wait dialog passwordPromptDialog
type edOpenPassword Open-2027
type edModifyPassword Write-2027
# Reopening asks for both passwords
screenshot shots/03-reopened.png
answer text OK
wait idle
expect unprotected
trigger PasswordEncryption
wait dialog PasswordEncryDlg
# The password dialog of the password-protected document
screenshot shots/04-password-dialog-again.png
answer link label_convert2privatedoc
wait dialog CorvaneDlgV3
# The link leads to the compact dialog of account protection
screenshot shots/05-convert.png
answer name pushButton_protect
wait shown owner_widget
# Protected by account
screenshot shots/06-account-protected.png
answer name pushButton_close
wait idle
expect protected
quit
