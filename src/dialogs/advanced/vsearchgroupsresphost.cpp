#include "dialogs/advanced/vsearchgroupsresphost.h"

#include <QNetworkReply>
#include <QTimer>

#include "dialogs/advanced/personalreplies.h"

using namespace personalreplies;

namespace {

int g_timeoutMs = VSearchGroupsRespHost::kDefaultTimeoutMs;

QString emptyGroups()
{
    return groupsAnswer(Json::Value(Json::arrayValue));
}

} // namespace

VSearchGroupsRespHost::VSearchGroupsRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : VPersonalRespHost(view, taskId)
{
}

void VSearchGroupsRespHost::setTimeoutMs(int ms)
{
    g_timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs;
}

int VSearchGroupsRespHost::timeoutMs()
{
    return g_timeoutMs;
}

void VSearchGroupsRespHost::setReply(QNetworkReply *reply)
{
    if (!reply) {
        answer(emptyGroups());
        return;
    }
    m_reply = reply;
    addPendingReply(reply);
    // A child timer: it goes with the host once the reply has answered.
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &VSearchGroupsRespHost::onRequestTimeout);
    timer->start(g_timeoutMs);
}

void VSearchGroupsRespHost::onRequestFinished()
{
    QNetworkReply *reply = takePendingReply(sender());
    if (!reply)
        return;
    m_reply = nullptr;
    Json::Value root;
    Json::Value list(Json::arrayValue);
    if (readUsableReply(reply->readAll(), "groupinfos", &root))
        list = personalGroups(root["groupinfos"]);
    reply->deleteLater();
    answer(groupsAnswer(list));
}

void VSearchGroupsRespHost::onRequestTimeout()
{
    if (isAnswered())
        return;
    // The answer aborts and releases the reply that is still running.
    answer(emptyGroups());
}
