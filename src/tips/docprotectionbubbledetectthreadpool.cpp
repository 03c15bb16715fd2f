/*
 * Plugs document-protection runs into the inherited pool; building a run also creates the user's
 * display record, before the run's work starts.
 */
#include "docprotectionbubbledetectthreadpool.h"

#include "docprotectionbubbledetectrun.h"

DocProtectionBubbleDetectThreadPool::DocProtectionBubbleDetectThreadPool(QObject *parent)
    : BubbleDetectThreadPool(parent)
{
}

DocProtectionBubbleDetectThreadPool::~DocProtectionBubbleDetectThreadPool() = default;

BubbleDetectRunBase *DocProtectionBubbleDetectThreadPool::createRun(const QString &filePath)
{
    return new DocProtectionBubbleDetectRun(this, filePath);
}
