#pragma once
// Answers a personal page's "asycGetJoinGroups" with a search: the personal groups among
// the matches, {"groups": [...]}; an empty list for an unusable reply or one that runs
// past its time-out.

#include "dialogs/advanced/vpersonalresphost.h"

class VSearchGroupsRespHost : public VPersonalRespHost
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 5000;

    VSearchGroupsRespHost(VxPersonalRightsWebView *view, const QString &taskId);

    // Keeps the search reply and arms the time-out; an empty answer without a reply.
    void setReply(QNetworkReply *reply);
    // The time-out of hosts made afterwards (tests shorten it).
    static void setTimeoutMs(int ms);
    static int timeoutMs();

public slots:
    void onRequestFinished();
    void onRequestTimeout();

private:
    QNetworkReply *m_reply = nullptr;
};
