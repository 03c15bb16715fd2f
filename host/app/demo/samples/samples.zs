# The sample documents of the demo with a display: sample.zdoc open, sample-protected.zdoc
# protected by the owner of the fixture's company.
timeout 30000
signin alice.owner
new sample.zdoc
edit "Welcome to the Corvane demo. This document is not protected: open the Security tab and protect it for the people who may read or edit it."
save
new sample-protected.zdoc
edit "Board minutes, March. This document is protected: only the accounts its owner named may open it, with the rights they were given."
save
trigger AccountEncyption
wait dialog CorvaneDlgV3
answer name pushButton_protect
answer name pushButton_close
wait idle
expect protected
save
quit
