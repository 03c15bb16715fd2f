# road: Document authentication and the tamper check
# apps: zel
# The owner registers the document with the evidence service; an edit outside the authenticated
# state shows it tampered, also after a reopen.
timeout 60000
signin alice.owner
new contract.zel
edit "Service contract between the company and its cleaning provider, signed in March."
save
expect label StatusAuthenticateLabelCommand "No authentication status"
trigger CurUserPermissionInSecurytyTab security_documents_authenticate_flag=true
wait dialog VxZelAuthenticateDlg
# The authentication dialog of a document not yet authenticated
screenshot shots/01-not-authenticated.png
answer name pushButton_auth
wait dialog VxAuthenticateNoticeDlg
# The notice before the document is registered
screenshot shots/02-notice.png
answer name checkBox
answer name btnOK
wait dialog departmentProtectionTip
answer name btnOK
wait button pushButton_copyDNA
# Registered with the evidence service: the document's DNA
screenshot shots/03-authenticated.png
answer name pushButton_close
wait idle
expect protected
expect label StatusAuthenticateLabelCommand "document authenticated"
# The status bar: document authenticated
screenshot shots/04-authenticated-status.png
edit "Service contract between the company and its cleaning provider, signed in April."
save
wait dialog VxPermissionNewWebTipDlg
# The change breaks the authentication: the notice
screenshot shots/05-tamper-notice.png
answer name btnOK
wait idle
expect label StatusAuthenticateLabelCommand "document tampered"
close
open contract.zel
wait dialog VxPermissionNewWebTipDlg
answer name btnOK
wait idle
expect label StatusAuthenticateLabelCommand "document tampered"
# Reopened: the status bar says tampered
screenshot shots/06-reopened-tampered.png
trigger CurUserPermissionInSecurytyTab security_documents_authenticate_flag=true
wait button pushButton_reAuth
# The authentication dialog: tampered, not verified
screenshot shots/07-tampered-dialog.png
answer name pushButton_close
wait idle
quit
