#include "dialogs/advanced/vgetmembersofgroupresphost.h"

#include <QNetworkReply>

#include <algorithm>

#include "core/documentfunctions.h"
#include "dialogs/advanced/personalreplies.h"
#include "service/vxsecserverasynrequesthander.h"

using namespace personalreplies;

VGetMembersOfGroupRespHost::VGetMembersOfGroupRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : VPersonalMembersRespHost(view, taskId)
{
}

bool VGetMembersOfGroupRespHost::startRequest(const QString &groupId)
{
    if (!isValidGroupId(groupId))
        return false;
    QNetworkReply *reply = VxSecServerAsynRequestHander::instance()->getGroupMembers(groupId, this, -1, 0);
    if (!reply)
        return false;
    addPendingReply(reply);
    return true;
}

void VGetMembersOfGroupRespHost::onRequestFinished()
{
    QNetworkReply *reply = takePendingReply(sender());
    if (!reply)
        return;
    const bool ownPages = usesOwnPersonalPages();
    Json::Value root;
    if (readUsableReply(reply->readAll(), "members", &root) && root["members"].isArray()) {
        if (ownPages) {
            for (const Json::Value &member : root["members"]) {
                qint64 id = 0;
                if (memberId(member, &id))
                    m_memberIds.insert(id);
            }
        } else {
            m_members = root["members"];
        }
    }
    reply->deleteLater();
    if (hasPendingReplies())
        return;
    if (!ownPages) {
        answerMembers(m_members);
        return;
    }
    m_memberIds.remove(currentUserId().toLongLong());
    QList<qint64> ids = m_memberIds.values();
    std::sort(ids.begin(), ids.end());
    answerWithAccountRecords(ids);
}
