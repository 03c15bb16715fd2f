#include "dialogs/advanced/vgetdocwxappcoderesphostforent.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "core/documentfunctions.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/wechatcodecache.h"
#include "service/vxsecserverasynrequesthander.h"
#include "service/wholereply.h"
#include "vsecdocserverhelper.h"

VGetDocWxappCodeRespHostForEnt::VGetDocWxappCodeRespHostForEnt(VxPermissionWebView *view, const QString &taskId)
    : QObject(view)
    , m_taskId(taskId)
    , m_view(view)
    , m_pageLoad(view ? view->pageLoad() : 0)
{
}

VGetDocWxappCodeRespHostForEnt::~VGetDocWxappCodeRespHostForEnt()
{
    // The manager goes after this body; a reply it ends then must not reach this object.
    for (QNetworkReply *reply : qAsConst(m_pendingReplies))
        disconnect(reply, nullptr, this, nullptr);
}

bool VGetDocWxappCodeRespHostForEnt::startRequest()
{
    const QString docGuid = documentGuid(activeDocument());
    if (docGuid.isEmpty())
        return false;
    m_cacheKey = wechatCodeKey(currentUserId(), docGuid);
    // The guid is one path segment; nothing in it may change the address.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(docGuid));
    QNetworkRequest request(
        QUrl(QStringLiteral("%1/wxapi/v1/doc/%2/qrcode").arg(SecDocServerHelper::getDomain(), segment)));
    VxSecServerAsynRequestHander::prepareRequest(&request);
    QNetworkReply *reply = m_manager.get(request);
    if (reply) {
        connect(reply, &QNetworkReply::finished, this, &VGetDocWxappCodeRespHostForEnt::onRequestFinished);
        m_pendingReplies.append(reply);
    }
    return true;
}

void VGetDocWxappCodeRespHostForEnt::onRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!isWholeReply(reply)) {
        finishResponse(QString());
        return;
    }
    const QString payload = QString::fromLatin1(reply->readAll().toBase64());
    reply->deleteLater();
    m_pendingReplies.removeAll(reply);
    if (m_pendingReplies.isEmpty())
        finishResponse(payload);
}

void VGetDocWxappCodeRespHostForEnt::finishResponse(QString payload)
{
    if (m_answered)
        return;
    m_answered = true;
    if (!m_cacheKey.isEmpty())
        payload = storeWechatCode(m_cacheKey, payload);
    if (m_view)
        m_view->callbackToPage(m_taskId, payload, m_pageLoad);
    deleteLater();
}
