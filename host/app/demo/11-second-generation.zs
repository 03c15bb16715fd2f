# road: The second-generation permission dialog on its pages
# apps: zel
# setting: isAllowOpenV3dlg=false
# setting: isAllowOpenNewPwDlg=false
# setting: isAllowOpenNewAuthentDlg=false
# With the newer dialogs turned off in the settings, every protection command opens the
# second-generation dialog, on the page of that command.
timeout 30000
signin alice.owner
new handbook.zdoc
edit "Employee handbook: working hours, holidays, travel and the use of company devices."
save
trigger AccountEncyption
wait dialog DlgDocSecurityV2
# The account page
screenshot shots/01-account-page.png
answer name applyAccountEncryptBtn
expect protected
# The account page of the protected document
screenshot shots/02-account-protected.png
answer name closeButton
wait idle
trigger PasswordEncryption
wait dialog DlgDocSecurityV2
# The password page
screenshot shots/03-password-page.png
answer name closeButton
wait idle
trigger DocumentAuthentication
wait dialog authenticatTipDlg
# What document authentication does, before its page
screenshot shots/04-authentication-tip.png
answer name okBnt
wait dialog DlgDocSecurityV2
# The document authentication page
screenshot shots/05-authentication-page.png
answer name closeButton
wait idle
quit
