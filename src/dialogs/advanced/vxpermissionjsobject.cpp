#include "dialogs/advanced/vxpermissionjsobject.h"

#include <QApplication>
#include <QEvent>

#include "core/hostdocumenthelpers.h"
#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/bridgeprotocol.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxcorvanewebviewdlg.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "tips/permissionpromptswitches.h"
#include "tips/vxpermissionsavemodifiedrightstip.h"
#include "tips/vxpermissonaccepttip.h"
#include "vxapplication.h"
#include "vxmainwindow.h"

VxPermissionJsObject::VxPermissionJsObject(VxPermissionWebView *view)
    : m_view(view)
{
}

VxPermissionJsObject::~VxPermissionJsObject() = default;

QWidget *VxPermissionJsObject::dialogParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return VxApplication::currentMainWindow();
}

QVariant VxPermissionJsObject::setWindowSize(QString w, QString h)
{
    if (m_view)
        m_view->setWindowSize(w.toInt(nullptr, 10), h.toInt(nullptr, 10));
    return QVariant(1);
}

QVariant VxPermissionJsObject::getParamData()
{
    return QVariant(m_paramData);
}

void VxPermissionJsObject::setRetData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retData, data);
}

void VxPermissionJsObject::setRetEditRightData(QVariant data)
{
    keepNonEmptyBridgeText(&m_retEditRightData, data);
}

QVariant VxPermissionJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                            QVariant cancelText, QVariant isDelete)
{
    return bridgeNativeMsgbox(title, msg, bOnlyOk, okText, cancelText, isDelete);
}

QVariant VxPermissionJsObject::nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText,
                                            QVariant cancelText)
{
    return nativeMsgbox(title, msg, bOnlyOk, okText, cancelText, QVariant(false));
}

void VxPermissionJsObject::CopyToClipboard(QVariant text)
{
    copyToClipboard(text.toString());
}

QVariant VxPermissionJsObject::execCommand(QVariant cmd, QVariant args)
{
    const QString command = cmd.toString();
    if (command.isEmpty())
        return QVariant();
    if (command == QLatin1String("cmdGetRightPrincipal"))
        return VxCorvaneWebviewDlg::openPrincipalPage(args.toString());
    if (command == QLatin1String("SaveAsNormalDoc")) {
        // Only an account that may save the document as another file gets a copy without
        // protection; the page is told with false.
        if (!maySaveActiveDocumentAsCopy())
            return QVariant(false);
        saveAsNormalDoc();
        return QVariant();
    }
    if (command == QLatin1String("saveDocRights"))
        return saveDocRights();
    if (command == QLatin1String("cmdSaveModifiedRights"))
        return saveModifiedRights();
    if (command == QLatin1String("retRightsData")) {
        setRetEditRightData(args);
        return QVariant();
    }
    if (command == QLatin1String("asycIsBindWechat"))
        return QVariant(m_view && m_view->asycIsBindWechat(args.toString()));
    if (command == QLatin1String("asycGetDocWxappCode"))
        return QVariant(m_view && m_view->asycGetDocWxappCode(args.toString()));
    return m_view ? m_view->execCommand(cmd, args) : QVariant();
}

QVariant VxPermissionJsObject::getClientApiVersion()
{
    return QVariant(kBridgeClientApiVersion);
}

QVariant VxPermissionJsObject::openUrlWindow(QVariant url, QVariant showTitleBar, QVariant width, QVariant height,
                                             QVariant paramData)
{
    return VxCorvaneWebviewDlg::openUrlWindow(url.toString(), showTitleBar.toBool(), width.toInt(), height.toInt(),
                                              paramData.toString());
}

void VxPermissionJsObject::accept()
{
    if (m_view)
        m_view->accept();
}

void VxPermissionJsObject::reject()
{
    if (m_view)
        m_view->reject();
}

bool VxPermissionJsObject::event(QEvent *event)
{
    // deleteLater() is a public slot, so a page could call it; the view alone deletes the
    // object, directly.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

QVariant VxPermissionJsObject::saveDocRights()
{
    // The page writes rights after this answer: refused for an account that may not.
    if (!mayManageActiveDocumentRights())
        return QVariant(0);
    if (!isApplyPermissionPromptOn() || !canAuthorizeDocument(activeDocument())
        || !isFirstOccurrence(activeDocumentFileName()))
        return QVariant(1);
    sendUsageEvent(3, 9);
    VxPermissonAcceptTip tip(dialogParent());
    const int result = tip.exec();
    sendUsageEvent(3, result == 1 ? 10 : 11);
    return QVariant(result);
}

QVariant VxPermissionJsObject::saveModifiedRights()
{
    if (!isSaveModifiedPermissionPromptOn())
        return QVariant(0);
    VxPermissionSaveModifiedRightsTip tip(dialogParent());
    return QVariant(tip.exec());
}

void VxPermissionJsObject::saveAsNormalDoc()
{
    if (m_view)
        m_view->reject();
    sendUsageEvent(3, 26);
    saveActiveDocumentAsNormal();
}
