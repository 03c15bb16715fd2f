# The demo tour: the word processor with the sample document, run offscreen.
# Runs in the demo root folder; screenshots go to screenshots/.
timeout 15000
expect document sample.zdoc
screenshot screenshots/01-word-processor.png
# Signs in through the stand-in services, as the fixture's company owner.
signin alice.owner
expect user 10001
screenshot screenshots/02-signed-in.png

# The host's own save-as dialog, answered by the script.
trigger SaveAs
wait dialog saveAsDialog
screenshot screenshots/03-save-as-dialog.png
answer text Cancel
wait idle

saveas sample-copy.zdoc
expect document sample-copy.zdoc
screenshot screenshots/04-saved-as.png

# Document protection: the compact permission dialog, the switch, the protected status label.
trigger AccountEncyption
wait dialog CorvaneDlgV3
screenshot screenshots/05-permission-dialog.png
answer name pushButton_protect
wait 300
screenshot screenshots/06-protected-in-dialog.png
answer name pushButton_close
wait idle
screenshot screenshots/07-protected-status-label.png
expect protected
save
quit
