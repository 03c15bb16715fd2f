#pragma once
// Detection run of the document-protection bubble.

#include "bubbledetectrunbase.h"

class DocProtectionBubbleDetectThreadPool;

class DocProtectionBubbleDetectRun : public BubbleDetectRunBase
{
public:
    // Creates the signed-in user's display record on the constructing (GUI) thread.
    DocProtectionBubbleDetectRun(DocProtectionBubbleDetectThreadPool *pool, const QString &filePath);

    void run() override;
};
