#pragma once
// Answers a page's "asycIsBindWechat" task: asks the account service whether the signed-in
// account is bound to WeChat and answers "1", "0" or, after a failed request, "".

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QNetworkReply;
class VxPermissionWebView;

// "1" when body is a JSON object with "result" "ok" and a "wechat" object holding a text
// "nickname"; "0" otherwise. The body counts up to its first NUL byte.
QString wechatBindStatusAnswer(const QByteArray &body);

class VIsBindWechatRespHostForEnt : public QObject
{
    Q_OBJECT

public:
    VIsBindWechatRespHostForEnt(VxPermissionWebView *view, const QString &taskId);

    void addPendingReply(QNetworkReply *reply);

public slots:
    void onRequestFinished();

private:
    void answer(const QString &text);

    QString m_taskId;
    VxPermissionWebView *m_view;
    // The page that asked; its answer reaches no later page.
    int m_pageLoad = 0;
    QList<QNetworkReply *> m_pendingReplies;
    bool m_answered = false;
};
