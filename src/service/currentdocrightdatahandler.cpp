#include "service/currentdocrightdatahandler.h"

#include <json/value.h>

#include <QTimer>

#include "core/comref.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxdocumentsecurity.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/vxcorvanememberservice.h"

namespace {

constexpr int kRequestRefusalMs = 5000;

} // namespace

CurrentDocRightDataHandler *CurrentDocRightDataHandler::instance()
{
    static CurrentDocRightDataHandler *handler = new CurrentDocRightDataHandler;
    return handler;
}

CurrentDocRightDataHandler::CurrentDocRightDataHandler() = default;

bool CurrentDocRightDataHandler::requestDocRights()
{
    const QString guid = documentGuid(activeDocument());
    if (guid.isEmpty())
        return false;
    if (rightsRequestPending && rightsRequestTime.isValid() && rightsRequestTime.elapsed() < kRequestRefusalMs)
        return false;
    VxCorvaneInstance *instance = VxCorvaneInstance::instance();
    VxCorvaneMemberService *service = instance ? instance->memberService() : nullptr;
    if (!service)
        return false;
    connect(service, &VxCorvaneMemberService::rightsArrived, this, &CurrentDocRightDataHandler::onRightsArrived,
            Qt::UniqueConnection);
    rightsRequestPending = true;
    rightsRequestTime.start();
    pendingGuid = guid;
    service->requestDocRights(guid, -1);
    return true;
}

void CurrentDocRightDataHandler::onRightsArrived(const QString &docGuid, const Json::Value &rights)
{
    if (!rightsRequestPending || docGuid != pendingGuid)
        return;
    rightsRequestPending = false;
    if (docGuid != documentGuid(activeDocument()) || !rights.isObject() || !rights.isMember("docrights"))
        return;
    const bool company = rights.isMember("companyid") && rights["companyid"].isIntegral()
                         && rights["companyid"].asLargestInt() != 0;
    if (!writeDocRightsToActiveDocument(rights["docrights"], company))
        return;
    dealDocRights();
    emit sig_finishedDealDocRights();
}

bool CurrentDocRightDataHandler::requestAvatarDatas()
{
    // Pictures come with the avatar service; until then the principals are shown by name.
    if (avatarRequestPending || !dealDocRights())
        return false;
    avatarRequestPending = true;
    QTimer::singleShot(0, this, [this] {
        avatarRequestPending = false;
        emit sig_finishedDealAvatarDatas();
    });
    return true;
}

bool CurrentDocRightDataHandler::currentDocRights(QVector<AvatarItem> *out)
{
    const QString guid = documentGuid(activeDocument());
    if (guid.isEmpty() || !principalsByDocument.contains(guid))
        return false;
    if (out)
        *out = principalsByDocument.value(guid);
    return true;
}

bool CurrentDocRightDataHandler::dealDocRights()
{
    IVDocument *document = activeDocument();
    const QString guid = documentGuid(document);
    IVDocumentRights *rights = activeDocumentRights();
    if (guid.isEmpty() || !rights)
        return false;
    int count = 0;
    rights->count(&count);
    QVector<AvatarItem> items;
    for (int i = 0; i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(rights->item(i, entry.put())) || !entry)
            continue;
        AvatarItem item;
        item.id = tlv::fromBstr(entry->principalId());
        item.key = principalKey(item.id, entry->principalType());
        item.name = tlv::fromBstr(entry->title());
        item.isUser = entry->principalType() == principal::User;
        items.append(item);
    }
    principalsByDocument.insert(guid, items);
    return true;
}

bool writeDocRightsToActiveDocument(const Json::Value &docRights, bool bEnt)
{
    IVDocument *document = activeDocument();
    IVDocumentRights *rights = activeDocumentRights();
    if (!document || !rights || !docRights.isArray())
        return false;
    rights->clearPrincipals();
    applyPrincipalsToDocument(document, docRights, bEnt);
    return true;
}
