/*
 * Carries principal records between JSON and the host's rights object. Incoming arrays run through
 * applyAll, which passes each element to applyPrincipal and so to the host's setPrincipal;
 * outgoing lists are built entry by entry under the same key names. Rights masks are translated by
 * the rightsmask functions both ways. Entries obtained from the rights object are references,
 * released either by ComRef or by an explicit Release.
 */
#include "core/rightsrecords.h"

#include <QCoreApplication>

#include <limits>

#include <json/value.h>

#include "core/bstrholder.h"
#include "core/comref.h"
#include "core/outsidejson.h"
#include "core/rightsmask.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"

namespace {

// The object must be a JSON object or null, as find requires. Unlike operator[] on a mutable
// value, the lookup adds no member. The static null allows a reference to be returned for a
// missing key; a found member lives only as long as its object.
const Json::Value &member(const Json::Value &object, const char *key)
{
    static const Json::Value null;
    const Json::Value *found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : null;
}

QString textOf(const Json::Value &value)
{
    QString text;
    jsonValueToQString(&text, value);
    return text;
}

QString fromUtf16(const OLECHAR *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

IVDocumentRights *rightsOfDocument(IVDocument *document)
{
    // The pointer is passed on without taking a reference, and the callers here do not release it.
    IVSecurityDocument *security = document ? document->securityDocument() : nullptr;
    return security ? security->rights() : nullptr;
}

// Applies one element; true when the host took it and it carried rights and a signed
// integer type, which is then in *type. *failure is the host's failure to take it or its
// title; an entry the host rejects as invalid (E_INVALIDARG) is no failure, it is left out.
bool applyPrincipal(const Json::Value &element, IVDocumentRights *rights, bool useHostConversion, int *type,
                    HRESULT *failure)
{
    *failure = S_OK;
    // Has to come before the member lookups, which need an object.
    if (!element.isObject())
        return false;
    const Json::Value &id = member(element, "principalid");
    const Json::Value &typeValue = member(element, "principaltype");
    const Json::Value &operationIds = member(element, "operationids");
    const Json::Value &title = member(element, "principaltitle");

    const RightsMask bits = serverToClientRights(operationIds, useHostConversion);
    const QString idText = textOf(id);
    bool numeric = false;
    // Going through text lets "2" and 2 both reach the host as type 2; a type that does not parse
    // is sent as 0.
    const long principalType = textOf(typeValue).toLong(&numeric, 10);

    const BstrHolder bstr = BstrHolder::fromText(idText);
    ComRef<IVPermission> entry;
    // Comes before the title, because the title is set on the entry this call returns.
    const HRESULT set = rights->setPrincipal(bstr.get(), numeric ? static_cast<int>(principalType) : 0, bits, entry.put());
    if (FAILED(set) && set != E_INVALIDARG)
        *failure = set;
    const bool taken = static_cast<bool>(entry);
    // A missing or null title leaves the entry's title alone, whereas an empty string is passed on
    // as a title.
    if (entry && !title.isNull()) {
        // Kept in a named variable because utf16() points into it and must stay valid during the
        // call.
        const QString titleText = textOf(title);
        const HRESULT titled = entry->setTitle(reinterpret_cast<const OLECHAR *>(titleText.utf16()));
        if (FAILED(titled))
            *failure = titled;
    }

    // Counting is stricter than applying: a type sent as the text "2" is set on the rights object
    // above but is not counted.
    const std::optional<qint64> counted = outsidejson::integer(
        typeValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), outsidejson::IntegersOnly);
    if (!taken || bits == 0 || !counted)
        return false;
    *type = static_cast<int>(*counted);
    return true;
}

HRESULT applyAll(const Json::Value &principals, IVDocumentRights *rights, bool useHostConversion, int *users,
                 int *others)
{
    // Null is treated as an empty list and succeeds without touching the rights object.
    if (!rights || (!principals.isArray() && !principals.isNull()))
        return E_INVALIDARG;
    HRESULT first = S_OK;
    for (Json::ArrayIndex i = 0; i < principals.size(); ++i) {
        int type = 0;
        HRESULT failure = S_OK;
        const bool counted = applyPrincipal(principals[i], rights, useHostConversion, &type, &failure);
        // Keeps the earliest failure while the loop goes on, so one refused entry does not hold
        // back the rest.
        if (SUCCEEDED(first))
            first = failure;
        if (counted && users && others)
            ++(type == principal::User ? *users : *others);
    }
    return first;
}

bool isUsablePrincipal(const Json::Value &element)
{
    if (!element.isObject())
        return false;
    const Json::Value &id = member(element, "principalid");
    int type = 0;
    // isIntegral accepts a real without a fraction, such as 7.0, but not a boolean.
    if (!(id.isString() || id.isIntegral()) || !principalTypeOf(member(element, "principaltype"), &type))
        return false;
    return !textOf(id).isEmpty();
}

} // namespace

bool principalTypeOf(const Json::Value &value, int *type)
{
    if (!type)
        return false;
    // The limits of int are passed as the range, so the cast below cannot cut the value.
    const std::optional<qint64> read = outsidejson::integer(value, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max(), outsidejson::Text);
    if (!read)
        return false;
    *type = static_cast<int>(*read);
    return true;
}

bool hasUsablePrincipal(const Json::Value &principals)
{
    if (!principals.isArray())
        return false;
    for (const Json::Value &element : principals) {
        if (isUsablePrincipal(element))
            return true;
    }
    return false;
}

HRESULT applyPrincipalsToRights(const Json::Value &principals, IVDocumentRights *rights, bool useHostConversion)
{
    return applyAll(principals, rights, useHostConversion, nullptr, nullptr);
}

HRESULT applyPrincipalsToRightsCounting(const Json::Value &principals, IVDocumentRights *rights,
                                        bool useHostConversion, int *users, int *others)
{
    // applyAll counts only when it gets both pointers, so the totals are kept in locals and a
    // caller may pass just one. The outputs are written on failure too; a null rights object gives
    // 0 and 0.
    int u = 0;
    int o = 0;
    const HRESULT hr = applyAll(principals, rights, useHostConversion, &u, &o);
    if (users)
        *users = u;
    if (others)
        *others = o;
    return hr;
}

bool documentListCounts(IVDocumentRights *rights, int *users, int *others)
{
    int u = 0;
    int o = 0;
    int count = 0;
    bool read = rights && SUCCEEDED(rights->count(&count));
    for (int i = 0; read && i < count; ++i) {
        ComRef<IVPermission> entry;
        if (FAILED(rights->item(i, entry.put())) || !entry) {
            read = false;
            // Clearing the flag ends the loop through its condition. The counts written afterwards
            // cover only the entries read before the failure.
            continue;
        }
        // An entry with an empty mask is listed but not counted. "No access" is a bit of its own
        // (0x20), so such an entry does count.
        if (entry->rightsBits() != 0)
            ++(entry->principalType() == principal::User ? u : o);
    }
    if (users)
        *users = u;
    if (others)
        *others = o;
    return read;
}

void applyPrincipalsToDocument(IVDocument *document, const Json::Value &principals, bool useHostConversion)
{
    IVDocumentRights *rights = rightsOfDocument(document);
    if (!rights)
        return;
    applyPrincipalsToRights(principals, rights, useHostConversion);
    // The switch follows the object's whole list, not the array just applied, so entries it
    // already held also keep it enabled.
    int count = 0;
    rights->count(&count);
    rights->setEnabled(count > 0 ? 1 : 0);
}

void rightsToDocRightsJson(IVDocumentRights *rights, Json::Value *out)
{
    // *out must be an object or null, because setting a member by key on another JSON type is an
    // error in JsonCpp.
    if (!rights || !out || (!out->isObject() && !out->isNull()))
        return;
    int count = 0;
    if (FAILED(rights->count(&count)) || count <= 0)
        return;
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        IVPermission *entry = nullptr;
        rights->item(i, &entry);
        if (!entry)
            continue;
        Json::Value record(Json::objectValue);
        // The texts are copied into the record before the entry is released below.
        record["principalid"] = utf8(fromUtf16(entry->principalId()));
        record["principaltitle"] = utf8(fromUtf16(entry->title()));
        // Indexing creates the member, and the call then fills it in place with 32 elements.
        rightsMaskToOperationIds(entry->rightsBits(), &record["operationids"]);
        record["principaltype"] = Json::Value(entry->principalType());
        list[static_cast<Json::ArrayIndex>(i)] = record;
        entry->Release();
    }
    (*out)["docrights"] = list;
}

void currentRightsJson(IVDocumentRights *rights, Json::Value *out)
{
    if (!rights || !out)
        return;
    IVPermission *entry = nullptr;
    // The result and the pointer are tested apart: an entry that arrives with a failure code is
    // not read, yet it is still released.
    const HRESULT hr = rights->currentPermission(&entry);
    if (!entry)
        return;
    if (SUCCEEDED(hr))
        rightsMaskToOperationIds(entry->rightsBits(), out);
    entry->Release();
}

bool answersForDocument(const Json::Value &answer, const QString &docGuid)
{
    if (!answer.isObject())
        return false;
    const Json::Value &named = member(answer, "docguid");
    // The comparison is exact and case-sensitive, and a docguid sent as a number is compared by
    // its digits.
    return named.isNull() || textOf(named) == docGuid;
}

QStringList currentRightDisplayNames(IVDocument *document)
{
    QStringList names;
    IVDocumentRights *rights = rightsOfDocument(document);
    if (!rights)
        return names;
    IVPermission *entry = nullptr;
    const HRESULT hr = rights->currentPermission(&entry);
    if (!entry)
        return names;
    // The mask is copied out first, since the entry must not be used after Release.
    const RightsMask bits = SUCCEEDED(hr) ? entry->rightsBits() : 0;
    entry->Release();
    // The table holds only the source texts marked for translation. They are translated on each
    // call, so the names follow the translators installed at that moment.
    static const struct
    {
        RightsMask bit;
        const char *name;
    } kNames[] = {
        {rights::Read, QT_TRANSLATE_NOOP("QObject", "read")},     {rights::Edit, QT_TRANSLATE_NOOP("QObject", "edit")},
        {rights::Copy, QT_TRANSLATE_NOOP("QObject", "copy")},     {rights::Print, QT_TRANSLATE_NOOP("QObject", "print")},
        {rights::SaveAs, QT_TRANSLATE_NOOP("QObject", "saveas")}, {rights::Auth, QT_TRANSLATE_NOOP("QObject", "auth")},
    };
    for (const auto &n : kNames) {
        if (bits & n.bit)
            names << QCoreApplication::translate("QObject", n.name);
    }
    return names;
}
