#pragma once
// Answers a personal page's "asycGetUsers" with a search: one account found by e-mail or
// phone number on the server, or the matches in the view's member cache.

#include "dialogs/advanced/vpersonalresphost.h"

class VSearchUsersRespHost : public VPersonalRespHost
{
    Q_OBJECT

public:
    VSearchUsersRespHost(VxPersonalRightsWebView *view, const QString &taskId);

    // The server search: only the answer to this request completes the host.
    void startServerSearch(const QString &text);

public slots:
    void onSimpleSearch(QString text);
    void onSearchFailed();
    void onSearchFinished(QString userId);
    void onSearchAnswered(QString requestId, QString userId);

private:
    QString m_requestId;
    bool m_recordRequested = false;
};
