#pragma once
// Waits for the avatar answer of one document: its users, groups, departments and templates.

#include <QList>

#include "service/vresphost.h"

class QNetworkReply;

class VxGetDocAvatarsRespHost : public VRespHost
{
    Q_OBJECT

public:
    VxGetDocAvatarsRespHost(QObject *parent, const QString &requestText);

    void addPendingReply(QNetworkReply *reply);
    int pendingReplyCount() const { return pendingReplies.size(); }

public slots:
    void onRequestFinished();

protected:
    // {"users", "groups", "depts", "templates"} and the parameters.
    void finishResponse() override;
    // A null answer: failed, refused, unreadable or timed out. The caller keeps what it has.
    void finishFailed() override;

private:
    void dropPendingReplies();

    QList<QNetworkReply *> pendingReplies;
    Json::Value users;
    Json::Value groups;
    Json::Value depts;
    Json::Value templates;
};
