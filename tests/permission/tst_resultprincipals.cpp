// The second-generation dialog's writes into the active document: the principals a page
// returned (the owner keeps its entry) and full control for the signed-in account in
// only-add mode. Each write marks its list and the document itself.

#include <QtTest>

#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

QString listOf(const VHostDocument *doc)
{
    QStringList entries;
    for (const VPrincipalPtr &p : doc->data().principals)
        entries << QStringLiteral("%1/%2:%3").arg(p->id).arg(p->type).arg(p->rights, 0, 16);
    return entries.join(QLatin1Char(' '));
}

} // namespace

class TstResultPrincipals : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    // A protected document of 1001 whose owner record is 1001 with full control.
    VHostDocument *ownedDocument(const QString &name)
    {
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath(name), {{"2001", 2, 0x01}});
        if (!doc)
            qFatal("cannot protect the test document");
        doc->data().owner = VPrincipal{QStringLiteral("1001"), 2, 0xDF, QString()};
        doc->setModified(false);
        doc->comDocument()->securityDocument()->setRightsChanged(0);
        core()->setActiveDocument(doc);
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
    }

    void init() { m_host.reset(QStringLiteral("1001"), QStringLiteral("Owner")); }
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
        int users = -1;
        int groups = -1;
        QVERIFY(writeDocRightsFromResult(result, &users, &groups));
        QCOMPARE(listOf(doc), QStringLiteral("3001/3:3 2002/2:df"));
        QCOMPARE(users, 1);
        QCOMPARE(groups, 1);
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("1001"));
        QCOMPARE(doc->data().owner->rights, 0xDFu);
        QVERIFY(doc->isModified());
    }

    // A host that refuses an entry or the list: the write says so, and a refused list leaves
    // the document's own.
    void refusedWriteIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("list");
        QTest::newRow("entry") << "addPrincipal" << int(ResultRightsWrite::Refused) << "2002/2:df";
        QTest::newRow("list") << "setPrincipalList" << int(ResultRightsWrite::NotWritten) << "1001/2:df 2001/2:1";
    }

    void refusedWriteIsReported()
    {
        QFETCH(QString, operation);
        QFETCH(int, expected);
        QFETCH(QString, list);
        VHostDocument *doc = ownedDocument(QStringLiteral("refused.zel"));
        const QVariantMap result{
            {QStringLiteral("companyId"), 0},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"3001\",\"principaltype\":3,\"operationids\":[3,4]},"
                            "{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")}};
        tlv::testing::forceNextResult(operation, E_FAIL);
        int users = -1;
        int groups = -1;
        QCOMPARE(int(writeDocRightsFromResult(result, &users, &groups)), expected);
        QCOMPARE(listOf(doc), list);
    }

    // Only-add mode: the signed-in account is listed and made the owner with the rights given;
    // the document is marked modified.
    void fullControlForTheSignedInAccount()
    {
        core()->signIn(QStringLiteral("2002"), QStringLiteral("Second"));
        VHostDocument *doc = core()->newDocument(m_dir.filePath(QStringLiteral("grant.zel")));
        core()->setActiveDocument(doc);
        doc->setModified(false);
        QVERIFY(grantCurrentUserFullControl(doc->comDocument(), 0xDF));
        QCOMPARE(listOf(doc), QStringLiteral("2002/2:df"));
        QVERIFY(doc->data().owner.has_value());
        QCOMPARE(doc->data().owner->id, QStringLiteral("2002"));
        QVERIFY(doc->isModified());
        QVERIFY(!grantCurrentUserFullControl(nullptr, 0xDF));
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstResultPrincipals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resultprincipals.moc"
