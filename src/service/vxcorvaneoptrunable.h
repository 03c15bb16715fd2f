#pragma once
// The rights fetch of one document, run on a pool thread: through the host's
// security-document client or straight from the rights server's version-4 interface.

#include <atomic>
#include <memory>

#include <QMap>
#include <QObject>
#include <QRunnable>
#include <QString>

#include <json/value.h>

// url + "?" + key=value pairs joined by "&" in key order, keys and values percent-encoded;
// the url unchanged without parameters.
QString appendQueryString(const QString &url, const QMap<QString, QString> &params);

class VxCorvaneOptRunable : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // Whole-transfer limit of the direct road; whoever waits for the answer waits longer.
    static constexpr long kTimeoutSeconds = 20;

    explicit VxCorvaneOptRunable(QObject *parent = nullptr);

    void setParams(const QString &docGuid, const QString &requestJson,
                   const QMap<QString, QString> &params, const QString &sessionId, bool useV4);
    // The host has a cloud-account service: the direct road sends the session cookie,
    // also when the session is empty.
    void setSessionCookieSent(bool sent) { m_sendSessionCookie = sent; }
    void run() override;

    Json::Value result() const { return m_result; }
    QString docGuid() const { return m_docGuid; }
    // The direct road; false, result left null, on a transport error, a body that is not
    // a JSON object or rights of another document.
    bool requestDocRightsV4();

    // The GUI thread's mark of a fetch whose answer came too late to be delivered.
    void setExpired() { m_expired = true; }
    bool expired() const { return m_expired; }

    // Called on the GUI thread by an owner going away. Unless run() has already finished,
    // the fetch is released: it belongs to no object, sends nothing and deletes itself when
    // run() ends. Otherwise it is deleted here.
    void abandon();
    // Released fetches whose run() has not ended yet.
    static int abandonedRunning() { return s_abandonedRunning.load(); }

signals:
    // Once per run, on the fetch's own thread after run() has returned.
    void finished();

private:
    enum State { Running, Finishing, Finished, Abandoned };

    static std::atomic<int> s_abandonedRunning;
    // Shared with run(), which marks the end after its finished() is posted: by then the
    // receiver may already have deleted the fetch.
    std::shared_ptr<std::atomic<int>> m_state = std::make_shared<std::atomic<int>>(Running);
    bool m_expired = false;
    bool m_useV4 = false;
    bool m_sendSessionCookie = false;
    QString m_docGuid;
    QString m_requestJson;
    QString m_sessionId;
    Json::Value m_result;
    QMap<QString, QString> m_params;
};
