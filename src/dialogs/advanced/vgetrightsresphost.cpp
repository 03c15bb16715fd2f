#include "dialogs/advanced/vgetrightsresphost.h"

#include "dialogs/advanced/personalreplies.h"
#include "service/vxcorvaneoptrunable.h"

VGetRightsRespHost::VGetRightsRespHost(VxPersonalRightsWebView *view, const QString &taskId, const QString &docGuid)
    : VPersonalRespHost(view, taskId)
    , m_docGuid(docGuid)
{
    // The fetch ends within its own transfer limit; its signal then needs a moment more.
    armAnswerTimeout(static_cast<int>(VxCorvaneOptRunable::kTimeoutSeconds) * 1000 + 5000, QStringLiteral("null"));
}

void VGetRightsRespHost::onRightsArrived(const QString &docGuid, const Json::Value &rights)
{
    if (isAnswered() || docGuid != m_docGuid)
        return;
    if (rights.isObject() && rights.isMember("docrights"))
        m_rights = rights;
    answer(personalreplies::rightsAnswer(m_rights));
}
