#include "service/vgroupidgeteventloop.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include "service/teamsecurity.h"
#include "vapplication.h"

namespace {

VCloudAccountService *cloudService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

} // namespace

VGroupIDGetEventLoop::VGroupIDGetEventLoop(QObject *parent)
    : QEventLoop(parent)
{
}

QString VGroupIDGetEventLoop::groupIdFromFileState(const QString &record)
{
    const QStringList fields = record.split(QLatin1Char('|'));
    return fields.size() > kGroupIdField ? fields.at(kGroupIdField) : QString();
}

void VGroupIDGetEventLoop::getGroupId(const QString &filePath)
{
    QMetaObject::invokeMethod(this, "triggerGet", Qt::QueuedConnection, Q_ARG(QString, filePath));
    exec(QEventLoop::ExcludeUserInputEvents);
}

void VGroupIDGetEventLoop::triggerGet(const QString &filePath)
{
    VCloudAccountService *service = cloudService();
    if (!service) {
        quit();
        return;
    }
    const QStringList args{QString::number(QCoreApplication::applicationPid()),
                           filePath + QStringLiteral("|true") + QStringLiteral("|true")};
    m_requestId = service->call(QStringLiteral("getFileState"), args, this, QStringLiteral("onGetFileStateFinished"));
    // Precise: a coarse timer may end the wait up to 5 % early.
    QTimer::singleShot(kTimeoutMs, Qt::PreciseTimer, this, &VGroupIDGetEventLoop::onTimeoutTriggerGet);
}

void VGroupIDGetEventLoop::onGetFileStateFinished(bool ok, const QString &requestId, const VRpcResponse &response)
{
    if (!ok || (!m_requestId.isEmpty() && requestId != m_requestId)
        || response.value(QStringLiteral("logined")) != QLatin1String("true"))
        return;
    const QString path = activeDocumentPath();
    if (path.isEmpty())
        return;
    m_groupId = groupIdFromFileState(response.value(path));
    m_requestId.clear();
    quit();
}

void VGroupIDGetEventLoop::onTimeoutTriggerGet()
{
    quit();
    VCloudAccountService *service = cloudService();
    if (service && !m_requestId.isEmpty())
        service->cancel(m_requestId);
    m_requestId.clear();
}
