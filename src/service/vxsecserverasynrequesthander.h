#pragma once
// Sends the module's asynchronous requests to the security-document, groups and account
// services on one network access manager, with the session cookie and client headers.

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class VxApplyMorePermissionHost;
class VxGetDocAvatarsRespHost;

class VxSecServerAsynRequestHander : public QObject
{
public:
    // Transfers that stall longer are aborted; the receiver then sees the time-out error.
    static constexpr int kTransferTimeoutMs = 10000;

    static VxSecServerAsynRequestHander *instance();

    // Each returns the started reply (owned by the manager), or null without a receiver.
    QNetworkReply *getDocAvatars(const QString &fileGuid, const QString &companyId, VxGetDocAvatarsRespHost *host);
    QNetworkReply *applyMorePermission(const QString &docGuid, int operationIds, VxApplyMorePermissionHost *host);
    QNetworkReply *searchGroups(const QString &searchName, QObject *receiver);
    QNetworkReply *getJoinedGroups(QObject *receiver, const char *slot);
    // offset only when > -1, count only when > 0.
    QNetworkReply *getGroupMembers(const QString &groupId, QObject *receiver, int offset, int count);
    QNetworkReply *getWechatBindStatus(QObject *receiver);

    // The signed-in session as the host's account service reports it; empty without one.
    static QString sessionId();
    // The "zel_sid" cookie (always set, empty without a session), then the client headers.
    static void prepareRequest(QNetworkRequest *request);

    static QString secDocServerBase();
    static QString groupsServiceBase();
    static QString accountServiceBase();

private:
    VxSecServerAsynRequestHander() = default;
    QNetworkAccessManager *manager();
    QNetworkReply *send(const QByteArray &verb, const QString &url, const QByteArray &body);

    QNetworkAccessManager *networkAccessManager = nullptr;
};
