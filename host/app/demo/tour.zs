# The demo tour: the word processor with the sample document, run offscreen.
# Runs in the demo root folder; screenshots go to screenshots/.
timeout 15000
expect document sample.zdoc
screenshot screenshots/01-word-processor.png
signin 1001:Demo:demo@example.com:7
expect user 1001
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
quit
