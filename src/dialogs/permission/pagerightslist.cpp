#include "dialogs/permission/pagerightslist.h"

#include <memory>

#include <json/reader.h>
#include <json/value.h>

#include "core/rightsmask.h"
#include "core/rightsrecords.h"

namespace {

bool readEntry(const Json::Value &element, PageRight *entry)
{
    if (!element.isObject())
        return false;
    const Json::Value &id = element["principalid"];
    const Json::Value &type = element["principaltype"];
    const Json::Value &operations = element["operationids"];
    if (id.isString())
        entry->id = QString::fromStdString(id.asString());
    else if (id.isInt64())
        entry->id = QString::number(id.asInt64());
    else if (id.isUInt64())
        entry->id = QString::number(id.asUInt64());
    else
        return false;
    // Pages and servers write the type as a number or as its decimal text.
    int principalType = 0;
    if (entry->id.trimmed().isEmpty() || !principalTypeOf(type, &principalType) || principalType < principal::User
        || principalType > principal::Department2 || !operations.isArray())
        return false;
    // Ids this client does not know give no right; the entry still counts.
    for (const Json::Value &op : operations) {
        if (!op.isNull() && !(op.isIntegral() && op.asLargestInt() >= 0))
            return false;
    }
    entry->type = principalType;
    const Json::Value &title = element["principaltitle"];
    entry->title = title.isString() ? QString::fromStdString(title.asString()) : QString();
    entry->rights = serverToClientRights(operations, false) & 0xFFu;
    return true;
}

} // namespace

bool readPageRights(const Json::Value &value, QVector<PageRight> *out)
{
    out->clear();
    if (!value.isArray())
        return false;
    QVector<PageRight> entries;
    for (const Json::Value &element : value) {
        PageRight entry;
        if (!readEntry(element, &entry))
            return false;
        entries.append(entry);
    }
    *out = entries;
    return true;
}

bool readPageRightsText(const QByteArray &json, QVector<PageRight> *out)
{
    out->clear();
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (json.isEmpty() || !reader->parse(json.constData(), json.constData() + json.size(), &root, &errors)
        || !root.isObject())
        return false;
    return readPageRights(root["docrights"], out);
}
