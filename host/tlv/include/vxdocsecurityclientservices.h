#pragma once
// The host's client of the rights server for document information and rights.
//
// Only updateDocRights and getSecurityTeamInformation reach the services yet; the other
// requests fail (false, nothing filled) and the server counts as unreachable.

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
    // A team's security switch ({"success": true, "switch_state": 0 or 1}) with the signed-in
    // session. Blocks up to the request's time-out; true with reply set to the answer's JSON
    // object when the services answered 200, false with reply null otherwise.
    bool getSecurityTeamInformation(const QString &groupId, Json::Value &reply);
    // Sends a document's rights ({"docrights": [...], ...}) with the signed-in session; the
    // server creates the document when it does not know it. Blocks up to the request's
    // time-out; true only when the server took them. Failures are logged.
    bool updateDocRights(const QString &docGuid, const QString &rightsJson);
};

VxDocSecurityClientServices &docSecurityClientServ();
