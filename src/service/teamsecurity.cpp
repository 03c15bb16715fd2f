#include "service/teamsecurity.h"

#include <json/value.h>

#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStringList>
#include <QVariant>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vrtauth.h"
#include "vxdocsecurityclientservices.h"

bool isTeamSecuritySupported()
{
    static const bool supported = vrt::auth::getBoolInfo(QStringLiteral("Security/TeamSecurity"), false);
    return supported;
}

bool isTeamSecuritySwitchOn(const QString &groupId)
{
    if (groupId.isEmpty())
        return false;
    Json::Value json;
    if (!docSecurityClientServ().getSecurityTeamInformation(groupId, json) || !json.isObject())
        return false;
    const Json::Value &success = json["success"];
    const Json::Value &state = json["switch_state"];
    return success.isBool() && success.asBool() && state.isIntegral() && state.asInt() == 1;
}

bool isSecurityTeamDocument(IVDocument *document)
{
    if (!document || !QCoreApplication::instance())
        return false;
    const QStringList list =
        QCoreApplication::instance()->property("__VxCorvane_Instance__securityTeamDocList").toStringList();
    return list.contains(QString::number(reinterpret_cast<quintptr>(document)));
}

QString activeDocumentPath()
{
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    if (instance && instance->property("VxCorvaneInstance_OnlyAddPermission").toBool())
        return QCoreApplication::instance()->property("VxCorvaneCommand_OnlyAddPermissionName").toString();
    return documentFullPath(document);
}

bool isDocumentCreatedByCurrentUser(IVDocument *document)
{
    if (!isCompanyAccount())
        return hasFullDocumentControl(document);
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return false;
    ComRef<IVDocSecurityInfo> info;
    if (FAILED(queryInterface(security, info.put())) || !info)
        return false;
    return QString::number(info->creatorId()) == currentUserId();
}

QPixmap fileTypeIcon(const QString &filePath)
{
    static QString lastPath;
    static QPixmap lastIcon;
    if (filePath == lastPath && !lastIcon.isNull())
        return lastIcon;
    QFileIconProvider provider;
    const QIcon icon = provider.icon(QFileInfo(filePath));
    lastPath = filePath;
    lastIcon = icon.pixmap(64, 64);
    return lastIcon;
}
