// Member lists of the cloud-account service ('|'-separated records of ';'-separated fields),
// in both layouts.

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "service/memberrecords.h"

namespace {

bool isDecimalId(const QString &id)
{
    // The bound is on length, not value: 19 digits is as long as the largest signed 64-bit number,
    // so 9999999999999999999 still passes here.
    if (id.isEmpty() || id.size() > 19)
        return false;
    // Comparing with '0' and '9' admits ASCII digits only; QChar::isDigit would also take digits
    // of other scripts.
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void checkList(const QString &text, MemberRecordLayout layout)
{
    QString key;
    const MemberItemVector members = parseMemberList(text, layout, &key);
    // The piece before the first '|' is the key, so the separators bound the members: "key|a|b"
    // has two separators and gives at most two members.
    fuzz::check(members.size() <= text.count(QLatin1Char('|')), "more members than records");
    for (const MemberItem &m : members)
        fuzz::check(isDecimalId(m.userid), "a member without a decimal user id");

    // One record alone reads as the list's second record does.
    MemberItem single;
    const bool accepted = memberFromRecord(text, layout, &single);
    if (accepted)
        fuzz::check(isDecimalId(single.userid), "a record accepted without a decimal user id");
    // The prefix supplies the key, which puts the text where a list has its first record. A text
    // with its own '|' would become several records there, so the comparison below leaves it out.
    const MemberItemVector wrapped = parseMemberList(QStringLiteral("key|") + text, layout, nullptr);
    if (!text.contains(QLatin1Char('|')))
        fuzz::check(wrapped.size() == (accepted ? 1 : 0) && (!accepted || wrapped.first().userid == single.userid),
                    "a record read differently inside a list");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkList(text, MemberRecordLayout::Company);
    checkList(text, MemberRecordLayout::Group);
    return 0;
}
