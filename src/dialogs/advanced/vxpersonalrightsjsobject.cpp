/*
 * Answers the commands of a personal-rights page: three are handled here with permission checks,
 * prompts and usage events, and the others go to the view's execPageCommand. The returned QVariant
 * is the answer to the page, and a prompt delays it until its exec() returns.
 */
#include "dialogs/advanced/vxpersonalrightsjsobject.h"

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/advanced/bridgeslots.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "tips/permissionpromptswitches.h"
#include "tips/vxpermissionsavemodifiedrightstip.h"
#include "tips/vxpermissonaccepttip.h"

VxPersonalRightsJsObject::VxPersonalRightsJsObject(VxPersonalRightsWebView *view)
    : VxBridgeObject(view)
    , m_view(view)
{
}

VxPersonalRightsJsObject::~VxPersonalRightsJsObject() = default;

QVariant VxPersonalRightsJsObject::execCommand(QVariant cmd, QVariant args)
{
    const QString command = cmd.toString();
    if (command.isEmpty())
        return QVariant();
    // Names are compared with case, so "saveAsNormalDoc" would not match here and would go on to
    // the view.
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
    // Answers 1 without asking when the prompt is off, the document cannot be authorized or its
    // file name is not a first occurrence; the tests stop at the first one that settles it.
    if (!isApplyPermissionPromptOn() || !canAuthorizeDocument(activeDocument())
        || !isFirstOccurrence(activeDocumentFileName()))
        return QVariant(1);
    VxPermissonAcceptTip tip(dialogParent());
    const int result = tip.exec() == 1 ? 1 : 0;
    // The event value tells the outcomes apart: 19 when not accepted, 20 when accepted with the
    // box ticked, 18 when accepted without it.
    int value = 19;
    if (result == 1)
        value = tip.isCheckBoxChecked() ? 20 : 18;
    sendUsageEventArgs(8, value, QString(), QString());
    return QVariant(result);
}

QVariant VxPersonalRightsJsObject::saveModifiedRights()
{
    // With this prompt off the answer is 0, whereas saveDocRights answers 1 when its own prompt is
    // off.
    if (!isSaveModifiedPermissionPromptOn())
        return QVariant(0);
    VxPermissionSaveModifiedRightsTip tip(dialogParent());
    return QVariant(tip.exec() == 1 ? 1 : 0);
}
