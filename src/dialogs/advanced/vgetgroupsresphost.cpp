#include "dialogs/advanced/vgetgroupsresphost.h"

#include <QNetworkReply>

#include "dialogs/advanced/personalreplies.h"

using namespace personalreplies;

VGetGroupsRespHost::VGetGroupsRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : VPersonalRespHost(view, taskId)
{
}

void VGetGroupsRespHost::setReply(QNetworkReply *reply)
{
    if (!reply) {
        answer(groupsAnswer(Json::Value(Json::arrayValue)));
        return;
    }
    addPendingReply(reply);
    armAnswerTimeout(kAnswerTimeoutMs, groupsAnswer(Json::Value(Json::arrayValue)));
}

void VGetGroupsRespHost::onGetJoinedGroups()
{
    QNetworkReply *reply = takePendingReply(sender());
    if (!reply)
        return;
    Json::Value root;
    Json::Value list(Json::arrayValue);
    if (readUsableReply(reply->readAll(), "groups", &root))
        list = personalGroups(root["groups"]);
    reply->deleteLater();
    answer(groupsAnswer(list));
}
