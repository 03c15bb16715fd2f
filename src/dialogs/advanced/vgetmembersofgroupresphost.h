#pragma once
// Answers a personal page's "asycGetGroupMembers": the members of one group,
// {"members": [...]}.

#include <QSet>

#include "dialogs/advanced/vpersonalresphost.h"

class VGetMembersOfGroupRespHost : public VPersonalMembersRespHost
{
    Q_OBJECT

public:
    VGetMembersOfGroupRespHost(VxPersonalRightsWebView *view, const QString &taskId);

    // Asks for all members of the group; false, and nothing sent, for an id the groups
    // service cannot have issued.
    bool startRequest(const QString &groupId);

public slots:
    void onRequestFinished();

private:
    QSet<qint64> m_memberIds;
    Json::Value m_members;
};
