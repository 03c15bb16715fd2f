#include "service/vxcorvaneheadiconmgr.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>

#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "service/headiconevents.h"
#include "service/vxmembericonsave.h"
#include "vrtdirs.h"

namespace {

constexpr int kRefreshIntervalMs = 3 * 60 * 60 * 1000;

QPointer<VxCorvaneHeadIconMgr> s_manager;

QString cacheIndexPath()
{
    return headIconCacheDir() + QStringLiteral("cacheFile");
}

// Only decimal ids name a file: anything else could leave the cache folder.
bool isDecimalId(const QString &id)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,32}$"));
    return digits.match(id).hasMatch();
}

} // namespace

QString headIconCacheDir()
{
    return vrt::dirs::lumivardHome() + QStringLiteral("/docsecurity/iconcach/");
}

VxCorvaneHeadIconMgr *VxCorvaneHeadIconMgr::instance()
{
    if (!s_manager) {
        VxCorvaneMemberService *service = moduleservices::memberService();
        if (!service)
            return nullptr;
        s_manager = new VxCorvaneHeadIconMgr(service, moduleservices::threadPool());
    }
    return s_manager;
}

VxCorvaneHeadIconMgr::VxCorvaneHeadIconMgr(QObject *parent, QThreadPool *pool)
    : QObject(parent)
    , m_pool(pool ? pool : QThreadPool::globalInstance())
{
    connect(&m_refreshTimer, &QTimer::timeout, this, &VxCorvaneHeadIconMgr::onTimeout);
    m_refreshTimer.start(kRefreshIntervalMs);
    loadCacheIndex();
}

VxCorvaneHeadIconMgr::~VxCorvaneHeadIconMgr()
{
    saveCacheIndex();
    // A job still listed is queued, running, or has run with its report still on the way to
    // this object: it must not write after the process has let go of the cache, nor be
    // leaked. One that has run goes now: at shutdown no event loop may deliver its report.
    for (VxMemberIconSave *job : qAsConst(m_saveJobs)) {
        job->stop();
        if (m_pool->tryTake(job) || job->hasRun())
            delete job;
        else
            connect(job, &VxMemberIconSave::finished, job, &QObject::deleteLater);
    }
}

QString VxCorvaneHeadIconMgr::iconFilePath(const QString &userId)
{
    if (!isDecimalId(userId))
        return QString();
    return headIconCacheDir() + QDir::separator() + userId + QStringLiteral(".png");
}

void VxCorvaneHeadIconMgr::loadCacheIndex()
{
    const QFileInfo info(cacheIndexPath());
    if (!info.exists() || info.lastModified().daysTo(QDateTime::currentDateTime()) != 0)
        return;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList ids = QString::fromUtf8(file.readAll()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &id : ids)
        if (isDecimalId(id))
            m_cachedIds.insert(id, true);
}

void VxCorvaneHeadIconMgr::saveCacheIndex() const
{
    QStringList ids;
    for (auto it = m_cachedIds.cbegin(); it != m_cachedIds.cend(); ++it)
        if (it.value())
            ids.append(it.key());
    QFile file(cacheIndexPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(ids.join(QLatin1Char(';')).toUtf8());
}

bool VxCorvaneHeadIconMgr::hasCachedIcon(const QString &userId) const
{
    // The map first: a company's list asks for each of its members, most of them not saved.
    if (!m_cachedIds.value(userId, false))
        return false;
    const QString path = iconFilePath(userId);
    return !path.isEmpty() && QFile::exists(path);
}

void VxCorvaneHeadIconMgr::saveIcon(const QString &userId, const QByteArray &imageData)
{
    const QString path = iconFilePath(userId);
    if (path.isEmpty())
        return;
    auto *job = new VxMemberIconSave(userId, imageData, path, headIconCacheDir());
    m_saveJobs.append(job);
    connect(job, &VxMemberIconSave::finished, this, &VxCorvaneHeadIconMgr::onFinished,
            Qt::QueuedConnection);
    m_pool->start(job, 0);
    m_cachedIds.insert(userId, true);
}

void VxCorvaneHeadIconMgr::stopPendingSaves()
{
    for (VxMemberIconSave *job : qAsConst(m_saveJobs))
        job->stop();
}

void VxCorvaneHeadIconMgr::onTimeout()
{
    m_cachedIds.clear();
}

void VxCorvaneHeadIconMgr::onFinished(QObject *job)
{
    auto *save = qobject_cast<VxMemberIconSave *>(job);
    if (!save || !m_saveJobs.removeOne(save))
        return;
    const QString userId = save->userId();
    const bool saved = save->isSaved();
    delete save;
    // Views that remembered the missing icon read the new file.
    if (saved)
        emit HeadIconEvents::instance()->iconSaved(userId);
}
