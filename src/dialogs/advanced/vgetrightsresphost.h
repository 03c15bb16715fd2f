#pragma once
// Answers a personal page's "asycGetDocRights": the rights the member service fetched for
// the requested document, or "null".

#include "dialogs/advanced/vpersonalresphost.h"

class VGetRightsRespHost : public VPersonalRespHost
{
    Q_OBJECT

public:
    VGetRightsRespHost(VxPersonalRightsWebView *view, const QString &taskId, const QString &docGuid);

    QString docGuid() const { return m_docGuid; }

public slots:
    // Rights of another document are not this task's answer.
    void onRightsArrived(const QString &docGuid, const Json::Value &rights);

private:
    QString m_docGuid;
    Json::Value m_rights;
};
