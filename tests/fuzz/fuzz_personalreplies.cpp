// Replies of the groups service as the personal pages' response hosts read them: any body,
// read for each key, its groups filtered, its member ids taken and the member list searched
// as both kinds of page do. Nothing crashes, only personal groups pass and the answers stay
// JSON objects.

#include <cstddef>
#include <cstdint>

#include <QJsonDocument>

#include "dialogs/advanced/personalreplies.h"
#include "fuzzsupport.h"

using namespace personalreplies;

namespace {

void checkObjectText(const QString &text)
{
    fuzz::check(QJsonDocument::fromJson(text.toUtf8()).isObject(), "an answer is no JSON object");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = bytes.indexOf('\n');
    const QByteArray body = split < 0 ? bytes : bytes.mid(split + 1);
    const QString search = split < 0 ? QString() : QString::fromUtf8(bytes.left(split));

    Json::Value root;
    for (const char *key : {"groups", "groupinfos"}) {
        if (!readUsableReply(body, key, &root))
            continue;
        const Json::Value groups = personalGroups(root[key]);
        fuzz::check(groups.isArray(), "personal groups are no list");
        for (const Json::Value &group : groups)
            fuzz::check(isJsonInteger(group["corp_id"]) && group["corp_id"].asInt() == 0, "a company group passed");
        checkObjectText(groupsAnswer(groups));
    }
    if (readUsableReply(body, "members", &root)) {
        const Json::Value &members = root["members"];
        if (members.isArray()) {
            for (const Json::Value &member : members) {
                qint64 id = 0;
                if (memberId(member, &id))
                    fuzz::check(id >= INT32_MIN && id <= INT32_MAX, "a member id beyond 32 bits passed");
            }
        }
        for (bool ownPages : {false, true}) {
            const Json::Value found = searchMembers(members, search, ownPages);
            fuzz::check(found.isNull() || found.isArray(), "a search answer is no list");
            checkObjectText(membersAnswer(found));
        }
    }
    isValidGroupId(search);
    return 0;
}
