#include "dialogs/advanced/vpersonalresphost.h"

#include <QNetworkReply>
#include <QTimer>

#include "dialogs/advanced/memberrecordfetch.h"
#include "dialogs/advanced/personalreplies.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"

VPersonalRespHost::VPersonalRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : QObject(view)
    , m_taskId(taskId)
    , m_view(view)
    , m_pageLoad(view ? view->pageLoad() : 0)
{
}

void VPersonalRespHost::answer(const QString &text)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_answerTimer)
        m_answerTimer->stop();
    if (m_view)
        m_view->callbackToPage(m_taskId, text, m_pageLoad);
    for (QNetworkReply *reply : qAsConst(m_pendingReplies)) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_pendingReplies.clear();
    deleteLater();
}

void VPersonalRespHost::armAnswerTimeout(int ms, const QString &timeoutText)
{
    if (!m_answerTimer) {
        m_answerTimer = new QTimer(this);
        m_answerTimer->setSingleShot(true);
    }
    m_answerTimer->disconnect(this);
    connect(m_answerTimer, &QTimer::timeout, this, [this, timeoutText] { answer(timeoutText); });
    m_answerTimer->start(ms);
}

QNetworkReply *VPersonalRespHost::takePendingReply(QObject *sender)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender);
    if (!reply || !m_pendingReplies.removeOne(reply))
        return nullptr;
    return reply;
}

void VPersonalRespHost::addPendingReply(QNetworkReply *reply)
{
    if (reply)
        m_pendingReplies.append(reply);
}

void VPersonalMembersRespHost::answerMembers(const Json::Value &list)
{
    if (isAnswered())
        return;
    if (VxPersonalRightsWebView *page = view())
        page->setMemberCache(list);
    answer(personalreplies::membersAnswer(list));
}

void VPersonalMembersRespHost::answerWithAccountRecords(const QList<qint64> &userIds)
{
    auto *fetch = new MemberRecordFetch(this);
    connect(fetch, &MemberRecordFetch::finished, this, [this, fetch](const QList<Json::Value> &records) {
        fetch->deleteLater();
        Json::Value list;
        for (const Json::Value &record : records) {
            if (record.isObject() && record.isMember("nickname"))
                list.append(record);
        }
        answerMembers(list);
    });
    fetch->start(userIds);
}
