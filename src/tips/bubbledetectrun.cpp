#include "bubbledetectrun.h"

#include "bubbledisplayrecords.h"

BubbleDetectRun::BubbleDetectRun(BubbleDetectThreadPool *pool, const QString &filePath)
    : BubbleDetectRunBase(pool, filePath)
{
    ensureAccountEncryptionBubbleRecord();
}

void BubbleDetectRun::run()
{
    // The display decision of this bubble is always false, so the sensitive-word scan of the
    // file name that would follow it never runs and the bubble is never requested.
    if (!isCancelled() && alwaysFalse() && !isCancelled())
        requestBubble("showAccountEncryptionBubble");
    finish();
}
