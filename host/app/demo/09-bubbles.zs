# road: The document-protection bubble
# apps: zel
# setting: ShowDocProtectionBubblePolicy=1
# The document-protection bubble comes up over a protected document when it opens (the
# setting shows it at every open instead of at the display frequency). The account-encryption
# bubble is never requested: its detection decides against it, so the unprotected document
# shows none.
timeout 30000
signin alice.owner
new memo.zdoc
edit "Memo: the office moves to the third floor in May."
save
wait 4000
# An unprotected document: no account-encryption bubble
screenshot shots/01-unprotected-no-bubble.png
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_protect
answer name pushButton_close
wait idle
save
close
open memo.zdoc
wait shown DocProtectionBubble
# The document-protection bubble of a protected document
screenshot shots/02-document-protection-bubble.png
quit
