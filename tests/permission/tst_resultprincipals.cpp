// The second-generation dialog's writes into the active document: the principals a page
// returned (the owner keeps its entry) and full control for the signed-in account in
// only-add mode. Each write marks its list and the document itself.

#include <QtTest>

#include "dialogs/permission/resultprincipals.h"
#include "dialogs/permission/vxcorvanedlgv2_shared.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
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
