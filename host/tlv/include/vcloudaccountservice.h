#pragma once
// The host's cloud-account service: the signed-in user, the sign-in prompt and a small
// asynchronous call interface answered on the GUI thread.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include "vzeluserinfo.h"

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The fields of one answer.
using VRpcResponse = QMap<QString, QString>;

class VCloudAccountService : public QObject
{
    Q_OBJECT

public:
    explicit VCloudAccountService(QObject *parent = nullptr);
    ~VCloudAccountService() override;

    // Sends a call; the answer comes later through receiver's slot named `slot`
    // (bool ok, QString requestId, VRpcResponse). Null receiver and empty slot: no answer.
    QString call(const QString &method, const QStringList &args, QObject *receiver,
                 const QString &slot);
    void cancel(const QString &requestId);
    // Local root folder of the signed-in account's cloud documents ("<root>/cloud/<user id>");
    // empty when signed out. Team documents lie in its folder "团队文档".
    QString cloudRootPath() const;
    // The cloud client's form of a team document's "getFileState" record: its sixteen fields
    // (the default), or the three an older client gives (storage, team, "团队文档/<team>").
    void setShortTeamFileState(bool shortForm) { m_shortTeamFileState = shortForm; }
    // The records file in which every call is noted ({"method", "args"}).
    static QString recordsName();

    // The signed-in account's record with its picture files (see VZELUserInfo).
    void userInfo(VZELUserInfo *info) const;
    // Where the account's picture is kept: ROOT/avatars/<user id>.png; empty without a root.
    static QString pictureFile(const QString &userId);
    // Opens the host sign-in prompt without waiting for it.
    void showSignIn(int kind, const QString &text1, const QString &text2);
    // Opens the sign-in prompt for another account; the current one stays until it is replaced.
    void changeAccount(const QString &text);
    // Opens the account's user center page in the browser.
    void openUserCenter(QWidget *parent, int from, const QString &text);

signals:
    void userInfoChange(int state);
    // The user closed the sign-in prompt without signing in.
    void logincancel();
    // The service lost its connection (the local network went down).
    void disconnected();

private:
    void answer(const QString &requestId, const QString &method, const QStringList &args,
                QPointer<QObject> receiver, const QString &slot);
    // The member and group calls, answered from the web services' directory with the
    // signed-in account's session; false when the call is not one of them.
    bool answerFromDirectory(const QString &requestId, const QString &method,
                             const QStringList &args, QPointer<QObject> receiver,
                             const QString &slot);
    void deliver(const QString &requestId, bool ok, const VRpcResponse &response,
                 QObject *receiver, const QString &slot);
    // After a sign-in with a services session that named the account's picture: the picture
    // into pictureFile(); the record names it once it is there.
    void fetchAccountPicture();

    QSet<QString> m_pending;
    bool m_shortTeamFileState = false;
    QNetworkAccessManager *m_network = nullptr;
    quint64 m_nextId = 1;
    // The account whose pictures are known, the file fetched in its session, and the file
    // that was on disk when it signed in.
    QString m_pictureUser;
    QString m_fetchedPicture;
    QString m_keptPicture;
    quint64 m_pictureRound = 0;
};
