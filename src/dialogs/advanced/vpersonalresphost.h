#pragma once
// The base of the response hosts of the personal pages: one page task, answered once
// through the view, after which the host releases itself. A host whose answer does not come
// in time answers its failure text.

#include <QList>
#include <QObject>
#include <QString>

#include <json/value.h>

class QNetworkReply;
class QTimer;
class VxPersonalRightsWebView;

class VPersonalRespHost : public QObject
{
    Q_OBJECT

public:
    // Limit of a task whose own requests carry none: longer than every transfer limit.
    static constexpr int kAnswerTimeoutMs = 30000;

    VPersonalRespHost(VxPersonalRightsWebView *view, const QString &taskId);

    QString taskId() const { return m_taskId; }
    VxPersonalRightsWebView *view() const { return m_view; }
    bool isAnswered() const { return m_answered; }

protected:
    // Calls the page back and releases the host; later calls do nothing.
    void answer(const QString &text);
    // Answers timeoutText when no answer came within ms.
    void armAnswerTimeout(int ms, const QString &timeoutText);
    // The sender as a network reply this host waits for; null for anything else.
    QNetworkReply *takePendingReply(QObject *sender);
    void addPendingReply(QNetworkReply *reply);
    bool hasPendingReplies() const { return !m_pendingReplies.isEmpty(); }

private:
    QString m_taskId;
    VxPersonalRightsWebView *m_view;
    // The page that asked; its answer reaches no later page.
    int m_pageLoad = 0;
    QList<QNetworkReply *> m_pendingReplies;
    QTimer *m_answerTimer = nullptr;
    bool m_answered = false;
};

// The two member hosts: the member list answered and kept as the view's member cache.
class VPersonalMembersRespHost : public VPersonalRespHost
{
    Q_OBJECT

public:
    using VPersonalRespHost::VPersonalRespHost;

protected:
    void answerMembers(const Json::Value &list);
    // The account records of the ids, those with "nickname", then answerMembers (null when
    // none); fetched off the GUI thread.
    void answerWithAccountRecords(const QList<qint64> &userIds);
};
