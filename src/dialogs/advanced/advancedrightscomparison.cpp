#include "dialogs/advanced/advancedrightscomparison.h"

#include <QMap>
#include <QSet>

#include <json/json.h>

#include <limits>

#include "core/outsidejson.h"

namespace {

using RightsById = QMap<QString, QSet<int>>;

QSet<int> operationIdSet(const Json::Value &ids)
{
    QSet<int> set;
    for (const Json::Value &id : ids) {
        const std::optional<qint64> read
            = outsidejson::integer(id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (read && *read != 0)
            set.insert(static_cast<int>(*read));
    }
    return set;
}

bool parseRights(const QString &text, Json::Value *docRights)
{
    Json::Value root;
    if (!outsidejson::parse(text.toStdString(), &root))
        return false;
    *docRights = root.isObject() ? root["docrights"] : Json::Value();
    return docRights->isArray() || docRights->isNull();
}

// Loaded entries that fail the tests are skipped; a repeated id adds to its set.
RightsById loadedRightsMap(const Json::Value &docRights)
{
    RightsById map;
    for (const Json::Value &entry : docRights) {
        const std::optional<QString> id = outsidejson::id(outsidejson::member(entry, "principalid"));
        if (!id)
            continue;
        const Json::Value &ids = entry["operationids"];
        QSet<int> &set = map[*id];
        if (ids.isArray())
            set.unite(operationIdSet(ids));
    }
    return map;
}

} // namespace

bool areReturnedRightsUnchanged(const QString &loaded, const QString &returned)
{
    if (loaded.isEmpty() && returned.isEmpty())
        return false;
    Json::Value a;
    Json::Value b;
    if (!parseRights(loaded, &a) || !parseRights(returned, &b))
        return false;
    const RightsById before = loadedRightsMap(a);
    QSet<QString> returnedIds;
    for (const Json::Value &entry : b) {
        const std::optional<QString> read = outsidejson::id(outsidejson::member(entry, "principalid"));
        if (!read || !entry["operationids"].isArray())
            return false;
        const QString id = *read;
        const auto found = before.constFind(id);
        if (found == before.constEnd() || *found != operationIdSet(entry["operationids"]))
            return false;
        returnedIds.insert(id);
    }
    // A principal left out of the returned list was removed: that is a change too.
    return returnedIds.size() == before.size();
}
