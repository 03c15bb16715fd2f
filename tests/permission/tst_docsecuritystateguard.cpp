// The state guard around a protect and the writers of a document's principal list: the host
// hands out the document's own list, so what they put back must be their own copy.

#include <QtTest>

#include "core/comref.h"
#include "dialogs/permission/docsecuritystateguard.h"
#include "dialogs/permission/resultprincipals.h"
#include "hostcorefixture.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vdocumentdata.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

// The list as the document holds it: entries with their titles, then the owner.
QString stateOf(const VHostDocument *doc)
{
    QStringList entries;
    for (const VPrincipalPtr &p : doc->data().principals)
        entries << QStringLiteral("%1/%2:%3 %4").arg(p->id).arg(p->type).arg(p->rights, 0, 16).arg(p->title);
    const auto &owner = doc->data().owner;
    entries << (owner ? QStringLiteral("owner %1/%2:%3").arg(owner->id).arg(owner->type).arg(owner->rights, 0, 16)
                      : QStringLiteral("no owner"));
    return entries.join(QLatin1String(", "));
}

// Edits the document's list as a failed protect might leave it: another list and owner, taken.
void editList(IVDocument *document)
{
    IVDocumentRights *rights = document->securityDocument()->rights();
    IVPrincipalList *list = nullptr;
    QVERIFY(SUCCEEDED(rights->principalList(&list)) && list);
    QVERIFY(SUCCEEDED(list->clear()));
    QVERIFY(SUCCEEDED(list->addPrincipal(u"2009", 2, 0x01, 0)));
    QVERIFY(SUCCEEDED(list->setOwner(u"2009", 2, 0x01, 0)));
    list->setState(1);
    QVERIFY(SUCCEEDED(rights->setPrincipalList(list)));
    list->Release();
}

} // namespace

class TstDocSecurityStateGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    // A protected document of 1001: an account with a title, a group, and the owner record.
    VHostDocument *ownedDocument(const QString &name)
    {
        VHostDocument *doc =
            HostCoreFixture::protectedDocument(m_dir.filePath(name), {{"2001", 2, 0x03}, {"3001", 3, 0x01}});
        if (!doc)
            qFatal("cannot protect the test document");
        doc->data().principals.at(1)->title = QStringLiteral("Bea");
        doc->data().owner = VPrincipal{QStringLiteral("1001"), 2, 0xDF, QString()};
        doc->data().fileId = 77;
        doc->setModified(false);
        VHostCore::instance()->setActiveDocument(doc);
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

    // Not dismissed: the list, its titles and owner, the counts shown, the modified flag and
    // the company value are as before; dismissed: the edits stay.
    void rollbackRestoresTheDocument_data()
    {
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("protect failed") << false;
        QTest::newRow("protect done") << true;
    }

    void rollbackRestoresTheDocument()
    {
        QFETCH(bool, dismissed);
        VHostDocument *doc = ownedDocument(QStringLiteral("guard.zel"));
        const QString before = stateOf(doc);
        QVERIFY(before.contains(QStringLiteral("2001/2:3 Bea")));
        IVDocument *document = doc->comDocument();
        const auto counts = [document] {
            int users = -1;
            int groups = -1;
            document->securityDocument()->principalCounts(&users, &groups);
            return QStringLiteral("%1 users, %2 groups").arg(users).arg(groups);
        };
        const QString countsBefore = counts();
        QCOMPARE(countsBefore, QStringLiteral("2 users, 1 groups"));
        {
            DocSecurityStateGuard guard(document);
            editList(document);
            document->securityDocument()->setPrincipalCounts(1, 0);
            document->setModified(1);
            ComRef<IVDocSecurityInfo> info;
            QVERIFY(SUCCEEDED(queryInterface(document->securityDocument(), info.put())) && info);
            info->setCompanyValue(5);
            QVERIFY(stateOf(doc) != before);
            if (dismissed)
                guard.dismiss();
        }
        if (dismissed) {
            QCOMPARE(stateOf(doc), QStringLiteral("2009/2:1 , owner 2009/2:1"));
            QCOMPARE(counts(), QStringLiteral("1 users, 0 groups"));
            QVERIFY(doc->isModified());
            QCOMPARE(doc->data().fileId, 5);
        } else {
            QCOMPARE(stateOf(doc), before);
            QCOMPARE(counts(), countsBefore);
            QVERIFY(!doc->isModified());
            QCOMPARE(doc->data().fileId, 77);
        }
    }

    // A writer whose commit the host refuses puts back what the document held and says so.
    void refusedCommitLeavesTheList()
    {
        VHostDocument *doc = ownedDocument(QStringLiteral("refused.zel"));
        const QString before = stateOf(doc);
        const QVariantMap result{
            {QStringLiteral("companyId"), 0},
            {QStringLiteral("docRights"),
             QStringLiteral("{\"docrights\":[{\"principalid\":\"2002\",\"principaltype\":2,\"operationids\":[1]}]}")}};
        int users = -1;
        int groups = -1;
        tlv::testing::forceNextResult(QStringLiteral("setPrincipalList"), E_FAIL);
        QCOMPARE(writeDocRightsFromResult(result, &users, &groups), ResultRightsWrite::NotWritten);
        QCOMPARE(stateOf(doc), before);
        QVERIFY(!doc->isModified());
    }
};

int main(int argc, char **argv)
{
    VxApplication app(argc, argv);
    TstDocSecurityStateGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_docsecuritystateguard.moc"
