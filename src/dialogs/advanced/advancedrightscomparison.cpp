#include "dialogs/advanced/advancedrightscomparison.h"

#include <QMap>
#include <QSet>

#include <json/json.h>

namespace {

using RightsById = QMap<qint64, QSet<int>>;

QSet<int> operationIdSet(const Json::Value &ids)
{
    QSet<int> set;
    for (const Json::Value &id : ids) {
        if (id.isInt() && id.asInt() != 0)
            set.insert(id.asInt());
    }
    return set;
}

bool parseRights(const QString &text, Json::Value *docRights)
{
    Json::Value root;
    Json::Reader reader;
    if (!reader.parse(text.toStdString(), root, true))
        return false;
    *docRights = root.isObject() ? root["docrights"] : Json::Value();
    return docRights->isArray() || docRights->isNull();
}

// Loaded entries that fail the tests are skipped; a repeated id adds to its set.
RightsById loadedRightsMap(const Json::Value &docRights)
{
    RightsById map;
    for (const Json::Value &entry : docRights) {
        if (!entry.isObject() || !entry["principalid"].isInt64())
            continue;
        const Json::Value &ids = entry["operationids"];
        QSet<int> &set = map[entry["principalid"].asInt64()];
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
    QSet<qint64> returnedIds;
    for (const Json::Value &entry : b) {
        if (!entry.isObject() || !entry["principalid"].isInt64() || !entry["operationids"].isArray())
            return false;
        const qint64 id = entry["principalid"].asInt64();
        const auto found = before.constFind(id);
        if (found == before.constEnd() || *found != operationIdSet(entry["operationids"]))
            return false;
        returnedIds.insert(id);
    }
    // A principal left out of the returned list was removed: that is a change too.
    return returnedIds.size() == before.size();
}
