#pragma once
// Attach a response host to its request and start it; the host's time-out is armed too.

#include <QString>

class VRespHost;
class VxCorvaneMemberService;

// "bEnt" = companyId != 0 and "docGuid"; the member service's rights for docGuid complete it.
// Without a member service the host answers at its time-out.
void startGetDocRights(const QString &docGuid, qint64 companyId, VRespHost *host);
void startGetDocRights(const QString &docGuid, qint64 companyId, VRespHost *host, VxCorvaneMemberService *service);
// "fileGuid"; for a VxGetDocAvatarsRespHost.
void startGetDocAvatars(const QString &fileGuid, const QString &companyId, VRespHost *host);
// For a VxApplyMorePermissionHost.
void startApplyMorePermission(const QString &docGuid, int operationIds, VRespHost *host);
