#pragma once
// Answers a personal page's "asycGetUsers" without a search: the members of all the
// account's personal groups, the account itself left out, {"members": [...]}.

#include <QMap>
#include <QSet>

#include "dialogs/advanced/vpersonalresphost.h"

class VGetUsersRespHost : public VPersonalMembersRespHost
{
    Q_OBJECT

public:
    VGetUsersRespHost(VxPersonalRightsWebView *view, const QString &taskId);
    // The joined-groups request, or an empty answer when it could not start.
    void setReply(QNetworkReply *reply);

public slots:
    void onGetJoinedGroups();
    void onRequestFinished();

private:
    void finishWhenDone();

    QNetworkReply *m_groupsReply = nullptr;
    QSet<qint64> m_memberIds;
    QMap<qint64, Json::Value> m_members;
};
