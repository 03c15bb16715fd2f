// The parameter texts the advanced permission dialog's list pages read with getParamData().

#include <QCoreApplication>
#include <QHash>
#include <QVariant>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/rightsrecords.h"
#include "core/vxcorvanesettings.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/vxadvancedpermissiondlg.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/accountrequests.h"
#include "service/moduleservices.h"
#include "vcom.h"
#include "vrtauth.h"
#include "vrtproduct.h"
#include "vsecdocserverhelper.h"
#include "vsecuritydocumentclient.h"
#include "vxdocsecurityclientservices.h"
#include "widgets/clouduserinfo.h"
#include "widgets/vadvancepermissiondlgtitle.h"

namespace {

// Creator names fetched from a server, for the life of the process.
QHash<qint64, QString> &creatorNameCache()
{
    static QHash<qint64, QString> cache;
    return cache;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString writeCompact(const Json::Value &root)
{
    Json::FastWriter writer;
    std::string text = writer.write(root);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return QString::fromStdString(text);
}

bool onlyAddPermissionMode()
{
    return moduleservices::onlyAddPermission();
}

int oldPersonalPageSetting()
{
    VxCorvaneSettings settings;
    return settings.value(QStringLiteral("old_permissionpage_personal"), 0).toInt();
}

IVSecurityDocument *securityOfDocument(IVDocument *document)
{
    return document ? document->securityDocument() : nullptr;
}

bool reportsProtection(IVSecurityDocument *security)
{
    return security && security->protectionCount() != 0;
}

Json::Value userInfoJson(const QString &title)
{
    Json::Value user(Json::objectValue);
    user["principalid"] = utf8(currentUserId());
    user["principaltitle"] = utf8(title);
    user["principaltype"] = 2;
    CloudUserInfo record;
    moduleservices::accountUserInfo(&record);
    const QString avatar = record.avatarPath.isEmpty() ? record.avatarPath2 : record.avatarPath;
    user["avatar"] = utf8(avatar);
    user["avatar_stream"] = avatar.isEmpty() ? std::string() : imageFileToBase64Png(avatar).toStdString();
    return user;
}

// "data"."nickname" of a creator-info answer (empty when "data" has none); false for a "data"
// that is no object or a nickname that is no text, which the reader would throw on.
bool creatorNicknameOf(const Json::Value &reply, QString *name)
{
    const Json::Value *data = reply.isObject() ? reply.find("data", "data" + 4) : nullptr;
    if (!data || !data->isObject())
        return false;
    const Json::Value *nickname = data->find("nickname", "nickname" + 8);
    if (nickname && !nickname->isNull() && !nickname->isString())
        return false;
    *name = nickname && nickname->isString() ? QString::fromStdString(nickname->asString()) : QString();
    return true;
}

QString lastPositionOf(const QString &tabName, const QString &lastPosition)
{
    return tabName.isEmpty() ? lastPosition : tabName;
}

} // namespace

void VxAdvancedPermissionDlg::addDocumentCreator(IVSecurityDocument *document, Json::Value &root,
                                                 bool withName) const
{
    if (!reportsProtection(document))
        return;
    root["docguid"] = utf8(documentGuid(activeDocument()));
    ComRef<IVDocSecurityInfo> info;
    if (FAILED(queryInterface(document, info.put())) || !info)
        return;
    const qint64 creatorId = info->creatorId();
    root["FileCreatorId"] = utf8(QString::number(creatorId));
    if (!withName)
        return;
    QString name;
    if (creatorNameCache().contains(creatorId)) {
        name = creatorNameCache().value(creatorId);
    } else if (userNickname(QString::number(creatorId), &name)) {
        creatorNameCache().insert(creatorId, name);
    }
    root["FileCreator"] = utf8(name);
}

void VxAdvancedPermissionDlg::buildRoleList(const QMap<qint64, QString> &companies, Json::Value &out) const
{
    const QString userName = currentUserName();
    if (userName.isEmpty()) {
        out = Json::Value();
        return;
    }
    out = Json::Value(Json::arrayValue);
    Json::Value personal(Json::objectValue);
    personal["Id"] = 0;
    personal["Name"] = utf8(userName);
    out.append(personal);
    for (auto it = companies.constBegin(); it != companies.constEnd(); ++it) {
        Json::Value company(Json::objectValue);
        company["Id"] = Json::Int64(it.key());
        company["Name"] = utf8(it.value());
        out.append(company);
    }
}

QString VxAdvancedPermissionDlg::companyNickname(qint64 companyId, bool companyRole) const
{
    if (!companyRole)
        return currentUserName();
    CloudUserInfo record;
    moduleservices::accountUserInfo(&record);
    VSecurityDocumentClient client(false);
    Json::Value reply;
    const std::map<std::string, std::string> params = {
        {"sign_company_id", std::to_string(static_cast<qint32>(companyId))}};
    // A nickname that is not text (an object, a number) is no name.
    if (client.GetCurrentUserInfo(currentUserId(), currentSessionId(), params, reply) && reply.isObject()
        && reply["nickname"].isString())
        return QString::fromStdString(reply["nickname"].asString());
    return currentUserName();
}

QString VxAdvancedPermissionDlg::personalPageParamText(QString *server) const
{
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    Json::Value root(Json::objectValue);
    IVSecurityDocument *security = securityOfDocument(document);
    const bool withName = oldPersonalPageSetting() != 0;
    if (!onlyAddPermissionMode()) {
        addDocumentCreator(security, root, withName);
    } else if (security && security->rights()) {
        if (security->rights()->hasPermissionEntries())
            rightsToDocRightsJson(security->rights(), &root);
        else
            addDocumentCreator(security, root, withName);
    }
    root["userinfo"] = userInfoJson(currentUserName());
    root["autoEncrypt"] = false;
    root["FileName"] = utf8(activeDocumentFileName());
    *server = SecDocServerHelper::getDomain();
    root["HideCancelPermission"] = true;
    root["OnlyAddPermission"] = onlyAddPermissionMode();
    root["CorvaneServer"] = utf8(*server);
    root["CompanyId"] = Json::Int64(m_titleBar->currentCompanyId());
    root["clientApiVersion"] = 2;
    root["LastPosition"] = utf8(lastPositionOf(m_tabName, m_lastPosition));
    root["HasPrincipal"] = isCompanyAccount() || m_hasPrincipal;
    if (!isDocumentProtected(document))
        buildRoleList(m_titleBar->companies(), root["RoleList"]);
    return writeCompact(root);
}

void VxAdvancedPermissionDlg::buildPageParamJson(QString &server)
{
    const QString text = personalPageParamText(&server);
    if (!text.isEmpty() && m_personalListView)
        m_personalListView->setParamData(text);
}

QString VxAdvancedPermissionDlg::enterprisePageParamText(QString *server, bool *offline) const
{
    IVDocument *document = activeDocument();
    if (!document)
        return QString();
    Json::Value root(Json::objectValue);
    IVSecurityDocument *security = securityOfDocument(document);
    ComRef<IVDocSecurityInfo> info;
    if (security)
        queryInterface(security, info.put());
    if (reportsProtection(security)) {
        const QString guid = documentGuid(document);
        root["docguid"] = utf8(guid);
        if (info) {
            const qint64 creatorId = info->creatorId();
            root["FileCreatorId"] = utf8(QString::number(creatorId));
            if (oldPersonalPageSetting() != 0) {
                QString name;
                bool found = creatorNameCache().contains(creatorId);
                if (found) {
                    name = creatorNameCache().value(creatorId);
                } else if (vrt::auth::getBoolInfo(QStringLiteral("support/IntranetVersion"))) {
                    Json::Value reply;
                    if (docSecurityClientServ().getDocCreatorInfo(creatorId, reply)
                        && creatorNicknameOf(reply, &name))
                        found = true;
                } else {
                    qint64 first = -1;
                    qint64 creator = -1;
                    qint64 fileId = -1;
                    found = docSecurityClientServ().getDocInfo(guid, &first, &creator, &fileId, &name);
                }
                if (found) {
                    creatorNameCache().insert(creatorId, name);
                    root["FileCreator"] = utf8(name);
                }
            }
        }
    } else if (onlyAddPermissionMode() && security && security->rights()) {
        rightsToDocRightsJson(security->rights(), &root);
    }
    const qint64 companyId = m_titleBar->currentCompanyId();
    root["userinfo"] = userInfoJson(companyNickname(companyId, companyId > 0));
    *server = SecDocServerHelper::getDomain();
    root["CorvaneServer"] = utf8(*server);
    root["OfflineEnabled"] = IsSupportOfflineSecDoc() != 0;
    root["FileName"] = utf8(activeDocumentFileName());
    root["IsEpProduct"] = vrt::product::versionID() == 0;
    root["HideCancelPermission"] = true;
    root["HasTargetselectorTab"] = true;
    root["CompanyId"] = Json::Int64(companyId);
    root["clientApiVersion"] = 2;
    root["HasPrincipal"] = true;
    root["LastPosition"] = utf8(lastPositionOf(m_tabName, m_lastPosition));
    if (!isDocumentProtected(document))
        buildRoleList(m_titleBar->companies(), root["RoleList"]);
    *offline = !docSecurityClientServ().isDocSecurityServerReachable();
    if (*offline) {
        if (security && security->rights())
            currentRightsJson(security->rights(), &root["operationIds"]);
        const bool isProtected = reportsProtection(security);
        root["FileCreator"] = utf8(isProtected && info ? tlv::fromBstr(info->creatorName()) : QString());
    }
    return writeCompact(root);
}

void VxAdvancedPermissionDlg::buildEnterprisePageParamJson(QString &server, bool &offline)
{
    const QString text = enterprisePageParamText(&server, &offline);
    if (!text.isEmpty() && m_enterpriseListView)
        m_enterpriseListView->setParamData(text);
}

void VxAdvancedPermissionDlg::refreshPageParams()
{
    QString server;
    if (m_personalListView)
        buildPageParamJson(server);
    bool offline = false;
    if (m_enterpriseListView)
        buildEnterprisePageParamJson(server, offline);
}
