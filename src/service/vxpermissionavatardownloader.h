#pragma once
// Downloads permission avatars over http or https (at most ten redirects per account)
// and has them written to the avatar folder on its pool.

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QThreadPool;
class QUrl;
class VxPermissionAvatarWriter;

class VxPermissionAvatarDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRedirects = 10;
    static constexpr int kTransferTimeoutMs = 15000;

    explicit VxPermissionAvatarDownloader(QObject *parent = nullptr);
    ~VxPermissionAvatarDownloader() override;

    // Sends one GET; nothing for an empty or non-web address or an id that is no plain id,
    // nor while the account's picture is still being fetched or written: the batch then
    // ends with that download.
    void download(const QString &accountId, const QString &url);
    void addPending(const QString &accountId, const QString &url) { pendingDownloads.insert(accountId, url); }
    void flushPending();
    // Cancels writers that have not run and waits for the pool.
    void stop();

    bool isBusy() const { return !writers.isEmpty() || m_inFlight > 0; }
    QNetworkAccessManager *networkManager() const { return m_networkManager; }

signals:
    // Nothing is downloading or being written any more.
    void sig_WriteAvatarsFinished();

public slots:
    void onUserLoginChange(int state);
    void onReplyFinished(QNetworkReply *reply);
    void onWriteFinished(VxPermissionAvatarWriter *writer);

private:
    // One GET of address for a download first asked of origin.
    bool send(const QString &accountId, const QUrl &address, const QUrl &origin);
    void startWriter(const QString &accountId, const QByteArray &body);
    void finishIfIdle();

    QThreadPool *pool;
    QNetworkAccessManager *m_networkManager;
    QList<VxPermissionAvatarWriter *> writers;
    QMap<QString, QString> pendingDownloads;
    QMap<QString, int> m_redirects;
    QSet<QString> m_fetching;   // accounts whose picture is downloading or being written
    int m_inFlight = 0;
};
