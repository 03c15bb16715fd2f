// A page's "docrights" list onto a host principal list: readable entries taken with their
// titles, the others skipped, and users and groups counted as the list's entries, a
// principal listed twice once. The protect steps the dialogs share: what they record, write,
// keep and tell, and what a failed protected copy puts back.

#include <json/reader.h>
#include <json/value.h>

#include <QtTest>

#include "core/comref.h"
#include "dialogs/permission/documentsecuritychange.h"
#include "ivdocument.h"
#include "ivsecuritydocument.h"
#include "service/memberhistoryfile.h"
#include "service/memberitem.h"
#include "service/moduleservices.h"
#include "service/vxcorvanememberservice.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

// The account is signed in once for the whole class and no reset runs between tests, so each test
// closes its documents and undoes what it did to the shared member service. The first test covers
// the conversion of a page's list alone, the other two the steps around a protected save, with
// lambdas in place of the real writer and copy routine.
class TstDocumentSecurityChange : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VxApplication::instance()->initCore();
        // The history checks in encryptSteps() look under this id, so the two have to agree.
        VHostCore::instance()->signIn("1001", "Owner", QString(), QString());
    }

    void principalsFromPage_data()
    {
        QTest::addColumn<QByteArray>("docrights");
        QTest::addColumn<int>("users");
        QTest::addColumn<int>("groups");
        // Compared as an ordered list, so the rows fix the order of the entries as well as their
        // content.
        QTest::addColumn<QStringList>("entries"); // id/type/rights/title
        // Operation 3 gives bit 0 and operation 4 bit 1, so [3] becomes 1 and [3,4] becomes 3. An
        // entry without operations is still taken, with rights 0, and a missing title becomes an
        // empty one.
        QTest::newRow("users and a group")
            << QByteArray(R"([{"principalid":"10002","principaltype":2,"principaltitle":"Bob","operationids":[3]},
                              {"principalid":"10003","principaltype":2},
                              {"principalid":"3003","principaltype":3,"operationids":[3,4]}])")
            << 2 << 1 << QStringList{"10002/2/1/Bob", "10003/2/0/", "3003/3/3/"};
        // Four ways to be unreadable: not an object, an empty id, no type, and a type whose text
        // is not a number. None of them is counted or stops the reading, so the last entry still
        // arrives.
        QTest::newRow("unreadable entries skipped")
            << QByteArray(R"([7, {"principalid":"","principaltype":2}, {"principalid":"10002"},
                              {"principalid":"10002","principaltype":"user"}, {"principalid":"10004","principaltype":2}])")
            << 1 << 0 << QStringList{"10004/2/0/"};
        // Types as text read as decimals; ids as numbers kept digit for digit, unknown
        // operation ids give no right.
        QTest::newRow("types as text, ids as numbers")
            << QByteArray(R"([{"principalid":10002,"principaltype":"2","operationids":[3,12]},
                              {"principalid":9007199254740993,"principaltype":"3","operationids":[3,6]}])")
            << 1 << 1 << QStringList{"10002/2/1/", "9007199254740993/3/5/"};
        // Ids past the signed and the unsigned 64-bit range stay, digit for digit.
        QTest::newRow("ids past 64 bits kept")
            << QByteArray(R"([{"principalid":9223372036854775808,"principaltype":2,"operationids":[3]},
                              {"principalid":18446744073709551615,"principaltype":2,"operationids":[3]},
                              {"principalid":18446744073709551616,"principaltype":3,"operationids":[3]},
                              {"principalid":1e19,"principaltype":3,"operationids":[3]},
                              {"principalid":1.5,"principaltype":2,"operationids":[3]}])")
            << 2 << 2
            << QStringList{"9223372036854775808/2/1/", "18446744073709551615/2/1/", "18446744073709551616/3/1/",
                           "10000000000000000000/3/1/"};
        // A type has to be a whole number that fits an integer; the two huge values and 2.5 are
        // dropped without being cut down to something that looks valid.
        QTest::newRow("a kind past the integers skipped")
            << QByteArray(R"([{"principalid":"10002","principaltype":18446744073709551615},
                              {"principalid":"10003","principaltype":-9223372036854775808},
                              {"principalid":"10004","principaltype":2.5}, {"principalid":"10005","principaltype":2}])")
            << 1 << 0 << QStringList{"10005/2/0/"};
        // The user comes first with rights 1 and then with 3, and ends as one entry with 3. The
        // counts are 1 and 1, not 2 and 2.
        QTest::newRow("a principal listed twice counts once, later rights kept")
            << QByteArray(R"([{"principalid":"10002","principaltype":2,"operationids":[3]},
                              {"principalid":"10002","principaltype":2,"operationids":[3,4]},
                              {"principalid":"3003","principaltype":3},{"principalid":"3003","principaltype":3}])")
            << 1 << 1 << QStringList{"10002/2/3/", "3003/3/0/"};
        // A principal is told apart by id and kind together, so the same id as user and as group
        // makes two entries.
        QTest::newRow("one id, two kinds")
            << QByteArray(R"([{"principalid":"3003","principaltype":2},{"principalid":"3003","principaltype":3}])")
            << 1 << 1 << QStringList{"3003/2/0/", "3003/3/0/"};
        // A single object is not read as a list of one: nothing is added and both counts are still
        // written as 0.
        QTest::newRow("no list") << QByteArray(R"({"principalid":"10002","principaltype":2})") << 0 << 0
                                 << QStringList();
    }
    void principalsFromPage()
    {
        QFETCH(QByteArray, docrights);
        QFETCH(int, users);
        QFETCH(int, groups);
        QFETCH(QStringList, entries);
        Json::Value parsed;
        QVERIFY(Json::Reader().parse(docrights.constData(), docrights.constData() + docrights.size(), parsed));

        VHostCore *core = VHostCore::instance();
        VHostDocument *doc = core->newDocument(m_dir.filePath(QStringLiteral("page.zel")));
        QVERIFY(SUCCEEDED(core->saveAs(doc, m_dir.filePath(QStringLiteral("page.zel")), core->protectionFormatCode())));
        ComRef<IVPrincipalList> list;
        QVERIFY(SUCCEEDED(doc->comDocument()->securityDocument()->rights()->principalList(list.put())) && list);
        // Whatever the new document brought along is dropped, so the entries compared below can
        // only come from the page's list.
        list->clear();
        // Both counts start at -1, so the rows that expect 0 also prove that the function wrote
        // them.
        int gotUsers = -1;
        int gotGroups = -1;
        buildPrincipalsJsonWithRights(parsed, list.get(), false, &gotUsers, &gotGroups);
        QStringList got;
        int count = 0;
        QVERIFY(SUCCEEDED(list->count(&count)));
        for (int i = 0; i < count; ++i) {
            ComRef<IVPermission> entry;
            QVERIFY(SUCCEEDED(list->item(i, entry.put())) && entry);
            got << QStringLiteral("%1/%2/%3/%4")
                       .arg(tlv::fromBstr(entry->principalId()))
                       .arg(entry->principalType())
                       .arg(entry->rightsBits())
                       .arg(tlv::fromBstr(entry->title()));
        }
        QCOMPARE(got, entries);
        QCOMPARE(gotUsers, users);
        QCOMPARE(gotGroups, groups);
        // Ties the two counts to the list itself: a skipped or repeated principal that was counted
        // anyway would make the sum larger than the number of entries.
        QCOMPARE(gotUsers + gotGroups, count);
        // The reference is given up before the documents are closed, so the list is not held
        // beyond its document.
        list.reset();
        core->closeAll();
    }

    void encryptSteps_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("copyMade");
        QTest::addColumn<bool>("written");
        QTest::newRow("modified, copy made") << true << true << true;
        QTest::newRow("unmodified, copy made") << false << true << true;
        QTest::newRow("modified, copy failed") << true << false << true;
        QTest::newRow("unmodified, copy failed") << false << false << true;
        // In both refusal rows the copy would succeed if it were asked for, so a missing "prepare"
        // step shows that the refusal alone stopped the work.
        QTest::newRow("modified, writer refused") << true << true << false;
        QTest::newRow("unmodified, writer refused") << false << true << false;
    }
    // The modified flag is taken before anything changes, the rights are written before the
    // protected copy is made, the account's chosen member goes into its history and the
    // notifier hears the source; a failed copy or a writer that refused puts the list and the
    // flag back, tells nobody; after a refusal no copy is made.
    void encryptSteps()
    {
        QFETCH(bool, modified);
        QFETCH(bool, copyMade);
        QFETCH(bool, written);
        const bool done = copyMade && written;
        VHostCore *core = VHostCore::instance();
        // The three flags are part of the name, so no row opens a file that another row has
        // written.
        const QString path =
            m_dir.filePath(QStringLiteral("encrypt-%1-%2-%3.zel").arg(modified).arg(copyMade).arg(written));
        VHostDocument *doc = core->newDocument(path);
        QVERIFY(SUCCEEDED(core->saveAs(doc, path, core->protectionFormatCode())));
        IVDocument *document = doc->comDocument();
        ComRef<IVPrincipalList> list;
        QVERIFY(SUCCEEDED(document->securityDocument()->rights()->principalList(list.put())) && list);
        // The document starts with an empty list, and this is the state that a failed run has to
        // bring back: a count of 0 at the end.
        list->clear();
        list->setModified(1);
        QVERIFY(SUCCEEDED(document->securityDocument()->rights()->setPrincipalList(list.get())));
        // Set after the save and the list change above, so that neither can disturb the starting
        // value under test.
        doc->setModified(modified);

        VxCorvaneMemberService *members = moduleservices::memberService();
        QVERIFY(members);
        MemberItem chosen;
        chosen.userid = QStringLiteral("10002");
        chosen.nickname = QStringLiteral("Bob");
        chosen.email = QStringLiteral("bob@example.com");
        members->updateHistoryMember(QStringLiteral("1001"), chosen, true);
        // The member is queued here but not yet in the file, which is removed next; finding the
        // entry later therefore shows that the run itself wrote it.
        members->addPendingHistory(QStringLiteral("1001"), chosen);
        QFile::remove(memberhistory::historyFilePath(QStringLiteral("1001")));
        tlv::testing::resetAll();

        QStringList steps;
        // Starts as the opposite of the expected answer, so a function that never fills it in
        // fails the test.
        bool wasModified = !modified;
        const bool reported = encryptWithRights(
            document,
            [&] {
                // Besides adding a principal the writer flips the modified flag. With modified
                // true the flag is false after this step, so a flag read too late, or not put back
                // after a failure, shows up as the wrong value.
                steps << QStringLiteral("write");
                const QString id = QStringLiteral("10002");
                list->addPrincipal(reinterpret_cast<const OLECHAR *>(id.utf16()), 2, 1, 0);
                document->securityDocument()->rights()->setPrincipalList(list.get());
                doc->setModified(!modified);
                return written;
            },
            [&]() -> HRESULT {
                // The step notes how many principals the list has when the copy is asked for;
                // "prepare 1" means that the writer's entry was already there.
                int count = 0;
                list->count(&count);
                steps << QStringLiteral("prepare %1").arg(count);
                return copyMade ? S_OK : E_FAIL;
            },
            L"test::encrypt", &wasModified);

        QCOMPARE(reported, done);
        QCOMPARE(wasModified, modified);
        QCOMPARE(steps, written ? (QStringList{QStringLiteral("write"), QStringLiteral("prepare 1")})
                                : QStringList{QStringLiteral("write")});
        // Checked without regard to the outcome: the chosen member is in the history in all six
        // rows, also when the copy failed or the writer refused.
        HistoryEntryList history;
        QVERIFY(memberhistory::readEntries(QStringLiteral("1001"), &history));
        QVERIFY(history.contains(HistoryEntry{chosen.email, chosen.nickname, chosen.userid}));

        // Read from the document again, since the writer changed the object behind the older
        // reference itself and that would not show what was put back.
        ComRef<IVPrincipalList> after;
        QVERIFY(SUCCEEDED(document->securityDocument()->rights()->principalList(after.put())) && after);
        int count = -1;
        after->count(&count);
        QCOMPARE(count, done ? 1 : 0);
        // Only the operation names are gathered, so the check covers who was told and how often:
        // one entry after success, none after either failure.
        QStringList told;
        for (const QJsonObject &entry : tlv::testing::securityChangeLog())
            told << entry.value(QStringLiteral("operation")).toString();
        QCOMPARE(told, done ? QStringList{QStringLiteral("test::encrypt")} : QStringList());
        // Checked for the failed rows only; this test sets no expectation for the flag after a
        // successful run.
        if (!done)
            QCOMPARE(doc->isModified(), modified);

        // The member service is shared by the rows, so the queue and the chosen member are undone
        // here and do not reach the next one.
        members->clearPendingHistory();
        members->updateHistoryMember(QStringLiteral("1001"), chosen, false);
        // Both references go before the documents are closed, as in principalsFromPage().
        list.reset();
        after.reset();
        core->closeAll();
    }

    void encryptWithoutDocument()
    {
        // Either lambda would set this flag, so the test shows that without a document neither the
        // writer nor the copy step is run. The modified answer starts as true and must still be
        // true afterwards.
        bool called = false;
        bool wasModified = true;
        QVERIFY(!encryptWithRights(
            nullptr, [&] { return called = true; }, [&]() -> HRESULT { called = true; return S_OK; }, L"test::none",
            &wasModified));
        QVERIFY(!called);
        QVERIFY(wasModified);
    }
};

int main(int argc, char **argv)
{
    // Declared ahead of the test object, so it is there before the test's members are built and is
    // destroyed after them.
    VxApplication app(argc, argv);
    TstDocumentSecurityChange test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_documentsecuritychange.moc"
