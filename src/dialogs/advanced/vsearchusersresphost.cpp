#include "dialogs/advanced/vsearchusersresphost.h"

#include "dialogs/advanced/memberrecordfetch.h"
#include "dialogs/advanced/personalreplies.h"
#include "dialogs/advanced/vxpersonalrightswebview.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"

using namespace personalreplies;

VSearchUsersRespHost::VSearchUsersRespHost(VxPersonalRightsWebView *view, const QString &taskId)
    : VPersonalRespHost(view, taskId)
{
}

void VSearchUsersRespHost::startServerSearch(const QString &text)
{
    ModuleInstance *instance = moduleservices::instance();
    VxCorvaneMemberService *service = instance ? instance->memberService() : nullptr;
    if (service) {
        connect(service, &VxCorvaneMemberService::searchAnswered, this, &VSearchUsersRespHost::onSearchAnswered,
                Qt::QueuedConnection);
        m_requestId = service->searchAccount(text);
    }
    if (m_requestId.isEmpty()) {
        // Answered after the page's call has returned, as a server answer would be.
        QMetaObject::invokeMethod(this, "onSearchFailed", Qt::QueuedConnection);
        return;
    }
    armAnswerTimeout(kAnswerTimeoutMs, emptyMembersAnswer());
}

void VSearchUsersRespHost::onSimpleSearch(QString text)
{
    const VxPersonalRightsWebView *page = view();
    answer(membersAnswer(searchMembers(page ? page->memberCache() : Json::Value(), text, usesOwnPersonalPages())));
}

void VSearchUsersRespHost::onSearchAnswered(QString requestId, QString userId)
{
    if (requestId.isEmpty() || requestId != m_requestId)
        return;
    m_requestId.clear();
    if (userId.isEmpty())
        onSearchFailed();
    else
        onSearchFinished(userId);
}

void VSearchUsersRespHost::onSearchFailed()
{
    answer(emptyMembersAnswer());
}

void VSearchUsersRespHost::onSearchFinished(QString userId)
{
    bool numeric = false;
    const qint64 id = userId.toLongLong(&numeric, 10);
    if (userId.isEmpty() || !numeric || m_recordRequested) {
        if (!m_recordRequested)
            answer(emptyMembersAnswer());
        return;
    }
    m_recordRequested = true;
    auto *fetch = new MemberRecordFetch(this);
    connect(fetch, &MemberRecordFetch::finished, this, [this](const QList<Json::Value> &records) {
        const Json::Value record = records.isEmpty() ? Json::Value() : records.first();
        const Json::Value &result = record.isObject() ? record["result"] : Json::Value::nullSingleton();
        if (!result.isString() || result.asString() != "ok") {
            answer(emptyMembersAnswer());
            return;
        }
        Json::Value list(Json::arrayValue);
        list.append(record);
        answer(membersAnswer(list));
    });
    fetch->start({id});
}
