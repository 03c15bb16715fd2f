// Principal records into and out of a stand-in document's rights object, the current
// account's rights as JSON and names, and the cached feature switch.

#include <QtTest>

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include "core/featureswitch.h"
#include "core/rightsrecords.h"
#include "core/vxcorvanesettings.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocformats.h"
#include "vhostcore.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

Json::Value parse(const QByteArray &text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.constData(), text.constData() + text.size(), &value, &errors))
        qFatal("bad test JSON: %s", text.constData());
    return value;
}

QByteArray compact(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return QByteArray::fromStdString(Json::writeString(builder, value));
}

IVDocumentRights *rightsOf(VHostDocument *doc)
{
    return doc->comDocument()->securityDocument()->rights();
}

int countOf(IVDocumentRights *rights)
{
    int n = -1;
    rights->count(&n);
    return n;
}

struct Listed
{
    QString id;
    int type;
    unsigned rights;
    QString title;
};

QList<Listed> listed(VHostDocument *doc)
{
    QList<Listed> out;
    for (const VPrincipalPtr &p : doc->data().principals)
        out << Listed{p->id, p->type, p->rights, p->title};
    return out;
}

const char kPrincipals[] = R"([
    {"principalid": "2001", "principaltype": 2, "operationids": [3, 4], "principaltitle": "Ann"},
    {"principalid": "55", "principaltype": 3, "operationids": [3, 0, 6], "principaltitle": "Team"},
    {"principalid": 0, "principaltype": 4, "operationids": [1]},
    {"principalid": "77", "principaltype": 5, "operationids": [9], "principaltitle": null}
])";

} // namespace

class TstRightsRecords : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostDocument *protectedDocument(const QString &name)
    {
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath(name));
        if (!doc)
            qFatal("cannot protect the test document");
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init()
    {
        m_host.reset("1001", "Owner", "88");
    }

    void cleanup() { m_host.verifyReferencesAndReset(); }

    void principalsReachTheHost()
    {
        VHostDocument *doc = protectedDocument("a.zel");
        QCOMPARE(countOf(rightsOf(doc)), 1); // the owner
        applyPrincipalsToRights(parse(kPrincipals), rightsOf(doc), false);

        const QList<Listed> list = listed(doc);
        QCOMPARE(list.size(), 5);
        QCOMPARE(list[1].id, QString("2001"));
        QCOMPARE(list[1].type, 2);
        QCOMPARE(list[1].rights, 0x03u);
        QCOMPARE(list[1].title, QString("Ann"));
        QCOMPARE(list[2].id, QString("55"));
        QCOMPARE(list[2].type, 3);
        QCOMPARE(list[2].rights, 0x05u);
        // A numeric id is taken as its text; no title keeps the host's.
        QCOMPARE(list[3].id, QString("0"));
        QCOMPARE(list[3].type, 4);
        QCOMPARE(list[3].rights, 0xDFu);
        QCOMPARE(list[3].title, QString());
        QCOMPARE(list[4].rights, 0x20u);
        QCOMPARE(list[4].title, QString());

        // The same principal again updates it in place.
        applyPrincipalsToRights(parse(R"([{"principalid": "2001", "principaltype": 2, "operationids": [3]}])"),
                                rightsOf(doc), true);
        QCOMPARE(listed(doc).size(), 5);
        QCOMPARE(listed(doc)[1].rights, 0x01u);
        QCOMPARE(listed(doc)[1].title, QString("Ann"));

        // The rights stick through save and reopen.
        const QString path = doc->filePath();
        QCOMPARE(VHostCore::instance()->save(doc), S_OK);
        VHostCore::instance()->closeDocument(doc);
        doc = VHostCore::instance()->openDocument(path);
        QVERIFY(doc);
        QCOMPARE(listed(doc).size(), 5);
        QCOMPARE(listed(doc)[2].rights, 0x05u);
    }

    void roundTrip()
    {
        VHostDocument *first = protectedDocument("first.zel");
        applyPrincipalsToRights(parse(kPrincipals), rightsOf(first), false);
        Json::Value json(Json::objectValue);
        rightsToDocRightsJson(rightsOf(first), &json);
        const Json::Value &docrights = json["docrights"];
        QVERIFY(docrights.isArray());
        QCOMPARE(docrights.size(), 5u);
        const Json::Value &ann = docrights[1];
        QCOMPARE(QString::fromStdString(ann["principalid"].asString()), QString("2001"));
        QCOMPARE(ann["principaltype"].type(), Json::intValue);
        QCOMPARE(ann["principaltype"].asInt(), 2);
        QCOMPARE(QString::fromStdString(ann["principaltitle"].asString()), QString("Ann"));
        QCOMPARE(ann["operationids"].size(), 32u);
        QCOMPARE(ann["operationids"][0].asUInt(), 3u);
        QCOMPARE(ann["operationids"][1].asUInt(), 4u);
        QCOMPARE(ann["operationids"][2].asUInt(), 0u);
        // A missing title is written as an empty string.
        QCOMPARE(docrights[3]["principaltitle"].type(), Json::stringValue);

        // Into a second document and out again: the same records.
        VHostCore::instance()->signIn("1001", "Owner", QString(), "88");
        VHostDocument *second = VHostCore::instance()->newDocument(m_dir.filePath("second.zel"));
        applyPrincipalsToDocument(second->comDocument(), docrights, false);
        QVERIFY(second->data().rightsEnabled);
        Json::Value again(Json::objectValue);
        rightsToDocRightsJson(rightsOf(second), &again);
        QCOMPARE(compact(again), compact(json));
    }

    void malformedElements()
    {
        VHostDocument *doc = protectedDocument("m.zel");
        const Json::Value principals = parse(R"([
            5, "text", null, [], [{"principalid": "1"}], true,
            {"principalid": {"a": 1}, "principaltype": 2, "operationids": [3]},
            {"principalid": "", "principaltype": 2, "operationids": [3]},
            {"principalid": "9", "principaltype": "2", "operationids": [3]},
            {"principalid": "8", "principaltype": 2, "operationids": [true, 1.0, "3", -4]},
            {"principalid": "7", "principaltype": 2.0, "operationids": [3]},
            {"principalid": "6", "principaltype": 2, "operationids": "3"},
            {"principalid": "4", "principaltype": 3, "operationids": {"0": 3}},
            {"principalid": "5", "principaltype": 2, "operationids": [4], "principaltitle": 12},
            {"principalid": "3", "principaltype": 3, "operationids": [7]},
            {"principalid": "2", "principaltype": "x", "operationids": [3]}
        ])");
        int users = -1;
        int others = -1;
        applyPrincipalsToRightsCounting(principals, rightsOf(doc), false, &users, &others);
        // Only elements the host took, with rights and an integer type, count; "8" holds full
        // control from its boolean and its integral real.
        QCOMPARE(users, 2);
        QCOMPARE(others, 1);

        QHash<QString, Listed> byId;
        for (const Listed &l : listed(doc))
            byId.insert(l.id, l);
        // Non-objects and empty ids add nothing; text and negative ids became no right.
        // The type that is not a number goes to the host as 0, a type the host refuses.
        QCOMPARE(byId.size(), 1 + 7);
        QVERIFY(!byId.contains(QStringLiteral("2")));
        QVERIFY(!byId.contains(QString()));
        QCOMPARE(byId["8"].rights, 0xDFu);
        QCOMPARE(byId["6"].rights, 0u);
        QCOMPARE(byId["4"].rights, 0u);
        QCOMPARE(byId["9"].type, 2);
        QCOMPARE(byId["7"].type, 2);
        QCOMPARE(byId["5"].rights, 0x02u);
        QCOMPARE(byId["5"].title, QString("12"));
        QCOMPARE(byId["3"].rights, 0x08u);

        // Input that is no array, and a missing rights object, do nothing.
        applyPrincipalsToRightsCounting(parse(R"({"principalid": "1", "principaltype": 2, "operationids": [1]})"),
                                        rightsOf(doc), false, &users, &others);
        QCOMPARE(users, 0);
        QCOMPARE(others, 0);
        applyPrincipalsToRights(parse(kPrincipals), nullptr, false);
        applyPrincipalsToDocument(nullptr, parse(kPrincipals), false);
        QCOMPARE(listed(doc).size(), 8);
    }

    // A list is usable when one entry has an id and a type read as a decimal, text included.
    void usablePrincipals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("usable");
        QTest::newRow("number") << QByteArray(R"([{"principalid": "1", "principaltype": 2}])") << true;
        QTest::newRow("type as text") << QByteArray(R"([{"principalid": "1", "principaltype": "2"}])") << true;
        QTest::newRow("id above 2^53") << QByteArray(R"([{"principalid": 9007199254740993, "principaltype": "3"}])") << true;
        QTest::newRow("type not a number") << QByteArray(R"([{"principalid": "1", "principaltype": "user"}])") << false;
        QTest::newRow("no type") << QByteArray(R"([{"principalid": "1"}])") << false;
        QTest::newRow("empty id") << QByteArray(R"([{"principalid": "", "principaltype": 2}])") << false;
        QTest::newRow("one usable of two") << QByteArray(R"([{"principalid": ""}, {"principalid": 7, "principaltype": " 4"}])") << true;
        QTest::newRow("not a list") << QByteArray(R"({"principalid": "1", "principaltype": 2})") << false;
    }

    void usablePrincipals()
    {
        QFETCH(QByteArray, json);
        QTEST(hasUsablePrincipal(parse(json)), "usable");
    }

    void emptyListDisablesAndLeavesJsonAlone()
    {
        VHostDocument *doc = VHostCore::instance()->newDocument(m_dir.filePath("e.zel"));
        applyPrincipalsToDocument(doc->comDocument(), Json::Value(Json::arrayValue), false);
        QVERIFY(!doc->data().rightsEnabled);
        Json::Value out(Json::objectValue);
        out["keep"] = 1;
        rightsToDocRightsJson(rightsOf(doc), &out);
        QVERIFY(!out.isMember("docrights"));
        QCOMPARE(out["keep"].asInt(), 1);
        // An output that cannot take a member is left as it is.
        applyPrincipalsToRights(parse(kPrincipals), rightsOf(doc), false);
        Json::Value number(3);
        rightsToDocRightsJson(rightsOf(doc), &number);
        QCOMPARE(number.asInt(), 3);
    }

    void currentRights()
    {
        VHostDocument *doc = protectedDocument("c.zel");
        applyPrincipalsToRights(parse(kPrincipals), rightsOf(doc), false);

        Json::Value ids;
        currentRightsJson(rightsOf(doc), &ids);
        QCOMPARE(ids.size(), 32u);
        QCOMPARE(ids[6].asUInt(), 2u); // the owner holds auth
        QCOMPARE(currentRightDisplayNames(doc->comDocument()),
                 QStringList({"read", "edit", "copy", "print", "saveas", "auth"}));

        // A company account: the personal-accounts department does not apply.
        VHostCore::instance()->signIn("2001", "Ann", QString(), "88");
        currentRightsJson(rightsOf(doc), &ids);
        QCOMPARE(ids[0].asUInt(), 3u);
        QCOMPARE(ids[1].asUInt(), 4u);
        QCOMPARE(ids[6].asUInt(), 0u);
        QCOMPARE(currentRightDisplayNames(doc->comDocument()), QStringList({"read", "edit"}));

        // An unprotected document has no permission entry: nothing changes.
        VHostDocument *plain = VHostCore::instance()->newDocument(m_dir.filePath("plain.zel"));
        Json::Value untouched("x");
        currentRightsJson(rightsOf(plain), &untouched);
        QCOMPARE(untouched.asString(), std::string("x"));
        QVERIFY(currentRightDisplayNames(plain->comDocument()).isEmpty());
        QVERIFY(currentRightDisplayNames(nullptr).isEmpty());

        tlv::testing::disableInterface<IVDocumentRights>();
        QVERIFY(currentRightDisplayNames(doc->comDocument()).isEmpty());
    }

    void featureSwitchIsReadOnce()
    {
        {
            VxCorvaneSettings settings;
            settings.setValue("function_feature_apply_permission", "0");
            settings.setValue("feature_one", "1");
            settings.setValue("feature_text", "true");
        }
        QCOMPARE(readFeatureSwitch("feature_absent"), 2);
        QCOMPARE(readFeatureSwitch("feature_one"), 1);
        QCOMPARE(readFeatureSwitch("feature_text"), 2);
        QVERIFY(!isApplyPermissionEnabled());
        {
            VxCorvaneSettings settings;
            settings.setValue("function_feature_apply_permission", "1");
            settings.setValue("feature_one", "0");
            settings.setValue("feature_absent", "1");
        }
        QCOMPARE(readFeatureSwitch("feature_one"), 1);
        QCOMPARE(readFeatureSwitch("feature_absent"), 2);
        QVERIFY(!isApplyPermissionEnabled());
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstRightsRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rightsrecords.moc"
