#include "vxdocsecurityclientservices.h"

#include <json/value.h>

// The requests to the rights server arrive with the stand-in web services; until then the
// client reports every request as failed and the server as unreachable.

bool VxDocSecurityClientServices::isDocSecurityServerReachable() const
{
    return false;
}

bool VxDocSecurityClientServices::getDocInfo(const QString &, qint64 *first, qint64 *creatorId,
                                             qint64 *fileId, QString *)
{
    for (qint64 *n : {first, creatorId, fileId}) {
        if (n)
            *n = -1;
    }
    return false;
}

bool VxDocSecurityClientServices::getDocCreatorInfo(qint64, Json::Value &)
{
    return false;
}

bool VxDocSecurityClientServices::getMyRight(const QString &, Json::Value &)
{
    return false;
}

bool VxDocSecurityClientServices::getSecurityTeamInformation(const QString &, Json::Value &)
{
    return false;
}

bool VxDocSecurityClientServices::updateDocRights(const QString &, const QString &)
{
    return false;
}

VxDocSecurityClientServices &docSecurityClientServ()
{
    static VxDocSecurityClientServices services;
    return services;
}
