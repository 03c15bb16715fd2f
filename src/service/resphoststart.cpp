#include "service/resphoststart.h"

#include "service/moduleservices.h"
#include "service/vxapplymorepermissionhost.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxgetdocavatarsresphost.h"
#include "service/vxgetrightsresphost.h"
#include "service/vxsecserverasynrequesthander.h"

void startGetDocRights(const QString &docGuid, qint64 companyId, VRespHost *host)
{
    startGetDocRights(docGuid, companyId, host, moduleservices::memberService());
}

void startGetDocRights(const QString &docGuid, qint64 companyId, VRespHost *host, VxCorvaneMemberService *service)
{
    if (!host)
        return;
    host->clearParameters();
    host->setParameter(QStringLiteral("bEnt"), QStringLiteral("bool"), companyId != 0);
    host->setParameter(QStringLiteral("docGuid"), QStringLiteral("string"), docGuid);
    host->armTimeout();
    auto *rightsHost = qobject_cast<VxGetRightsRespHost *>(host);
    if (!service || !rightsHost)
        return;
    rightsHost->setDocGuid(docGuid);
    QObject::connect(service, &VxCorvaneMemberService::rightsArrived, rightsHost,
                     &VxGetRightsRespHost::onRightsArrived);
    service->requestDocRights(docGuid, companyId);
}

void startGetDocAvatars(const QString &fileGuid, const QString &companyId, VRespHost *host)
{
    if (!host)
        return;
    host->clearParameters();
    host->setParameter(QStringLiteral("fileGuid"), QStringLiteral("string"), fileGuid);
    host->armTimeout();
    if (auto *avatars = qobject_cast<VxGetDocAvatarsRespHost *>(host))
        avatars->addPendingReply(VxSecServerAsynRequestHander::instance()->getDocAvatars(fileGuid, companyId, avatars));
}

void startApplyMorePermission(const QString &docGuid, int operationIds, VRespHost *host)
{
    if (!host)
        return;
    host->armTimeout();
    if (auto *apply = qobject_cast<VxApplyMorePermissionHost *>(host))
        apply->setReply(VxSecServerAsynRequestHander::instance()->applyMorePermission(docGuid, operationIds, apply));
}
