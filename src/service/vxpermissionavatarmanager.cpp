#include "service/vxpermissionavatarmanager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>

#include "service/avatarcachefiles.h"
#include "service/vxpermissionavatardownloader.h"

VxPermissionAvatarManager *VxPermissionAvatarManager::instance()
{
    // Lives until the process ends; its pool is drained when the application quits.
    static VxPermissionAvatarManager *manager = new VxPermissionAvatarManager;
    return manager;
}

VxPermissionAvatarManager::VxPermissionAvatarManager()
    : m_downloader(new VxPermissionAvatarDownloader(this))
{
    connect(m_downloader, &VxPermissionAvatarDownloader::sig_WriteAvatarsFinished, this,
            &VxPermissionAvatarManager::sig_loadAvatarsFinished);
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, m_downloader, &VxPermissionAvatarDownloader::stop);
}

VxPermissionAvatarManager::~VxPermissionAvatarManager()
{
    m_downloader->stop();
}

bool VxPermissionAvatarManager::loadFromDisk(const QString &accountId)
{
    const QString path = avatarFilePath(accountId);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    QImage image;
    const bool loaded = image.load(path, "PNG");
    memoryCache.insert(accountId, loaded ? QPixmap::fromImage(image) : QPixmap());
    return loaded;
}

bool VxPermissionAvatarManager::avatar(const QString &accountId, QPixmap *out)
{
    if (!memoryCache.contains(accountId) && !loadFromDisk(accountId))
        return false;
    if (out)
        *out = memoryCache.value(accountId);
    return true;
}

void VxPermissionAvatarManager::loadAvatars(const QMap<QString, QString> &accounts)
{
    bool started = false;
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        if (loadFromDisk(it.key()) && !isAvatarStale(it.key()))
            continue;
        m_downloader->addPending(it.key(), it.value());
        m_downloader->flushPending();
        started = started || m_downloader->isBusy();
    }
    if (!started && !accounts.isEmpty())
        emit sig_loadAvatarsFinished();
}
