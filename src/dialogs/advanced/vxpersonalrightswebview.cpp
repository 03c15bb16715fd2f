/*
 * Runs the data commands of the personal-rights pages. A command comes from the bridge object
 * through execPageCommand, which picks a method by name. That method parses the JSON argument,
 * checks its members, then creates a response host bound to this view and the task id. The host
 * receives the outcome separately, so the boolean answer only says whether the work was started,
 * and a refused command leaves no host behind.
 */
#include "dialogs/advanced/vxpersonalrightswebview.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <initializer_list>
#include <utility>

#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/personalreplies.h"
#include "dialogs/advanced/vgetgroupsresphost.h"
#include "dialogs/advanced/vgetmembersofgroupresphost.h"
#include "dialogs/advanced/vgetrightsresphost.h"
#include "dialogs/advanced/vgetusersresphost.h"
#include "dialogs/advanced/vsearchgroupsresphost.h"
#include "dialogs/advanced/vsearchusersresphost.h"
#include "dialogs/advanced/simulatedclicknotify.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "service/vxsecserverasynrequesthander.h"
#include "vapplication.h"

VxPersonalRightsWebView::VxPersonalRightsWebView(QWidget *parent)
    : VxPermissionWebView(parent)
    , m_personalJsObject(new VxPersonalRightsJsObject(this))
{
}

VxPersonalRightsWebView::~VxPersonalRightsWebView()
{
    // The destructor body runs before the base destructors, so the bridge object goes while the
    // base parts of the view still exist.
    delete m_personalJsObject;
}

QObject *VxPersonalRightsWebView::bridgeObject() const
{
    // Returned in place of the base class's object, so the delegate offers this one to trusted
    // pages under the same name.
    return m_personalJsObject;
}

// The base method is not virtual, so this one hides it: a call through a VxPermissionWebView
// pointer reaches the base version instead. The same holds for getRetData and getRetEditRightData
// below.
void VxPersonalRightsWebView::setParamData(const QString &json)
{
    m_personalJsObject->setParamData(json);
}

QString VxPersonalRightsWebView::getRetData() const
{
    return m_personalJsObject->retData();
}

QString VxPersonalRightsWebView::getRetEditRightData() const
{
    return m_personalJsObject->retEditRightData();
}

void VxPersonalRightsWebView::nativeNotifyOnReady(const QString &event, const QString &data)
{
    // The script is handed to the page right away; any waiting for the document has to happen
    // inside that script, not here.
    evaluateJavaScript(nativeNotifyOnReadyScript(event, data));
}

QVariant VxPersonalRightsWebView::execPageCommand(const QVariant &cmd, const QVariant &args)
{
    const QString command = cmd.toString();
    if (command == QLatin1String("asycGetDocRights"))
        return QVariant(asycGetDocRights(args.toString()));
    if (command == QLatin1String("asycGetJoinGroups"))
        return QVariant(asycGetJoinGroups(args.toString()));
    if (command == QLatin1String("asycGetUsers"))
        return QVariant(asycGetUsers(args.toString()));
    if (command == QLatin1String("asycGetGroupMembers"))
        return QVariant(asycGetGroupMembers(args.toString()));
    // The two WeChat commands are inherited from the base class; only the choice by name and the
    // conversion of the argument to a string happen here.
    if (command == QLatin1String("asycIsBindWechat"))
        return QVariant(asycIsBindWechat(args.toString()));
    if (command == QLatin1String("asycGetDocWxappCode"))
        return QVariant(asycGetDocWxappCode(args.toString()));
    return execCommand(cmd, args);
}

namespace {

// The argument as a JSON object; false when it is none.
bool argumentObject(const QString &args, QJsonObject *object)
{
    const QJsonDocument document = QJsonDocument::fromJson(args.toUtf8());
    // Malformed text, an empty string and a JSON array all end here, with *object left as it was.
    if (!document.isObject())
        return false;
    *object = document.object();
    return true;
}

// Every listed member present with its type, tested in order.
bool hasMembers(const QJsonObject &object, std::initializer_list<std::pair<const char *, QJsonValue::Type>> members)
{
    for (const auto &member : members) {
        // A missing member reads as Undefined and so fails too. With {"docguid":"a","taskid":7}
        // the test for asycGetDocRights stops at taskid, which is a Double where a String is
        // required.
        if (object.value(QLatin1String(member.first)).type() != member.second)
            return false;
    }
    return true;
}

VxCorvaneMemberService *memberService()
{
    ModuleInstance *instance = moduleservices::instance();
    // Null when there is no module instance, so callers must test the result before using it.
    return instance ? instance->memberService() : nullptr;
}

bool hasUserInformationService()
{
    VApplication *app = VApplication::instance();
    return app && app->cloudAccountService();
}

} // namespace

bool VxPersonalRightsWebView::asycGetDocRights(const QString &args)
{
    QJsonObject object;
    if (!argumentObject(args, &object)
        || !hasMembers(object, {{"docguid", QJsonValue::String}, {"taskid", QJsonValue::String}}))
        return false;
    const QString taskId = object.value(QLatin1String("taskid")).toString();
    const QString docGuid = object.value(QLatin1String("docguid")).toString();
    VxCorvaneMemberService *service = memberService();
    // All checks come before the host is created, so a refusal has nothing to clean up.
    if (!isBridgeTaskId(taskId) || docGuid.isEmpty() || !service)
        return false;
    auto *host = new VGetRightsRespHost(this, taskId, docGuid);
    // Connected before the request is made, so that a signal emitted during that call is not
    // missed.
    connect(service, &VxCorvaneMemberService::rightsArrived, host, &VGetRightsRespHost::onRightsArrived);
    service->requestDocRights(docGuid, 0);
    return true;
}

bool VxPersonalRightsWebView::asycGetJoinGroups(const QString &args)
{
    QJsonObject object;
    if (!argumentObject(args, &object)
        || !hasMembers(object, {{"limit", QJsonValue::Double},
                                {"offset", QJsonValue::Double},
                                {"taskid", QJsonValue::String},
                                {"search", QJsonValue::String}}))
        return false;
    const QString taskId = object.value(QLatin1String("taskid")).toString();
    if (!isBridgeTaskId(taskId) || !hasUserInformationService())
        return false;
    const QString search = object.value(QLatin1String("search")).toString();
    VxSecServerAsynRequestHander *requests = VxSecServerAsynRequestHander::instance();
    if (search.isEmpty()) {
        auto *host = new VGetGroupsRespHost(this, taskId);
        // SLOT names the slot as text: renaming it in the host still compiles here, but the reply
        // would no longer reach it.
        host->setReply(requests->getJoinedGroups(host, SLOT(onGetJoinedGroups())));
    } else {
        auto *host = new VSearchGroupsRespHost(this, taskId);
        host->setReply(requests->searchGroups(search, host));
    }
    return true;
}

bool VxPersonalRightsWebView::asycGetUsers(const QString &args)
{
    QJsonObject object;
    if (!argumentObject(args, &object)
        || !hasMembers(object, {{"taskid", QJsonValue::String},
                                {"search", QJsonValue::String},
                                {"fromserver", QJsonValue::Bool}}))
        return false;
    const QString taskId = object.value(QLatin1String("taskid")).toString();
    if (!isBridgeTaskId(taskId) || !hasUserInformationService())
        return false;
    const QString search = object.value(QLatin1String("search")).toString();
    if (search.isEmpty()) {
        // An empty search asks for the joined groups, just as asycGetJoinGroups does, but a host
        // of another class takes the reply.
        auto *host = new VGetUsersRespHost(this, taskId);
        host->setReply(VxSecServerAsynRequestHander::instance()->getJoinedGroups(host, SLOT(onGetJoinedGroups())));
        return true;
    }
    auto *host = new VSearchUsersRespHost(this, taskId);
    if (object.value(QLatin1String("fromserver")).toBool())
        host->startServerSearch(search);
    else
        QMetaObject::invokeMethod(host, "onSimpleSearch", Qt::QueuedConnection, Q_ARG(QString, search));
    return true;
}

bool VxPersonalRightsWebView::asycGetGroupMembers(const QString &args)
{
    QJsonObject object;
    if (!argumentObject(args, &object)
        || !hasMembers(object, {{"taskid", QJsonValue::String}, {"groupid", QJsonValue::String}}))
        return false;
    const QString taskId = object.value(QLatin1String("taskid")).toString();
    const QString groupId = object.value(QLatin1String("groupid")).toString();
    if (!isBridgeTaskId(taskId) || !personalreplies::isValidGroupId(groupId))
        return false;
    auto *host = new VGetMembersOfGroupRespHost(this, taskId);
    if (host->startRequest(groupId))
        return true;
    // The request did not start, so the host is deleted at once and the page is told with false
    // that no answer will follow.
    delete host;
    return false;
}
