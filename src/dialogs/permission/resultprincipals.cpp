#include "dialogs/permission/resultprincipals.h"

#include <json/reader.h>
#include <json/value.h>

#include "core/comref.h"
#include "core/outsidejson.h"
#include "core/rightsrecords.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"

bool writeDocRightsFromResult(const QVariantMap &result, int *users, int *groups)
{
    if (result.isEmpty())
        return false;
    const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
    Json::Value parsed;
    const std::string docRights = result.value(QStringLiteral("docRights")).toString().toStdString();
    // Anything else would leave the owner alone on an enabled list.
    if (!outsidejson::parse(docRights, &parsed) || !parsed.isObject() || !hasUsablePrincipal(parsed["docrights"]))
        return false;
    IVDocumentRights *rights = activeDocumentRights();
    ComRef<IVPrincipalList> list;
    if (!rights || FAILED(rights->principalList(list.put())) || !list)
        return false;
    ComRef<IVPermission> owner;
    list->owner(owner.put());
    QString ownerId;
    int ownerType = 0;
    unsigned int ownerRights = 0;
    if (owner) {
        ownerId = tlv::fromBstr(owner->principalId());
        ownerType = owner->principalType();
        ownerRights = owner->rightsBits();
    }
    list->clear();
    buildPrincipalsJsonWithRights(parsed["docrights"], list.get(), companyId != 0, users, groups);
    if (owner)
        list->setOwner(reinterpret_cast<const OLECHAR *>(ownerId.utf16()), ownerType, ownerRights, 0);
    list->setModified(1);
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security || !security->rights())
        return false;
    security->rights()->setPrincipalList(list.get());
    security->setPrincipalCounts(*users, *groups);
    ComRef<IVDocSecurityInfo> info;
    if (SUCCEEDED(queryInterface(security, info.put())) && info)
        info->setCompanyValue(companyId);
    security->setModified(1);
    CurrentDocRightDataHandler::instance()->dealDocRights();
    return true;
}
