#pragma once
// Pool of the document-protection bubble detections: at most one run per document path.

#include "bubbledetectthreadpool.h"

// Shares the map, the mutex and the finishing slot of the account-encryption pool and
// starts document-protection runs instead.
class DocProtectionBubbleDetectThreadPool : public BubbleDetectThreadPool
{
    Q_OBJECT

public:
    explicit DocProtectionBubbleDetectThreadPool(QObject *parent = nullptr);
    ~DocProtectionBubbleDetectThreadPool() override;

protected:
    BubbleDetectRunBase *createRun(const QString &filePath) override;
};
