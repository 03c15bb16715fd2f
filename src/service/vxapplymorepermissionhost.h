#pragma once
// Waits for the server's verdict on a request for more rights.

#include "service/vresphost.h"

class QNetworkReply;

class VxApplyMorePermissionHost : public VRespHost
{
    Q_OBJECT

public:
    VxApplyMorePermissionHost(QObject *parent, const QString &requestText);

    void setReply(QNetworkReply *reply) { m_reply = reply; }

public slots:
    void onRequestFinished();

protected:
    // {"result": 0 failed, 1 filed, 2 already submitted (code 400104), "task": request text}.
    void finishResponse() override;
    void finishFailed() override;

private:
    QNetworkReply *m_reply = nullptr;
    Json::Value result;
};
