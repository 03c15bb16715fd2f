// Document rights: the live principal list, protection by save, its removal, permissions.
#include <QJsonArray>

#include "hostdocfixture.h"
#include "installationfile.h"
#include "ivappdocuments.h"
#include "vdocformats.h"
#include "vdocumentdata.h"
#include "vxsecdocsettings.h"

namespace {

// Starts at -1 and leaves the result code unchecked: if the call fails without writing, -1 matches
// none of the expected counts.
int countOf(IVDocumentRights *rights)
{
    int n = -1;
    rights->principalCount(&n);
    return n;
}

// The id is passed as its own UTF-16 buffer without a copy, which lives as long as the caller's
// string, so it is valid for this call. The type is fixed at 2, a user.
HRESULT addUser(IVPrincipalList *list, const QString &id, unsigned int rights)
{
    return list->addPrincipal(reinterpret_cast<const OLECHAR *>(id.utf16()), 2, rights, 0);
}

} // namespace

// Drives the rights interfaces of one host document and checks each step against the document's
// own data, the save log or a reopened file. Most tests start from protectedDocument(), which
// leaves account 1001 signed in, then switch accounts to see what is refused. Principal lists edit
// the document directly, whereas permission lists are copies that must be committed, handed back
// and applied. Lists and entries received through out parameters are released by the test; the
// pointers from rights() and securityDocument() are used without a release.
class TestDocumentRights : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A document protected by the signed-in owner 1001, who is on its list with full control
    // (the entry the module gives a document before its first protected save).
    VHostDocument *protectedDocument(const QString &name)
    {
        // The order matters: sign in, list the owner, then save, since the save adds no entry by
        // itself. Any failure returns null, so callers check the result before using it.
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        VHostDocument *doc = core->newDocument(path(name));
        doc->setContent(QStringLiteral("body"));
        if (FAILED(doc->comDocument()->securityDocument()->rights()->setPrincipal(u"1001", 2, 0xDF, nullptr)))
            return nullptr;
        // Compares with S_OK instead of using FAILED, so a success code such as S_FALSE also
        // counts as a failed setup.
        if (core->saveAs(doc, path(name), vformat::ZelProtected) != S_OK)
            return nullptr;
        return doc;
    }

private slots:
    void init() { resetHost(); }
    void cleanup() { HOST_VERIFY_BALANCED(); }

    // The principal list is the document's own: every list handed out shows an edit at once.
    // A commit of an edited list needs its editor's mark, and an account without the
    // authorise right cannot edit it at all.
    void principalListIsLive()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = protectedDocument(QStringLiteral("live.zel"));
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        QCOMPARE(countOf(rights), 1);

        IVPrincipalList *list = nullptr;
        QCOMPARE(rights->principalList(&list), S_OK);
        // Nothing is handed back here, and yet the document's count on the next line goes from 1
        // to 2.
        QCOMPARE(addUser(list, QStringLiteral("2002"), 0x03), S_OK);
        QCOMPARE(countOf(rights), 2);
        IVPrincipalList *second = nullptr;
        QCOMPARE(rights->principalList(&second), S_OK);
        int n = 0;
        second->count(&n);
        QCOMPARE(n, 2);
        // The owner is set through the second list and read through the first, which was fetched
        // earlier: both look at the same document.
        QCOMPARE(second->setOwner(u"1001", 2, 0xDF, 0), S_OK);
        QVERIFY(doc->data().owner);
        IVPermission *owner = nullptr;
        QCOMPARE(list->owner(&owner), S_OK);
        QCOMPARE(tlv::fromBstr(owner->principalId()), QStringLiteral("1001"));
        owner->Release();
        second->Release();

        // An edited list its editor did not mark is refused; a marked one is taken, and the
        // marks of the document are its caller's to set.
        QVERIFY(!doc->isModified());
        // The entries are already in the document at this point; what is refused is the commit,
        // because the list lacks its mark.
        QCOMPARE(rights->setPrincipalList(list), VHostListNotMarked);
        QCOMPARE(list->setModified(1), S_OK);
        QCOMPARE(rights->setPrincipalList(list), S_OK);
        list->Release();
        QCOMPARE(countOf(rights), 2);
        QVERIFY(!doc->isModified());
        // Even the accepted commit sets neither the modified mark nor the rights mark.
        QCOMPARE(doc->comDocument()->securityDocument()->rightsChanged(), 0);

        // A reader's edits are refused and change nothing.
        core->signIn(QStringLiteral("2002"), QStringLiteral("Reader"));
        // Fetching the list needs no authorise right. The check is made at each edit, by the
        // account signed in at that time.
        QCOMPARE(rights->principalList(&list), S_OK);
        QCOMPARE(list->clear(), VHostNoAuthoriseRight);
        QCOMPARE(addUser(list, QStringLiteral("2003"), 0x01), VHostNoAuthoriseRight);
        QCOMPARE(list->setOwner(u"2002", 2, 0xDF, 0), VHostNoAuthoriseRight);
        // Count and owner are read from the document again, since an error code alone would not
        // show that the edits were dropped.
        QCOMPARE(countOf(rights), 2);
        QCOMPARE(doc->data().owner->id, QStringLiteral("1001"));
        list->Release();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));

        // The rights stick through save and reopen.
        QCOMPARE(VHostCore::instance()->save(doc), S_OK);
        VHostCore::instance()->closeDocument(doc);
        doc = VHostCore::instance()->openDocument(path(QStringLiteral("live.zel")));
        QVERIFY(doc);
        // Fetched anew, as the earlier pointer belonged to the document that was closed.
        rights = doc->comDocument()->securityDocument()->rights();
        QCOMPARE(countOf(rights), 2);
        IVPermission *entry = nullptr;
        // The order of the list survives the file: 1001 is at index 0 and the user added later at
        // index 1.
        QCOMPARE(rights->item(1, &entry), S_OK);
        QCOMPARE(tlv::fromBstr(entry->principalId()), QStringLiteral("2002"));
        QCOMPARE(entry->principalType(), 2);
        QCOMPARE(entry->rightsBits(), 0x03u);
        entry->Release();
    }

    // The permission list: a copy whose edits count once committed, reach the document once
    // handed back and applied, and keep their titles; the owner entry is the document's.
    void permissionListTakesEffectWhenApplied()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("plist.zel"));
        QVERIFY(doc);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = sec->rights();
        QCOMPARE(countOf(rights), 1);
        // Cleared so that a modified mark seen later can only come from the steps below.
        doc->setModified(false);

        IVPermissionList *list = nullptr;
        QCOMPARE(rights->permissionList(&list), S_OK);
        QCOMPARE(list->isServerManaged(), 0);
        IVPermissionEntry *owner = nullptr;
        // Having no owner is not an error: the call returns S_FALSE and sets the pointer to null.
        QCOMPARE(list->ownerEntry(&owner), S_FALSE);
        QVERIFY(!owner);
        BSTR dept = tlv::allocBstr(QStringLiteral("12"));
        IVPermissionEntry *entry = nullptr;
        QCOMPARE(list->add(dept, 4, 0x01, &entry), S_OK);
        QCOMPARE(entry->setTitle(u"Sales"), S_OK);
        entry->Release();
        // Type 9 and a rights bit above the low eight are refused, and neither leaves an entry:
        // the count below is 2, the owner's entry and the department.
        QCOMPARE(list->add(dept, 9, 0x01, nullptr), E_INVALIDARG);
        QCOMPARE(list->add(dept, 4, 0x100, nullptr), E_INVALIDARG);
        int n = 0;
        QCOMPARE(list->count(&n), S_OK);
        QCOMPARE(n, 2);
        IVPermission *found = nullptr;
        QCOMPARE(list->find(dept, 4, &found), S_OK);
        QCOMPARE(tlv::fromBstr(found->title()), QStringLiteral("Sales"));
        found->Release();
        // Id and type together name a principal, so 12 as a user is not found although 12 as a
        // department is. The call also clears the pointer left over from the last search.
        QCOMPARE(list->find(dept, 2, &found), S_FALSE);
        QVERIFY(!found);

        // Not committed: handing the list back and applying it applies the list as it came.
        QCOMPARE(rights->setPermissionList(list), S_OK);
        QCOMPARE(sec->applyPermissionList(1), S_OK);
        QCOMPARE(countOf(rights), 1);
        doc->setModified(false);
        // Committed and handed back, but not applied: nothing either.
        QCOMPARE(list->commit(1), S_OK);
        QCOMPARE(rights->setPermissionList(list), S_OK);
        QCOMPARE(countOf(rights), 1);
        QVERIFY(!doc->isModified());
        // Applying with 0 discards the list waiting in the document, so the following apply with 1
        // finds nothing and returns S_FALSE. The list must then be handed back again.
        QCOMPARE(sec->applyPermissionList(0), S_OK);
        QCOMPARE(sec->applyPermissionList(1), S_FALSE);
        QCOMPARE(countOf(rights), 1);
        // Handed back and applied.
        QCOMPARE(rights->setPermissionList(list), S_OK);
        QCOMPARE(sec->applyPermissionList(1), S_OK);
        QCOMPARE(countOf(rights), 2);
        QVERIFY(doc->isModified());
        // Unlike the commit of a principal list, applying a permission list marks both the
        // document and its rights as changed.
        QCOMPARE(sec->rightsChanged(), 1);
        IVPermission *listed = nullptr;
        QCOMPARE(rights->findPrincipal(u"12", 4, &listed), S_OK);
        QCOMPARE(tlv::fromBstr(listed->title()), QStringLiteral("Sales"));
        listed->Release();
        // A successful apply uses up the waiting list; a second one has nothing left to do.
        QCOMPARE(sec->applyPermissionList(1), S_FALSE);

        // commit(0) drops the edits since the last commit.
        QCOMPARE(list->clear(), S_OK);
        QCOMPARE(list->commit(0), S_OK);
        QCOMPARE(list->count(&n), S_OK);
        QCOMPARE(n, 2);
        QCOMPARE(list->commit(2), E_INVALIDARG);
        // Freed only here because the add and find calls above all pass the same string.
        SysFreeString(dept);
        list->Release();

        // The saved file keeps the applied list and its titles.
        QCOMPARE(VHostCore::instance()->save(doc), S_OK);
        VHostCore::instance()->closeDocument(doc);
        doc = VHostCore::instance()->openDocument(path(QStringLiteral("plist.zel")));
        QVERIFY(doc);
        QCOMPARE(doc->data().principals.size(), 2);
        QCOMPARE(doc->data().principals.at(1)->title, QStringLiteral("Sales"));
    }

    // The owner entry a list shows is the document's; an account without the authorise right
    // cannot apply a list; a company's protected document has a server-managed list.
    void permissionListOwnerRightsAndServer()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = protectedDocument(QStringLiteral("owner.zel"));
        QVERIFY(doc);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        IVDocumentRights *rights = sec->rights();
        IVPrincipalList *principals = nullptr;
        QCOMPARE(rights->principalList(&principals), S_OK);
        QCOMPARE(principals->setOwner(u"1001", 2, 0xDF, 0), S_OK);
        QCOMPARE(addUser(principals, QStringLiteral("2002"), 0x01), S_OK);
        // Without this mark the next call would refuse the list.
        QCOMPARE(principals->setModified(1), S_OK);
        QCOMPARE(rights->setPrincipalList(principals), S_OK);
        principals->Release();
        // Clearing a list takes the document's owner entry too; the owner puts it back.
        QCOMPARE(rights->principalList(&principals), S_OK);
        IVPermission *listOwner = nullptr;
        QCOMPARE(principals->owner(&listOwner), S_OK);
        listOwner->Release();
        // Acts on the document at once, with no commit. The creator keeps full control of a
        // protected document even with an empty list, so the edits that rebuild it are still
        // allowed.
        QCOMPARE(principals->clear(), S_OK);
        // listOwner still holds the released pointer; the call must overwrite it with null and not
        // leave it as it was.
        QCOMPARE(principals->owner(&listOwner), S_FALSE);
        QVERIFY(!listOwner);
        QVERIFY(!doc->data().owner);
        QCOMPARE(principals->setOwner(u"1001", 2, 0xDF, 0), S_OK);
        QCOMPARE(addUser(principals, QStringLiteral("1001"), 0xDF), S_OK);
        QCOMPARE(addUser(principals, QStringLiteral("2002"), 0x01), S_OK);
        principals->Release();

        IVPermissionList *list = nullptr;
        QCOMPARE(rights->permissionList(&list), S_OK);
        IVPermissionEntry *owner = nullptr;
        QCOMPARE(list->ownerEntry(&owner), S_OK);
        QCOMPARE(tlv::fromBstr(owner->principalId()), QStringLiteral("1001"));
        QCOMPARE(owner->principalType(), 2);
        QCOMPARE(owner->rights(), 0xDF);
        owner->Release();
        // Empties only this copy. The document keeps its two entries until someone with the
        // authorise right applies the list.
        QCOMPARE(list->clear(), S_OK);
        QCOMPARE(list->commit(1), S_OK);

        // A reader hands the emptied list over: refused when applied, the list stays.
        QCOMPARE(core->save(doc), S_OK);
        core->signIn(QStringLiteral("2002"), QStringLiteral("Reader"));
        // Handing over is accepted from any account here; the right is checked at the apply, which
        // is where the refusal must be expected.
        QCOMPARE(rights->setPermissionList(list), S_OK);
        QCOMPARE(sec->applyPermissionList(1), VHostNoAuthoriseRight);
        QCOMPARE(countOf(rights), 2);
        list->Release();

        // Unprotected and personal documents: the dialog may refresh the list; a company's
        // protected one: the server keeps it.
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"), QString(), QStringLiteral("88"));
        VHostDocument *plain = core->newDocument(path(QStringLiteral("plain.zel")));
        QCOMPARE(plain->comDocument()->securityDocument()->rights()->permissionList(&list), S_OK);
        QCOMPARE(list->isServerManaged(), 0);
        list->Release();
        QCOMPARE(core->saveAs(plain, plain->filePath(), vformat::ZelProtected), S_OK);
        // The company comes from the account that makes the protecting save.
        QCOMPARE(plain->data().companyId, 88);
        QCOMPARE(plain->comDocument()->securityDocument()->rights()->permissionList(&list), S_OK);
        QCOMPARE(list->isServerManaged(), 1);
        list->Release();
        // The account now belongs to company 88 but the list stays unmanaged: the document's own
        // company decides, not that of the current account.
        QCOMPARE(rights->permissionList(&list), S_OK);
        QCOMPARE(list->isServerManaged(), 0);
        list->Release();
    }

    // A list applied to an unprotected document makes its next save, by a signed-in account,
    // a protection save; an empty list, or a list only handed over, does not.
    void appliedListProtectsAtNextSave_data()
    {
        QTest::addColumn<bool>("addEntry");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("protectedAfter");
        QTest::newRow("applied") << true << true << true << true;
        // The entry is committed and handed back but stays waiting, so the save must ignore it.
        QTest::newRow("handed over, not applied") << true << false << true << false;
        QTest::newRow("empty list applied") << false << true << true << false;
        // The list is applied as in the first row; only the account is missing. The save still
        // succeeds and leaves the document open.
        QTest::newRow("signed out at the save") << true << true << false << false;
    }
    void appliedListProtectsAtNextSave()
    {
        QFETCH(bool, addEntry);
        QFETCH(bool, apply);
        QFETCH(bool, signedIn);
        QFETCH(bool, protectedAfter);
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        // The row's name goes into the file name with hyphens for spaces, so that "empty list
        // applied" becomes applied-empty-list-applied.zel and no row opens another's file.
        const QString file = path(QStringLiteral("applied-%1.zel").arg(QTest::currentDataTag()).replace(' ', '-'));
        VHostDocument *doc = core->newDocument(file);
        doc->setContent(QStringLiteral("body"));
        // A first ordinary save, so the document has an open file before a list is applied.
        QCOMPARE(core->save(doc), S_OK);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        IVPermissionList *list = nullptr;
        QCOMPARE(sec->rights()->permissionList(&list), S_OK);
        if (addEntry) {
            BSTR owner = tlv::allocBstr(QStringLiteral("1001"));
            // The result is kept and compared only after the string is freed, because a failing
            // QCOMPARE returns at once.
            const HRESULT added = list->add(owner, 2, 0xDF, nullptr);
            SysFreeString(owner);
            QCOMPARE(added, S_OK);
        }
        QCOMPARE(list->commit(1), S_OK);
        QCOMPARE(sec->rights()->setPermissionList(list), S_OK);
        list->Release();
        // Any success code will do here, as applying an empty list need not return the same one as
        // applying an entry.
        if (apply)
            QVERIFY(SUCCEEDED(sec->applyPermissionList(1)));
        if (!signedIn)
            core->signOut();
        QCOMPARE(core->save(doc), S_OK);
        QCOMPARE(doc->isProtected(), protectedAfter);
        // Protection and format change together: the same save() call writes the protected format
        // once the list takes effect.
        QCOMPARE(doc->formatCode() == vformat::ZelProtected, protectedAfter);
        core->closeDocument(doc);
        // The reopened file must tell the same story, so the state is not just held in memory.
        doc = core->openDocument(file);
        QVERIFY(doc);
        QCOMPARE(doc->isProtected(), protectedAfter);
        core->closeDocument(doc);
    }

    // Only an ordinary save protects: a save before a decryption (flag 1) and a plain copy
    // leave the document and the copy unprotected, and the next ordinary save still protects.
    void appliedListWaitsForAnOrdinarySave_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("copy");
        // The flag also goes into the file names, 1 for this row and 0 for the next, so the rows
        // do not share files.
        QTest::newRow("save with flag 1") << 1 << false;
        QTest::newRow("plain copy") << 0 << true;
    }
    void appliedListWaitsForAnOrdinarySave()
    {
        QFETCH(int, flag);
        QFETCH(bool, copy);
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        const QString file = path(QStringLiteral("waits-%1.zel").arg(flag));
        const QString copyFile = path(QStringLiteral("waits-copy-%1.zel").arg(flag));
        VHostDocument *doc = core->newDocument(file);
        doc->setContent(QStringLiteral("body"));
        QCOMPARE(core->save(doc), S_OK);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        IVPermissionList *list = nullptr;
        QCOMPARE(sec->rights()->permissionList(&list), S_OK);
        BSTR owner = tlv::allocBstr(QStringLiteral("1001"));
        QCOMPARE(list->add(owner, 2, 0xDF, nullptr), S_OK);
        SysFreeString(owner);
        QCOMPARE(list->commit(1), S_OK);
        QCOMPARE(sec->rights()->setPermissionList(list), S_OK);
        list->Release();
        QCOMPARE(sec->applyPermissionList(1), S_OK);

        // Two ways to the same state: the chooser supplies the path of the copy, or the flagged
        // save writes the document's own file in an open format.
        if (copy) {
            core->setSaveAsChooser([&copyFile](VHostDocument *) { return copyFile; });
            QCOMPARE(core->saveAsDefault(doc), S_OK);
        } else {
            QCOMPARE(core->saveAs(doc, file, vformat::ZelOpenXml, flag), S_OK);
        }
        // Looks at the document and at the last log entry, because either could be protected
        // without the other.
        QVERIFY(!doc->isProtected());
        QVERIFY(!tlv::testing::saveLog().last().value("protected").toBool());
        QVERIFY(tlv::testing::saveLog().last().value("format").toInt() != vformat::ZelProtected);

        // The applied list is still waiting: the special save did not use it up, and this one
        // protects.
        QCOMPARE(core->save(doc), S_OK);
        QVERIFY(doc->isProtected());
        QCOMPARE(doc->formatCode(), vformat::ZelProtected);
        // The chooser refers to the local copyFile and must be removed before the function ends.
        core->setSaveAsChooser(nullptr);
    }

    void protectionBySave()
    {
        VHostCore *core = VHostCore::instance();
        const QString file = path(QStringLiteral("p.zel"));
        VHostDocument *doc = core->newDocument(file);
        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        QCOMPARE(sec->protectionCount(), 0);
        QVERIFY(!IsSecurityDocument(doc->comDocument()));

        // Protecting needs an account.
        QCOMPARE(core->saveAs(doc, file, vformat::ZelProtected), E_ACCESSDENIED);
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"), QString(), QStringLiteral("88"));

        // The record points to the medium and is used for both protected saves, so the two objects
        // have to live until the second one is done.
        ZelSaveParams params;
        FileMedium none;
        params.medium = &none;
        params.formatCode = vformat::ZelProtected;
        // Goes through the document's own interface instead of the host core, and must protect in
        // the same way.
        QCOMPARE(doc->comDocument()->saveWithParams(&params), S_OK);
        QCOMPARE(sec->protectionCount(), 1);
        // The log keeps the list as the caller left it.
        QCOMPARE(tlv::testing::saveLog().constLast().value("principals").toArray().size(), 0);
        QVERIFY(IsSecurityDocument(doc->comDocument()));
        QVERIFY(IsDocumentRightsEnable(doc->comDocument()));
        BSTR guid = nullptr;
        QCOMPARE(sec->guid(&guid), S_OK);
        const QString docGuid = bstrText(guid);
        QVERIFY(!docGuid.isEmpty());

        IVDocSecurityInfo *info = nullptr;
        // Asking for the other interface adds a reference, which the release below gives back.
        QCOMPARE(queryInterface(sec, &info), S_OK);
        QCOMPARE(info->creatorId(), std::int64_t(1001));
        QCOMPARE(tlv::fromBstr(info->creatorName()), QStringLiteral("Owner"));
        QCOMPARE(info->companyId(), std::int64_t(88));
        info->Release();

        // The save gives the document neither an owner entry nor any principal: those are the
        // caller's. The creator still holds full control.
        IVDocumentRights *rights = sec->rights();
        IVPrincipalList *list = nullptr;
        QCOMPARE(rights->principalList(&list), S_OK);
        IVPermission *owner = nullptr;
        // S_FALSE with a null pointer: being the creator does not make the account an owner entry.
        QCOMPARE(list->owner(&owner), S_FALSE);
        QVERIFY(!owner);
        list->Release();
        QCOMPARE(countOf(rights), 0);
        QVERIFY(!doc->data().owner);
        // With no principals and no owner entry, these rights can only come from being the
        // creator.
        QCOMPARE(doc->currentRights(), 0xDFu);

        // A second protected save keeps the identifier and still adds nothing.
        QCOMPARE(doc->comDocument()->saveWithParams(&params), S_OK);
        QCOMPARE(tlv::testing::saveLog().constLast().value("principals").toArray().size(), 0);
        QCOMPARE(doc->docGuid(), docGuid);
        QCOMPARE(countOf(rights), 0);
    }

    void protectionKeepsExistingPrincipals()
    {
        VHostCore *core = VHostCore::instance();
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        VHostDocument *doc = core->newDocument(path(QStringLiteral("k.zel")));
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        // Set before the first protected save. The single entry afterwards shows that the save
        // neither drops it nor adds the creator.
        QCOMPARE(rights->setPrincipal(u"0", 4, 0x03, nullptr), S_OK);
        QCOMPARE(core->saveAs(doc, doc->filePath(), vformat::ZelProtected), S_OK);
        QCOMPARE(countOf(rights), 1);
        IVPermission *entry = nullptr;
        QCOMPARE(rights->item(0, &entry), S_OK);
        QCOMPARE(entry->principalType(), 4);
        entry->Release();
    }

    void decryptSaveRemovesProtection_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("protectCode");
        QTest::addColumn<int>("openCode");
        // Each row pairs an application's protected format with an open one. Two zel rows cover
        // the plain and the macro format.
        QTest::newRow("zel") << "zel" << vformat::ZelProtected << vformat::ZelOpenXml;
        QTest::newRow("zel macro") << "zel" << vformat::ZelProtected << vformat::ZelOpenXmlMacro;
        QTest::newRow("vok") << "vok" << vformat::VokProtected << vformat::VokOpenXml;
        QTest::newRow("ux") << "ux" << vformat::UxProtected << vformat::UxOpenXmlMacro;
    }

    void decryptSaveRemovesProtection()
    {
        QFETCH(QString, app);
        QFETCH(int, protectCode);
        QFETCH(int, openCode);
        VHostCore *core = VHostCore::instance();
        // The application is chosen before the document is created, because the format codes and
        // the save record belong to it.
        core->setAppName(app);
        core->signIn(QStringLiteral("1001"), QStringLiteral("Owner"));
        const QString file = path(QStringLiteral("d.") + app);
        VHostDocument *doc = core->newDocument(file);
        QCOMPARE(core->saveAs(doc, file, protectCode), S_OK);
        QVERIFY(doc->isProtected());

        // Without the flag the open format keeps the protection.
        QCOMPARE(core->saveAs(doc, file, openCode, 0), S_OK);
        QVERIFY(doc->isProtected());

        // With it, through the application's own save record.
        FileMedium none;
        HRESULT hr = E_FAIL;
        // Each application has its own record type: vok takes the format code in two fields, and
        // the ux record is sent without a medium.
        if (app == QLatin1String("vok")) {
            VokSaveParams p;
            p.medium = &none;
            p.formatCode = openCode;
            p.formatAgain = openCode;
            p.flag = 1;
            hr = doc->comDocument()->saveWithParams(&p);
        } else if (app == QLatin1String("ux")) {
            UxSaveParams p;
            p.formatCode = openCode;
            p.flag = 1;
            hr = doc->comDocument()->saveWithParams(&p);
        } else {
            ZelSaveParams p;
            p.medium = &none;
            p.formatCode = openCode;
            p.flag = 1;
            hr = doc->comDocument()->saveWithParams(&p);
        }
        QCOMPARE(hr, S_OK);
        QVERIFY(!doc->isProtected());
        QCOMPARE(doc->comDocument()->securityDocument()->protectionCount(), 0);
        QCOMPARE(countOf(doc->comDocument()->securityDocument()->rights()), 0);
        core->closeDocument(doc);
        // Both the missing protection and the open format must come back from the file itself.
        doc = core->openDocument(file);
        QVERIFY(doc);
        QVERIFY(!doc->isProtected());
        QCOMPARE(doc->formatCode(), openCode);
    }

    void currentPermissionFollowsAccount()
    {
        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = protectedDocument(QStringLiteral("perm.zel"));
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        // 0x05 is read 0x01 with copy 0x04. The edit right 0x02 is left out, which the save checks
        // below depend on.
        QCOMPARE(rights->setPrincipal(u"2002", 2, 0x05, nullptr), S_OK);
        QCOMPARE(core->save(doc), S_OK);

        // Returns -1 when there is no entry and 0 for an entry without rights. The stranger and
        // the signed-out user must give 0, so on a protected document an entry is always expected.
        auto permission = [&]() -> int {
            IVPermission *p = nullptr;
            if (rights->currentPermission(&p) != S_OK || !p)
                return -1;
            const int bits = static_cast<int>(p->rightsBits());
            p->Release();
            return bits;
        };
        QCOMPARE(permission(), 0xDF); // the creator
        core->signIn(QStringLiteral("2002"), QStringLiteral("Reader"));
        QCOMPARE(permission(), 0x05);
        // The blocked state follows from the missing edit right and can be asked for before a save
        // is tried.
        QCOMPARE(doc->comDocument()->securityDocument()->isSaveBlocked(), 1);
        // No edit right: the host refuses the save with its no-permission failure.
        doc->setContent(QStringLiteral("changed"));
        QCOMPARE(core->save(doc), static_cast<HRESULT>(0xFFF40012u));
        core->signIn(QStringLiteral("3003"), QStringLiteral("Stranger"));
        QCOMPARE(permission(), 0);
        core->signOut();
        QCOMPARE(permission(), 0);

        // A stranger cannot open it at all.
        core->closeDocument(doc);
        // Signed in again as the stranger after the sign-out, so that the refusal is about this
        // account's rights and not about a missing account.
        core->signIn(QStringLiteral("3003"), QStringLiteral("Stranger"));
        QString error;
        QVERIFY(!core->openDocument(path(QStringLiteral("perm.zel")), &error));
        QVERIFY(error.contains(QStringLiteral("no permission")));
    }

    void unprotectedDocumentHasNoPermissionEntry()
    {
        VHostDocument *doc = VHostCore::instance()->newDocument();
        // A pointer that is not null and is not dereferenced: it shows that the call itself writes
        // null when it returns S_FALSE.
        IVPermission *p = reinterpret_cast<IVPermission *>(0x1);
        QCOMPARE(doc->comDocument()->securityDocument()->rights()->currentPermission(&p), S_FALSE);
        QVERIFY(!p);
    }

    void entriesShareThePrincipal()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("t.zel"));
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        IVPermission *entry = nullptr;
        QCOMPARE(rights->setPrincipal(u"77", 4, 0x01, &entry), S_OK);
        // Set on an entry that is then released. The next search finds the title, so entries refer
        // to the document's principal and do not hold copies.
        QCOMPARE(entry->setTitle(u"Sales"), S_OK);
        entry->Release();
        QCOMPARE(rights->findPrincipal(u"77", 4, &entry), S_OK);
        QCOMPARE(tlv::fromBstr(entry->title()), QStringLiteral("Sales"));
        entry->Release();
        // The same id with another type is another principal, and the old pointer is cleared.
        QCOMPARE(rights->findPrincipal(u"77", 2, &entry), S_FALSE);
        QVERIFY(!entry);

        IVDocumentPrincipal *principal = nullptr;
        // Index 0 is the owner from the setup, so the new department is at 1. The list has two
        // entries, which puts index 5 out of range.
        QCOMPARE(rights->principalAt(1, &principal), S_OK);
        QCOMPARE(tlv::fromBstr(principal->id()), QStringLiteral("77"));
        QCOMPARE(principal->type(), 4);
        QCOMPARE(principal->rights(), 0x01);
        principal->Release();
        QCOMPARE(rights->principalAt(5, &principal), E_INVALIDARG);

        IVSecurityDocument *sec = doc->comDocument()->securityDocument();
        int users = 0;
        int groups = 0;
        QCOMPARE(sec->principalCounts(&users, &groups), S_OK);
        // Type 2 counts as a user and type 4 as a group: 1001 and 77 give one of each.
        QCOMPARE(users, 1);
        QCOMPARE(groups, 1);
        // Counts set by the caller replace the computed ones: 4 and 2 are returned though the list
        // still has two entries.
        QCOMPARE(sec->setPrincipalCounts(4, 2), S_OK);
        QCOMPARE(sec->principalCounts(&users, &groups), S_OK);
        QCOMPARE(users, 4);
        QCOMPARE(groups, 2);
    }

    // Without counts set by the module the users are counted with the owner: the owner
    // record, else the creator of a protected document, once even when the list names it.
    void principalCountsIncludeTheOwner_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("ownerRecord");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("groups");
        // Each entry is id:type, so 55:3 is a group. The creator 1001 is on the list and counted
        // once.
        QTest::newRow("creator on the list") << QStringList{"1001:2", "55:3"} << QString() << 1 << 1;
        // The list has no user at all; the creator is added, which again makes 1.
        QTest::newRow("creator not on the list") << QStringList{"55:3"} << QString() << 1 << 1;
        // 2002 and the owner 3003 make 2. The creator 1001 is not added, since an owner record
        // takes its place.
        QTest::newRow("owner record not on the list") << QStringList{"2002:2"} << "3003" << 2 << 0;
        QTest::newRow("owner record on the list") << QStringList{"3003:2", "2002:2"} << "3003" << 2 << 0;
    }
    void principalCountsIncludeTheOwner()
    {
        QFETCH(QStringList, listed);
        QFETCH(QString, ownerRecord);
        QFETCH(int, users);
        QFETCH(int, groups);
        VHostDocument *doc = protectedDocument(QStringLiteral("counts.zel"));
        QVERIFY(doc);
        VPrincipalVector principals;
        for (const QString &entry : listed) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            principals.append(std::make_shared<VPrincipal>(VPrincipal{parts.at(0), parts.at(1).toInt(), 0x01, QString()}));
        }
        // Replaces the whole list, including the setup's entry for 1001; without that the row with
        // an unlisted creator could not exist.
        doc->data().principals = principals;
        if (!ownerRecord.isEmpty())
            doc->data().owner = VPrincipal{ownerRecord, 2, 0xDF, QString()};
        int u = -1;
        int g = -1;
        QCOMPARE(doc->comDocument()->securityDocument()->principalCounts(&u, &g), S_OK);
        QCOMPARE(u, users);
        QCOMPARE(g, groups);
    }

    void snapshotAndRestore()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("snap.zel"));
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        IUnknown *snapshot = nullptr;
        QCOMPARE(rights->snapshot(&snapshot), S_OK);
        // A new entry and a changed one: the restore has to remove the first and undo the second.
        QCOMPARE(rights->setPrincipal(u"2002", 2, 0x03, nullptr), S_OK);
        QCOMPARE(rights->setPrincipal(u"1001", 2, 0x01, nullptr), S_OK); // changes the snapshot's entry too?
        QCOMPARE(countOf(rights), 2);
        QCOMPARE(rights->restore(snapshot), S_OK);
        snapshot->Release();
        QCOMPARE(countOf(rights), 1);
        IVPermission *entry = nullptr;
        QCOMPARE(rights->item(0, &entry), S_OK);
        QCOMPARE(entry->rightsBits(), 0xDFu); // the snapshot was a copy
        entry->Release();
        // The document is a valid object but not a snapshot, so restore() must recognise its own
        // kind and refuse others.
        QCOMPARE(rights->restore(doc->comDocument()), E_INVALIDARG);

        // A detached copy, and taking its principals over.
        IVDocumentRights *copy = nullptr;
        // Emptying the live rights leaves this copy with its one entry, and assign() then brings
        // that entry back.
        QCOMPARE(rights->createRights(&copy), S_OK);
        QCOMPARE(rights->clearPrincipals(), S_OK);
        QCOMPARE(countOf(rights), 0);
        QCOMPARE(countOf(copy), 1);
        QCOMPARE(rights->assign(copy), S_OK);
        QCOMPARE(countOf(rights), 1);
        copy->Release();
    }

    void forcedFailureOfPrincipalList()
    {
        VHostDocument *doc = protectedDocument(QStringLiteral("ff.zel"));
        QVERIFY(doc);
        IVDocumentRights *rights = doc->comDocument()->securityDocument()->rights();
        // Armed after the setup, so nothing there uses it up. It counts for one call: the next
        // request on the same object succeeds.
        tlv::testing::forceNextResult(QStringLiteral("principalList"), E_OUTOFMEMORY);
        IVPrincipalList *list = nullptr;
        QCOMPARE(rights->principalList(&list), E_OUTOFMEMORY);
        QVERIFY(!list);
        QCOMPARE(rights->principalList(&list), S_OK);
        list->Release();

        tlv::testing::disableInterface<IVDocumentRights>();
        QVERIFY(!doc->comDocument()->securityDocument()->rights());
        // Switched off before the rights interface comes back, so that rights() works again and
        // the request for the list fails instead.
        tlv::testing::disableInterface<IVPrincipalList>();
        tlv::testing::enableInterface(IVDocumentRights::iid());
        QCOMPARE(doc->comDocument()->securityDocument()->rights()->principalList(&list), E_NOINTERFACE);
        QVERIFY(!list);
    }

    void rightsOperationConversion_data()
    {
        QTest::addColumn<unsigned int>("right");
        QTest::addColumn<unsigned int>("operation");
        // 0xDF is the sum of the other rights in this table except 0x20, the no-access bit, and it
        // has an operation id of its own.
        QTest::newRow("full") << 0xDFu << 1u;
        QTest::newRow("auth") << 0x40u << 2u;
        QTest::newRow("read") << 0x01u << 3u;
        QTest::newRow("edit") << 0x02u << 4u;
        QTest::newRow("saveas") << 0x10u << 5u;
        QTest::newRow("copy") << 0x04u << 6u;
        QTest::newRow("print") << 0x08u << 7u;
        QTest::newRow("0x80") << 0x80u << 8u;
        QTest::newRow("no access") << 0x20u << 9u;
    }

    void rightsOperationConversion()
    {
        QFETCH(unsigned int, right);
        QFETCH(unsigned int, operation);
        // The way back is not the same for every right: 0x80 goes to 8, but 8 comes back as 0.
        // Every other row returns to its start.
        QCOMPARE(Client2ServerRightsOperation(right), operation);
        // The host's own table reads the 0x80 right's id as no right.
        QCOMPARE(Server2ClientRightsOperation(operation), operation == 8 ? 0u : right);
    }

    void rightsOperationUnknownValues()
    {
        // 0x03 is read and edit together. Apart from full control, combined masks have no
        // operation id, so callers must convert one right at a time.
        QCOMPARE(Client2ServerRightsOperation(0x03), 0u);
        QCOMPARE(Client2ServerRightsOperation(0), 0u);
        QCOMPARE(Server2ClientRightsOperation(0), 0u);
        QCOMPARE(Server2ClientRightsOperation(99), 0u);
    }

    // Offline use of protected documents: the policy a test sets lasts until the reset, and the
    // host supports offline documents when its installation offers them and the policy allows.
    void offlineSupport_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<QString>("installation");
        QTest::addColumn<int>("supported");
        // No installation setting does not stand in the way: with a policy of 1 or 2 the answer is
        // yes, without a policy it is no.
        QTest::newRow("no policy") << 0 << QString() << 0;
        QTest::newRow("policy 1") << 1 << QString() << 1;
        QTest::newRow("policy 2") << 2 << QString() << 1;
        QTest::newRow("policy 1, installation on") << 1 << "1" << 1;
        QTest::newRow("policy 1, installation off") << 1 << "0" << 0;
        QTest::newRow("no policy, installation on") << 0 << "true" << 0;
    }

    void offlineSupport()
    {
        QFETCH(int, policy);
        QFETCH(QString, installation);
        QFETCH(int, supported);
        // Each row must start from no policy, or the row without one would measure the previous
        // row's.
        QCOMPARE(GetActualSecdocOfflinePolicy(), 0);
        QVERIFY(setInstallationString(QStringLiteral("Security/OfflineSecDoc"), installation));
        if (policy != 0)
            tlv::testing::setOfflinePolicy(policy);
        QCOMPARE(GetActualSecdocOfflinePolicy(), policy);
        // The policy can also be read through the settings object, and both ways must agree.
        QCOMPARE(VxSecdocSettings().value(QStringLiteral("SecdocOfflinePolicy"), 0).toInt(), policy);
        QCOMPARE(IsSupportOfflineSecDoc(), supported);
        // The reset takes back the policy, after which support is off whatever the installation
        // says. The installation's setting is emptied separately at the end, so that it does not
        // reach later tests.
        tlv::testing::resetAll();
        QCOMPARE(GetActualSecdocOfflinePolicy(), 0);
        QCOMPARE(IsSupportOfflineSecDoc(), 0);
        QVERIFY(setInstallationString(QStringLiteral("Security/OfflineSecDoc"), QString()));
    }

    // The suite's list of team documents, by server file id; the reset empties it.
    void teamDocumentList()
    {
        VHostCore *core = VHostCore::instance();
        // The list lives in a property of the application object, so this name must match the
        // host's exactly.
        const char *property = "__VxCorvane_Instance__securityTeamDocList";
        QVERIFY(!QCoreApplication::instance()->property(property).isValid());
        // 42 is added twice and 0 once, and the list becomes "42", "7": duplicates and 0 are
        // ignored, the order is kept and the ids are stored as text.
        core->addSecurityTeamDocument(42);
        core->addSecurityTeamDocument(42);
        core->addSecurityTeamDocument(0);
        core->addSecurityTeamDocument(7);
        QCOMPARE(QCoreApplication::instance()->property(property).toStringList(), (QStringList{"42", "7"}));
        core->removeSecurityTeamDocument(42);
        QCOMPARE(core->securityTeamDocuments(), QStringList{"7"});
        core->reset();
        // The reset removes the property itself; an empty list would still be a valid value.
        QVERIFY(!QCoreApplication::instance()->property(property).isValid());
    }

    void networkSwitch()
    {
        // init() has reset the host, so the network starts as connected and the change below comes
        // from the switch alone.
        QVERIFY(!TxIsLocalNetworkDisconnect());
        VHostCore::instance()->setLocalNetworkDisconnected(true);
        QVERIFY(TxIsLocalNetworkDisconnect());
    }
};

QTEST_GUILESS_MAIN(TestDocumentRights)
#include "tst_documentrights.moc"
