// Security queries and document helpers over stand-in documents: creator, counts, file id,
// rights answers (also without a permission entry), the principal limit, missing host
// interfaces, paths, passwords and the per-application format tests.

#include <QtTest>

#include "core/documentfunctions.h"
#include "hostcorefixture.h"
#include "ivappdocuments.h"
#include "core/vxdocumentsecurity.h"
#include "core/docformattests.h"
#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "ivsecuritydocument.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vdocumentdata.h"
#include "vhostdocument.h"
#include "vxapplication.h"

// Lets a list of these principals be a data column, as the sharing rows need: QTest stores column
// values in QVariant, which requires a declared metatype.
Q_DECLARE_METATYPE(HostPrincipal)

class TstDocumentSecurity : public QObject
{
    Q_OBJECT

private:
    // One directory serves the whole run and is deleted together with the test object, so tests
    // keep apart by file name.
    QTemporaryDir m_dir;
    HostCoreFixture m_host;

    VHostCore *core() { return VHostCore::instance(); }

    // A document protected by account 1001, with 2001 (read, edit) and group 55 (read).
    VHostDocument *protectedDocument(const QString &name)
    {
        // With the owner, who is listed first, the document starts with four principals: 1001,
        // 2001, 2002 and group 55. The expected counts (3 users, 1 group), the index 3 for group
        // 55 and the arithmetic of the limit test all rest on this list. Account 2002 carries 0xFF
        // for the test that this still falls short of full control.
        VHostDocument *doc = HostCoreFixture::protectedDocument(
            m_dir.filePath(name), {{"2001", 2, 0x03}, {"2002", 2, 0xFF}, {"55", 3, 0x01}});
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer; qFatal ends the run instead.
        if (!doc)
            qFatal("cannot protect the test document");
        // The helpers that take no document work on the active one, so every caller of this
        // function can use both kinds at once.
        core()->setActiveDocument(doc);
        return doc;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Runs once, before the first init(), so the core is set up before any test resets the
        // host.
        VxApplication::instance()->initCore();
    }

    void init()
    {
        // Runs before every test and every data row. Tests may therefore assume that 1001 is
        // signed in, even after an earlier row signed out or switched accounts.
        m_host.reset("1001", "Owner", "88");
    }

    void cleanup()
    {
        // Several tests end with an interface still disabled and leave it to this call to bring it
        // back. QTest runs cleanup() after a failed check too, so a row that stops early does not
        // affect the next one.
        tlv::testing::resetAll();
        m_host.verifyReferencesAndReset();
    }

    void creatorCountsAndIds()
    {
        VHostDocument *doc = protectedDocument("a.zel");
        IVDocument *d = doc->comDocument();
        QCOMPARE(activeDocument(), d);
        QVERIFY(isDocumentProtected(d));
        QVERIFY(isActiveDocumentProtected());
        QCOMPARE(documentGuid(d), doc->docGuid());
        QVERIFY(!documentGuid(d).isEmpty());
        QCOMPARE(documentCreatorId(d), QString("1001"));
        QCOMPARE(currentUserId(), QString("1001"));
        QVERIFY(isCurrentUserDocumentCreator());
        QVERIFY(areDocumentRightsLoaded(d));
        QVERIFY(documentHasRightsList(d));
        QCOMPARE(activeDocumentRights(), d->securityDocument()->rights());
        QCOMPARE(activeDocumentFileName(), QString("a.zel"));

        // Start values that no count can have, so an output left unwritten would show.
        int users = -1;
        int groups = -1;
        QVERIFY(documentPrincipalCounts(&users, &groups));
        // Users are 1001, 2001 and 2002, so the creator counts as well; the only group is 55.
        QCOMPARE(users, 3);
        QCOMPARE(groups, 1);
        const int newUsers = 9;
        const int newGroups = 4;
        // The counts are stored values, not a tally of the list: 9 and 4 are read back although no
        // principal was added.
        QVERIFY(setActiveDocumentPrincipalCounts(&newUsers, &newGroups));
        QVERIFY(documentPrincipalCounts(&users, &groups));
        QCOMPARE(users, 9);
        QCOMPARE(groups, 4);

        // The host's own file id wins; without one the server is asked, which knows nothing.
        QCOMPARE(documentFileId(d, true), qint64(-1));
        // The value needs the full 64 bits and is too large and too odd for a double to hold
        // exactly, so a detour through a narrower or floating type would change it.
        doc->data().fileId = 81985529216486895LL;
        QCOMPARE(documentFileId(d, true), qint64(81985529216486895LL));
        QCOMPARE(documentFileId(nullptr, true), qint64(-1));

        // The document and its creator stay as they are; only the signed-in account changes, and
        // the answer follows it.
        core()->signIn("2001", "Ann");
        QVERIFY(!isCurrentUserDocumentCreator());
    }

    // Only a recorded creator that is the signed-in account owns the document: no creator
    // ("0" or none at all) and nobody signed in name nobody.
    void creatorIsTheSignedInAccount_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<qint64>("creator");
        QTest::addColumn<bool>("withInfo");
        QTest::addColumn<bool>("creatorIsUser");
        QTest::newRow("creator signed in") << "1001" << qint64(1001) << true << true;
        QTest::newRow("another account") << "2001" << qint64(1001) << true << false;
        QTest::newRow("no recorded creator") << "1001" << qint64(0) << true << false;
        QTest::newRow("signed out") << "" << qint64(1001) << true << false;
        QTest::newRow("signed out, no recorded creator") << "" << qint64(0) << true << false;
        // Here both the user id and the creator id are empty strings. A bare comparison would find
        // them equal, so the empty case has to be ruled out before comparing.
        QTest::newRow("signed out, no security information") << "" << qint64(1001) << false << false;
    }

    void creatorIsTheSignedInAccount()
    {
        QFETCH(QString, user);
        QFETCH(qint64, creator);
        QFETCH(bool, withInfo);
        QFETCH(bool, creatorIsUser);
        VHostDocument *doc = protectedDocument("creator.zel");
        // Only the creator record changes. Account 1001 stays in the list of principals, so being
        // listed cannot stand in for being the creator.
        doc->data().creatorId = creator;
        if (user.isEmpty())
            core()->signOut();
        else
            core()->signIn(user, "Someone");
        if (!withInfo)
            tlv::testing::disableInterface<IVDocSecurityInfo>();
        QCOMPARE(currentUserId(), user);
        // The creator id is empty only when the security information is unavailable. A recorded
        // creator of 0 still gives a non-empty text, so callers cannot use emptiness to detect a
        // document without a creator.
        QCOMPARE(documentCreatorId(doc->comDocument()).isEmpty(), !withInfo);
        QCOMPARE(isCurrentUserDocumentCreator(), creatorIsUser);
    }

    void telemetryState()
    {
        VHostDocument *plain = core()->newDocument(m_dir.filePath("plain.zel"));
        core()->setActiveDocument(plain);
        // Values that no expected result contains, to tell outputs that were written from those
        // left alone.
        int p = 5, n = 5, s = 5, c = 5, users = 77, groups = 77;
        QVERIFY(documentProtectionTelemetryState(&p, &n, &s, &c, &users, &groups));
        // For an unprotected document the call succeeds and clears the four flags, but leaves both
        // counts at the caller's 77. A caller must initialise the counts itself.
        QCOMPARE(QList<int>({p, n, s, c, users, groups}), QList<int>({0, 0, 0, 0, 77, 77}));

        protectedDocument("t.zel");
        QVERIFY(documentProtectionTelemetryState(&p, &n, &s, &c, &users, &groups));
        QCOMPARE(QList<int>({p, n, s, c, users, groups}), QList<int>({1, 0, 1, 1, 3, 1}));
        core()->signIn("2001", "Ann");
        QVERIFY(documentProtectionTelemetryState(&p, &n, &s, &c, &users, &groups));
        // Switching from the creator to 2001 flips the second and fourth flags, while the first
        // and third describe the document and stay at 1.
        QCOMPARE(QList<int>({p, n, s, c}), QList<int>({1, 1, 1, 0}));

        core()->setActiveDocument(nullptr);
        QVERIFY(!documentProtectionTelemetryState(&p, &n, &s, &c, &users, &groups));
    }

    // A protected document counts as shared once anyone besides its creator is listed: another
    // account, a group or a department.
    void telemetrySharing_data()
    {
        QTest::addColumn<QList<HostPrincipal>>("principals");
        QTest::addColumn<QList<int>>("sharedUsersGroups");
        // The expected list holds the shared flag, the users and the groups. The creator alone is
        // one user and does not make the document shared.
        QTest::newRow("creator only") << QList<HostPrincipal>{} << QList<int>{0, 1, 0};
        QTest::newRow("another account") << QList<HostPrincipal>{{"2001", 2, 0x01}} << QList<int>{1, 2, 0};
        QTest::newRow("a group only") << QList<HostPrincipal>{{"55", 3, 0x01}} << QList<int>{1, 1, 1};
        // A department, type 4, is counted among the groups, so the row expects the same numbers
        // as the group row.
        QTest::newRow("a department only") << QList<HostPrincipal>{{"7", 4, 0x01}} << QList<int>{1, 1, 1};
    }

    void telemetrySharing()
    {
        QFETCH(QList<HostPrincipal>, principals);
        QFETCH(QList<int>, sharedUsersGroups);
        // Uses the fixture directly because the helper of this class has a fixed list of
        // principals; the document must then be made active by hand.
        VHostDocument *doc = HostCoreFixture::protectedDocument(m_dir.filePath("shared.zel"), principals);
        QVERIFY(doc);
        core()->setActiveDocument(doc);
        int p = 0, n = 0, s = -1, c = 0, users = -1, groups = -1;
        QVERIFY(documentProtectionTelemetryState(&p, &n, &s, &c, &users, &groups));
        QCOMPARE(p, 1);
        QCOMPARE(QList<int>({s, users, groups}), sharedUsersGroups);
    }

    void rightsAnswers_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("authorize");
        QTest::addColumn<bool>("full");

        QTest::newRow("owner") << "1001" << true << true << true << true;
        // 2001 holds 0x03: 0x03 & 0x02 is set, so editing is allowed, while 0x03 & 0x10 is zero,
        // so saving under another name is not.
        QTest::newRow("read edit") << "2001" << false << true << false << false;
        // Every one of the low eight bits is set, which covers saving, editing and authorizing,
        // yet full control stays with the owner's entry.
        QTest::newRow("0xFF is not full control") << "2002" << true << true << true << false;
        QTest::newRow("not listed") << "3003" << false << false << false << false;
        QTest::newRow("signed out") << "" << false << false << false << false;
    }

    void rightsAnswers()
    {
        QFETCH(QString, user);
        QFETCH(bool, saveAs);
        QFETCH(bool, edit);
        QFETCH(bool, authorize);
        QFETCH(bool, full);
        IVDocument *d = protectedDocument("r.zel")->comDocument();
        if (user.isEmpty())
            core()->signOut();
        else
            core()->signIn(user, "User");
        QCOMPARE(documentHasRight(d, 0x10), saveAs);
        // On a protected document both questions agree. They part only on an unprotected one, as
        // missingPermissionEntry shows.
        QCOMPARE(documentGrantsRight(d, 0x10), saveAs);
        QCOMPARE(documentHasRight(d, 0x02), edit);
        QCOMPARE(canAuthorizeDocument(d), authorize);
        QCOMPARE(hasFullDocumentControl(d), full);
    }

    void missingPermissionEntry()
    {
        // The owner is signed in, who would otherwise pass all four questions, so each refusal
        // comes from the missing entry alone. The unary plus turns each lambda into a plain
        // function pointer, which gives the list a single element type.
        IVDocument *d = protectedDocument("m.zel")->comDocument();
        // A protected document without the account's entry grants nothing.
        for (auto answer : {+[](IVDocument *x) { return documentHasRight(x, 0x10); },
                            +[](IVDocument *x) { return documentGrantsRight(x, 0x10); },
                            +[](IVDocument *x) { return canAuthorizeDocument(x); },
                            +[](IVDocument *x) { return hasFullDocumentControl(x); }}) {
            // Set again for each question because it applies to the next call only. S_FALSE counts
            // as success for SUCCEEDED, so the helpers have to tell it from S_OK to notice that
            // there is no entry.
            tlv::testing::forceNextResult("currentPermission", S_FALSE);
            QVERIFY(!answer(d));
        }

        // Without protection there is no entry and no restriction.
        IVDocument *plain = core()->newDocument(m_dir.filePath("p.zel"))->comDocument();
        QVERIFY(documentHasRight(plain, 0x10));
        // This question asks for an actual grant, so an unprotected document answers no, although
        // the same right is not restricted there.
        QVERIFY(!documentGrantsRight(plain, 0x10));
        QVERIFY(canAuthorizeDocument(plain));
        QVERIFY(hasFullDocumentControl(plain));
    }

    void pdfFullControlIsTheCreator()
    {
        core()->setAppName("pdf");
        VHostDocument *doc = core()->newDocument(m_dir.filePath("a.pdf"));
        // The id and the creator are written straight into the data and no principals are set up:
        // for a PDF the creator record decides about full control.
        doc->data().docGuid = "pdf-guid";
        doc->data().creatorId = 1001;
        IVDocument *d = doc->comDocument();
        QVERIFY(isPdfDocument(d));
        QVERIFY(hasFullDocumentControl(d));
        core()->signIn("2001", "Ann");
        QVERIFY(!hasFullDocumentControl(d));
        // Without the creator's record, nobody (not even a signed-out user) is the creator.
        core()->signOut();
        // Signed out and without the record, both ids are empty; two empty ids must not count as a
        // match.
        tlv::testing::disableInterface<IVDocSecurityInfo>();
        QVERIFY(!hasFullDocumentControl(d));

        core()->setAppName("zel");
        QVERIFY(!isPdfDocument(core()->newDocument(m_dir.filePath("b.zel"))->comDocument()));
        QVERIFY(!isPdfDocument(nullptr));
    }

    void principalLimit()
    {
        VHostDocument *doc = protectedDocument("l.zel");
        IVDocument *d = doc->comDocument();
        // Four principals from the helper and six new accounts make ten, the number the limit
        // checks below rely on.
        for (int i = 0; i < 6; ++i) {
            int roomy = 100;
            QVERIFY(addPrincipalToDocument(d, 0x01, 2, QString::number(5000 + i), &roomy));
            // An addition that fits leaves the caller's limit as it was.
            QCOMPARE(roomy, 100);
        }
        QCOMPARE(doc->data().principals.size(), 10);

        // Clears both marks first, so that the refusal can be seen to leave them alone and the
        // later update to set them.
        d->securityDocument()->setRightsChanged(0);
        doc->data().rightsEnabled = false;
        int max = 10;
        QVERIFY(!addPrincipalToDocument(d, 0x01, 3, "team-new", &max));
        // Ten are listed and the limit is ten, so an eleventh is refused and the limit variable
        // comes back as 11, the size the list would have needed. The variable is input and output
        // at once, so a caller has to set it again before the next call.
        QCOMPARE(max, 11);
        QCOMPARE(doc->data().principals.size(), 10);
        QCOMPARE(d->securityDocument()->rightsChanged(), 0);

        // A principal already listed is updated even at the limit.
        max = 10;
        QVERIFY(addPrincipalToDocument(d, 0x0F, 3, "55", &max));
        QCOMPARE(max, 10);
        QCOMPARE(doc->data().principals.size(), 10);
        // Index 3 is group 55, after 1001, 2001 and 2002. Its rights went from 0x01 to 0x0F in
        // place, without a second entry.
        QCOMPARE(doc->data().principals.at(3)->rights, 0x0Fu);
        // A successful change marks the rights as changed and switches them on, even when no entry
        // was added.
        QCOMPARE(d->securityDocument()->rightsChanged(), 1);
        QVERIFY(doc->data().rightsEnabled);

        max = 11;
        // The limit is inclusive: with 11 allowed, the eleventh principal fits and is appended at
        // the end.
        QVERIFY(addPrincipalToDocument(d, 0x01, 3, "team-new", &max));
        QCOMPARE(doc->data().principals.size(), 11);
        QCOMPARE(doc->data().principals.last()->type, 3);

        // The host refusing the principal is a failure, the limit untouched.
        max = 100;
        d->securityDocument()->setRightsChanged(0);
        QVERIFY(!addPrincipalToDocument(d, 0x01, 2, QString(), &max));
        QVERIFY(!addPrincipalToDocument(d, 0x01, 9, "77", &max));
        // The unchanged limit is how a caller tells this refusal from a full list, which would
        // have raised it.
        QCOMPARE(max, 100);
        QCOMPARE(doc->data().principals.size(), 11);
        QCOMPARE(d->securityDocument()->rightsChanged(), 0);
        QVERIFY(!addPrincipalToDocument(d, 0x01, 2, "x", nullptr));
        QVERIFY(!addPrincipalToDocument(nullptr, 0x01, 2, "x", &max));
    }

    // Rights the host has not loaded yet: a document with an id takes no principal, one
    // never saved does.
    void principalWaitsForLoadedRights_data()
    {
        QTest::addColumn<bool>("withGuid");
        QTest::addColumn<bool>("added");
        QTest::newRow("protected document") << true << false;
        QTest::newRow("document without an id") << false << true;
    }
    void principalWaitsForLoadedRights()
    {
        QFETCH(bool, withGuid);
        QFETCH(bool, added);
        VHostDocument *doc = protectedDocument("loading.zel");
        if (!withGuid)
            doc->data().docGuid.clear();
        // Set after the document is protected and its id possibly cleared, so that only the loaded
        // state and the id differ from the usual setup.
        doc->setRightsLoaded(false);
        IVDocument *d = doc->comDocument();
        QVERIFY(!areDocumentRightsLoaded(d));
        const int before = doc->data().principals.size();
        int max = 100;
        QCOMPARE(addPrincipalToDocument(d, 0x01, 3, "77", &max), added);
        // From four principals the list grows to five without an id and stays at four with one.
        // The limit is untouched either way, so the refusal does not look like a full list.
        QCOMPARE(doc->data().principals.size(), before + (added ? 1 : 0));
        QCOMPARE(max, 100);
    }

    void missingInterfacesGiveNeutralValues()
    {
        VHostDocument *doc = protectedDocument("n.zel");
        // A real file id, so that the -1 expected below can only come from the interface that is
        // gone.
        doc->data().fileId = 42;
        IVDocument *d = doc->comDocument();
        int max = 100;

        tlv::testing::disableInterface<IVDocumentRights>();
        QVERIFY(!areDocumentRightsLoaded(d));
        QVERIFY(!documentHasRightsList(d));
        QVERIFY(!activeDocumentRights());
        QVERIFY(!documentHasRight(d, 0x01));
        QVERIFY(!documentGrantsRight(d, 0x01));
        QVERIFY(!canAuthorizeDocument(d));
        QVERIFY(!hasFullDocumentControl(d));
        QVERIFY(!addPrincipalToDocument(d, 0x01, 2, "9", &max));
        // The creator is read through another interface and survives the loss of the rights.
        QCOMPARE(documentCreatorId(d), QString("1001"));
        // Each interface is enabled again before the next is disabled, so every block shows the
        // effect of a single absence.
        tlv::testing::enableInterface(IVDocumentRights::iid());

        tlv::testing::disableInterface<IVDocSecurityInfo>();
        QCOMPARE(documentCreatorId(d), QString());
        QCOMPARE(documentFileId(d, false), qint64(-1));
        tlv::testing::enableInterface(IVDocSecurityInfo::iid());

        tlv::testing::disableInterface<IVSecurityDocument>();
        QCOMPARE(documentGuid(d), QString());
        QVERIFY(!isDocumentProtected(d));
        QVERIFY(!isActiveDocumentProtected());
        QVERIFY(!isActiveDocumentSecurityFlagSet());
        int users = 7, groups = 7;
        QVERIFY(!documentPrincipalCounts(&users, &groups));
        // On failure the caller's counts are kept, not zeroed.
        QCOMPARE(users, 7);
        QVERIFY(!setActiveDocumentPrincipalCounts(&users, &groups));
        QVERIFY(!documentHasRight(d, 0x01));
        QVERIFY(!hasFullDocumentControl(d));
        // The security information is available again here, yet the creator is empty: it is
        // reached by way of the security document.
        QCOMPARE(documentCreatorId(d), QString());
        QVERIFY(!addPrincipalToDocument(d, 0x01, 2, "9", &max));
        tlv::testing::enableInterface(IVSecurityDocument::iid());

        // Null documents.
        QCOMPARE(documentGuid(nullptr), QString());
        QVERIFY(!isDocumentProtected(nullptr));
        QVERIFY(!documentHasRight(nullptr, 0x01));
        QVERIFY(!canAuthorizeDocument(nullptr));
        QVERIFY(!hasFullDocumentControl(nullptr));
        QCOMPARE(documentCreatorId(nullptr), QString());
        QCOMPARE(documentFullPath(nullptr), QString());
        QVERIFY(!documentCipherState(nullptr));
        QVERIFY(!isHardwareEncrypted(nullptr));
        QVERIFY(!isDocumentFileMissing(nullptr));

        // Without an active document.
        core()->setActiveDocument(nullptr);
        QVERIFY(!activeDocument());
        QVERIFY(!isCurrentUserDocumentCreator());
        QCOMPARE(activeDocumentFileName(), QString());
        // With no active document the answer is false, whereas the per-application tests answer
        // true for a null document. The two must not be swapped for one another.
        QVERIFY(!isActiveDocumentFormatUnencryptable());
    }

    void serverInformationFailsQuietly()
    {
        qint64 first = 1, creator = 2, fileId = 3;
        QVariant name("stale");
        documentInfoList(QString(), &first, &creator, &fileId, &name, true);
        // An empty id ends the call before any output is written, so the caller's values survive.
        QCOMPARE(QList<qint64>({first, creator, fileId}), QList<qint64>({1, 2, 3}));
        QCOMPARE(name.toString(), QString("stale"));
        documentInfoList("guid", &first, &creator, &fileId, &name, true);
        // With an id the three numbers are reset to -1 when nothing can be found out, so old
        // values cannot pass for an answer.
        QCOMPARE(QList<qint64>({first, creator, fileId}), QList<qint64>({-1, -1, -1}));
        QCOMPARE(documentCreatorName("guid"), QString());
    }

    void pathsAndFiles()
    {
        const QString path = m_dir.filePath("sub/f.zel");
        // The directory has to exist before the document is saved into it.
        QVERIFY(QDir().mkpath(m_dir.filePath("sub")));
        VHostDocument *doc = core()->newDocument(path);
        IVDocument *d = doc->comDocument();
        // Never saved.
        QVERIFY(isDocumentFileMissing(d));
        QCOMPARE(core()->save(doc), S_OK);
        QVERIFY(!isDocumentFileMissing(d));
        QCOMPARE(documentFullPath(d), path);
        QCOMPARE(findDocumentByPath(path), d);
        // The path is matched with regard to case.
        QVERIFY(!findDocumentByPath(path.toUpper()));
        QVERIFY(!findDocumentByPath(m_dir.filePath("none.zel")));
        QVERIFY(QFile::remove(path));
        // The document is still open and was saved; the answer comes from the disk, not from the
        // saved state.
        QVERIFY(isDocumentFileMissing(d));

        // A failing host call gives an empty path, not an error the caller would have to handle.
        tlv::testing::forceNextResult("fileName", E_FAIL);
        QCOMPARE(documentFullPath(d), QString());
    }

    void passwordsAndHardware()
    {
        VHostDocument *doc = core()->newDocument(m_dir.filePath("pw.zel"));
        IVDocument *d = doc->comDocument();
        QVERIFY(!documentCipherState(d));
        IVDocumentPasswords *passwords = nullptr;
        // A successful query hands over a reference that the test owns and gives back with
        // Release() below.
        QCOMPARE(d->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords)), S_OK);
        BSTR modify = tlv::allocBstr("m0dify");
        QCOMPARE(passwords->setModifyPassword(modify), S_OK);
        // The caller keeps ownership of a string passed as input, so it is freed here, after the
        // call has returned.
        SysFreeString(modify);
        // A password for modifying is enough on its own; no password for opening was set.
        QVERIFY(documentCipherState(d));
        passwords->Release();

        QVERIFY(!isHardwareEncrypted(d));
        d->setHardwareEncrypted(1);
        QVERIFY(isHardwareEncrypted(d));
    }

    void formatTests_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<int>("format");
        // The three flags are the answers of the three per-application tests to the same document,
        // true meaning that the format cannot be encrypted. In these rows a test also answers true
        // for a document of another application, so only the column of the row's own application
        // depends on the format.
        QTest::addColumn<bool>("zel");
        QTest::addColumn<bool>("vok");
        QTest::addColumn<bool>("ux");

        QTest::newRow("zel document") << "zel" << 0 << false << true << true;
        QTest::newRow("zel open xml") << "zel" << 12 << false << true << true;
        QTest::newRow("zel text") << "zel" << 2 << true << true << true;
        QTest::newRow("zel flat xml") << "zel" << 19 << true << true << true;
        QTest::newRow("zel 113") << "zel" << 113 << true << true << true;
        // Together with the row above this pins an edge: 113 cannot be encrypted, 114 can.
        QTest::newRow("zel 114") << "zel" << 114 << false << true << true;
        QTest::newRow("vok 6") << "vok" << 6 << true << false << true;
        QTest::newRow("vok 12") << "vok" << 12 << true << true << true;
        QTest::newRow("vok 30") << "vok" << 30 << true << true << true;
        // The neighbour of 30 with the opposite answer, so a range check that is off by one would
        // fail.
        QTest::newRow("vok 29") << "vok" << 29 << true << false << true;
        QTest::newRow("ux 10") << "ux" << 10 << true << true << false;
        QTest::newRow("ux 5") << "ux" << 5 << true << true << true;
        QTest::newRow("ux 27") << "ux" << 27 << true << true << true;
        // The other side of the edge at 27.
        QTest::newRow("ux 28") << "ux" << 28 << true << true << false;
        QTest::newRow("pdf") << "pdf" << 0 << true << true << true;
    }

    void formatTests()
    {
        QFETCH(QString, app);
        QFETCH(int, format);
        QFETCH(bool, zel);
        QFETCH(bool, vok);
        QFETCH(bool, ux);
        core()->setAppName(app);
        VHostDocument *doc = core()->newDocument(m_dir.filePath("f." + app), format);
        // Makes sure the requested format reached the document; otherwise the rows would test
        // something else.
        QCOMPARE(doc->formatCode(), format);
        core()->setActiveDocument(doc);
        QCOMPARE(isZelDocFormatUnencryptable(doc->comDocument()), zel);
        QCOMPARE(isVokDocFormatUnencryptable(doc->comDocument()), vok);
        QCOMPARE(isUxDocFormatUnencryptable(doc->comDocument()), ux);

        // The test for the active document chooses by the application name, which is global to the
        // process, so it is saved here and put back afterwards.
        const QString appName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(app);
        // For an application that is none of the three the answer is false. The pdf row shows the
        // difference: all three single tests say true, the combined one false.
        const bool expected = app == "zel" ? zel : app == "vok" ? vok : app == "ux" ? ux : false;
        QCOMPARE(isActiveDocumentFormatUnencryptable(), expected);
        QCoreApplication::setApplicationName(appName);
        core()->setAppName("zel");
    }

    void formatTestsWithoutDocument()
    {
        // Without a document the format counts as one that cannot be encrypted.
        QVERIFY(isZelDocFormatUnencryptable(nullptr));
        QVERIFY(isVokDocFormatUnencryptable(nullptr));
        QVERIFY(isUxDocFormatUnencryptable(nullptr));
        VHostDocument *doc = core()->newDocument(m_dir.filePath("d.zel"), 12);
        // Format 12 can be encrypted according to the rows above, so the true expected here comes
        // from the missing interface alone.
        tlv::testing::disableInterface<IVZelDocument>();
        QVERIFY(isZelDocFormatUnencryptable(doc->comDocument()));
    }
};

int main(int argc, char **argv)
{
    // Must exist before the tests run, since initTestCase() reaches it through instance().
    // Declared first, it is also destroyed last, after the test object.
    VxApplication app(argc, argv);
    TstDocumentSecurity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documentsecurity.moc"
