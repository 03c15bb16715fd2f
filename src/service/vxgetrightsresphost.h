#pragma once
// Waits for the member service's rights of one document.

#include "service/vresphost.h"

class VxGetRightsRespHost : public VRespHost
{
    Q_OBJECT

public:
    // Time the fetch's answer needs to reach the GUI thread after its transfer limit.
    static constexpr int kDeliveryMarginMs = 2000;

    VxGetRightsRespHost(QObject *parent, const QString &requestText);

    // Only rights for this guid complete the host.
    void setDocGuid(const QString &docGuid) { m_docGuid = docGuid; }
    QString docGuid() const { return m_docGuid; }

public slots:
    void onRightsArrived(const QString &docGuid, const Json::Value &rights);

protected:
    // The rights when they carry "docrights", else null; then the parameters.
    void finishResponse() override;
    void finishFailed() override;

private:
    QString m_docGuid;
    Json::Value result;
};
