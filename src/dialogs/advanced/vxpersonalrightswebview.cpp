#include "dialogs/advanced/vxpersonalrightswebview.h"

#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/simulatedclicknotify.h"
#include "dialogs/advanced/vxpersonalrightsjsobject.h"

VxPersonalRightsWebView::VxPersonalRightsWebView(QWidget *parent)
    : VxPermissionWebView(parent)
    , m_personalJsObject(new VxPersonalRightsJsObject(this))
{
}

VxPersonalRightsWebView::~VxPersonalRightsWebView()
{
    delete m_personalJsObject;
}

QObject *VxPersonalRightsWebView::bridgeObject() const
{
    return m_personalJsObject;
}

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
    if (command == QLatin1String("asycIsBindWechat"))
        return QVariant(asycIsBindWechat(args.toString()));
    if (command == QLatin1String("asycGetDocWxappCode"))
        return QVariant(asycGetDocWxappCode(args.toString()));
    return execCommand(cmd, args);
}

// The personal data commands have no response hosts yet: no answer follows.
bool VxPersonalRightsWebView::asycGetDocRights(const QString &args)
{
    Q_UNUSED(args);
    return false;
}

bool VxPersonalRightsWebView::asycGetJoinGroups(const QString &args)
{
    Q_UNUSED(args);
    return false;
}

bool VxPersonalRightsWebView::asycGetUsers(const QString &args)
{
    Q_UNUSED(args);
    return false;
}

bool VxPersonalRightsWebView::asycGetGroupMembers(const QString &args)
{
    Q_UNUSED(args);
    return false;
}
