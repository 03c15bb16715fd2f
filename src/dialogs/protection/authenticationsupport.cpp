#include "dialogs/protection/authenticationsupport.h"

#include <json/value.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/accounthelpers.h"
#include "core/comref.h"
#include "core/documentfunctions.h"
#include "core/rightsmask.h"
#include "core/vxcorvaneconstants.h"
#include "core/vxcorvanesettings.h"
#include "core/vxdocumentsecurity.h"
#include "dialogs/protection/vxevidencedocinstance.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "vsecuritydocumentclient.h"

namespace {

QJsonObject storedEvidenceTips()
{
    VxCorvaneSettings settings;
    const QByteArray text = settings.value(corvane::kKeyShowEvidenceTip).toString().toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isObject() ? document.object() : QJsonObject();
}

QString principalText(const OLECHAR *id)
{
    return id ? QString::fromUtf16(reinterpret_cast<const char16_t *>(id)) : QString();
}

// The id the department principal must carry: "0" for a document without company, else
// the signed-in account's top department, asked afresh. False when that cannot be learnt.
bool expectedDepartmentId(IVDocument *doc, QString *id)
{
    if (documentCompanyId(doc, true) == 0) {
        *id = QStringLiteral("0");
        return true;
    }
    const QString session = currentSessionId();
    if (session.isEmpty())
        return false;
    Json::Value reply;
    VSecurityDocumentClient client(false);
    if (!client.GetDepartment(session, reply, true) || !reply.isObject())
        return false;
    const Json::Value &structure = reply["structre"];
    if (!structure.isObject() || !structure.isMember("id") || structure["id"].isNull())
        return false;
    jsonValueToQString(id, structure["id"]);
    return true;
}

} // namespace

bool isCurrentUserEvidenceAuthor()
{
    IVDocument *doc = activeDocument();
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    if (!security || !security->hasEvidence())
        return true;
    const QString author = VxEvidenceDocInstance::instance()->evidenceInfo(evidenceIdOfDocument(doc)).zelUserId;
    return author.isEmpty() || author == currentUserId();
}

bool isDocumentOfUserDepartment(IVDocument *doc)
{
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    if (!security || security->protectionCount() == 0)
        return false;
    IVDocumentRights *rights = security->rights();
    if (!rights)
        return false;
    int count = 0;
    if (FAILED(rights->principalCount(&count)) || (count != 1 && count != 2))
        return false;

    const QString userId = currentUserId();
    bool found = false;
    for (int i = 0; i < count; ++i) {
        ComRef<IVDocumentPrincipal> principal;
        if (FAILED(rights->principalAt(i, principal.put())) || !principal) {
            found = false;
            continue;
        }
        const QString id = principalText(principal->id());
        if (id.isEmpty()) {
            found = false;
            continue;
        }
        if (principal->type() == principal::User && id == userId)
            continue;
        if (found)
            return false;
        if (principal->type() != principal::Department || principal->rights() != (rights::Read | rights::Edit))
            return false;
        QString expected;
        if (!expectedDepartmentId(doc, &expected) || id != expected)
            return false;
        found = true;
    }
    return found;
}

int readEvidenceTipRecord(const QString &userId)
{
    const QJsonValue member = storedEvidenceTips().value(userId);
    return member.isDouble() ? member.toInt() : -1;
}

void writeEvidenceTipRecord(const QString &userId, int value)
{
    QJsonObject tips = storedEvidenceTips();
    tips.insert(userId, value);
    VxCorvaneSettings settings;
    settings.setValue(corvane::kKeyShowEvidenceTip,
                      QString::fromUtf8(QJsonDocument(tips).toJson(QJsonDocument::Compact)));
}

QHash<QString, int> &evidenceTipCache()
{
    static QHash<QString, int> cache;
    return cache;
}

int evidenceTipAgreement(const QString &userId)
{
    const QHash<QString, int> &cache = evidenceTipCache();
    const auto cached = cache.constFind(userId);
    return cached != cache.constEnd() ? cached.value() : readEvidenceTipRecord(userId);
}

void clearDocumentEvidence(IVDocument *doc)
{
    IVSecurityDocument *security = doc ? doc->securityDocument() : nullptr;
    if (security && security->hasEvidence())
        security->setEvidence(nullptr);
}

int authenticationReadOnlyAnswer(IVDocument *doc)
{
    if (!doc)
        return -1;
    IVDocReadOnlyInfo *info = nullptr;
    const HRESULT hr = doc->queryService(IVDocReadOnlyInfo::iid(), reinterpret_cast<void **>(&info));
    if (hr == E_NOINTERFACE)
        return 0;
    if (FAILED(hr) || !info)
        return -1;
    const int readOnly = info->isReadOnly() != 0 ? 1 : 0;
    info->Release();
    return readOnly;
}
