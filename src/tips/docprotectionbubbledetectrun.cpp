#include "docprotectionbubbledetectrun.h"

#include "bubbledisplayrecords.h"
#include "docprotectionbubbledetectthreadpool.h"

DocProtectionBubbleDetectRun::DocProtectionBubbleDetectRun(DocProtectionBubbleDetectThreadPool *pool,
                                                           const QString &filePath)
    : BubbleDetectRunBase(pool, filePath)
{
    ensureDocProtectionBubbleRecord();
}

void DocProtectionBubbleDetectRun::run()
{
    // The flag is tested again after the decision, which may take a while.
    if (!isCancelled() && shouldShowDocProtectionBubble() && !isCancelled())
        requestBubble("showDocProtectionBubble");
    finish();
}
