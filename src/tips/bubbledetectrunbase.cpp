#include "bubbledetectrunbase.h"

#include <QMetaObject>

#include "bubbledetectthreadpool.h"
#include "service/moduleservices.h"

namespace {

QObject *existingModuleObject()
{
    ModuleInstance *instance = moduleservices::existingInstance();
    return instance ? instance->moduleObject() : nullptr;
}

} // namespace

BubbleDetectRunBase::BubbleDetectRunBase(BubbleDetectThreadPool *pool, const QString &filePath)
    : m_pool(pool)
    , m_filePath(filePath)
    , m_instance(existingModuleObject())
{
}

BubbleDetectRunBase::~BubbleDetectRunBase() = default;

void BubbleDetectRunBase::requestBubble(const char *slot) const
{
    // Looked up on the GUI thread when the run was made; the instance drains its pools
    // before it goes.
    if (m_instance)
        QMetaObject::invokeMethod(m_instance, slot, Qt::QueuedConnection);
}

void BubbleDetectRunBase::finish()
{
    // Direct call on this worker thread: the entry is gone before the pool deletes the run.
    if (m_pool)
        QMetaObject::invokeMethod(m_pool.data(), "onRunableFinished", Qt::DirectConnection,
                                  Q_ARG(QString, m_filePath));
}
