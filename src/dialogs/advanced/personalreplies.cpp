#include "dialogs/advanced/personalreplies.h"

#include <json/reader.h>
#include <json/writer.h>

#include <QRegularExpression>

#include <limits>

#include "core/outsidejson.h"
#include "core/vxcorvanesettings.h"

namespace personalreplies {

namespace {

QString textMember(const Json::Value &object, const char *key)
{
    if (!object.isObject())
        return QString();
    const Json::Value &value = object[key];
    return value.isString() ? QString::fromStdString(value.asString()) : QString();
}

Json::Value wrapped(const char *key, const Json::Value &list)
{
    Json::Value root(Json::objectValue);
    root[key] = list;
    return root;
}

// The entries of list with their integral `key` written as decimal text: the pages read
// ids as text, and a number beyond 2^53 would not survive their JSON reader.
Json::Value withTextIds(const Json::Value &list, const char *key)
{
    if (!list.isArray())
        return list;
    Json::Value copy = list;
    for (Json::Value &entry : copy) {
        if (!entry.isObject() || !entry.isMember(key))
            continue;
        Json::Value &id = entry[key];
        const std::optional<QString> digits = id.isNumeric() ? outsidejson::id(id) : std::nullopt;
        if (digits)
            id = digits->toStdString();
    }
    return copy;
}

} // namespace

bool readUsableReply(const QByteArray &body, const char *key, Json::Value *root)
{
    const QByteArray text = body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0'));
    Json::Value parsed;
    if (!outsidejson::parse(text.constData(), text.constData() + text.size(), &parsed))
        return false;
    if (parsed.isNull() || !parsed.isObject() || !parsed.isMember(key))
        return false;
    if (root)
        *root = parsed;
    return true;
}

bool isJsonInteger(const Json::Value &value)
{
    return static_cast<bool>(outsidejson::integer(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max(), outsidejson::IntegersOnly));
}

Json::Value personalGroups(const Json::Value &groups)
{
    Json::Value list(Json::arrayValue);
    if (!groups.isArray())
        return list;
    for (const Json::Value &group : groups) {
        if (!group.isObject())
            continue;
        const Json::Value &corp = group["corp_id"];
        if (outsidejson::integer(corp, 0, 0, outsidejson::IntegersOnly) == 0)
            list.append(group);
    }
    return list;
}

bool isValidGroupId(const QString &groupId)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern.match(groupId).hasMatch();
}

bool memberId(const Json::Value &member, qint64 *id)
{
    if (!member.isObject())
        return false;
    const std::optional<qint64> read = outsidejson::integer(member["id"], std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max(), outsidejson::IntegersOnly);
    if (!read)
        return false;
    if (id)
        *id = *read;
    return true;
}

Json::Value searchMembers(const Json::Value &cache, const QString &text, bool ownPages)
{
    Json::Value matches;
    if (!cache.isArray())
        return matches;
    for (const Json::Value &entry : cache) {
        bool match = false;
        if (ownPages) {
            match = textMember(entry, "nickname").contains(text, Qt::CaseSensitive)
                    || textMember(entry, "phonenumber").compare(text, Qt::CaseInsensitive) == 0
                    || textMember(entry, "email").compare(text, Qt::CaseInsensitive) == 0
                    || textMember(entry, "account").compare(text, Qt::CaseInsensitive) == 0;
        } else {
            match = textMember(entry, "name").contains(text, Qt::CaseSensitive)
                    || textMember(entry, "account").compare(text, Qt::CaseInsensitive) == 0;
        }
        if (match)
            matches.append(entry);
    }
    return matches;
}

QString compactText(const Json::Value &value)
{
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return QString::fromStdString(writer.write(value));
}

QString groupsAnswer(const Json::Value &list)
{
    return compactText(wrapped("groups", list));
}

QString membersAnswer(const Json::Value &list)
{
    return compactText(wrapped("members", withTextIds(list, "userid")));
}

QString rightsAnswer(const Json::Value &rights)
{
    if (!rights.isObject() || !rights["docrights"].isArray())
        return compactText(rights);
    Json::Value copy = rights;
    copy["docrights"] = withTextIds(rights["docrights"], "principalid");
    return compactText(copy);
}

QString emptyMembersAnswer()
{
    return QStringLiteral("{\"members\": []}");
}

bool usesOwnPersonalPages()
{
    VxCorvaneSettings settings;
    return settings.value(QStringLiteral("old_permissionpage_personal"), 0).toInt() != 0;
}

} // namespace personalreplies
