#pragma once
// Answers a personal page's "asycGetJoinGroups" without a search: the account's personal
// groups, {"groups": [...]}.

#include "dialogs/advanced/vpersonalresphost.h"

class VGetGroupsRespHost : public VPersonalRespHost
{
    Q_OBJECT

public:
    VGetGroupsRespHost(VxPersonalRightsWebView *view, const QString &taskId);
    // The joined-groups request, or an empty answer when it could not start.
    void setReply(QNetworkReply *reply);

public slots:
    void onGetJoinedGroups();
};
