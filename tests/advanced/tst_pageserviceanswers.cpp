// The answers of the groups, member and WeChat services the advanced pages ask for, with each
// numeric or id field in every form: nothing throws, an entry of an odd form is dropped alone,
// a text nested too deep is no answer, and what goes on to the page is what was read.

#include <QtTest>

#include <json/value.h>

#include <optional>

#include "dialogs/advanced/personalreplies.h"
#include "dialogs/advanced/visbindwechatresphostforent.h"
#include "valueforms.h"

using namespace personalreplies;

namespace {

// The group ids of the personal groups of a groups answer; nothing when it is no answer.
std::optional<QStringList> personalGroupIds(const QByteArray &body)
{
    Json::Value root;
    if (!readUsableReply(body, "groups", &root))
        return std::nullopt;
    QStringList ids;
    for (const Json::Value &group : personalGroups(root["groups"]))
        ids << QString::fromStdString(group["groupid"].asString());
    return ids;
}

// The member ids a members answer gives where ids are compared.
std::optional<QList<qint64>> comparedMemberIds(const QByteArray &body)
{
    Json::Value root;
    if (!readUsableReply(body, "members", &root))
        return std::nullopt;
    QList<qint64> ids;
    for (const Json::Value &member : root["members"]) {
        qint64 id = 0;
        if (memberId(member, &id))
            ids << id;
    }
    return ids;
}

} // namespace

class TstPageServiceAnswers : public QObject
{
    Q_OBJECT

private slots:
    // Only a "corp_id" that is the integer 0 makes a personal group; the other entry stays.
    void groups_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("groupIds");
        for (const valueforms::Form &form : valueforms::all()) {
            const QByteArray body = R"({"groups":[{"corp_id":)" + form.json
                                    + R"(,"groupid":"7"},{"corp_id":0,"groupid":"8"}]})";
            QTest::newRow(form.name) << body << true
                                     << (form.json == "0" ? QStringList{"7", "8"} : QStringList{"8"});
        }
        QTest::newRow("integral real 0.0")
            << QByteArray(R"({"groups":[{"corp_id":0.0,"groupid":"7"},{"corp_id":0,"groupid":"8"}]})") << true
            << QStringList{"8"};
        QTest::newRow("nested 1,500 deep")
            << valueforms::nested(R"({"groups":[{"corp_id":0,"groupid":"8"}]})") << false << QStringList();
    }

    void groups()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, answered);
        QFETCH(QStringList, groupIds);
        const std::optional<QStringList> ids = personalGroupIds(body);
        QCOMPARE(bool(ids), answered);
        if (ids)
            QCOMPARE(*ids, groupIds);
    }

    // A member's "id" counts where ids are compared only as a 32-bit integer; the other
    // member stays.
    void memberIds_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QList<qint64>>("ids");
        for (const valueforms::Form &form : valueforms::all()) {
            const QByteArray body = R"({"members":[{"id":)" + form.json + R"(},{"id":20003}]})";
            QList<qint64> ids{20003};
            if (form.json == "0" || form.json == "-1")
                ids.prepend(form.json.toLongLong());
            QTest::newRow(form.name) << body << true << ids;
        }
        QTest::newRow("nested 1,500 deep") << valueforms::nested(R"({"members":[{"id":20003}]})") << false
                                           << QList<qint64>();
    }

    void memberIds()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, answered);
        QFETCH(QList<qint64>, ids);
        const std::optional<QList<qint64>> read = comparedMemberIds(body);
        QCOMPARE(bool(read), answered);
        if (read)
            QCOMPARE(*read, ids);
    }

    // The members handed to the page: an integral "userid" of any size as its exact digits,
    // every other value as it came.
    void membersToThePage_data()
    {
        QTest::addColumn<QByteArray>("userid");
        QTest::addColumn<QString>("handedOver");
        const QStringList handed = {R"("0")",
                                    R"("-1")",
                                    "1.5",
                                    R"("9007199254740993")",
                                    R"("9223372036854775807")",
                                    R"("9223372036854775808")",
                                    R"("18446744073709551615")",
                                    R"("18446744073709551616")",
                                    R"("10000000000000000000")",
                                    R"("12")",
                                    R"(" 12")",
                                    R"("x")",
                                    R"("")",
                                    "null",
                                    "true",
                                    "{}",
                                    "[]"};
        const QVector<valueforms::Form> forms = valueforms::all();
        QCOMPARE(handed.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i)
            QTest::newRow(forms.at(i).name) << forms.at(i).json << handed.at(i);
    }

    void membersToThePage()
    {
        QFETCH(QByteArray, userid);
        QFETCH(QString, handedOver);
        Json::Value root;
        QVERIFY(readUsableReply(R"({"members":[{"name":"Sam","userid":)" + userid + "}]}", "members", &root));
        QCOMPARE(membersAnswer(root["members"]),
                 QStringLiteral(R"({"members":[{"name":"Sam","userid":%1}]})").arg(handedOver));
    }

    // Bound only for the text "ok" and a text nickname; any other form, or a text too deep,
    // reads as not bound.
    void wechatBindStatus_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        QTest::newRow("bound") << QByteArray(R"({"result":"ok","wechat":{"nickname":"Sam"}})") << "1";
        for (const valueforms::Form &form : valueforms::all()) {
            QTest::addRow("result %s", form.name)
                << QByteArray(R"({"result":)" + form.json + R"(,"wechat":{"nickname":"Sam"}})") << "0";
            QTest::addRow("wechat %s", form.name) << QByteArray(R"({"result":"ok","wechat":)" + form.json + "}")
                                                  << "0";
            QTest::addRow("nickname %s", form.name)
                << QByteArray(R"({"result":"ok","wechat":{"nickname":)" + form.json + "}}")
                << (form.json.startsWith('"') ? "1" : "0");
        }
        QTest::newRow("nested 1,500 deep")
            << valueforms::nested(R"({"result":"ok","wechat":{"nickname":"Sam"}})") << "0";
    }

    void wechatBindStatus()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        QCOMPARE(wechatBindStatusAnswer(body), status);
    }
};

QTEST_GUILESS_MAIN(TstPageServiceAnswers)
#include "tst_pageserviceanswers.moc"
