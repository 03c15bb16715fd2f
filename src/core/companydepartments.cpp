#include "core/companydepartments.h"

#include <json/value.h>

#include <QStringList>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/rightsmask.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "vrtauth.h"
#include "vsecuritydocumentclient.h"

namespace {

bool departmentReply(bool protecting, Json::Value *reply)
{
    const QString session = currentSessionId();
    if (session.isEmpty())
        return false;
    VSecurityDocumentClient client(false);
    return client.GetDepartment(session, *reply, protecting) && !reply->isNull();
}

const OLECHAR *olestr(const QString &text)
{
    return reinterpret_cast<const OLECHAR *>(text.utf16());
}

} // namespace

bool protectForCompanyDepartment(IVDocument *document)
{
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    if (!security)
        return false;
    if (security->protectionCount() != 0)
        return true;
    IVDocumentRights *rights = security->rights();
    if (!rights)
        return false;
    ComRef<IVDocumentRights> fresh;
    if (FAILED(rights->createRights(fresh.put())) || !fresh)
        return false;
    if (currentSessionId().isEmpty())
        return false;

    const QString companyText = currentCompanyId();
    bool isNumber = false;
    const qint64 company = companyText.toLongLong(&isNumber, 10);
    qint64 companyNumber = 0;
    if (!companyText.isEmpty() && isNumber && company != 0) {
        Json::Value reply;
        if (!departmentReply(true, &reply) || !reply.isObject())
            return false;
        const Json::Value &structure = reply["structre"];
        if (!structure.isObject() || structure["id"].isNull())
            return false;
        // The id comes as text or as a number; without one the document would be
        // protected for nobody.
        const Json::Value &idValue = structure["id"];
        QString id;
        if (idValue.isString() || idValue.isIntegral())
            jsonValueToQString(&id, idValue);
        if (id.isEmpty())
            return false;
        fresh->addPrincipal(olestr(id), principal::Department, rights::Read | rights::Edit, nullptr);
        companyNumber = company;
    } else {
        fresh->addPrincipal(olestr(QStringLiteral("0")), principal::Department, rights::Read | rights::Edit, nullptr);
    }
    ComRef<IVDocSecurityInfo> info;
    if (SUCCEEDED(queryInterface(security, info.put())) && info)
        info->setCompanyId(companyNumber);
    fresh->setEnabled(1);
    rights->assign(fresh.get());
    security->setRightsChanged(1);
    return true;
}

bool topDepartment(QString *id, QString *name)
{
    Json::Value reply;
    if (!departmentReply(false, &reply) || !reply.isObject())
        return false;
    const Json::Value &structure = reply["structre"];
    if (!structure.isObject() || structure["id"].isNull() || structure["name"].isNull())
        return false;
    QString idText;
    QString nameText;
    jsonValueToQString(&idText, structure["id"]);
    jsonValueToQString(&nameText, structure["name"]);
    if (id)
        *id = idText;
    if (name)
        *name = nameText;
    return true;
}

RightsMask topDeptPermissions()
{
    RightsMask mask = rights::Read;
    const QStringList parts =
        vrt::auth::getStringInfo(QStringLiteral("support/TopDeptPermissions")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const unsigned int operationId = part.trimmed().toUInt(&ok, 10);
        mask |= Server2ClientRightsOperation(ok ? operationId : 0);
    }
    return mask;
}

void addTopDepartmentIfEmpty(IVDocumentRights *rights)
{
    if (!rights)
        return;
    int count = 0;
    rights->count(&count);
    if (count > 0)
        return;
    QString id;
    QString name;
    if (!topDepartment(&id, &name))
        return;
    ComRef<IVPermission> entry;
    if (SUCCEEDED(rights->addPrincipal(olestr(id), principal::Department, topDeptPermissions(), entry.put())) && entry)
        entry->setTitle(olestr(name));
}
