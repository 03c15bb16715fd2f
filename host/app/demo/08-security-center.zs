# road: The security center of a protected and an unprotected document
# apps: zel
timeout 30000
signin alice.owner
new open-notes.zdoc
edit "Meeting notes: nothing confidential, shared with everyone in the office."
save
trigger VxDocumentSecurityCenterCommand
wait dialog VxDocumentSecurityCenterDlg
wait shown accountEncryt
# The security center of an unprotected document
screenshot shots/01-unprotected.png
answer name closeButton
wait idle
new salaries.zdoc
edit "Salaries 2027: confidential, for the board only."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_protect
answer name pushButton_close
wait idle
expect protected
trigger VxDocumentSecurityCenterCommand
wait dialog VxDocumentSecurityCenterDlg
wait text grantedFriends "has permissions objects"
# The security center of a protected document
screenshot shots/02-protected.png
answer name closeButton
wait idle
quit
