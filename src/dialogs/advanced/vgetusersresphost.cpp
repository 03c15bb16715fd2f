#include "dialogs/advanced/vgetusersresphost.h"

#include <QNetworkReply>

#include <algorithm>

#include "core/documentfunctions.h"
#include "dialogs/advanced/personalreplies.h"
#include "service/vxsecserverasynrequesthander.h"

using namespace personalreplies;

VGetUsersRespHost::VGetUsersRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : VPersonalMembersRespHost(view, taskId)
{
}

void VGetUsersRespHost::setReply(QNetworkReply *reply)
{
    if (!reply) {
        answerMembers(Json::Value(Json::arrayValue));
        return;
    }
    m_groupsReply = reply;
    addPendingReply(reply);
}

void VGetUsersRespHost::onGetJoinedGroups()
{
    QNetworkReply *reply = takePendingReply(sender());
    if (!reply || reply != m_groupsReply)
        return;
    m_groupsReply = nullptr;
    Json::Value root;
    const bool usable = readUsableReply(reply->readAll(), "groups", &root);
    reply->deleteLater();
    if (usable && !root["groups"].isArray()) {
        answerMembers(Json::Value(Json::arrayValue));
        return;
    }
    if (usable) {
        const Json::Value groups = personalGroups(root["groups"]);
        for (const Json::Value &group : groups) {
            const Json::Value &id = group["groupid"];
            if (!id.isString() || !isValidGroupId(QString::fromStdString(id.asString())))
                continue;
            addPendingReply(VxSecServerAsynRequestHander::instance()->getGroupMembers(
                QString::fromStdString(id.asString()), this, -1, 0));
        }
    }
    if (!hasPendingReplies())
        answerMembers(Json::Value(Json::arrayValue));
}

void VGetUsersRespHost::onRequestFinished()
{
    QNetworkReply *reply = takePendingReply(sender());
    if (!reply || reply == m_groupsReply)
        return;
    const qint64 ownId = currentUserId().toLongLong();
    const bool ownPages = usesOwnPersonalPages();
    Json::Value root;
    if (readUsableReply(reply->readAll(), "members", &root) && root["members"].isArray()) {
        for (const Json::Value &member : root["members"]) {
            qint64 id = 0;
            if (!memberId(member, &id) || id == ownId)
                continue;
            if (ownPages)
                m_memberIds.insert(id);
            else
                m_members.insert(id, member);
        }
    }
    reply->deleteLater();
    finishWhenDone();
}

void VGetUsersRespHost::finishWhenDone()
{
    if (hasPendingReplies())
        return;
    if (usesOwnPersonalPages()) {
        QList<qint64> ids = m_memberIds.values();
        std::sort(ids.begin(), ids.end());
        answerWithAccountRecords(ids);
        return;
    }
    Json::Value list;
    for (const Json::Value &member : qAsConst(m_members))
        list.append(member);
    answerMembers(list);
}
