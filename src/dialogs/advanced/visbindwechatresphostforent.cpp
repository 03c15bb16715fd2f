#include "dialogs/advanced/visbindwechatresphostforent.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include "dialogs/advanced/vxpermissionwebview.h"
#include "service/wholereply.h"

QString wechatBindStatusAnswer(const QByteArray &body)
{
    const int end = body.indexOf('\0');
    const QJsonDocument document = QJsonDocument::fromJson(end < 0 ? body : body.left(end));
    const QJsonObject root = document.object();
    const bool bound = document.isObject() && root.value(QStringLiteral("result")).toString() == QLatin1String("ok")
                       && root.value(QStringLiteral("result")).isString()
                       && root.value(QStringLiteral("wechat")).isObject()
                       && root.value(QStringLiteral("wechat")).toObject().value(QStringLiteral("nickname")).isString();
    return bound ? QStringLiteral("1") : QStringLiteral("0");
}

VIsBindWechatRespHostForEnt::VIsBindWechatRespHostForEnt(VxPermissionWebView *view, const QString &taskId)
    : QObject(view)
    , m_taskId(taskId)
    , m_view(view)
    , m_pageLoad(view ? view->pageLoad() : 0)
{
}

void VIsBindWechatRespHostForEnt::addPendingReply(QNetworkReply *reply)
{
    if (reply)
        m_pendingReplies.append(reply);
}

void VIsBindWechatRespHostForEnt::answer(const QString &text)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_view)
        m_view->callbackToPage(m_taskId, text, m_pageLoad);
    deleteLater();
}

void VIsBindWechatRespHostForEnt::onRequestFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!isWholeReply(reply)) {
        if (reply) {
            m_pendingReplies.removeAll(reply);
            reply->deleteLater();
        }
        answer(QString());
        return;
    }
    const QString status = wechatBindStatusAnswer(reply->readAll());
    reply->deleteLater();
    m_pendingReplies.removeAll(reply);
    if (m_pendingReplies.isEmpty())
        answer(status);
}
