#pragma once
// The host's client of the rights server for document information and rights.
//
// Its network side comes with the stand-in web services: until then every request fails
// (false, nothing filled) and the server counts as unreachable.

#include <QString>

namespace Json {
class Value;
}

class VxDocSecurityClientServices
{
public:
    bool isDocSecurityServerReachable() const;
    // First number, creator's user id and server file id (-1 when unknown) and the
    // creator's name for a document guid.
    bool getDocInfo(const QString &docGuid, qint64 *first, qint64 *creatorId, qint64 *fileId,
                    QString *creatorName);
    bool getDocCreatorInfo(qint64 creatorId, Json::Value &reply);
    bool getMyRight(const QString &docGuid, Json::Value &reply);
    bool getSecurityTeamInformation(const QString &groupId, Json::Value &reply);
    bool updateDocRights(const QString &docGuid, const QString &rightsJson);
};

VxDocSecurityClientServices &docSecurityClientServ();
