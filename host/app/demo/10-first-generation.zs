# road: The first-generation permission dialog on its pages
# apps: zel
# install: product/versionID=2
# The earlier product line (its version id in the installation) opens the first-generation
# dialog, on the page of each protection command; the owner protects the document there.
timeout 30000
signin petra.personal
new handbook.zdoc
edit "Employee handbook: working hours, holidays, travel and the use of company devices."
save
trigger PasswordEncryption
wait dialog DlgDocSecurity
# The password encryption page
screenshot shots/01-password-page.png
answer name closeButton
wait idle
trigger FileMenuHardwareEncryption
wait dialog DlgDocSecurity
# The USB-key encryption page
screenshot shots/02-hardware-page.png
answer name closeButton
wait idle
trigger AccountEncyption
wait dialog DlgDocSecurity
wait button applyAccountEncryptBtn
wait rows userRightsListView 1
# The account encryption page
screenshot shots/03-account-page.png
answer name applyAccountEncryptBtn
wait dialog
# The notice before the document is protected
screenshot shots/04-notice.png
answer name btnOK
wait idle
save
expect protected
trigger AccountEncyption
wait dialog DlgDocSecurity
wait button applyAccountEncryptBtn
wait rows userRightsListView 1
# The account encryption page of the protected document
screenshot shots/05-account-protected.png
answer name closeButton
wait idle
quit
