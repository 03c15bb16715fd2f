#include "dialogs/advanced/vxpersonalrightsjsobject.h"

#include <QEvent>

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpermissionjsobject.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "tips/permissionpromptswitches.h"
#include "tips/vxpermissionsavemodifiedrightstip.h"
#include "tips/vxpermissonaccepttip.h"

VxPersonalRightsJsObject::VxPersonalRightsJsObject(VxPersonalRightsWebView *view)
    : m_view(view)
{
}

VxPersonalRightsJsObject::~VxPersonalRightsJsObject() = default;

QVariant VxPersonalRightsJsObject::getParamData()
{
    return QVariant(m_paramData);
}

QVariant VxPersonalRightsJsObject::setWindowSize(QString w, QString h)
{
    if (m_view)
        m_view->setWindowSize(w.toInt(nullptr, 10), h.toInt(nullptr, 10));
    return QVariant(1);
}

void VxPersonalRightsJsObject::setRetData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retData, data);
}

void VxPersonalRightsJsObject::setRetEditRightData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retEditRightData, data);
}

QVariant VxPersonalRightsJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                                QVariant cancelText, QVariant isDelete)
{
    return bridgeNativeMsgbox(title, msg, bOnlyOk, okText, cancelText, isDelete);
}

QVariant VxPersonalRightsJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                                QVariant cancelText)
{
    return nativeMsgbox(title, msg, bOnlyOk, okText, cancelText, QVariant(false));
}

void VxPersonalRightsJsObject::CopyToClipboard(QVariant text)
{
    copyToClipboard(text.toString());
}

QVariant VxPersonalRightsJsObject::execCommand(QVariant cmd, QVariant args)
{
    const QString command = cmd.toString();
    if (command.isEmpty())
        return QVariant();
    if (command == QLatin1String("SaveAsNormalDoc"))
        return saveAsNormalDoc();
    if (command == QLatin1String("saveDocRights"))
        return saveDocRights();
    if (command == QLatin1String("cmdSaveModifiedRights"))
        return saveModifiedRights();
    return m_view ? m_view->execPageCommand(cmd, args) : QVariant();
}

QVariant VxPersonalRightsJsObject::saveAsNormalDoc()
{
    // A copy without protection only for an account that may save the document as another
    // file; the page is told with false.
    if (!maySaveActiveDocumentAsCopy())
        return QVariant(false);
    if (m_view)
        m_view->reject();
    sendUsageEvent(3, 26);
    saveActiveDocumentAsNormal();
    return QVariant();
}

QVariant VxPersonalRightsJsObject::saveDocRights()
{
    // The page writes rights after this answer: refused for an account that may not.
    if (!mayManageActiveDocumentRights())
        return QVariant(0);
    if (!isApplyPermissionPromptOn() || !canAuthorizeDocument(activeDocument())
        || !isFirstOccurrence(activeDocumentFileName()))
        return QVariant(1);
    VxPermissonAcceptTip tip(VxPermissionJsObject::dialogParent());
    const int result = tip.exec() == 1 ? 1 : 0;
    int value = 19;
    if (result == 1)
        value = tip.isCheckBoxChecked() ? 20 : 18;
    sendUsageEventArgs(8, value, QString(), QString());
    return QVariant(result);
}

QVariant VxPersonalRightsJsObject::saveModifiedRights()
{
    if (!isSaveModifiedPermissionPromptOn())
        return QVariant(0);
    VxPermissionSaveModifiedRightsTip tip(VxPermissionJsObject::dialogParent());
    return QVariant(tip.exec() == 1 ? 1 : 0);
}

void VxPersonalRightsJsObject::accept()
{
    if (m_view)
        m_view->accept();
}

void VxPersonalRightsJsObject::reject()
{
    if (m_view)
        m_view->reject();
}

bool VxPersonalRightsJsObject::event(QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}
