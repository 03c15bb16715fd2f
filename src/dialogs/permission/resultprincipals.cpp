/*
 * Replaces the active document's principals with those in a page's answer. The answer is checked
 * before the document is touched; then the list is refilled, committed, and the counts and company
 * value are brought in line before the rights handler runs. A failed commit stops the chain, so
 * those later steps see only a committed list.
 */
#include "dialogs/permission/resultprincipals.h"

#include <json/reader.h>
#include <json/value.h>

#include "core/comref.h"
#include "core/outsidejson.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/currentdocrightdatahandler.h"

ResultRightsWrite writeDocRightsFromResult(const QVariantMap &result, int *users, int *groups)
{
    if (result.isEmpty())
        return ResultRightsWrite::Unreadable;
    // A missing companyId reads as 0, which also turns off the flag passed to the refill.
    const qint64 companyId = result.value(QStringLiteral("companyId")).toLongLong();
    Json::Value parsed;
    const std::string docRights = result.value(QStringLiteral("docRights")).toString().toStdString();
    // An answer of another shape must not clear the list.
    if (!outsidejson::parse(docRights, &parsed) || !parsed.isObject() || !parsed["docrights"].isArray())
        return ResultRightsWrite::Unreadable;
    IVDocument *document = activeDocument();
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    IVDocumentRights *rights = security ? security->rights() : nullptr;
    // The copy has to be taken before the refill changes the list, because the commit is given the
    // earlier state.
    PrincipalListCopy before;
    before.read(rights);
    ComRef<IVPrincipalList> list;
    if (!rights || FAILED(rights->principalList(list.put())) || !list)
        return ResultRightsWrite::NotWritten;
    // A refused entry does not stop the write; it only turns the final answer into Refused.
    const bool allTaken = refillPrincipalsKeepingOwner(parsed["docrights"], list.get(), companyId != 0, users, groups);
    list->setModified(1);
    if (FAILED(commitPrincipalList(rights, list.get(), before)))
        return ResultRightsWrite::NotWritten;
    security->setPrincipalCounts(*users, *groups);
    ComRef<IVDocSecurityInfo> info;
    if (SUCCEEDED(queryInterface(security, info.put())) && info)
        info->setCompanyValue(companyId);
    security->setModified(1);
    CurrentDocRightDataHandler::instance()->dealDocRights();
    return allTaken ? ResultRightsWrite::Written : ResultRightsWrite::Refused;
}

bool resultTextIsEmpty(const QVariantMap &result, const QString &key)
{
    const QVariant value = result.value(key);
    // A number such as 0 is not empty here: only a missing value or an empty string is.
    return !value.isValid() || (value.type() == QVariant::String && value.toString().isEmpty());
}
