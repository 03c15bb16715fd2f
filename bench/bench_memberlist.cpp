// Parsing a 10,000-member company answer of the cloud-account service into member records,
// against JsonCpp parsing the directory's JSON answer for the same members. Prints the
// median times and their ratio (ours / JsonCpp).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include <json/reader.h>
#include <json/writer.h>

#include "service/memberrecords.h"

#include "benchtiming.h"

namespace {

constexpr int kMembers = 10000;
const int kRounds = bench::rounds(15);

// Both strings come from one loop in makeAnswer, so the two parsers work on the same members.
struct Answer
{
    QString list;       // the "companyMemberInfoList" field
    std::string json;   // the directory's answer the list is made from
};

Answer makeAnswer()
{
    Json::Value members(Json::arrayValue);
    // The list opens with a record holding just the company id, the same 5001 as the reply's id.
    // It is no member: the count check in main expects kMembers without it.
    QStringList records{QStringLiteral("5001")};
    for (int i = 0; i < kMembers; ++i) {
        const QString id = QString::number(100000 + i);
        const QString name = QStringLiteral("Member %1 Lindqvist").arg(i);
        const QString account = QStringLiteral("member.%1").arg(i);
        const QString email = account + QStringLiteral("@corvane.test");
        // The LL suffix matters: the number does not fit in 32 bits.
        const QString phone = QString::number(13800000000LL + i);
        const QString pic = QStringLiteral("http://127.0.0.1:8080/avatars/%1.png").arg(id);
        Json::Value member(Json::objectValue);
        member["nickname"] = name.toStdString();
        member["pic"] = pic.toStdString();
        member["userid"] = Json::Int64(100000 + i);
        member["account"] = account.toStdString();
        member["email"] = email.toStdString();
        member["phonenumber"] = phone.toStdString();
        members.append(member);
        QStringList fields;
        // Fields are found by position, so all 13 must exist, up to index 12. Unset ones stay
        // empty: member 0 starts "Member 0 Lindqvist;;http:", the double semicolon being the empty
        // field 1.
        for (int f = 0; f < 13; ++f)
            fields.append(QString());
        fields[0] = name;
        fields[2] = pic;
        fields[8] = id;
        fields[10] = account;
        fields[11] = email;
        fields[12] = phone;
        // join escapes nothing, so no value may contain a semicolon or a vertical bar.
        records.append(fields.join(QLatin1Char(';')));
    }
    Json::Value reply(Json::objectValue);
    reply["result"] = "ok";
    reply["id"] = 5001;
    reply["members"] = members;
    Json::FastWriter writer;
    return {records.join(QLatin1Char('|')), writer.write(reply)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Answer answer = makeAnswer();

    // Declared outside the lambda so that the last round's count can be checked after timing.
    int parsed = 0;
    const double ours = bench::medianMs(kRounds, [&] {
        QString key;
        parsed = parseMemberList(answer.list, MemberRecordLayout::Company, &key).size();
    });
    unsigned jsonMembers = 0;
    const double jsoncpp = bench::medianMs(kRounds, [&] {
        Json::Value root;
        Json::Reader reader;
        // The false drops JSON comments instead of collecting them.
        reader.parse(answer.json, root, false);
        jsonMembers = root["members"].size();
    });
    // A parser that stopped early would look fast, so a wrong count on either side ends the run
    // with 1 before any time is printed.
    if (parsed != kMembers || jsonMembers != unsigned(kMembers)) {
        std::fprintf(stderr, "bench_memberlist: parsed %d and %u members, expected %d\n", parsed, jsonMembers, kMembers);
        return 1;
    }
    std::printf("member list parse: %d members, %.2f ms; JsonCpp parse of the same members: %.2f ms\n", kMembers,
                ours, jsoncpp);
    // Below 1 means parseMemberList was the faster one.
    std::printf("ratio (member list / JsonCpp): %.3f\n", ours / jsoncpp);
    return 0;
}
