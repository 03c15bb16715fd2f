#include "service/memberrecords.h"

#include <QVector>

namespace {

struct Layout
{
    int nickname, pic, userid, account, email, phonenumber;
    int minFields;
};

constexpr Layout kCompany{0, 2, 8, 10, 11, 12, 13};
constexpr Layout kGroup{0, 2, 6, 8, 9, 10, 11};

const Layout &layoutOf(MemberRecordLayout layout)
{
    return layout == MemberRecordLayout::Company ? kCompany : kGroup;
}

// A user id is a decimal number that fits 64 bits; anything else would name no account
// and could not name an icon file either.
template<typename Text>
bool isUserIdText(const Text &text)
{
    if (text.isEmpty() || text.size() > 19)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    text.toLongLong(&ok, 10);
    return ok;
}

template<typename Fields>
bool fillMember(const Fields &fields, const Layout &layout, MemberItem *member)
{
    if (fields.size() < layout.minFields || !isUserIdText(fields.at(layout.userid)))
        return false;
    member->nickname = fields.at(layout.nickname).toString();
    member->pic = fields.at(layout.pic).toString();
    member->userid = fields.at(layout.userid).toString();
    member->account = fields.at(layout.account).toString();
    member->email = fields.at(layout.email).toString();
    member->phonenumber = fields.at(layout.phonenumber).toString();
    return true;
}

} // namespace

bool memberFromRecord(const QString &record, MemberRecordLayout layout, MemberItem *member)
{
    if (!member)
        return false;
    // Split into views first: only the six fields that are kept become strings.
    const QVector<QStringRef> fields = record.splitRef(QLatin1Char(';'), Qt::KeepEmptyParts);
    return fillMember(fields, layoutOf(layout), member);
}

MemberItemVector parseMemberList(const QString &list, MemberRecordLayout layout, QString *key)
{
    MemberItemVector members;
    const QVector<QStringRef> records = list.splitRef(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (key)
        *key = records.isEmpty() ? QString() : records.first().toString();
    members.reserve(records.size() > 0 ? records.size() - 1 : 0);
    const Layout &l = layoutOf(layout);
    for (int i = 1; i < records.size(); ++i) {
        const QVector<QStringRef> fields = records.at(i).split(QLatin1Char(';'), Qt::KeepEmptyParts);
        MemberItem member;
        if (fillMember(fields, l, &member))
            members.append(member);
    }
    return members;
}
