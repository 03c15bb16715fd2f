#pragma once
// The pictures of the accounts holding rights on documents: fresh files are loaded, the
// rest downloaded; each batch ends with sig_loadAvatarsFinished.

#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QString>

class VxPermissionAvatarDownloader;

class VxPermissionAvatarManager : public QObject
{
    Q_OBJECT

public:
    static VxPermissionAvatarManager *instance();
    ~VxPermissionAvatarManager() override;

    // Account id -> picture address. Emits at once when nothing had to be downloaded.
    void loadAvatars(const QMap<QString, QString> &accounts);
    bool avatar(const QString &accountId, QPixmap *out);
    bool loadFromDisk(const QString &accountId);
    VxPermissionAvatarDownloader *downloader() const { return m_downloader; }

signals:
    void sig_loadAvatarsFinished();

private:
    VxPermissionAvatarManager();

    QMap<QString, QPixmap> memoryCache;
    VxPermissionAvatarDownloader *m_downloader;
};
