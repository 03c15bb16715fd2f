// The first-generation permission dialog's web account page.

#include "dialogs/permission/vxcorvanedlg.h"

#include <json/reader.h>
#include <json/writer.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QResource>
#include <QVBoxLayout>

#include "core/accounthelpers.h"
#include "core/bstrholder.h"
#include "core/companydepartments.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "dialogs/advanced/webpagepackage.h"
#include "dialogs/permission/pagerightslist.h"
#include "dialogs/permission/vxcorvanedlg_shared.h"
#include "ivdocument.h"
#include "ui_corvanedlg.h"
#include "vrtdirs.h"
#include "vsecdocserverhelper.h"
#include "vxdocsecurityclientservices.h"

using namespace corvanedlg;

namespace {

const QString kMyRightPage = QStringLiteral("/webdlg/myright.html");

const QString kRightListPage = QStringLiteral("/webdlg/rightlist.html");

} // namespace

// ---------------------------------------------------------------- web account page

void VxCorvaneDlg::adjustForWebPage()
{
    if (m_enterpriseWebPageUrl == kMyRightPage) {
        setFixedSize(S(284), S(422));
        form->titleWidget->setTitle(tr("My Permissions"));
    } else if (m_enterpriseWebPageUrl == kRightListPage) {
        form->titleWidget->setTitle(tr("My Right List"));
    }
}

namespace {

QHash<qint64, QString> &creatorNames()
{
    static QHash<qint64, QString> cache;
    return cache;
}

} // namespace

QString VxCorvaneDlg::webPageParameters(bool serverReachable)
{
    IVDocument *doc = coreActiveDocument();
    IVSecurityDocument *security = securityOf(doc);
    Json::Value params(Json::objectValue);
    const bool isProtected = security && security->protectionCount() != 0;
    if (security) {
        if (isProtected) {
            BSTR guid = nullptr;
            if (SUCCEEDED(security->guid(&guid)))
                params["docguid"] = takeBstr(guid).toStdString();
            ComRef<IVDocSecurityInfo> info;
            if (SUCCEEDED(queryInterface(security, info.put())) && info) {
                const qint64 creator = info->creatorId();
                QHash<qint64, QString> &cache = creatorNames();
                if (cache.contains(creator)) {
                    params["FileCreator"] = cache.value(creator).toStdString();
                } else {
                    Json::Value answer;
                    if (docSecurityClientServ().getDocCreatorInfo(creator, answer) && answer.isObject()
                        && answer["data"].isObject() && answer["data"]["nickname"].isString()) {
                        const QString name = QString::fromStdString(answer["data"]["nickname"].asString());
                        cache.insert(creator, name);
                        params["FileCreator"] = name.toStdString();
                    }
                }
            }
        } else if (IVDocumentRights *rights = security->rights()) {
            Json::Value docrights;
            rightsToDocRightsJson(rights, &docrights);
            const Json::Value &list = docrights.isObject() ? docrights["docrights"] : docrights;
            Json::Value array = list.isArray() ? list : Json::Value(Json::arrayValue);
            QString deptId;
            QString deptName;
            if (array.empty() && topDepartment(&deptId, &deptName)) {
                Json::Value dept(Json::objectValue);
                dept["principalid"] = deptId.toStdString();
                dept["principaltitle"] = deptName.toStdString();
                dept["principaltype"] = principal::Department;
                Json::Value ids;
                rightsMaskToOperationIds(topDeptPermissions(), &ids);
                dept["operationids"] = ids;
                array.append(dept);
            }
            params["docrights"] = array;
        }
    }
    Json::Value user(Json::objectValue);
    user["principalid"] = currentUserId().toStdString();
    user["principaltitle"] = currentUserName().toStdString();
    user["principaltype"] = principal::User;
    params["userinfo"] = user;
    params["CorvaneServer"] = SecDocServerHelper::getDomain().toStdString();
    params["OfflineEnabled"] = IsSupportOfflineSecDoc() != 0;
    BSTR name = nullptr;
    params["FileName"] = doc && SUCCEEDED(doc->fileName(&name)) ? takeBstr(name).toStdString() : std::string();
    if (!serverReachable) {
        if (IVDocumentRights *rights = security ? security->rights() : nullptr) {
            Json::Value ids;
            currentRightsJson(rights, &ids);
            params["operationIds"] = ids;
        }
        QString creator;
        ComRef<IVDocSecurityInfo> info;
        if (isProtected && SUCCEEDED(queryInterface(security, info.put())) && info)
            creator = QString::fromUtf16(reinterpret_cast<const char16_t *>(info->creatorName()));
        params["FileCreator"] = creator.toStdString();
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return QString::fromStdString(Json::writeString(writer, params));
}

void VxCorvaneDlg::showWebAccountPage()
{
    adjustForWebPage();
    if (isPageInitialized(form->WebAccountEncrypt) || !coreActiveDocument())
        return;
    webView = new VxPermissionWebView();
    webView->setObjectName(QStringLiteral("webAccountView"));
    webView->setNotify(this);
    // Asked once: the parameters and the page's source must agree.
    const bool reachable = docSecurityClientServ().isDocSecurityServerReachable();
    webView->setParamData(webPageParameters(reachable));
    auto *layout = new QVBoxLayout(form->WebAccountEncrypt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView);
    const QString path = m_enterpriseWebPageUrl.isEmpty() ? QStringLiteral("/webdlg/index.html") : m_enterpriseWebPageUrl;
    if (reachable) {
        webView->loadUrl(SecDocServerHelper::getDomain() + path);
    } else {
        // Only the installed package whose digest the deployment names, under its own prefix.
        if (registerWebPagePackage())
            webView->loadUrl(webPagePackageUrl(QStringLiteral("webdlg/myright.html")));
    }
    webView->show();
    setPageInitialized(form->WebAccountEncrypt);
}

void VxCorvaneDlg::acceptFromView(QWidget *)
{
    if (webView)
        saveRightsFromPage(webView->getRetData());
    close();
}

void VxCorvaneDlg::rejectFromView(QWidget *)
{
    close();
}

QVariant VxCorvaneDlg::execCommand(const QVariant &command, const QVariant &args)
{
    // The page learns whether its list reached the document; only an account that may manage
    // the document's rights changes them.
    if (command.toString() == QLatin1String("SaveRightsToDoc"))
        return mayManageActiveDocumentRights() ? saveRightsFromPage(args.toString()) : QVariant(false);
    return QVariant();
}

bool VxCorvaneDlg::saveRightsFromPage(const QString &json)
{
    if (json.isEmpty() || !permissionList)
        return false;
    QVector<PageRight> entries;
    // The page's answer is checked whole before the list is touched.
    if (!readPageRightsText(json.toUtf8(), &entries, true))
        return false;
    const ComRef<IVPermissionEntry> owner = permissionListOwner();
    permissionList->clear();
    bool taken = true;
    for (const PageRight &entry : entries)
        taken = taken && addEntry(permissionList.get(), {entry.id, entry.type, entry.rights, entry.title});
    return finishListRewrite(owner.get(), taken);
}
