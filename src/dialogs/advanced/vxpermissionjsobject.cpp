#include "dialogs/advanced/vxpermissionjsobject.h"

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

VxPermissionJsObject::VxPermissionJsObject(VxPermissionWebView *view)
    : VxBridgeObject(view)
{
}

VxPermissionJsObject::~VxPermissionJsObject() = default;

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
        return QVariant(bridgeView() && bridgeView()->asycIsBindWechat(args.toString()));
    if (command == QLatin1String("asycGetDocWxappCode"))
        return QVariant(bridgeView() && bridgeView()->asycGetDocWxappCode(args.toString()));
    return bridgeView() ? bridgeView()->execCommand(cmd, args) : QVariant();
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
    if (bridgeView())
        bridgeView()->reject();
    sendUsageEvent(3, 26);
    saveActiveDocumentAsNormal();
}
