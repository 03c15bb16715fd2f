// The second-generation dialog's writes into the active document: the principals a page
// returned (the owner keeps its entry) and full control for the signed-in account in
// only-add mode. Each write marks its list and the document itself.

#include <QtTest>

#include "core/comref.h"
#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "valueforms.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

// Renders the principal list as id/type:rights with the rights in hex, joined by single spaces, so
// full control for 2002 reads "2002/2:df". It reads only data().principals; the separate owner
// record never appears here, so tests check that through data().owner.
QString listOf(const VHostDocument *doc)
{
    QStringList entries;
    for (const VPrincipalPtr &p : doc->data().principals)
        entries << QStringLiteral("%1/%2:%3").arg(p->id).arg(p->type).arg(p->rights, 0, 16);
    return entries.join(QLatin1Char(' '));
}

} // namespace

// The tests share one host core. ownedDocument() builds a known starting point, the write under
// test runs against the active document, and the list, owner record, company value and modified
// flag are then read back. init() and cleanup() run around every data row, so a row cannot lean on
// what an earlier one left in the host.
class TstResultPrincipals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    // Fetched from the singleton on each use; no pointer is kept across the resets between tests.
    VHostCore *core() { return VHostCore::instance(); }

    // A protected document of 1001 whose owner record is 1001 with full control.
    VHostDocument *ownedDocument(const QString &name)
    {
        // The fixture is given only 2001, yet the untouched list reads "1001/2:df 2001/2:1": the
        // protecting account is listed as well.
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath(name), {{"2001", 2, 0x01}});
        if (!doc)
            qFatal("cannot protect the test document");
        // The owner record is set directly in the data, apart from the principal list. Replacing
        // the list must not touch it, and the tests compare it afterwards for that reason.
        doc->data().owner = VPrincipal{QStringLiteral("1001"), 2, 0xDF, QString()};
        // Both marks are cleared after the setup has finished; otherwise a flag raised by building
        // the document could pass for one raised by the write under test.
        doc->setModified(false);
        doc->comDocument()->securityDocument()->setRightsChanged(0);
        // writeDocRightsFromResult() takes no document argument and works on the active one, so
        // without this line the write would miss the document the test inspects.
        core()->setActiveDocument(doc);
        return doc;
    }

private slots:
    // Runs once, after main() has built the VxApplication that instance() returns.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init() { m_host.reset(QStringLiteral("1001"), QStringLiteral("Owner")); }
    // The reference check comes after each test and data row, so an interface a write failed to
    // release is reported against the row that caused it.
    void cleanup() { m_host.verifyReferencesAndReset(); }

    // The page's list replaces the document's; the owner record stays, the counts are the
    // page's entries and the document is marked modified.
    void pageListReplacesTheDocumentsList()
    {
        VHostDocument *doc = ownedDocument(QStringLiteral("page.zel"));
        const QVariantMap result{
            {QStringLiteral("companyId"), 0},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"3001\",\"principaltype\":3,\"operationids\":[3,4]},"
                            "{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")}};
        // The counts start at -1, a value no count can have, so an output the write leaves alone
        // cannot pass for a result.
        int users = -1;
        int groups = -1;
        QVERIFY(writeDocRightsFromResult(result, &users, &groups));
        // Operation ids 3 and 4 give bits 1 and 2, hence rights 3 for 3001; id 1 gives full
        // control, df, for 2002. Type 2 is counted as a user and type 3 as a group, which makes
        // one of each.
        QCOMPARE(listOf(doc), QStringLiteral("3001/3:3 2002/2:df"));
        QCOMPARE(users, 1);
        QCOMPARE(groups, 1);
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("1001"));
        QCOMPARE(doc->data().owner->rights, 0xDFu);
        QVERIFY(doc->isModified());
    }

    // What the page hands back, in every form: the list is replaced only by a "docrights"
    // array, odd entries are dropped alone, ids stay digit for digit and types are read as
    // written; anything else leaves the document's list and modified flag as they were.
    void resultForms_data()
    {
        QTest::addColumn<QVariant>("docRights");
        QTest::addColumn<QVariant>("companyId");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("company");
        const int unreadable = int(ResultRightsWrite::Unreadable);
        const int written = int(ResultRightsWrite::Written);
        // The list as ownedDocument() leaves it. Rows that expect Unreadable expect this exact
        // text, whereas a Written row with no usable entry expects an empty string.
        const QString untouched = QStringLiteral("1001/2:df 2001/2:1");
        const QVariant zero(qint64(0));

        QTest::newRow("rights a number") << QVariant(7) << zero << unreadable << untouched << qint64(0);
        QTest::newRow("rights a flag") << QVariant(true) << zero << unreadable << untouched << qint64(0);
        QTest::newRow("rights a list") << QVariant(QVariantList{QVariant(2002)}) << zero << unreadable << untouched
                                       << qint64(0);
        QTest::newRow("rights a map") << QVariant(QVariantMap{{"docrights", QVariantList()}}) << zero << unreadable
                                      << untouched << qint64(0);
        QTest::newRow("rights as bytes")
            << QVariant(QByteArray("{\"docrights\":[{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}"))
            << zero << written << QStringLiteral("2002/2:df") << qint64(0);
        QTest::newRow("docrights a string") << QVariant("{\"docrights\":\"2002\"}") << zero << unreadable << untouched
                                            << qint64(0);
        QTest::newRow("docrights a number") << QVariant("{\"docrights\":2002}") << zero << unreadable << untouched
                                            << qint64(0);
        QTest::newRow("docrights an object") << QVariant("{\"docrights\":{\"principalid\":\"2002\"}}") << zero
                                             << unreadable << untouched << qint64(0);
        QTest::newRow("not an object") << QVariant("[{\"docrights\":[]}]") << zero << unreadable << untouched
                                       << qint64(0);
        QTest::newRow("nested 1,500 deep")
            << QVariant(QString::fromLatin1(valueforms::nested("{\"docrights\":[]}"))) << zero << unreadable
            << untouched << qint64(0);
        // The array itself is valid, so this counts as Written and empties the list even though no
        // element yields an entry; {} is an object but has no id.
        QTest::newRow("entries not objects") << QVariant("{\"docrights\":[1,\"2002\",null,true,[],{}]}") << zero
                                             << written << QString() << qint64(0);
        QTest::newRow("an entry that is an array")
            << QVariant("{\"docrights\":[[{\"principalid\":\"2003\",\"principaltype\":2,\"operationids\":[1]}],"
                        "{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")
            << zero << written << QStringLiteral("2002/2:df") << qint64(0);
        // An odd operationids value does not drop the entry here: the principal stays listed with
        // rights 0. An odd title has no effect on it either.
        QTest::newRow("odd members")
            << QVariant("{\"docrights\":[{\"principalid\":\"2003\",\"principaltype\":2,\"operationids\":{\"0\":1},"
                        "\"principaltitle\":[1]},{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":\"1\"}]}")
            << zero << written << QStringLiteral("2003/2:0 2002/2:0") << qint64(0);

        const QVariant named("{\"docrights\":[{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}");
        // The company value never decides the outcome. Text holding a number is converted, while
        // "x" or a list becomes 0, and the rights are written in all three rows.
        QTest::newRow("company as text") << named << QVariant(QStringLiteral("5001")) << written
                                         << QStringLiteral("2002/2:df") << qint64(5001);
        QTest::newRow("company not a number") << named << QVariant(QStringLiteral("x")) << written
                                              << QStringLiteral("2002/2:df") << qint64(0);
        QTest::newRow("company a list") << named << QVariant(QVariantList{QVariant(5001)}) << written
                                        << QStringLiteral("2002/2:df") << qint64(0);

        // One field of the first entry in each form; the second entry stays.
        const QStringList ids{"0", "-1", QString(), "9007199254740993", "9223372036854775807",
                              "9223372036854775808", "18446744073709551615", "18446744073709551616",
                              "10000000000000000000", "12", " 12", "x", QString(), QString(), QString(), QString(),
                              QString()};
        // ids is matched to these forms by index, so a form added to or moved in valueforms::all()
        // needs the same change in ids. A null string there means the entry is dropped. Ids such
        // as 9007199254740993 (2^53 + 1) and 18446744073709551616 (2^64) would change if they
        // passed through a double or a 64-bit integer.
        const QVector<valueforms::Form> forms = valueforms::all();
        for (int i = 0; i < forms.size(); ++i) {
            const QString form = QString::fromLatin1(forms[i].json);
            const QString second = QStringLiteral("{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}");
            const QString id = QStringLiteral("{\"docrights\":[{\"principalid\":%1,\"principaltype\":3,\"operationids\":[3]},%2]}")
                                   .arg(form, second);
            QTest::addRow("principalid %s", forms[i].name)
                << QVariant(id) << zero << written
                << (ids[i].isNull() ? QString() : ids[i] + QStringLiteral("/3:1 ")) + QStringLiteral("2002/2:df")
                << qint64(0);
            // Read or not, no form names a kind the host takes (0, -1 and 12 are refused).
            const QString type = QStringLiteral("{\"docrights\":[{\"principalid\":\"3001\",\"principaltype\":%1,\"operationids\":[3]},%2]}")
                                     .arg(form, second);
            QTest::addRow("principaltype %s", forms[i].name)
                << QVariant(type) << zero << written
                << QStringLiteral("2002/2:df")
                << qint64(0);
        }
        // A kind the host takes, in the forms a kind is read from.
        const QVector<QPair<const char *, QString>> kinds{
            {"3", "3001/3:1 "}, {"\"3\"", "3001/3:1 "}, {"\" 3\"", "3001/3:1 "}, {"3.0", "3001/3:1 "},
            {"3.5", QString()}, {"true", QString()}, {"[3]", QString()}};
        // 3.0 equals a whole number and is taken as 3, and text may have a leading space; 3.5,
        // true and [3] name no kind, so that entry is dropped and 2002 stays alone.
        for (const auto &kind : kinds) {
            QTest::addRow("principaltype %s", kind.first)
                << QVariant(QStringLiteral("{\"docrights\":[{\"principalid\":\"3001\",\"principaltype\":%1,"
                                           "\"operationids\":[3]},"
                                           "{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")
                                .arg(QLatin1String(kind.first)))
                << zero << written << kind.second + QStringLiteral("2002/2:df") << qint64(0);
        }
    }

    void resultForms()
    {
        QFETCH(QVariant, docRights);
        QFETCH(QVariant, companyId);
        QFETCH(int, outcome);
        QFETCH(QString, expected);
        QFETCH(qint64, company);
        VHostDocument *doc = ownedDocument(QStringLiteral("forms.zel"));
        ComRef<IVDocSecurityInfo> info;
        QVERIFY(SUCCEEDED(queryInterface(doc->comDocument()->securityDocument(), info.put())) && info);
        // The value set here is read back through fileId() below. Starting from 0 means a 5001
        // found there came from the result, and the modified flag is cleared after this call so
        // that only the write can set it.
        info->setCompanyValue(0);
        doc->setModified(false);
        int users = -1;
        int groups = -1;
        const ResultRightsWrite got = writeDocRightsFromResult(
            {{QStringLiteral("companyId"), companyId}, {QStringLiteral("docRights"), docRights}}, &users, &groups);
        QCOMPARE(int(got), outcome);
        QCOMPARE(listOf(doc), expected);
        QCOMPARE(info->fileId(), company);
        // The flag must follow the outcome both ways: set when the list was written, still clear
        // when the result was unreadable.
        QCOMPARE(doc->isModified(), got == ResultRightsWrite::Written);
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("1001"));
    }

    // A host that refuses an entry or the list: the write says so, and a refused list leaves
    // the document's own.
    void refusedWriteIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<HRESULT>("hr");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("list");
        // The forced result hits only the next addPrincipal call, which is for 3001. The following
        // entry, 2002, still goes in, so the list is replaced by what the host accepted and the
        // outcome is Refused, not NotWritten.
        QTest::newRow("entry") << "addPrincipal" << E_FAIL << int(ResultRightsWrite::Refused) << "2002/2:df";
        // The host answers success but adds nothing and hands out no entry.
        QTest::newRow("entry said added") << "addPrincipal" << S_OK << int(ResultRightsWrite::Refused) << "2002/2:df";
        QTest::newRow("list") << "setPrincipalList" << E_FAIL << int(ResultRightsWrite::NotWritten) << "1001/2:df 2001/2:1";
    }

    void refusedWriteIsReported()
    {
        QFETCH(QString, operation);
        QFETCH(HRESULT, hr);
        QFETCH(int, expected);
        QFETCH(QString, list);
        VHostDocument *doc = ownedDocument(QStringLiteral("refused.zel"));
        const QVariantMap result{
            {QStringLiteral("companyId"), 0},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"3001\",\"principaltype\":3,\"operationids\":[3,4]},"
                            "{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")}};
        // Armed after ownedDocument(), since the forced result goes to the next matching call and
        // the setup must not use it up.
        tlv::testing::forceNextResult(operation, hr);
        int users = -1;
        int groups = -1;
        QCOMPARE(int(writeDocRightsFromResult(result, &users, &groups)), expected);
        QCOMPARE(listOf(doc), list);
    }

    // Only-add mode: the signed-in account is listed and made the owner with the rights given;
    // the document is marked modified.
    void fullControlForTheSignedInAccount()
    {
        // Replaces the account init() signed in, so an owner of 2002 can only come from the grant.
        core()->signIn(QStringLiteral("2002"), QStringLiteral("Second"));
        // A plain new document, not ownedDocument(): it has no owner record set by the test, so
        // the one found below was made by the grant.
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("grant.zel")));
        core()->setActiveDocument(doc);
        doc->setModified(false);
        QVERIFY(grantCurrentUserFullControl(doc->comDocument(), 0xDF));
        QCOMPARE(listOf(doc), QStringLiteral("2002/2:df"));
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("2002"));
        QVERIFY(doc->isModified());
        // Without a document the grant reports failure instead of falling back to the active one,
        // which is still set here.
        QVERIFY(!grantCurrentUserFullControl(nullptr, 0xDF));
    }
};

// The tests need a VxApplication, so main() is written out instead of using QTEST_MAIN, which
// creates its own application object. The application is declared first and therefore outlives the
// test object and its fixture.
int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstResultPrincipals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultprincipals.moc"
