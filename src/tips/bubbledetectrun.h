#pragma once
// Detection run of the account-encryption bubble.

#include "bubbledetectrunbase.h"

class BubbleDetectRun : public BubbleDetectRunBase
{
public:
    // Creates the current user's display record on the constructing (GUI) thread.
    BubbleDetectRun(BubbleDetectThreadPool *pool, const QString &filePath);

    void run() override;
};
