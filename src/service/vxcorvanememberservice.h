#pragma once
// Member, group, team and rights lookups of the module, through the host's cloud-account
// service; avatars for the head-icon cache and the recent-members history per key.

#include <atomic>
#include <deque>

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <json/value.h>

#include "service/historyentry.h"
#include "service/memberitem.h"
#include "service/memberrecords.h"
#include "vcloudaccountservice.h"

class QNetworkAccessManager;
class QNetworkReply;
class QThreadPool;
class VxCorvaneOptRunable;

Q_DECLARE_METATYPE(Json::Value)

// Opens the host's sign-in prompt.
void requestUserLogin();
// The host reports a signed-in account.
bool isUserLogined();
// Whole text, any case: ^(\w)+(\.\w+)*@[a-zA-Z0-9_-]+(\.[a-zA-Z0-9_-]+)+$
bool isValidEmail(const QString &text);
// Whole text: the digit one and ten more digits.
bool isValidPhoneNumber(const QString &text);

class VxCorvaneMemberService : public QObject
{
    Q_OBJECT

public:
    explicit VxCorvaneMemberService(QObject *parent = nullptr);
    ~VxCorvaneMemberService() override;

    void requestCompanyInfo();
    void requestCompanyId();
    void requestGroupIdList();
    void requestCompanyMembers(const QString &companyId);
    void requestGroupMembers(const QString &groupId);
    void requestTeamInfo(const QString &first, const QString &second);
    // The id of the account-service request, answered by searchAnswered; empty when the
    // text is neither an e-mail address nor a phone number or nothing was sent.
    QString searchAccount(const QString &text);
    bool checkAccountExists(const QString &type, const QString &text);
    // slot: "onUserInfoRespone" or "onCheckUserInfoRespone".
    void requestUserInfo(const QString &userId, const QString &slot);
    // One download per user id at a time: asking again while it runs sends nothing.
    void requestAvatar(const QString &url, const QString &userId);

    QMap<QString, MemberItemVector> companyMembers() const { return m_companyMemberMap; }
    QMap<QString, MemberItemVector> groupMembers() const { return m_groupMemberMap; }

    // Recent-members history of a key (the signed-in user's id in the dialogs).
    void loadHistory(const QString &key, bool readFile);
    bool historyContains(const QString &key, const QString &contact) const;
    void addPendingHistory(const QString &key, const MemberItem &member);
    void clearPendingHistory();
    void updateHistoryMember(const QString &key, const MemberItem &member, bool add);
    void saveHistory(const QString &key);
    void readHistoryFile(const QString &key);
    MemberItemVector loadedHistory(const QString &key) const { return m_loadedHistory.value(key); }
    MemberItemVector historyMembers(const QString &key) const { return m_historyMembers.value(key); }
    QList<HistoryEntry> pendingHistory(const QString &key) const { return m_pendingHistory.value(key); }

    // Fetches a document's rights on the service's pool; companyId -1: none given. An
    // answer not back within the rights time-out is delivered as null (no rights known),
    // and the late answer is dropped.
    void requestDocRights(const QString &docGuid, qint64 companyId);
    // Longer than the direct road's own transfer limit.
    static constexpr int kRightsTimeoutMs = 25000;
    // How long going away waits for running fetches before it leaves them behind.
    static constexpr int kShutdownWaitMs = 2000;
    void setRightsTimeoutMs(int ms) { m_rightsTimeoutMs = ms; }
    void setShutdownWaitMs(int ms) { m_shutdownWaitMs = ms; }

    // Called when the application is about to quit; most answers arriving later are dropped.
    void stop();
    bool isStopped() const { return m_stopped.load(); }

signals:
    void searchFinished(MemberItem member);
    void searchFailed();
    void searchFinished2(QString userId);
    // The answer to one searchAccount request; userId empty when nothing was found.
    void searchAnswered(QString requestId, QString userId);
    void historyFinished(MemberItem member);
    void rightsArrived(QString docGuid, Json::Value rights);
    void userInfoArrived(MemberItem member);
    void groudInfoError();
    void commpanyInfoError();
    void userLoginFinish(bool logined);
    void companyInfoBack();
    void companyItemsBack();
    void groupInfoBack();
    void groupItemsBack(QString groupKey);
    void teamInfoBack(QString teamKey, QString groupId, QStringList userIds);

public slots:
    void onReplyFinished(QNetworkReply *reply);
    void onCompanyIdResponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onGroupIdListResponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onCompanyMemberInfoListReponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onGroupMemberInfoListReponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onTeamInfoReponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onUserInfoRespone(bool ok, const QString &requestId, const VRpcResponse &response);
    void onSearchReponse(bool ok, const QString &requestId, const VRpcResponse &response);
    void onCheckInfoExist(bool ok, const QString &requestId, const VRpcResponse &response);
    void onCheckUserInfoRespone(bool ok, const QString &requestId, const VRpcResponse &response);
    void onRightsArrived();
    void onUserLoginInfoChange(int state);

private:
    QString callService(const QString &method, const QStringList &args, const char *slot);
    bool memberFromUserInfo(const VRpcResponse &response, MemberItem *member) const;
    void requestAvatarIfNotCached(const MemberItem &member);
    void requestQueuedAvatars();
    // Replaces the map with the members of one list answer; returns the answer's key.
    QString storeMemberList(const QString &list, MemberRecordLayout layout,
                            QMap<QString, MemberItemVector> *map);

    std::atomic<bool> m_stopped{false};
    QNetworkAccessManager *m_networkManager = nullptr;
    // Runs the rights fetches; the service's own, so that going away waits for its fetches
    // only, and works while the application is closing (the global pool is gone by then).
    QThreadPool *m_fetchPool = nullptr;
    // The time-out of each rights fetch not yet delivered.
    QHash<VxCorvaneOptRunable *, QTimer *> m_fetchTimers;
    int m_rightsTimeoutMs = kRightsTimeoutMs;
    int m_shutdownWaitMs = kShutdownWaitMs;
    QString m_groupIdListRequestId;
    QString m_companyIdRequestId;
    QStringList m_pendingGroupRequests;
    QStringList m_pendingCompanyRequests;
    QMap<QString, QString> m_teamRequests;
    QSet<QString> m_avatarRequests;   // user ids whose head icon is downloading
    // The avatars of listed members (URL, user id), requested a batch at a time: a list of a
    // whole company must not hold the GUI thread while each request is made.
    std::deque<std::pair<QString, QString>> m_avatarQueue;
    QTimer m_avatarTimer;
    QMap<QString, QList<HistoryEntry>> m_historyFileEntries;
    QMap<QString, QList<HistoryEntry>> m_pendingHistory;
    QMap<QString, MemberItemVector> m_companyMemberMap;
    QMap<QString, MemberItemVector> m_groupMemberMap;
    QMap<QString, MemberItemVector> m_loadedHistory;
    QMap<QString, MemberItemVector> m_historyMembers;
};
