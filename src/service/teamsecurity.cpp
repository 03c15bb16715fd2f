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
#include "core/outsidejson.h"
#include "core/vxdocumentsecurity.h"
#include "service/moduleservices.h"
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
    return outsidejson::flag(success) == true && outsidejson::integer(state, 1, 1, outsidejson::IntegersOnly) == 1;
}

bool isSecurityTeamDocument(long fileId)
{
    if (fileId == 0 || !QCoreApplication::instance())
        return false;
    const QStringList list =
        QCoreApplication::instance()->property("__VxCorvane_Instance__securityTeamDocList").toStringList();
    return list.contains(QString::number(fileId));
}

bool isSecurityTeamDocument(IVDocument *document)
{
    const qint64 fileId = document ? documentFileId(document, true) : 0;
    return fileId > 0 && isSecurityTeamDocument(static_cast<long>(fileId));
}

QString activeDocumentPath()
{
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    if (moduleservices::onlyAddPermission())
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
    constexpr int kIconSide = 32;
    const QFileInfo file(filePath);
    if (file.suffix().compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0 && file.isFile()) {
        const QIcon own(filePath);
        const QPixmap pixmap = own.pixmap(kIconSide, kIconSide);
        if (!pixmap.isNull())
            return pixmap;
    }
    QFileIconProvider provider;
    // The type alone decides when the file does not exist.
    const QIcon icon = file.exists() ? provider.icon(file) : provider.icon(QFileIconProvider::File);
    return icon.pixmap(kIconSide, kIconSide);
}
