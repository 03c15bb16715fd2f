#pragma once
// Reading the groups and member services' replies for the personal pages: usable bodies,
// personal groups, member ids, the local member search and the compact answer texts.

#include <QByteArray>
#include <QString>

#include <json/value.h>

namespace personalreplies {

// The body parsed as text up to its first NUL byte; true when it parses to an object that
// has key, which is then in *root.
bool readUsableReply(const QByteArray &body, const char *key, Json::Value *root);
// A number written without fraction or exponent within the signed 32-bit range.
bool isJsonInteger(const Json::Value &value);
// The entries of groups whose "corp_id" is the integer 0, in order; an empty array when
// groups is no array.
Json::Value personalGroups(const Json::Value &groups);
// A group id the groups service can have issued: 1 to 64 letters, digits, '-' or '_'.
bool isValidGroupId(const QString &groupId);
// The member's "id" when it passes the integer test.
bool memberId(const Json::Value &member, qint64 *id);
// The local search of the member cache; null when nothing matched. ownPages: the
// module's own pages (account records), else the server's page (group members).
Json::Value searchMembers(const Json::Value &cache, const QString &text, bool ownPages);
// Compact JSON, no line break.
QString compactText(const Json::Value &value);
// {"groups": list} and {"members": list}; the members' "userid" as decimal text.
QString groupsAnswer(const Json::Value &list);
QString membersAnswer(const Json::Value &list);
// The document's rights as compact JSON, each entry's "principalid" as decimal text.
QString rightsAnswer(const Json::Value &rights);
// The fixed empty member answer of a failed account search.
QString emptyMembersAnswer();
// Whether the personal pages in use are the module's own ("old_permissionpage_personal").
bool usesOwnPersonalPages();

} // namespace personalreplies
