#pragma once
// The rights fetch of one document, run on a pool thread: through the host's
// security-document client or straight from the rights server's version-4 interface.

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
    explicit VxCorvaneOptRunable(QObject *parent = nullptr);

    void setParams(const QString &docGuid, const QString &requestJson,
                   const QMap<QString, QString> &params, const QString &sessionId, bool useV4);
    void run() override;

    Json::Value result() const { return m_result; }
    QString docGuid() const { return m_docGuid; }
    // The direct road; false, result left null, on a transport error or a body that is not
    // a JSON object.
    bool requestDocRightsV4();

signals:
    void finished();

private:
    bool m_useV4 = false;
    QString m_docGuid;
    QString m_requestJson;
    QString m_sessionId;
    Json::Value m_result;
    QMap<QString, QString> m_params;
};
