#include "service/vxpermissionavatardownloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QUrl>

#include "service/avatarcachefiles.h"
#include "service/vxpermissionavatarwriter.h"
#include "service/wholereply.h"
#include "vapplication.h"
#include "vclientinfoheader.h"
#include "vcloudaccountservice.h"
#include "vzeluserinfo.h"

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isSameServer(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

VCloudAccountService *cloudService()
{
    VApplication *app = VApplication::instance();
    return app ? app->cloudAccountService() : nullptr;
}

} // namespace

VxPermissionAvatarDownloader::VxPermissionAvatarDownloader(QObject *parent)
    : QObject(parent)
    , pool(new QThreadPool(this))
    , m_networkManager(new QNetworkAccessManager(this))
{
    connect(m_networkManager, &QNetworkAccessManager::finished, this, &VxPermissionAvatarDownloader::onReplyFinished);
    if (VCloudAccountService *service = cloudService())
        connect(service, &VCloudAccountService::userInfoChange, this, &VxPermissionAvatarDownloader::onUserLoginChange);
}

VxPermissionAvatarDownloader::~VxPermissionAvatarDownloader()
{
    stop();
    // The pool is idle: writers whose end was not delivered yet are no longer used.
    qDeleteAll(writers);
    writers.clear();
}

void VxPermissionAvatarDownloader::download(const QString &accountId, const QString &url)
{
    if (m_fetching.contains(accountId))
        return;
    const QUrl address = QUrl::fromEncoded(url.toUtf8());
    if (send(accountId, address, address))
        m_fetching.insert(accountId);
}

bool VxPermissionAvatarDownloader::send(const QString &accountId, const QUrl &address, const QUrl &origin)
{
    if (accountId.isEmpty() || !isPlainAccountId(accountId) || !isWebAddress(address))
        return false;
    QNetworkRequest request(address);
    // The client headers go only to the server the download was asked of, not to
    // whatever host a redirect names.
    if (isSameServer(address, origin))
        AddClientInfoHeader(&request);
    // Redirects are followed here, counted per account.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_networkManager->get(request);
    reply->setProperty("accountId", accountId);
    reply->setProperty("origin", origin);
    ++m_inFlight;
    return true;
}

void VxPermissionAvatarDownloader::flushPending()
{
    const QMap<QString, QString> pending = pendingDownloads;
    pendingDownloads.clear();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it)
        download(it.key(), it.value());
}

void VxPermissionAvatarDownloader::stop()
{
    for (VxPermissionAvatarWriter *writer : qAsConst(writers))
        writer->cancel();
    pool->waitForDone();
}

void VxPermissionAvatarDownloader::onUserLoginChange(int)
{
    VCloudAccountService *service = cloudService();
    if (!service)
        return;
    VZELUserInfo info;
    service->userInfo(&info);
    if (info.logined())
        flushPending();
}

void VxPermissionAvatarDownloader::onReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    m_inFlight = qMax(0, m_inFlight - 1);
    const QString id = reply->property("accountId").toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isWholeReply(reply) && status == 200) {
        m_redirects.remove(id);
        startWriter(id, reply->readAll());
        return;
    }
    if (status == 302) {
        const QUrl target = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        int &count = m_redirects[id];
        if (count < kMaxRedirects && isWebAddress(target)) {
            ++count;
            if (send(id, target, reply->property("origin").toUrl()))
                return;
        }
        m_redirects.remove(id);
    }
    m_fetching.remove(id);
    // Failed, refused or given up: the batch must still end.
    finishIfIdle();
}

void VxPermissionAvatarDownloader::startWriter(const QString &accountId, const QByteArray &body)
{
    auto *writer = new VxPermissionAvatarWriter(accountId, body);
    writers.append(writer);
    connect(writer, &VxPermissionAvatarWriter::finished, this, &VxPermissionAvatarDownloader::onWriteFinished,
            Qt::QueuedConnection);
    pool->start(writer, 0);
}

void VxPermissionAvatarDownloader::onWriteFinished(VxPermissionAvatarWriter *writer)
{
    if (!writer)
        return;
    writers.removeAll(writer);
    m_fetching.remove(writer->accountId());
    delete writer;
    finishIfIdle();
}

void VxPermissionAvatarDownloader::finishIfIdle()
{
    if (!isBusy())
        emit sig_WriteAvatarsFinished();
}
