#include "bubbledetectrun.h"

#include "bubbledisplayrecords.h"
#include "core/sensitivewords.h"

BubbleDetectRun::BubbleDetectRun(BubbleDetectThreadPool *pool, const QString &filePath)
    : BubbleDetectRunBase(pool, filePath)
{
    ensureAccountEncryptionBubbleRecord();
}

void BubbleDetectRun::run()
{
    // The display decision of this bubble is always false: the scan of the file name that
    // follows it never runs today, and the bubble is never requested.
    if (!isCancelled() && alwaysFalse() && !isCancelled()) {
        // A file name is short: the scan is not interrupted, the flag is asked after it.
        if (containsSensitiveWord(filePath(), nullptr) && !isCancelled())
            requestBubble("showAccountEncryptionBubble");
    }
    finish();
}
