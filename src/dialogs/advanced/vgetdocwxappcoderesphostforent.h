#pragma once
// Answers a page's "asycGetDocWxappCode" task: fetches the active document's WeChat
// mini-program code picture from the rights server and answers its bytes in Base64,
// keeping the first code per account and document for the process.

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;
class VxPermissionWebView;

class VGetDocWxappCodeRespHostForEnt : public QObject
{
    Q_OBJECT

public:
    VGetDocWxappCodeRespHostForEnt(VxPermissionWebView *view, const QString &taskId);
    ~VGetDocWxappCodeRespHostForEnt() override;

    // Sends the request for the active document; false without a document id.
    bool startRequest();
    // Answers the page with the kept code, else with payload (kept when not empty).
    void finishResponse(QString payload);

public slots:
    void onRequestFinished();

private:
    QString m_taskId;
    VxPermissionWebView *m_view;
    // The page that asked; its answer reaches no later page.
    int m_pageLoad = 0;
    QList<QNetworkReply *> m_pendingReplies;
    QNetworkAccessManager m_manager;
    // The account and document the request was made for.
    QString m_cacheKey;
    bool m_answered = false;
};
