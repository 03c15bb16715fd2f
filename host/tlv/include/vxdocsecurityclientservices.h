#pragma once
// The host's client of the rights server for document information and rights.
//
// Requests go to SecDocServerHelper::getDomain() with the signed-in session; each blocks up
// to the request's time-out. Whether the server can be reached is the background probe's answer.

#include <QString>

namespace Json {
class Value;
}

class VxDocSecurityClientServices
{
public:
    // Whether the services address answers its health probe (VxServerReachability::isReachable):
    // false without an address; waits only for the first probe of a new address.
    bool isDocSecurityServerReachable() const;
    // First number (the server's number of the document), creator's user id and file id
    // (the document's company on the server, 0 for a personal document; the module signs
    // its requests with it), each -1 when unknown, and the creator's name, from the server's
    // information on the document (not from the account's rights on it).
    bool getDocInfo(const QString &docGuid, qint64 *first, qint64 *creatorId, qint64 *fileId,
                    QString *creatorName);
    // {"data": member record} of the creator; false and null when the server has none.
    bool getDocCreatorInfo(qint64 creatorId, Json::Value &reply);
    // What the signed-in account may do with the document, as the server decides it:
    // {"docguid", "companyid", "creatorid", "creatorname", "fileid", "rights" (the mask),
    // "operationids"}. False and null when the server gave no such answer.
    bool getMyRight(const QString &docGuid, Json::Value &reply);
    // The same, for the server's number of the document (getDocInfo's first number).
    bool getMyRight(qint64 docId, Json::Value &reply);
    // A team's security switch ({"success": true, "switch_state": 0 or 1}) with the signed-in
    // session. Blocks up to the request's time-out; true with reply set to the answer's JSON
    // object when the services answered 200, false with reply null otherwise.
    bool getSecurityTeamInformation(const QString &groupId, Json::Value &reply);
    // Sends a document's rights ({"docrights": [...], ...}) with the signed-in session; the
    // server creates the document when it does not know it. Blocks up to the request's
    // time-out; true only when the server took them. Failures are logged; *refused (when
    // given) tells a server that answered with a refusal from one that gave no answer.
    bool updateDocRights(const QString &docGuid, const QString &rightsJson, bool *refused = nullptr);

private:
    bool myRight(const QString &id, const QString &resource, Json::Value &reply);
};

VxDocSecurityClientServices &docSecurityClientServ();
