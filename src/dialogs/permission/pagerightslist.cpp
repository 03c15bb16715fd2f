/*
 * Turns a page's JSON answer into PageRight records. The text reader unwraps the "docrights"
 * member and hands it to the array reader, which checks the elements one by one and publishes its
 * result at the end.
 */
#include "dialogs/permission/pagerightslist.h"

#include <json/value.h>

#include "core/outsidejson.h"
#include "core/rightsmask.h"
#include "core/rightsrecords.h"

namespace {

// A whole number from 0 up, of any size; ids this client does not know count too.
bool isOperationId(const Json::Value &op)
{
    // The numeric test comes first, so an id written as text, such as "3", is refused; -1 is
    // refused by its sign.
    const std::optional<QString> digits = op.isNumeric() ? outsidejson::id(op) : std::nullopt;
    return digits && !digits->startsWith(QLatin1Char('-'));
}

bool readEntry(const Json::Value &element, PageRight *entry, bool useHostConversion)
{
    // Looking up a member by name needs an object, so other kinds must be turned away first.
    if (!element.isObject())
        return false;
    const Json::Value &id = element["principalid"];
    const Json::Value &type = element["principaltype"];
    const Json::Value &operations = element["operationids"];
    const std::optional<QString> idText = outsidejson::id(id);
    if (!idText)
        return false;
    // The entry is filled before the checks below are done, so the caller must drop it on false.
    entry->id = *idText;
    // Pages and servers write the type as a number or as its decimal text.
    int principalType = 0;
    if (entry->id.trimmed().isEmpty() || !principalTypeOf(type, &principalType) || principalType < principal::User
        || principalType > principal::Department2 || !operations.isArray())
        return false;
    // Ids this client does not know give no right; the entry still counts.
    for (const Json::Value &op : operations) {
        // A null operation is passed over: [null, 3] is accepted, [-1, 3] refuses the entry.
        if (!op.isNull() && !isOperationId(op))
            return false;
    }
    entry->type = principalType;
    const Json::Value &title = element["principaltitle"];
    entry->title = title.isString() ? QString::fromStdString(title.asString()) : QString();
    // Only the low eight bits are kept: 0x1FF would be stored as 0xFF.
    entry->rights = serverToClientRights(operations, useHostConversion) & 0xFFu;
    return true;
}

} // namespace

bool readPageRights(const Json::Value &value, QVector<PageRight> *out, OddEntry odd, bool useHostConversion)
{
    out->clear();
    if (!value.isArray())
        return false;
    QVector<PageRight> entries;
    for (const Json::Value &element : value) {
        PageRight entry;
        if (!readEntry(element, &entry, useHostConversion)) {
            // With one bad element among three, Skip yields two entries and true, RefuseAll an
            // empty list and false.
            if (odd == OddEntry::Skip)
                continue;
            return false;
        }
        entries.append(entry);
    }
    *out = entries;
    return true;
}

bool readPageRightsText(const QByteArray &json, QVector<PageRight> *out, bool useHostConversion)
{
    out->clear();
    Json::Value root;
    if (!outsidejson::parse(json.constData(), json.constData() + json.size(), &root) || !root.isObject())
        return false;
    return readPageRights(root["docrights"], out, OddEntry::RefuseAll, useHostConversion);
}
