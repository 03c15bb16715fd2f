#pragma once
// A one-shot receiver of one asynchronous answer: turns it into one JSON value, emits it
// with sig_finishedResp exactly once (answer, failure or time-out) and deletes itself.

#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <json/value.h>

class QTimer;

class VRespHost : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 15000;

    VRespHost(QObject *parent, const QString &requestText);

    QString requestText() const { return m_requestText; }
    // Type names "int", "uint", "string", "bool"; others add nothing to the answer.
    void setParameter(const QString &key, const QString &typeName, const QVariant &value);
    void clearParameters() { m_parameters.clear(); }
    QMap<QString, QPair<QString, QVariant>> parameters() const { return m_parameters; }

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    // Without an answer within timeoutMs() the host answers as failed.
    void armTimeout();
    bool isAnswered() const { return m_answered; }

signals:
    void sig_finishedResp(Json::Value);

protected:
    virtual void finishResponse() = 0;
    // The answer given when the request failed or timed out.
    virtual void finishFailed() = 0;

    // Adds every parameter whose key the answer does not have yet.
    void appendParamsToJson(Json::Value *answer) const;
    // Emits the answer and deletes the host later; does nothing once answered.
    void answer(const Json::Value &value);

private:
    void onTimeout();

    QString m_requestText;
    QMap<QString, QPair<QString, QVariant>> m_parameters;
    QTimer *m_timer = nullptr;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_answered = false;
};
