#pragma once
// Cache of the members' head icons: PNG files named after the user id, and the marks of
// the ids stored in the current three-hour period (kept across a restart on the same day).

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

class QThreadPool;
class VxMemberIconSave;

// "<office home of the maker>/docsecurity/iconcach/", with the closing slash.
QString headIconCacheDir();

class VxCorvaneHeadIconMgr : public QObject
{
    Q_OBJECT

public:
    // The manager of the process, a child of the module instance's member service; made
    // again when that one was destroyed.
    static VxCorvaneHeadIconMgr *instance();

    // Save jobs run on pool (the module instance's general pool for the process's manager).
    VxCorvaneHeadIconMgr(QObject *parent, QThreadPool *pool);
    ~VxCorvaneHeadIconMgr() override;

    // Icon file of a user id; empty for an id that is not decimal digits.
    static QString iconFilePath(const QString &userId);

    bool hasCachedIcon(const QString &userId) const;
    // Decodes and writes the icon on the pool; the id counts as cached from now on.
    // Ids that are not decimal digits are ignored.
    void saveIcon(const QString &userId, const QByteArray &imageData);
    // Unfinished jobs skip their work.
    void stopPendingSaves();
    int pendingSaveCount() const { return m_saveJobs.size(); }

    void loadCacheIndex();
    void saveCacheIndex() const;
    // How often the marks are forgotten, in milliseconds; -1 when they never are.
    int refreshIntervalMs() const { return m_refreshTimer.isActive() ? m_refreshTimer.interval() : -1; }

public slots:
    void onTimeout();
    void onFinished(QObject *job);

private:
    QMap<QString, bool> m_cachedIds;
    QTimer m_refreshTimer;
    QList<VxMemberIconSave *> m_saveJobs;
    QThreadPool *m_pool = nullptr;
};
